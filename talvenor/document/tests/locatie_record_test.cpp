/*
 * Exercises kzlClass_LocatieRecord by what can be seen from outside: the bytes it stores and
 * reads, how it places and recalculates its columns, and where its texts land when measured or
 * drawn. The first fixture builds a record on a LocatieRecordWereld, fills it through
 * BouwDrieKolommen and compares exact bytes, rectangles, recorded drawing calls or lines in the
 * stub call log. That log is shared, so tests that count calls clear it just before the step they
 * measure. The second fixture puts the record in a real profile, where reading can turn stored ids
 * back into locations, column data and definition links.
 */
#include "talvenor/document/locatie_record.h"

#include "framework/dxf_writer.h"
#include "platform/archive.h"
#include "platform/recording_device_context.h"
#include "talvenor/document/rorudoz_engine.h"
#include "talvenor/document/tests/locatie_record_test_world.h"
#include "talvenor/document/tests/profiel_test_support.h"
#include "talvenor/document/tests/stub_plugin_test.h"
#include "tools/testsupport/archive_bytes.h"

#include <tuple>

namespace {

using platform::Archive;
using namespace archive_bytes;
using Kind = platform::DrawingCall::Kind;

// y grows upwards: the record's top lies above its bottom.
const platform::Rect plaats{1000, 5000, 1000, -3000};

Bytes zeros(std::size_t n) {
    return Bytes(n, 0);
}

// The graphical component's part of the record, which comes first.
Bytes componentPart(kzlClass_LocatieRecord& record) {
    // The qualified call in the next step bypasses virtual dispatch, so the buffer holds the
    // component's bytes alone. A plain Serialize would write the whole record, and the tests could
    // not use the result as a prefix.
    Archive out = Archive::storeToBuffer();
    record.kzlClass_GrafischeComponent::Serialize(out);
    return out.buffer();
}

// Height and weight are the fields the tests vary. In the stored text form they come first and
// fifth, so arial(16, 700) is expected as "16;0;0;0;700;0;0;0;Arial;0".
platform::LogicalFont arial(std::int32_t height, std::int32_t weight = 400) {
    platform::LogicalFont font;
    font.height = height;
    font.weight = weight;
    font.setFaceName("Arial");
    return font;
}

class LocatieRecordTest : public StubPluginTest {
protected:
    // One location B1 with boring data shown as lithology (900), samples
    // (700) and cone resistance (500): three columns side by side.
    void BouwDrieKolommen(kzlClass_LocatieRecord& record) {
        // The order in which the links are added is the column order the tests rely on. From left
        // 1000 the columns run 1000-1900, 1900-2600 and 2600-3100, with centres 1450, 2250 and
        // 2850, and the whole record is centred on 2050.
        auto& koppeling = w.Koppel(w.boringen);
        w.Link(koppeling, w.lithologie, &w.legenda, 900);
        w.Link(koppeling, w.monsters, &w.legenda, 700);
        w.Link(koppeling, w.sondeerkolom, &w.legenda, 500);
        // The location joins w.profielLocatie after the record was constructed, but it has to be
        // there before the columns are built. The record passed in must therefore stand on that
        // same profile location.
        w.Data(w.Locatie("B1"), w.boringen);
        record.BouwKolommenNieuw(w.koppelingen, w.docIni, nullptr);
        // A failing ASSERT leaves this helper but not the test that called it, so the test runs on
        // with the wrong number of columns.
        ASSERT_EQ(record.GetKolomLijst().GetCount(), 3u);
    }

    // Records are locals of the test bodies, so they are destroyed before this world, whose
    // profile location and links they point to.
    LocatieRecordWereld w;
};

TEST_F(LocatieRecordTest, StoresItsTextSettingsLocationAndEnginesAfterTheComponentPart) {
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, plaats);
    // Profile location, location and column data get the different ids 7, 3 and 5, so a reference
    // written in the wrong place shows up in the comparison.
    w.profielLocatie.SetObjectId(7);
    BouwDrieKolommen(record);
    w.locaties.front()->SetObjectId(3);
    w.locaties.front()->GetKolomDataLijst().GetElements().front()->SetObjectId(5);
    record.SetKolomkopWeergeven(true);
    record.SetKolomkopOrientatie(1);
    record.SetObjectnummerWeergeven(true);
    record.SetObjectnummerOrientatie(4);
    record.SetObjectnummerFont(arial(16, 700));
    record.SetDetailModus(1);
    record.BouwObjectnummer();

    // The expected bytes follow the setters above: the heading's switch, orientation 1 and font,
    // then the object number's switch, orientation 4 and font. The detail mode 1 stands between
    // two zeros, and the profile location's id 7 closes this part.
    const Bytes own = text("VERSION=3") + text("B1") + dword(1) + dword(1) + dword(1) +
                      text("10;0;0;0;400;0;0;0;Arial;0") + dword(1) + dword(4) +
                      text("16;0;0;0;700;0;0;0;Arial;0") + dword(0) + dword(1) + dword(0) +
                      zeros(16) + dword(7);
    // The record must be stored before the engines are stored separately below. Storing it numbers
    // the engines, and each engine's own bytes contain that number.
    const Bytes bytes = Store(record);

    // Per column its engines, each with its column's location, its column
    // data and its own record, which holds the number it was given.
    Bytes engines = dword(3);
    for (kzlClass_KolomWeergave* kolom : record.GetKolomLijst())
        engines = engines + dword(1) + dword(3) + dword(5) +
                  Store(*kolom->GetRorudozEngines().GetElements().front());
    const Bytes head = componentPart(record) + own + engines;
    // Checked first because the iterator arithmetic below would run past the end of a shorter
    // buffer.
    ASSERT_GT(bytes.size(), head.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + head.size()), head);
    EXPECT_EQ(Bytes(bytes.begin() + head.size(), bytes.begin() + head.size() + 4), dword(3))
        << "the column list follows";

    // Numbering starts at 1 and follows the columns from left to right, so the three engines end
    // up as 1, 2 and 3.
    std::uint32_t id = 1;
    for (const kzlClass_KolomWeergave* kolom : record.GetKolomLijst())
        EXPECT_EQ(kolom->GetRorudozEngines().GetElements().front()->GetObjectId(), id++)
            << "engines are numbered in the order they were written";
}

TEST_F(LocatieRecordTest, ARecordWithoutColumnsEndsWithAnEmptyColumnList) {
    // A default record fixes the starting values: heading off with orientation 2, object number
    // off with orientation 3, both in Arial, with heights 10 and 16. The profile location and both
    // lists are still written, as zeros, so the layout has the same fields with or without
    // content.
    kzlClass_LocatieRecord record;
    EXPECT_EQ(Store(record), componentPart(record) + text("VERSION=3") + text("") + dword(1) +
                                 dword(0) + dword(2) + text("10;0;0;0;400;0;0;0;Arial;0") +
                                 dword(0) + dword(3) + text("16;0;0;0;400;0;0;0;Arial;0") +
                                 dword(0) + dword(0) + dword(0) + zeros(16) + dword(0) + dword(0) +
                                 dword(0) + text(""));
}

// Version 1 stores neither group of text settings, version 2 adds the heading's and version 3 the
// object number's. Each case supplies just the bytes its version holds. A reader that expects too
// many or too few gets out of step and fails on the fields after them or on the bytes left over.
TEST_F(LocatieRecordTest, OlderVersionsReadTheTextSettingsTheyLackAsDefaults) {
    const Bytes header = dword(1) + dword(1) + text("12;0;0;0;700;1;0;0;Verdana;0");
    const Bytes objectnummer = dword(0) + dword(4) + text("20;0;0;0;400;0;0;0;Tahoma;0");
    const struct {
        std::string version;
        Bytes settings;
        bool kopGetoond;
        std::int32_t kopOrientatie;
        std::string kopFont;
        bool nummerGetoond;
        std::int32_t nummerOrientatie;
        std::string nummerFont;
    } cases[] = {
        {"VERSION=1", {}, false, 2, "Arial", true, 3, "Arial"},
        {"VERSION=2", header, true, 1, "Verdana", true, 3, "Arial"},
        {"VERSION=3", header + objectnummer, true, 1, "Verdana", false, 4, "Tahoma"},
        {"version=3", {}, false, 2, "Arial", true, 3, "Arial"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        kzlClass_LocatieRecord record;
        // The record refers to profile location 9 but has no profile, so the id is read past and
        // the location stays null. The engine and column lists that follow are empty.
        const Bytes bytes = componentPart(record) + text(c.version) + text("B7") + dword(1) +
                            c.settings + dword(0) + dword(1) + dword(0) + zeros(16) + dword(9) +
                            dword(0) + dword(0) + text("");
        Archive in = Archive::loadFromBuffer(bytes);
        record.Serialize(in);
        // Nothing left over proves that every field was read at its proper width, which the value
        // checks below would not show for the last fields.
        EXPECT_EQ(in.remaining(), 0u);
        EXPECT_EQ(record.GetObjectnummer(), "B7");
        EXPECT_EQ(record.GetKolomkopWeergeven(), c.kopGetoond);
        EXPECT_EQ(record.GetKolomkopOrientatie(), c.kopOrientatie);
        EXPECT_EQ(record.GetKolomkopFont().faceName(), c.kopFont);
        EXPECT_EQ(record.GetObjectnummerWeergeven(), c.nummerGetoond);
        EXPECT_EQ(record.GetObjectnummerOrientatie(), c.nummerOrientatie);
        EXPECT_EQ(record.GetObjectnummerFont().faceName(), c.nummerFont);
        EXPECT_EQ(record.GetDetailModus(), 1);
        EXPECT_TRUE(record.GetHerberekenen());
        EXPECT_EQ(record.GetLocatie(), nullptr) << "no profile to find it in";
    }
    kzlClass_LocatieRecord record;
    // These bytes stop after two numbers, before the rest of the fixed fields. Running out of data
    // must end in an ArchiveError and not in a record filled with made-up values.
    Archive in = Archive::loadFromBuffer(componentPart(record) + text("VERSION=1") + text("") +
                                         dword(1) + dword(0));
    EXPECT_THROW(record.Serialize(in), platform::ArchiveError) << "a cut-off record";
}

// Without a profile the ids cannot be resolved, but the columns, their rectangles and the engines
// themselves are in the bytes and must come back.
TEST_F(LocatieRecordTest, ColumnsAndEnginesReadBackWithoutAProfile) {
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, plaats);
    BouwDrieKolommen(record);
    const Bytes bytes = Store(record);

    kzlClass_LocatieRecord gelezen;
    Archive in = Archive::loadFromBuffer(bytes);
    gelezen.Serialize(in);
    EXPECT_EQ(in.remaining(), 0u);
    ASSERT_EQ(gelezen.GetKolomLijst().GetCount(), 3u);
    const auto& origineel = record.GetKolomLijst().GetElements();
    for (std::size_t i = 0; i < 3; ++i) {
        const kzlClass_KolomWeergave* kolom = gelezen.GetKolomLijst().GetElements()[i];
        EXPECT_EQ(kolom->getBoundRect(), origineel[i]->getBoundRect());
        EXPECT_EQ(kolom->GetAantalRorudozEngines(), 1);
        EXPECT_EQ(kolom->GetLocatieRecord(), nullptr) << "its location is not known here";
    }
    EXPECT_EQ(gelezen.GetObjectList()->GetElements().size(), 3u);
    // Just the length is compared: references that could not be resolved still take up their place
    // in the record, while their contents are left open here.
    EXPECT_EQ(Store(gelezen).size(), bytes.size());
}

TEST_F(LocatieRecordTest, ABoundRectangleWithoutColumnsCollapsesToItsLeftTop) {
    kzlClass_LocatieRecord record(nullptr, nullptr, {1000, 5000, 3000, -3000});
    // The rectangle starts 2000 wide and 8000 high. Without columns to span, right falls back to
    // left and bottom to top, giving 1000, 5000, 1000, 5000.
    record.BerekenBoundRect();
    EXPECT_EQ(record.GetBoundRect(), (platform::Rect{1000, 5000, 1000, 5000}));
}

TEST_F(LocatieRecordTest, ANewRectangleMovesTheColumnsAlongAndGivesThemItsHeight) {
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, plaats);
    BouwDrieKolommen(record);
    // Clears the recalculation flag first, so that the checks below show which of the two
    // SetBoundRect calls raises it.
    record.Herbereken(false);
    ASSERT_FALSE(record.GetHerberekenen());

    record.SetBoundRect(record.GetBoundRect());
    EXPECT_FALSE(record.GetHerberekenen()) << "the same rectangle changes nothing";

    record.SetBoundRect({1500, 6000, 3600, -2000});
    EXPECT_TRUE(record.GetHerberekenen());
    std::vector<platform::Rect> rects;
    for (const kzlClass_KolomWeergave* kolom : record.GetKolomLijst())
        rects.push_back(kolom->getBoundRect());
    // The left edge moves from 1000 to 1500 and the widths 900, 700 and 500 stay, so the edges
    // become 2400, 3100 and 3600. Top and bottom are taken over from the new rectangle by each
    // column.
    EXPECT_EQ(rects, (std::vector<platform::Rect>{{1500, 6000, 2400, -2000},
                                                  {2400, 6000, 3100, -2000},
                                                  {3100, 6000, 3600, -2000}}));
    EXPECT_EQ(record.GetBoundRect(), (platform::Rect{1500, 6000, 3600, -2000}));
}

TEST_F(LocatieRecordTest, RecalculatingRefreshesTheColumnsOnlyWhenAskedOrNeeded) {
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, plaats);
    BouwDrieKolommen(record);
    // Counts the "setObj 2 " lines in the stub call log, one for each column that is refreshed. A
    // full refresh of this record therefore gives 3.
    const auto statusCalls = [] {
        return std::count_if(StubCallLog().begin(), StubCallLog().end(),
                             [](const std::string& call) { return call.starts_with("setObj 2 "); });
    };
    const struct {
        bool herberekenen, forceer;
        long statussen;
    } cases[] = {{false, false, 0}, {true, false, 3}, {false, true, 3}};
    // The cases share one record and build on each other. The second raises the flag by changing
    // the rectangle, and its recalculation clears it again, so the third shows that forcing
    // refreshes the columns without the flag.
    for (const auto& c : cases) {
        if (c.herberekenen)
            record.SetBoundRect({900, 5000, 2000, -3000});
        StubCallLog().clear();
        record.Herbereken(c.forceer);
        EXPECT_EQ(statusCalls(), c.statussen) << c.herberekenen << c.forceer;
        EXPECT_FALSE(record.GetHerberekenen());
        EXPECT_EQ(record.GetObjectnummer(), "B1");
    }
}

// Headings stand 100 above the record: 5000 + 100 + a cell of 200 gives 5300. "Lith." is 5
// characters of 100, so it starts 250 left of its column's centre 1450. The object number starts
// from the headings' top and adds its own height 320 and another 100, which makes 5720.
TEST_F(LocatieRecordTest, HorizontalHeadersStandLevelAndTheObjectNumberAboveTheFirst) {
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, plaats);
    BouwDrieKolommen(record);
    record.BouwObjectnummer();
    record.SetKolomkopWeergeven(true);
    record.SetKolomkopOrientatie(2);
    record.SetObjectnummerWeergeven(true);
    record.SetObjectnummerOrientatie(2);
    platform::RecordingDeviceContext dc;

    record.Draw(&dc, nullptr);
    // Header cells 200 high and 100 wide per character, object number 320 by 160.
    std::vector<std::pair<platform::Point, std::string>> texts;
    for (const auto& call : dc.callsOf(Kind::textOut))
        texts.emplace_back(call.points.front(), call.text);
    EXPECT_EQ(texts, (std::vector<std::pair<platform::Point, std::string>>{
                         {{1450 - 250, 5300}, "Lith."},
                         {{2250 - 200, 5300}, "Mon."},
                         {{2850 - 100, 5300}, "qc"},
                         {{2050 - 160, 5300 + 320 + 100}, "B1"},
                     }));
    // The object number is written after the headings, so the first call carries the heading font
    // and the last one the larger font of the number.
    EXPECT_EQ(dc.callsOf(Kind::textOut).front().state.font.height, 200);
    EXPECT_EQ(dc.callsOf(Kind::textOut).back().state.font.height, 320);
    EXPECT_EQ(dc.font(), platform::LogicalFont()) << "the fonts are released";
}

// Headings wider than their columns (900, 700 and 500 wide) keep over their
// own: wrapped at a space, in a smaller font, or turned upright; the object
// number stands above the highest.
TEST_F(LocatieRecordTest, HorizontalHeadersWiderThanTheirColumnsKeepOverTheirOwn) {
    // At 100 per character "Zand en klei" needs 1200 of 900 and is split at a space. "Monsters"
    // needs 800 of 700 but fits at 80 per character with 640. "Lithostratigrafie" has no space and
    // still needs 1360 of 500 in the smaller font, so it is turned.
    w.lithologie.SetKolomKopTekst("Zand en klei");
    w.monsters.SetKolomKopTekst("Monsters");
    w.sondeerkolom.SetKolomKopTekst("Lithostratigrafie");
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, plaats);
    BouwDrieKolommen(record);
    record.BouwObjectnummer();
    record.SetKolomkopWeergeven(true);
    record.SetKolomkopOrientatie(2);
    record.SetObjectnummerWeergeven(true);
    record.SetObjectnummerOrientatie(2);
    platform::RecordingDeviceContext dc;

    record.Draw(&dc, nullptr);
    // Header cells 200 high and 100 wide per character; smaller 160 by 80.
    std::vector<std::tuple<platform::Point, std::string, std::int32_t, std::int32_t>> texts;
    for (const auto& call : dc.callsOf(Kind::textOut))
        texts.emplace_back(call.points.front(), call.text, call.state.font.height,
                           call.state.font.escapement);
    // The escapement is in tenths of a degree, so 900 is a quarter turn. The turned heading is
    // 1700 long and its top lies at 5100 + 1700 = 6800, so the object number starts at 6800 + 100
    // + 320 + 100 = 7320.
    EXPECT_EQ(texts,
              (std::vector<std::tuple<platform::Point, std::string, std::int32_t, std::int32_t>>{
                  {{1450 - 350, 5100 + 400}, "Zand en", 200, 0},
                  {{1450 - 200, 5100 + 200}, "klei", 200, 0},
                  {{2250 - 320, 5100 + 160}, "Monsters", 160, 0},
                  {{2850 - 100, 5100}, "Lithostratigrafie", 200, 900},
                  {{2050 - 160, 5100 + 1700 + 100 + 320 + 100}, "B1", 320, 0},
              }));
}

TEST_F(LocatieRecordTest, TextsAreDrawnOnlyWhenTheRecordAndTheTextKindAreShown) {
    const struct {
        bool record, kop, nummer;
        std::size_t teksten;
    } cases[] = {{true, true, true, 4},
                 {false, true, true, 0},
                 {true, false, true, 1},
                 {true, true, false, 3}};
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, plaats);
    BouwDrieKolommen(record);
    record.SetKolomkopOrientatie(2);
    record.SetObjectnummerOrientatie(2);
    // One record runs through all cases, so each case sets all three switches. Three headings and
    // one object number make 4 texts; hiding the record suppresses both kinds whatever their own
    // switches say.
    for (const auto& c : cases) {
        record.SetWeergeven(c.record);
        record.SetKolomkopWeergeven(c.kop);
        record.SetObjectnummerWeergeven(c.nummer);
        platform::RecordingDeviceContext dc;
        record.Draw(&dc, nullptr);
        EXPECT_EQ(dc.callsOf(Kind::textOut).size(), c.teksten) << c.record << c.kop << c.nummer;
    }
}

TEST_F(LocatieRecordTest, AVerticalHeaderPushesTheObjectNumberAboveIt) {
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, plaats);
    BouwDrieKolommen(record);
    record.BouwObjectnummer();
    record.SetKolomkopWeergeven(true);
    record.SetKolomkopOrientatie(1);
    record.SetObjectnummerWeergeven(true);
    record.SetObjectnummerOrientatie(2);
    platform::RecordingDeviceContext dc;
    // A fixed cell replaces the sizes that would follow from the fonts. The object number is
    // therefore 200 high and 200 wide here, not 320 by 320 as in the tests above.
    dc.setCharacterCell(platform::Size{100, 200});

    record.Draw(&dc, nullptr);
    const auto calls = dc.callsOf(Kind::textOut);
    ASSERT_EQ(calls.size(), 4u);
    // The first header, "Lith." turned upright, reaches up to 5000 + 100 + 500 + 10.
    const std::int32_t top = 5000 + 100 + 500 + 10;
    EXPECT_EQ(calls[3].text, "B1");
    // Above the heading's top at 5610 come a gap of 100, the number's height of 200 and another
    // 100, so the text starts at 6010. Half its width of 200 puts it 100 left of the centre 2050.
    EXPECT_EQ(calls[3].points.front(), (platform::Point{2050 - 100, top + 100 + 200 + 100}));
}

// What the record measures for its texts is where it draws them: the level
// object number's box at the point it is written, over the headings'
// strip, whichever way the headings stand; a number moved stands moved by that.
TEST_F(LocatieRecordTest, TheMeasuredObjectNumberIsWhereItIsDrawn) {
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, plaats);
    BouwDrieKolommen(record);
    record.BouwObjectnummer();
    record.SetKolomkopWeergeven(true);
    record.SetObjectnummerWeergeven(true);
    record.SetObjectnummerOrientatie(2);
    for (const std::int32_t kop : {1, 2, 3, 4}) {
        // Each heading orientation is tried with and without a shift, so layout and displacement
        // are tested together. Both setters run before MeetTeksten and Draw, which must see the
        // same settings.
        for (const platform::Size verschuiving : {platform::Size{0, 0}, platform::Size{-50, 700}}) {
            record.SetKolomkopOrientatie(kop);
            record.SetObjectnummerVerschuiving(verschuiving);
            platform::RecordingDeviceContext dc;
            dc.setCharacterCell(platform::Size{100, 200});
            const ObjectnummerTekst gemeten = record.MeetTeksten(&dc);
            EXPECT_TRUE(dc.callsOf(Kind::textOut).empty()) << "measuring draws nothing";
            record.Draw(&dc, nullptr);
            const auto calls = dc.callsOf(Kind::textOut);
            ASSERT_FALSE(calls.empty());
            ASSERT_EQ(calls.back().text, "B1");
            // The measured box is optional and is dereferenced below, so a missing one has to stop
            // the test here.
            ASSERT_TRUE(gemeten.naam) << kop;
            // The box is measured without the shift, which Draw adds afterwards. With -50, 700 the
            // text is written 50 further left and 700 higher than the measured corner. The outer
            // parentheses keep the macro from splitting its argument at the commas inside the
            // braces.
            EXPECT_EQ(calls.back().points.front(),
                      (platform::Point{gemeten.naam->left + verschuiving.cx,
                                       gemeten.naam->top + verschuiving.cy}))
                << kop;
            EXPECT_EQ(gemeten.naam->right - gemeten.naam->left, 200) << kop;
            EXPECT_EQ(gemeten.naam->bottom, gemeten.koppen.top + 100) << kop;
            EXPECT_EQ(gemeten.koppen.bottom, plaats.top) << kop;
            EXPECT_GT(gemeten.koppen.top, plaats.top) << kop;
        }
    }
    // Turned, the number takes no part in the layout.
    record.SetObjectnummerOrientatie(3);
    platform::RecordingDeviceContext dc;
    EXPECT_FALSE(record.MeetTeksten(&dc).naam);
    // Nor does that of a record without columns, which has no height to write over.
    kzlClass_LocatieRecord leeg(&w.profielLocatie, nullptr, plaats);
    leeg.BouwObjectnummer();
    leeg.SetObjectnummerWeergeven(true);
    leeg.SetObjectnummerOrientatie(2);
    leeg.BerekenBoundRect();
    EXPECT_FALSE(leeg.MeetTeksten(&dc).naam);
}

TEST_F(LocatieRecordTest, AfterClearingColumnsTheNextDrawErasesOnceInInvertingMode) {
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, plaats);
    BouwDrieKolommen(record);
    record.SetObjectnummerWeergeven(true);
    record.SetObjectnummerOrientatie(2);
    // Clearing leaves a strip 100 wide instead of an empty rectangle, and it makes the next Draw
    // use the inverting mode. That must survive the rebuilding of the columns below.
    record.ClearColumns();
    EXPECT_TRUE(record.GetKolomLijst().IsEmpty());
    EXPECT_EQ(record.GetBoundRect().right, record.GetBoundRect().left + 100);
    record.BouwKolommenNieuw(w.koppelingen, w.docIni, nullptr);

    const struct {
        platform::RasterOperation mode;
    } draws[] = {{platform::RasterOperation::notXorPen}, {platform::RasterOperation::copyPen}};
    // The first draw uses the inverting mode left by the clearing and the second is back to normal
    // copying. In both, the three columns log "Draw" twice each, which gives 6, while the object
    // number is written once.
    for (const auto& d : draws) {
        platform::RecordingDeviceContext dc;
        StubCallLog().clear();
        record.Draw(&dc, nullptr);
        const auto calls = dc.callsOf(Kind::textOut);
        ASSERT_EQ(calls.size(), 1u) << "the record is drawn once";
        EXPECT_EQ(calls.front().state.rasterOperation, d.mode);
        EXPECT_EQ(std::count(StubCallLog().begin(), StubCallLog().end(), "Draw"), 6);
    }
}

TEST_F(LocatieRecordTest, ForDxfEveryColumnIsDrawnOnceAndTheTextsGoToTheExport) {
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, plaats);
    BouwDrieKolommen(record);
    record.BouwObjectnummer();
    record.SetObjectnummerWeergeven(true);
    record.SetObjectnummerOrientatie(2);
    // With this switch on, each column logs a single "Draw", 3 in all, against the 6 of a draw on
    // an ordinary device context.
    record.SetDXF(true);
    platform::RecordingDeviceContext dc;
    kzlClass_DXFWriter dxf("profiel.dxf", dc);
    StubCallLog().clear();

    record.Draw(&dxf, nullptr);
    EXPECT_EQ(std::count(StubCallLog().begin(), StubCallLog().end(), "Draw"), 3);
    EXPECT_EQ(std::count(StubCallLog().begin(), StubCallLog().end(), "setObj 6888701"), 3)
        << "each column draws into the export";
    // The object number is the one text switched on here. It counts as one entity in the export
    // and also reaches the device context behind the writer.
    EXPECT_EQ(dxf.GetEntityCount(), 1u);
    ASSERT_EQ(dc.callsOf(Kind::textOut).size(), 1u);
    EXPECT_EQ(dc.callsOf(Kind::textOut).front().text, "B1");
}

TEST_F(LocatieRecordTest, AMissingGlobalPatternIsLoggedOnceAndDrawingGoesOn) {
    std::vector<std::string> logged;
    services.drawingLog = [&logged](const std::string& line) { logged.push_back(line); };
    kzlClass_WeergavePatroon globaal;
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, plaats);
    record.SetFrameworkServices(&services);
    BouwDrieKolommen(record);
    // The pattern is attached before the record is switched to it and then taken away again. That
    // leaves a record set to the global pattern without having one, the state in which Draw has to
    // report and carry on.
    record.AttachGlobalPatern(&globaal);
    record.setPaternToGlobal();
    record.AttachGlobalPatern(nullptr);
    record.SetObjectnummerWeergeven(true);
    platform::RecordingDeviceContext dc;

    record.Draw(&dc, nullptr);
    // The second draw meets the same missing pattern but must not add another line, or each
    // repaint would fill the log.
    record.Draw(&dc, nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged.front().find("pointer naar globale weergavepatroon == NULL"),
              std::string::npos);
    EXPECT_FALSE(dc.callsOf(Kind::textOut).empty());
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(LocatieRecordTest, TheDescriptionIsTheObjectNumber) {
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, plaats);
    w.Locatie("B1");
    w.Locatie("S3");
    EXPECT_EQ(record.GetLocatieId(), "B1");
    // The id of the first location is available without this call, but the description is checked
    // after it: the ids joined by commas in the order the locations were attached. A record
    // without a profile location has no id at all.
    record.BouwObjectnummer();
    EXPECT_EQ(record.GetOmschrijving(), "B1,S3");
    EXPECT_EQ(kzlClass_LocatieRecord().GetLocatieId(), std::nullopt);
}

} // namespace

namespace {

TEST_F(LocatieRecordTest, AnEngineThatTwoColumnsNameBelongsToTheFirstAfterReading) {
    kzlClass_LocatieRecord record(&w.profielLocatie, nullptr, plaats);
    BouwDrieKolommen(record);
    const auto& lijst = record.GetKolomLijst().GetElements();
    kzlClass_RorudozEngine* gedeeld = lijst[0]->GetRorudozEngines().GetElements().front();
    // The second column now names the first column's engine besides its own, so the stored bytes
    // mention one engine twice.
    lijst[1]->AddRorudozEngine(gedeeld, true);
    const Bytes bytes = Store(record);
    // Taken off again after storing, so that the first column alone holds the engine when the
    // original record is destroyed.
    lijst[1]->RemoveRorudozEngine(gedeeld);

    auto gelezen = std::make_unique<kzlClass_LocatieRecord>();
    Archive in = Archive::loadFromBuffer(bytes);
    gelezen->Serialize(in);
    std::vector<int> counts;
    for (const kzlClass_KolomWeergave* kolom : gelezen->GetKolomLijst())
        counts.push_back(kolom->GetAantalRorudozEngines());
    // The second column keeps its own engine and loses the shared one to the first, so the counts
    // are 1, 1, 1 and not 1, 2, 1.
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 1}));
    // Destroying the record is part of the test: an engine owned by two columns would be deleted
    // twice here.
    gelezen.reset();
}

// A record of a real profile: the profile line holds the profile location,
// the profile the definition links, which reading finds again by id.
class LocatieRecordInProfielTest : public ProfielTest {
protected:
    // Two interpretations and two locations give four columns. The locations get different object
    // ids because the stored engines refer to them by id.
    LocatieRecordInProfielTest() {
        auto koppeling = std::make_unique<kzlClass_DefinitieKoppeling>(&w.boringen);
        w.Link(*koppeling, w.lithologie, &w.legenda, 900);
        w.Link(*koppeling, w.monsters, &w.legenda, 700);
        profiel.GetKoppelingen().Add(std::move(koppeling));
        punt = Punt(profiel, 0, 0);
        for (const char* id : {"B1", "B2"}) {
            kzlClass_Locatie* locatie = Locatie(1000);
            locatie->SetId(id);
            locatie->SetObjectId(locaties.size());
            LocatieRecordWereld::Data(*locatie, w.boringen);
            punt->AddLocatie(locatie);
        }
    }

    // Builds the columns from the profile's own links before storing, so a caller can pass a newly
    // made record.
    Bytes Opgeslagen(kzlClass_LocatieRecord& record) {
        record.BouwKolommen(profiel.GetKoppelingen(), profiel.GetDocIni(), &definities);
        return Store(record);
    }
    // The profile has to be set before Serialize runs, because reading looks up the stored ids in
    // it. A record read without it keeps null references, as the tests without a profile show.
    std::unique_ptr<kzlClass_LocatieRecord> Gelezen(const Bytes& bytes) {
        auto record = std::make_unique<kzlClass_LocatieRecord>();
        record->SetContexts(&profiel, nullptr);
        Archive in = Archive::loadFromBuffer(bytes);
        record->Serialize(in);
        EXPECT_EQ(in.remaining(), 0u);
        return record;
    }

    LocatieRecordWereld w;
    // Declared after w and so destroyed before it, because the profile's links point to the
    // definitions, interpretations and legend that w holds.
    kzlClass_Profiel profiel{&definities, diensten};
    kzlClass_ProfielLocatie* punt = nullptr;
};

TEST_F(LocatieRecordInProfielTest, ReadsBackItsProfileLocationAndEnginesThroughTheProfile) {
    kzlClass_LocatieRecord record(punt, &profiel, plaats);
    const Bytes bytes = Opgeslagen(record);
    // Building the columns also writes to the log. Clearing it here leaves just the calls made
    // while reading.
    StubCallLog().clear();

    const auto gelezen = Gelezen(bytes);
    EXPECT_EQ(gelezen->GetLocatie(), punt);
    EXPECT_EQ(gelezen->GetProfiel(), &profiel);
    ASSERT_EQ(gelezen->GetKolomLijst().GetCount(), 4u);
    const kzlClass_Locatie* b1 = locaties[0].get();
    const kzlClass_Locatie* b2 = locaties[1].get();
    // Columns are grouped by location and not by interpretation: both columns of B1 come first,
    // then both of B2.
    const std::vector<const kzlClass_Locatie*> expected{b1, b1, b2, b2};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const kzlClass_KolomWeergave* kolom = gelezen->GetKolomLijst().GetElements()[i];
        const kzlClass_RorudozEngine* engine = kolom->GetRorudozEngines().GetElements().front();
        EXPECT_EQ(kolom->GetLocatieRecord(), expected[i]) << i;
        EXPECT_EQ(engine->GetLocatie(), expected[i]) << i;
        EXPECT_EQ(engine->GetKolomData(), expected[i]->GetKolomDataLijst().GetElements().front())
            << i;
        const kzlClass_RorudozEngine* original =
            record.GetKolomLijst().GetElements()[i]->GetRorudozEngines().GetElements().front();
        ASSERT_NE(original->GetInterpretatieKoppeling(), nullptr) << i;
        // The same pointer is expected, not an equal copy: the link is found again in the
        // profile's list, which both records share.
        EXPECT_EQ(engine->GetInterpretatieKoppeling(), original->GetInterpretatieKoppeling())
            << "the profile's definition links give the engine its link again, " << i;
    }
    EXPECT_EQ(std::count(StubCallLog().begin(), StubCallLog().end(), "setObj 3 object"), 4)
        << "every column is given the profile";
    EXPECT_TRUE(gelezen->GetHerberekenen());
    EXPECT_EQ(Store(*gelezen), bytes) << "what was read is written back the same";
}

TEST_F(LocatieRecordInProfielTest, AnEngineIsReadBackWithItsColumnsLocation) {
    kzlClass_LocatieRecord record(punt, &profiel, plaats);
    record.BouwKolommen(profiel.GetKoppelingen(), profiel.GetDocIni(), &definities);
    kzlClass_RorudozEngine* engine =
        record.GetKolomLijst().GetElements().front()->GetRorudozEngines().GetElements().front();
    // Gives the engine B2 while its column stays with B1. After reading, the column's location
    // wins and the column data comes from B1 too.
    engine->SetLocatie(locaties[1].get());

    const auto gelezen = Gelezen(Store(record));
    const kzlClass_RorudozEngine* terug =
        gelezen->GetKolomLijst().GetElements().front()->GetRorudozEngines().GetElements().front();
    EXPECT_EQ(terug->GetLocatie(), locaties[0].get());
    EXPECT_EQ(terug->GetKolomData(), locaties[0]->GetKolomDataLijst().GetElements().front());
}

TEST_F(LocatieRecordInProfielTest, AProfileLocationTheLineLacksReadsAsNone) {
    kzlClass_LocatieRecord record(punt, &profiel, plaats);
    const Bytes bytes = Opgeslagen(record);
    // The id changes after storing, so the bytes still name the old one and the lookup finds
    // nothing. The columns are still read, but without a profile location their engines cannot
    // find their column data either.
    punt->SetObjectId(99);

    const auto gelezen = Gelezen(bytes);
    EXPECT_EQ(gelezen->GetLocatie(), nullptr);
    ASSERT_EQ(gelezen->GetKolomLijst().GetCount(), 4u);
    for (const kzlClass_KolomWeergave* kolom : gelezen->GetKolomLijst())
        EXPECT_EQ(kolom->GetRorudozEngines().GetElements().front()->GetKolomData(), nullptr);
}

TEST_F(LocatieRecordInProfielTest, SelectingTheRecordSelectsItsProfileLocation) {
    kzlClass_LocatieRecord record(punt, &profiel, plaats);
    // The list contains the record itself, and the profile is expected to report the record's
    // profile location as selected, not the record.
    const SelectionList selectie{&record};
    record.DefineSelectionState(&selectie);
    EXPECT_EQ(profiel.GetGeselecteerdeLocatie(), punt);
}

} // namespace
