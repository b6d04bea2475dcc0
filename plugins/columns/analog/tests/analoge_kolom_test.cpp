/*
 * Exercises the analog column from its settings and the reading of rows to the placing of values,
 * the drawing of curves and scales, and storage. A Column supplies rows, units, pens and a depth
 * scale; its curves come into being on a refresh, on the menu's reading or when a stored column is
 * loaded. Drawing goes to a recording device context, whose calls are then counted or compared.
 * Lengths across the column are in hundredths of a millimetre, so its width of 2000 is 20 mm;
 * depths are in millimetres.
 */
#include "plugins/columns/analog/analoge_kolom_component.h"

#include "framework/contracts/contract_calls.h"
#include "framework/framework_services.h"
#include "framework/kolom_data.h"
#include "platform/archive.h"
#include "platform/recording_device_context.h"
#include "plugins/columns/common/tests/support/linear_schaal.h"
#include "plugins/columns/common/tests/support/rorudoz_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

using Kind = platform::DrawingCall::Kind;

namespace {

// The row is typed "BSTR" because it holds a whole data text of NAME=value pairs, not one number;
// the data takes over ownership of it.
void AddRow(kzlClass_KolomData& data, std::int32_t depth, const std::string& text) {
    auto value = std::make_unique<kzlClass_AttribuutWaarde>(depth, text);
    value->SetDataType("BSTR");
    data.AddAttribuut(std::move(value));
}

// A column over rows of CONUS and PLKL values with both curves in its legend.
struct Column {
    // Leaves the column ready but without curves, so a test can still change settings before its
    // first Refresh. The third legend entry, XX, is named by no row, which lets a test see that a
    // legend entry alone makes no curve.
    explicit Column(std::vector<std::pair<std::int32_t, std::string>> rows =
                        {{1000, "CONUS=2 PLKL=0.1"}, {2000, "CONUS=6 PLKL=0.3"}, {3000, "CONUS=4"}})
        : legend(kzlClass_DataCriteriumEenheid::waardeOrientatie,
                 {{"CONUS", "CONUS", "QC"}, {"PLKL", "(PLKL)", "FS"}, {"XX", "XX", ""}}) {
        legend.data.SetKolomKopTekst("UNITS=\"CONUS:MPa;PLKL:MPa\"");
        for (const auto& [depth, text] : rows)
            AddRow(legend.data, depth, text);
        display().SetProfielSchaal(&schaal);
        component.setBoundRect({0, 0, 2000, -3000});
        // No begin values: the range comes from the data.
        std::string lines = "CONUS\t1\tLINKS\t\tMIDDEN\nPLKL\t1\tLINKS\t\tMIDDEN";
        // The cells are name, factor, orientation, begin and point connection. The begin cell is
        // empty, and the factor of 1 keeps the curves off the automatic scale that a curve without
        // a settings line gets.
        component.setObj(kzlClass_AnalogeKolomWeergave::curveInstellingen, &lines);
        component.setObj(kolom_weergave::set_tag::legendEngine, &legend.engine);
    }
    kzlClass_AnalogeKolomWeergave& display() { return component.GetDisplay(); }
    void Set(ContractTag tag, std::int32_t value) { component.setObj(tag, &value); }
    void Refresh(std::int32_t reread = 1) { Set(kolom_weergave::set_tag::status, reread); }
    // Call this for a curve that exists: ZoekCurve gives null for a name without one, and the
    // result is dereferenced here unchecked.
    kzlClass_AnalogeReeks& Curve(const char* code) { return *display().ZoekCurve(code); }

    // The component is given pointers to the legend's engine and to the scale. Members are
    // destroyed in reverse order, so declaring the component last makes it go first, while both
    // still exist.
    RorudozFixture legend;
    LinearSchaal schaal{{0, 0, 4000, -3000}};
    AnalogeKolom component;
};

} // namespace

// In the table a tab parts the fields of a setting and a newline ends it; within a list setting
// "\r" parts the cells and "\f" the rows. An rfind from position 0 matches at the start alone, so
// the first check fixes how the table begins.
TEST(AnalogeKolom, AnswersItsSettingsTableAndDefaults) {
    AnalogeKolom component;
    const std::string table = *GetObjText(component, kolom_weergave::get_tag::settingsTable);
    EXPECT_EQ(table.rfind("2001\tLONG\t0\tOri\xEBntatie\tOri\xEBntatie van onbekende curves", 0),
              0u);
    EXPECT_NE(table.find("\n2007\tLIST\rSTRING\rDOUBLE\rSTRING\rDOUBLE\rSTRING\rSTRING\rDOUBLE\r"
                         "LOGFONT\rBOOL\rBOOL\tCONUS\r1\rLINKS\r0\rMIDDEN\rONDER\r10\r\rFALSE\r"
                         "FALSE\fCORCON\r"),
              std::string::npos);
    EXPECT_NE(table.find("\fPLKL\r0.01\r"), std::string::npos);
    EXPECT_NE(table.find("\tInstellingen per curve\rCurve\r1 mm = ...\r"), std::string::npos);
    EXPECT_EQ(table.find("2004\t"), std::string::npos);
    EXPECT_EQ(table.back(), '\n');
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::width), 2000);
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::kind), 2);
    EXPECT_EQ(
        GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::acceptsSeveralEngines, -1),
        0);
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::description),
              "Analogekolomweergave component");
    EXPECT_EQ(component.GetDisplay().GetCurveRegels().size(), 18u);
}

// Before the refresh there are no curves, although the legend, the settings and the rows are all
// in place. Afterwards the unit comes from the column's UNITS header, and the index follows the
// order in which the rows name the curves, so PLKL has 1.
TEST(AnalogeKolom, MakesACurvePerNameTheLegendDrawsOnTheFirstRefresh) {
    Column column;
    EXPECT_TRUE(column.display().GetCurves().IsEmpty());
    column.Refresh();
    ASSERT_EQ(column.display().GetCurves().GetCount(), 2u);
    kzlClass_AnalogeReeks& conus = column.Curve("CONUS");
    EXPECT_EQ(conus.GetEenheid(), "MPa");
    EXPECT_EQ(conus.GetPen().colour, platform::rgb(200, 0, 0));
    EXPECT_DOUBLE_EQ(conus.GetHoogste(), 6);
    EXPECT_DOUBLE_EQ(conus.GetLaagste(), 2);
    EXPECT_EQ(conus.GetLaatsteDiepte(), 3000);
    // The third row has no PLKL pair: it is missing, not a value.
    EXPECT_DOUBLE_EQ(column.Curve("PLKL").GetLaagste(), 0.1);
    EXPECT_EQ(column.Curve("PLKL").GetIndex(), 1);
    EXPECT_EQ(column.display().ZoekCurve("XX"), nullptr);
}

// The curves built, a refresh that rereads takes the column data's rows anew.
TEST(AnalogeKolom, ARereadingRefreshReplacesTheCurvesValues) {
    Column column;
    column.Refresh();
    // The new row goes beyond both bounds the curve already has: the value 9 beyond its highest of
    // 6, the depth 4000 beyond its last of 3000.
    AddRow(column.legend.data, 4000, "CONUS=9 PLKL=0.2");
    column.Refresh(1);
    kzlClass_AnalogeReeks& conus = column.Curve("CONUS");
    EXPECT_DOUBLE_EQ(conus.GetHoogste(), 9);
    EXPECT_EQ(conus.GetLaatsteDiepte(), 4000);
    column.Refresh(1);
    EXPECT_EQ(column.Curve("CONUS").GetLaatsteDiepte(), 4000);
    // As many rows again, one of them changed: its new value is read.
    const std::size_t rows = column.legend.data.GetAantalAttributen();
    column.legend.data.GetAttribuutWaarden().GetAt(rows - 1)->SetWaarde(
        std::string("CONUS=12 PLKL=0.2"));
    column.Refresh(1);
    const auto& values = column.Curve("CONUS").GetMetingen();
    // Still four values after four readings of the rows, so a refresh replaces the values instead
    // of adding to them. The assertion also guards the index rows - 1 below.
    ASSERT_EQ(values.size(), rows);
    EXPECT_DOUBLE_EQ(column.Curve("CONUS").GetHoogste(), 12);
    EXPECT_EQ(values[rows - 1].waarde, 12);
}

// The curves of a long log are read side by side, each into its own values,
// and numbered in the order the rows first name them.
TEST(AnalogeKolom, ALongLogsCurvesEachHoldTheirOwnValuesInRowOrder) {
    // The two curves begin at different rows: PLKL at 6001, since 6000 is a multiple of 3, and
    // CONUS at 12000. PLKL is thus named first and must get index 0, although the legend and the
    // settings list CONUS before it. The rows before 6001 have an empty text.
    constexpr int count = 20000;
    const auto conus = [](int row) { return row >= 12000; };
    const auto plkl = [](int row) { return row >= 6000 && row % 3 != 0; };
    std::vector<std::pair<std::int32_t, std::string>> rows;
    for (int row = 1; row <= count; ++row)
        rows.emplace_back(row * 10,
                          (conus(row) ? "CONUS=" + std::to_string(row % 70) : std::string()) +
                              (plkl(row) ? " PLKL=0." + std::to_string(row % 9) : std::string()));
    Column column(rows);
    // Compares both curves row by row; `changed` is the row whose CONUS was set to 500, or 0 for
    // none. A failing ASSERT_EQ leaves just this lambda, not the test.
    const auto expect = [&](int changed) {
        for (const char* code : {"CONUS", "PLKL"}) {
            const auto& values = column.Curve(code).GetMetingen();
            ASSERT_EQ(values.size(), rows.size()) << code;
            for (int row = 1; row <= count; ++row) {
                const kzlClass_AnalogeReeks::Meting& value = values[std::size_t(row - 1)];
                // A row without the pair must hold the missing marker at its own depth, so that
                // both curves keep one value per row. PLKL is compared exactly: "0.4" must read as
                // the same double as 4 / 10.0.
                const double expected = std::string(code) == "CONUS" ? (!conus(row)      ? -99999.0
                                                                        : row == changed ? 500.0
                                                                                         : row % 70)
                                        : plkl(row)                  ? (row % 9) / 10.0
                                                                     : -99999.0;
                ASSERT_EQ(value.diepte, row * 10) << code << row;
                ASSERT_EQ(value.waarde, expected) << code << row;
            }
        }
    };
    column.Refresh();
    expect(0);
    EXPECT_EQ(column.Curve("PLKL").GetIndex(), 0);
    EXPECT_EQ(column.Curve("CONUS").GetIndex(), 1);
    // CONUS is the row modulo 70, so at most 69. PLKL is the row modulo 9 in tenths without
    // multiples of 3, which leaves 1, 2, 4, 5, 7 and 8: at most 0.8.
    EXPECT_DOUBLE_EQ(column.Curve("CONUS").GetHoogste(), 69);
    EXPECT_DOUBLE_EQ(column.Curve("PLKL").GetHoogste(), 0.8);
    // Index 12999 is row 13000. Its PLKL was already 0.4, as 13000 modulo 9 is 4, so just the
    // CONUS value differs after the refresh.
    column.legend.data.GetAttribuutWaarden().GetAt(12999)->SetWaarde(
        std::string("CONUS=500 PLKL=0.4"));
    column.Refresh(1);
    expect(13000);
    EXPECT_EQ(column.Curve("CONUS").GetLaatsteDiepte(), count * 10);
}

// The missing value stands in the first row, where a range started from the first reading would
// take -99999 as its lowest. It is also written with three decimals, so it has to be recognised as
// a number and not by its text.
TEST(AnalogeKolom, AMissingValueNeverSeedsTheRange) {
    Column column({{1000, "CONUS=-99999.000"}, {2000, "CONUS=5"}, {3000, "CONUS=3"}});
    column.Refresh();
    EXPECT_DOUBLE_EQ(column.Curve("CONUS").GetLaagste(), 3);
    EXPECT_DOUBLE_EQ(column.Curve("CONUS").GetHoogste(), 5);
}

TEST(AnalogeKolom, PlacesValuesByFactorOrRelativeScale) {
    Column column;
    column.Refresh();
    // CONUS runs from 2 to 6 here. A relative curve spreads that span over the column's 2000, and
    // a percentage of 200 halves the result: (6 - 2) / 4 * 2000 / 2 = 1000.
    kzlClass_AnalogeReeks& conus = column.Curve("CONUS");
    const struct {
        bool absolute;
        double factor;
        std::int32_t percentage;
        double value;
        std::int32_t x;
    } rows[] = {
        {true, 2, 100, 6, 200},      // 4 above the lowest at 2 per mm: 2 mm
        {true, 0.001, 100, 6, 2000}, // beyond the right edge: on the edge
        {false, 1, 100, 6, 2000},    // the highest on the far edge
        {false, 1, 200, 6, 1000},    // half-way at 200 %
        {false, 1, 100, 2, 0},       // the lowest on the zero edge
    };
    for (const auto& row : rows) {
        conus.SetAbsoluut(row.absolute);
        conus.SetFactor(row.factor);
        conus.SetSchaalPercentage(row.percentage);
        EXPECT_EQ(conus.X(row.value), row.x) << row.absolute << " " << row.factor;
    }
    // The last row of the table left the factor at 1, so 6 lies 4 mm from the edge, at 400. With
    // orientation 0 the distance is taken from the right edge: 3 lies 1 mm above the lowest, 2000
    // - 100 = 1900.
    conus.SetBuitenTekenen(true);
    conus.SetAbsoluut(true);
    EXPECT_EQ(conus.X(6), 400);
    conus.SetOrientatie(0);
    conus.SetBuitenTekenen(false);
    conus.SetFactor(1);
    EXPECT_EQ(conus.X(3), 1900);
}

TEST(AnalogeKolom, RefusesScaleSettingsAtOrBelowZero) {
    Column column;
    column.Refresh();
    kzlClass_AnalogeReeks& conus = column.Curve("CONUS");
    // The percentage is set through the column, the factor and step on the curve itself; on both
    // ways a refused value leaves the one that stood, here the defaults 100, 1 and 10.
    column.Set(kzlClass_AnalogeKolomWeergave::schaalInstelling, 0);
    conus.SetFactor(0);
    conus.SetFactor(-2);
    conus.SetStapgrootte(0);
    EXPECT_EQ(conus.GetSchaalPercentage(), 100);
    EXPECT_DOUBLE_EQ(conus.GetFactor(), 1);
    EXPECT_DOUBLE_EQ(conus.GetStapgrootte(), 10);
    // All values equal: every value on the zero edge.
    Column flat({{1000, "CONUS=3"}, {2000, "CONUS=3"}});
    // Relative placing needs the span between highest and lowest, which is 3 - 3 = 0 here. The
    // curve then reports geenFactor as its relative factor.
    flat.Set(kzlClass_AnalogeKolomWeergave::absoluutInstelling, 0);
    flat.Refresh();
    EXPECT_DOUBLE_EQ(flat.Curve("CONUS").GetRelatieveFactor(), kzlClass_AnalogeReeks::geenFactor);
    EXPECT_EQ(flat.Curve("CONUS").X(3), 0);
}

// The same settings arrive either with tabs and newlines or with "\r" and "\f", and both must give
// equal curves. They are set after the refresh, so they have to reach curves that already exist.
TEST(AnalogeKolom, AppliesPerCurveSettingsInEitherListForm) {
    const std::string hostForm = "CONUS\t2,5\tRECHTS\t1\tBLOKVORM\tBOVEN\t0.5\tCourier;8;I\tTRUE\t"
                                 "FALSE\nPLKL\t0\tLINKS\t\tMIDDEN\n";
    const std::string tableForm = "CONUS\r2,5\rRECHTS\r1\rBLOKVORM\rBOVEN\r0.5\rCourier;8;I\rTRUE\r"
                                  "FALSE\fPLKL\r0\rLINKS\r\rMIDDEN";
    for (const std::string& form : {hostForm, tableForm}) {
        Column column;
        column.Refresh();
        std::string list = form;
        column.component.setObj(kzlClass_AnalogeKolomWeergave::curveInstellingen, &list);
        const kzlClass_AnalogeReeks& conus = column.Curve("CONUS");
        // "2,5" is written with a decimal comma and must read as 2.5. The begin of 1 becomes the
        // lower end of the scale, although the lowest reading is 2.
        EXPECT_DOUBLE_EQ(conus.GetFactor(), 2.5);
        EXPECT_EQ(conus.GetOrientatie(), 0);
        EXPECT_TRUE(conus.IsBeginGegeven());
        EXPECT_DOUBLE_EQ(conus.GetLaagste(), 1);
        EXPECT_EQ(conus.GetPuntverbinding(), kzlClass_AnalogeReeks::blokvorm);
        EXPECT_EQ(conus.GetSchaalWeergave(), kzlClass_AnalogeReeks::boven);
        EXPECT_DOUBLE_EQ(conus.GetStapgrootte(), 0.5);
        EXPECT_EQ(conus.GetFont().faceName(), "Courier");
        EXPECT_TRUE(conus.HeeftHulplijnen());
        EXPECT_FALSE(conus.IsVerborgen());
        // The short form leaves the rest and a factor of 0 the factor.
        const kzlClass_AnalogeReeks& plkl = column.Curve("PLKL");
        EXPECT_DOUBLE_EQ(plkl.GetFactor(), 1);
        EXPECT_FALSE(plkl.IsBeginGegeven());
        EXPECT_EQ(plkl.GetSchaalWeergave(), kzlClass_AnalogeReeks::onder);
        EXPECT_DOUBLE_EQ(plkl.GetStapgrootte(), 10);
    }
}

TEST(AnalogeKolom, ColumnSettingsReachEveryCurve) {
    Column column;
    column.Refresh();
    // The column's setting and the curve's own number differ: 1 set on the column gives 0 on the
    // curve, the value RECHTS gives in a settings line. The point connection keeps its number.
    column.Set(kzlClass_AnalogeKolomWeergave::orientatieInstelling, 1);
    column.Set(kzlClass_AnalogeKolomWeergave::puntverbindingInstelling, 2);
    EXPECT_EQ(column.Curve("PLKL").GetOrientatie(), 0);
    EXPECT_EQ(column.Curve("PLKL").GetPuntverbinding(), kzlClass_AnalogeReeks::blokvorm);
}

TEST(AnalogeKolom, MapsDepthsAndSkipsMappingWithoutDepth) {
    Column column;
    column.Refresh();
    // A mapped depth comes out negative, since the column runs down from 0 to -3000. The shallow
    // curve below has no mapping and returns 500 as it came.
    EXPECT_EQ(column.Curve("CONUS").Y(2000), -2000);
    // Rows that end at depth 0 leave the mapping as it was, with no division by 0.
    Column shallow({{0, "CONUS=1"}});
    shallow.Refresh();
    EXPECT_EQ(shallow.Curve("CONUS").Y(500), 500);
}

TEST(AnalogeKolom, WidensItsBoundRectByTheScaleBands) {
    Column column;
    column.Refresh();
    // Both curves have their scale below the column by default, so the top stays at 0 and the
    // bottom moves by 2 * 365 = 730, to -3730.
    const auto rect =
        GetObjValue<platform::Rect>(column.component, kolom_weergave::get_tag::boundRect);
    // Two scales below the column, each 2 × 120 + 125 high.
    EXPECT_EQ(rect.bottom, -3000 - 2 * 365);
    EXPECT_EQ(rect.top, 0);
}

// The column shows values against depth and takes a legend engine of that orientation alone. The
// refusal shows in the current data staying null.
TEST(AnalogeKolom, EngineOfAnotherOrientationIsRefused) {
    RorudozFixture horizontal(1, {{"CONUS", "CONUS", "QC"}});
    AnalogeKolom component;
    component.setObj(kolom_weergave::set_tag::legendEngine, &horizontal.engine);
    EXPECT_EQ(GetObjValue<void*>(component, kolom_weergave::get_tag::currentData), nullptr);
}

TEST(AnalogeKolom, DrawsCurvesScalesAndFrameWithoutABoxWhenTheProfileIsMissing) {
    Column column;
    column.Refresh();
    std::vector<std::string> log;
    FrameworkServices services;
    // The missing profile is reported through this callback and not in the drawing, so the log
    // must hold exactly one line while the curves and scales are still drawn.
    services.drawingLog = [&log](const std::string& line) { log.push_back(line); };
    column.display().SetFrameworkServices(&services);
    column.display().SetProfielSchaal(nullptr);
    platform::RecordingDeviceContext dc;
    column.component.Draw(&dc, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"Het profiel moet geset zijn"}));
    const auto texts = dc.callsOf(Kind::textOut);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "CONUS (MPa)");
    // A scale draws three lines besides its ticks, as the tick limit test counts, so more than six
    // means more than two bare scales.
    EXPECT_GT(dc.callsOf(Kind::lineTo).size(), 6u);
}

// With missing rows on both sides the value has no neighbour to be joined to, so without the dot
// it would not be seen at all.
TEST(AnalogeKolom, ASingleValueBetweenMissingRowsGetsADot) {
    Column column({{1000, "CONUS=-99999"}, {2000, "CONUS=3"}, {3000, "CONUS=-99999"}});
    column.Refresh();
    platform::RecordingDeviceContext dc;
    column.display().ZoekCurve("CONUS")->TekenCurve(&dc, nullptr);
    EXPECT_EQ(dc.callsOf(Kind::ellipse).size(), 1u);
    EXPECT_TRUE(dc.callsOf(Kind::lineTo).empty());
}

namespace {

using Punt = std::pair<std::int32_t, std::int32_t>;

// What lines cover: the lattice points on them and the unit steps between
// neighbouring ones.
struct Bedekking {
    // Kept beside the steps because a line without length covers a point but no step.
    std::set<Punt> punten;
    std::set<std::pair<Punt, Punt>> stappen;
    bool operator==(const Bedekking&) const = default;
};

// A curve's lines as what they cover between one dot and the next.
struct CurveLijnen {
    // Starts with one part and gets another at each dot, so n dots give n + 1 parts. Comparing the
    // parts in order also checks that the dots fall at the same places among the lines.
    std::vector<Bedekking> tussenStippen;
    std::size_t lijnen = 0;
};

// Turns a drawing into something that does not depend on how its lines are cut up: one long line
// and the short ones it replaces give the same coverage, while `lijnen` still tells how many calls
// were made.
CurveLijnen TekenLijnen(kzlClass_AnalogeReeks& curve) {
    platform::RecordingDeviceContext dc;
    curve.TekenCurve(&dc, nullptr);
    CurveLijnen uit;
    uit.tussenStippen.emplace_back();
    for (const platform::DrawingCall& call : dc.calls()) {
        if (call.kind == Kind::ellipse)
            uit.tussenStippen.emplace_back();
        if (call.kind != Kind::lineTo)
            continue;
        ++uit.lijnen;
        const platform::Point a = call.points[0];
        const std::int32_t dx = call.points[1].x - a.x;
        const std::int32_t dy = call.points[1].y - a.y;
        // The greatest common divisor is the number of equal whole steps in the line: from (0, 0)
        // to (6, -4) it is 2, giving steps of (3, -2). For a line without length it is 0; the loop
        // then does not run and nothing is divided by it.
        const std::int32_t n = std::gcd(dx, dy);
        Bedekking& deel = uit.tussenStippen.back();
        deel.punten.insert({a.x, a.y});
        for (std::int32_t i = 1; i <= n; ++i) {
            const Punt van{a.x + dx / n * (i - 1), a.y + dy / n * (i - 1)};
            const Punt naar{a.x + dx / n * i, a.y + dy / n * i};
            deel.punten.insert(naar);
            // Putting the smaller point first makes a step the same whichever way it was drawn, so
            // lines back and forth count as one.
            deel.stappen.insert(std::minmax(van, naar));
        }
    }
    return uit;
}

} // namespace

// Lines that continue each other are drawn as one; a dashed pen, whose dashes
// start anew with each line, keeps every line.
TEST(AnalogeKolom, JoinsLinesThatContinueEachOtherWithoutChangingTheCurve) {
    // Depth and value: straight, repeated, across and back past the start at
    // one depth, down, up and down again, a lone value between missing ones,
    // out beyond the right edge and back, a lone repeat, below the bottom.
    const std::pair<std::int32_t, int> values[] = {
        {100, 1},  {200, 2},   {300, 3},       {400, 4},   {500, 4},       {600, 4},
        {600, 4},  {700, 4},   {700, 8},       {700, 2},   {800, 2},       {900, 2},
        {800, 2},  {1000, 2},  {1100, -99999}, {1200, 5},  {1300, -99999}, {1400, 6},
        {1500, 6}, {1600, 25}, {1700, 25},     {1800, 25}, {1900, 7},      {2000, 3},
        {2100, 2}, {2200, 1},  {2300, -99999}, {2400, 3},  {2400, 3},      {2500, -99999},
        {2900, 1}, {3000, 1},  {3100, 1},
    };
    // With the factor of 1 and the lowest value 1, the reading 25 lies at (25 - 1) * 100 = 2400,
    // past the right edge at 2000. Drawn outside it stays there; otherwise it is held on the edge.
    std::vector<std::pair<std::int32_t, std::string>> rows;
    for (const auto& [depth, value] : values)
        rows.emplace_back(depth, "CONUS=" + std::to_string(value));
    const struct {
        const char* verbinding;
        bool buiten;
    } cases[] = {
        {"ONDERKANT", false}, {"ONDERKANT", true}, {"MIDDEN", false},
        {"MIDDEN", true},     {"BLOKVORM", false}, {"BLOKVORM", true},
    };
    for (const auto& c : cases) {
        Column column(rows);
        std::string line = std::string("CONUS\t1\tLINKS\t\t") + c.verbinding;
        column.component.setObj(kzlClass_AnalogeKolomWeergave::curveInstellingen, &line);
        column.Refresh();
        kzlClass_AnalogeReeks& conus = column.Curve("CONUS");
        conus.SetAbsoluut(true);
        conus.SetBuitenTekenen(c.buiten);
        const CurveLijnen samen = TekenLijnen(conus);
        // The first pattern is that of CONUS, the first legend entry. The curve already has its
        // pen, so after the change it is linked to the engine again before the second drawing.
        column.legend.patronen[0]->SetPenStyle(static_cast<std::int32_t>(platform::PenStyle::dash));
        conus.Herkoppel(&column.legend.engine);
        const CurveLijnen los = TekenLijnen(conus);
        // Equal coverage alone would also hold if nothing were joined, and fewer lines alone if
        // some were lost; the two checks are needed together.
        EXPECT_EQ(samen.tussenStippen, los.tussenStippen) << c.verbinding << " " << c.buiten;
        EXPECT_LT(samen.lijnen, los.lijnen) << c.verbinding << " " << c.buiten;
        // A drawing file has no dashes: there the lines are joined whatever the pen.
        conus.SetDXF(true);
        EXPECT_EQ(TekenLijnen(conus).lijnen, samen.lijnen) << c.verbinding << " " << c.buiten;
    }
}

// A noisy log with many readings on each height: the lines back and forth on
// one height are drawn as the one line they cover, so the drawing grows with
// its heights, not its readings.
TEST(AnalogeKolom, ReadingsBackAndForthOnOneHeightMakeOneLine) {
    constexpr int hoogten = 10;
    constexpr int perHoogte = 200;
    std::vector<std::pair<std::int32_t, std::string>> rows;
    // 37 and 23 share no factor, so i * 37 modulo 23 passes through all 23 values in any 23
    // readings in a row. The 200 readings of each height therefore cross the whole range many
    // times.
    for (int h = 0; h < hoogten; ++h)
        for (int i = 0; i < perHoogte; ++i)
            rows.emplace_back(100 * (h + 1), "CONUS=" + std::to_string((i * 37 + h * 11) % 23));
    for (const char* verbinding : {"ONDERKANT", "BLOKVORM"}) {
        Column column(rows);
        std::string line = std::string("CONUS\t1\tLINKS\t\t") + verbinding;
        column.component.setObj(kzlClass_AnalogeKolomWeergave::curveInstellingen, &line);
        column.Refresh();
        kzlClass_AnalogeReeks& conus = column.Curve("CONUS");
        conus.SetAbsoluut(true);
        // As a drawing file the curve is joined whatever its pen. That is switched off again
        // below, since the dashed pen would otherwise not keep the lines apart.
        conus.SetDXF(true);
        const CurveLijnen samen = TekenLijnen(conus);
        conus.SetDXF(false);
        column.legend.patronen[0]->SetPenStyle(static_cast<std::int32_t>(platform::PenStyle::dash));
        conus.Herkoppel(&column.legend.engine);
        const CurveLijnen los = TekenLijnen(conus);
        EXPECT_EQ(samen.tussenStippen, los.tussenStippen) << verbinding;
        // One line on each height, and one or two between heights.
        EXPECT_LE(samen.lijnen, std::size_t{3 * hoogten}) << verbinding;
    }
}

TEST(AnalogeKolom, StopsTheScaleAfterTenThousandTicks) {
    Column column;
    column.Refresh();
    kzlClass_AnalogeReeks& conus = column.Curve("CONUS");
    // At 100 per mm the 20 mm of the column span 2000, which at steps of 0.001 would be two
    // million ticks. The count below is the limit on ticks plus the scale's three other lines.
    conus.SetFactor(100);
    conus.SetStapgrootte(0.001);
    platform::RecordingDeviceContext dc;
    std::int32_t top = 0;
    std::int32_t bottom = -3000;
    conus.TekenSchaal(&dc, top, bottom, false);
    EXPECT_EQ(dc.callsOf(Kind::lineTo).size(), 3u + kzlClass_AnalogeReeks::maxStrepen);
}

namespace {

// The bytes of a stored column.
platform::Archive::Bytes StoredColumn(Column& column) {
    // Serialize works both ways: with an archive made for storing it writes, with one made from
    // bytes it reads.
    platform::Archive out = platform::Archive::storeToBuffer();
    column.component.Serialize(out);
    return out.buffer();
}

} // namespace

// A curve keeps the values it read as pairs: storing writes a "double" record
// per value, and the column read back holds the same values and stores the
// same bytes.
TEST(AnalogeKolom, AStoredCurveWritesARecordPerValueAndReadsThemBack) {
    Column column;
    column.Refresh();
    const platform::Archive::Bytes bytes = StoredColumn(column);
    // This column is never refreshed, so its curves can come from nowhere but the archive,
    // although it has rows of its own.
    Column loaded;
    platform::Archive in = platform::Archive::loadFromBuffer(bytes);
    loaded.component.Serialize(in);
    for (const char* code : {"CONUS", "PLKL"}) {
        const auto& values = column.Curve(code).GetMetingen();
        const auto& records = column.Curve(code).GetKolomData()->GetAttribuutWaarden();
        const auto& read = loaded.Curve(code).GetMetingen();
        ASSERT_EQ(values.size(), 3u) << code;
        ASSERT_EQ(records.GetCount(), 3u) << code;
        ASSERT_EQ(read.size(), 3u) << code;
        for (std::size_t row = 0; row < values.size(); ++row) {
            EXPECT_EQ(records.GetAt(row)->GetDataType(), "double") << code << row;
            EXPECT_EQ(records.GetAt(row)->GetCode(), values[row].diepte) << code << row;
            EXPECT_EQ(std::get<double>(records.GetAt(row)->GetWaarde()), values[row].waarde)
                << code << row;
            EXPECT_EQ(read[row].diepte, values[row].diepte) << code << row;
            EXPECT_EQ(read[row].waarde, values[row].waarde) << code << row;
        }
    }
    // The third row has no PLKL pair. Its marker is stored like a reading, which keeps the values
    // of both curves on the same rows.
    EXPECT_EQ(column.Curve("PLKL").GetMetingen()[2].waarde, -99999.0);
    EXPECT_EQ(StoredColumn(loaded), bytes);
}

TEST(AnalogeKolom, ReadsCurveRecordsOfVersionsOneToThree) {
    Column column;
    column.Refresh();
    // Values that differ from the defaults, so that a field lost in reading shows. The step of 2.5
    // is stored before the two flags and must survive in all three versions.
    column.Curve("CONUS").SetBerekend(true);
    column.Curve("CONUS").SetVerborgen(true);
    column.Curve("CONUS").SetStapgrootte(2.5);
    const platform::Archive::Bytes bytes = StoredColumn(column);
    for (int version : {3, 2, 1}) {
        platform::Archive::Bytes record = bytes;
        // Each curve stores its unit with "VERSION=3"; older versions end earlier.
        const std::string marker = "MPa\tVERSION=3";
        // Makes older records out of the current one: in each curve the version digit is
        // overwritten and the fields that version did not have are cut out.
        std::size_t from = 0;
        for (;;) {
            const auto at = std::search(record.begin() + static_cast<long>(from), record.end(),
                                        marker.begin(), marker.end());
            if (at == record.end())
                break;
            const auto start = static_cast<std::size_t>(at - record.begin());
            record[start + marker.size() - 1] = static_cast<std::uint8_t>('0' + version);
            // Draw outside, connection, display, step, font text, pen ×3, aux lines.
            std::size_t flags = start + marker.size() + 4 + 4 + 4 + 8;
            // Steps over the font text, one length byte and its characters, and over four numbers
            // of 4 bytes. `flags` then stands on the calculated flag, with the hidden flag right
            // after it.
            flags += 1 + record[flags] + 4 * 4;
            // Version 3 drops nothing. Version 2 keeps the calculated flag and drops the 4 bytes
            // of the hidden one after it; version 1 drops both, 8 bytes from `flags` on.
            const std::size_t dropFrom = flags + (version < 2 ? 0 : 4);
            const std::size_t drop = (version < 3 ? 4 : 0) + (version < 2 ? 4 : 0);
            record.erase(record.begin() + static_cast<long>(dropFrom),
                         record.begin() + static_cast<long>(dropFrom + drop));
            // One past the start of this marker: for version 3 the marker is unchanged, and
            // searching from its start would find it again without end.
            from = start + 1;
        }
        Column loaded;
        platform::Archive in = platform::Archive::loadFromBuffer(record);
        loaded.component.Serialize(in);
        // Nothing may be left over: a reader that took too few bytes for an old version would stop
        // short of the end.
        EXPECT_EQ(in.remaining(), 0u) << version;
        ASSERT_EQ(loaded.display().GetCurves().GetCount(), 2u) << version;
        const kzlClass_AnalogeReeks& conus = loaded.Curve("CONUS");
        EXPECT_EQ(conus.IsBerekend(), version >= 2) << version;
        EXPECT_EQ(conus.IsVerborgen(), version >= 3) << version;
        EXPECT_DOUBLE_EQ(conus.GetStapgrootte(), 2.5) << version;
        EXPECT_EQ(conus.GetEenheid(), "MPa");
        EXPECT_EQ(conus.GetKolomData()->GetAantalAttributen(), 3u);
        EXPECT_TRUE(loaded.display().IsGebouwd());
    }
}

// Clearing takes away the curves and the drawn objects but not the column's rows, so the menu can
// read the curves again without a refresh.
TEST(AnalogeKolom, MenuClearsTheCurvesAndReadsThemAgainIntoTheEmptyColumn) {
    Column column;
    column.Refresh();
    column.display().VoerMenuOpdrachtUit(kzlClass_AnalogeKolomWeergave::menuWissen);
    EXPECT_TRUE(column.display().GetCurves().IsEmpty());
    EXPECT_TRUE(column.display().GetObjectList()->IsEmpty());
    column.display().VoerMenuOpdrachtUit(kzlClass_AnalogeKolomWeergave::menuInlezen);
    EXPECT_EQ(column.display().GetCurves().GetCount(), 2u);
}

// The labels of a scale from 0 to 20 with a tick every 2, in the order written.
std::vector<std::string> ScaleLabels(const char* orientation) {
    // The begin of 0 and the factor of 1 over 20 mm make the scale run from 0 to 20, although the
    // lowest reading is 2.
    Column column({{1000, "CONUS=2"}, {2000, "CONUS=20"}});
    std::string lines = std::string("CONUS\t1\t") + orientation + "\t0\tMIDDEN\tONDER\t2";
    column.component.setObj(kzlClass_AnalogeKolomWeergave::curveInstellingen, &lines);
    column.Refresh();
    platform::RecordingDeviceContext dc;
    std::int32_t top = 0;
    std::int32_t bottom = -3000;
    column.Curve("CONUS").TekenSchaal(&dc, top, bottom, true);
    std::vector<std::string> labels;
    for (const auto& call : dc.callsOf(Kind::textOut))
        labels.push_back(call.text);
    return labels;
}

TEST(AnalogeKolom, WritesEveryTickLabelThatFitsInEitherOrientation) {
    const std::vector<std::string> left = ScaleLabels("LINKS");
    // Guards the indexes below. The first text is passed over; then come the labels of the left
    // and the right end, and from index 3 those of the ticks.
    ASSERT_GT(left.size(), 5u);
    EXPECT_EQ(left[1], "0");
    EXPECT_EQ(left[2], "20");
    EXPECT_EQ(left[3], "2");
    // From the right the ends change places, so 20 is written first, but the ticks still run
    // upwards from 2.
    const std::vector<std::string> right = ScaleLabels("RECHTS");
    EXPECT_EQ(right[1], "20");
    EXPECT_EQ(right[2], "0");
    // Mirrored, the same tick labels fit.
    EXPECT_EQ(std::vector<std::string>(right.begin() + 3, right.end()),
              std::vector<std::string>(left.begin() + 3, left.end()));
}

TEST(AnalogeKolom, ACurveWithoutAScaleSettingTakesWholeStepsThatHoldItsData) {
    const struct {
        const char* low;
        const char* high;
        double begin;
        double end;
    } rows[] = {
        {"-56", "103", -100, 150},
        {"0.1", "0.3", 0.1, 0.3},
        {"1650", "1650", 1650, 1651},
    };
    // With steps of 50 the range -56 to 103 widens to -100 and 150. The ends 0.1 and 0.3 already
    // lie on whole steps and stay, and two equal readings get one step of 1, so the scale has a
    // width.
    for (const auto& row : rows) {
        Column column({{1000, std::string("CONUS=1 PLKL=") + row.low},
                       {2000, std::string("CONUS=2 PLKL=") + row.high}});
        // Replaces the list the Column was made with, which gave PLKL a factor too. It must be set
        // before the refresh, where the curve gets its scale.
        std::string onlyConus = "CONUS\t1\tLINKS\t\tMIDDEN";
        column.component.setObj(kzlClass_AnalogeKolomWeergave::curveInstellingen, &onlyConus);
        column.Refresh();
        const kzlClass_AnalogeReeks& plkl = column.Curve("PLKL");
        EXPECT_NEAR(plkl.GetLaagste(), row.begin, 1e-9) << row.low;
        EXPECT_NEAR(plkl.EindWaarde(), row.end, 1e-9) << row.high;
    }
    // A factor the settings give keeps precedence.
    Column given({{1000, "CONUS=-56"}, {2000, "CONUS=103"}});
    given.Refresh();
    // On the automatic scale these same readings would begin at -100; with a given factor the
    // curve begins at its lowest reading.
    EXPECT_DOUBLE_EQ(given.Curve("CONUS").GetFactor(), 1);
    EXPECT_DOUBLE_EQ(given.Curve("CONUS").GetLaagste(), -56);
}

// A gamma-ray log with a few readings of -2324: its scale holds the curve of
// 10 to 169 in whole steps, and the spikes end on the column's left edge.
TEST(AnalogeKolom, AnAutomaticScaleHoldsTheBulkOfTheReadingsAndClipsTheSpikes) {
    std::vector<std::pair<std::int32_t, std::string>> rows;
    // 37 and 160 share no factor, so the values pass through all of 10 to 169. Neither end is lost
    // to the spikes: 10 stands at row 0 and 169 at row 147.
    for (int i = 0; i < 200; ++i)
        rows.push_back({1000 + 10 * i, "CONUS=1 PLKL=" + std::to_string(10 + (i * 37) % 160)});
    for (const int spike : {40, 41, 150})
        rows[spike].second = "CONUS=1 PLKL=-2324";
    Column column(rows);
    std::string onlyConus = "CONUS\t1\tLINKS\t\tMIDDEN";
    column.component.setObj(kzlClass_AnalogeKolomWeergave::curveInstellingen, &onlyConus);
    column.Refresh();
    const kzlClass_AnalogeReeks& plkl = column.Curve("PLKL");
    EXPECT_DOUBLE_EQ(plkl.GetLaagste(), 0);
    EXPECT_DOUBLE_EQ(plkl.EindWaarde(), 200);
    // -2324 lies far below the begin of 0 and is held on the edge. 169 of the 200 gives 169 / 200
    // * 2000 = 1690.
    EXPECT_EQ(plkl.X(-2324), 0);
    EXPECT_NEAR(plkl.X(169), 1690, 1);
}
