/*
 * Checks the y scale column from its settings to its drawing. A typical test follows one path:
 * Scale joins the column component to a linear depth scale, settings go in by tag, a status
 * message rebuilds the ticks, and the ticks or a recorded drawing are then read. The step and
 * label functions are also tested alone. Stored steps are in 1/1000 cm, so 100000 is 1000 mm, and
 * with the linear scale a millimetre of depth is one paper unit, so a step in mm is also a
 * distance on paper.
 */
#include "plugins/columns/depthscale/y_schaal_component.h"
#include "plugins/columns/depthscale/y_schaal_stap.h"

#include "framework/contracts/contract_calls.h"
#include "framework/display_pattern.h"
#include "framework/dxf/tests/support/independent_readers.h"
#include "framework/dxf_writer.h"
#include "framework/kolom_data.h"
#include "platform/archive.h"
#include "platform/painter/painter_device_context.h"
#include "platform/recording_device_context.h"
#include "plugins/columns/common/tests/support/linear_schaal.h"
#include "talvenor/document/rorudoz_engine.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Paper y falls with depth: the top is 0 and 20 m down is -20000. The layout below is 1500 units
// wider on both sides, and the cross lines end where its right margin begins.
const platform::Rect gebied{0, 0, 20000, -20000};
const platform::Rect layout{-1500, 0, 21500, -20000};

// A column component ready to build. schaal is declared first because the display works through a
// pointer to it, so it is made before the component and destroyed after it.
struct Scale {
    explicit Scale(platform::Rect tekengebied = gebied) : schaal(tekengebied) {
        display().SetProfielSchaal(&schaal);
        platform::Rect rect = layout;
        component.setObj(kolom_weergave::set_tag::scaleRect, &rect);
    }
    kzlClass_YSchaalWeergave& display() { return component.GetDisplay(); }
    void Set(ContractTag tag, std::int32_t value) { component.setObj(tag, &value); }
    // Status makes the ticks afresh from the settings; send the settings first and read the ticks
    // after it.
    void Rebuild() { component.setObj(kolom_weergave::set_tag::status, nullptr); }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const auto& streep : display().GetStrepen())
            labels.push_back(streep->GetLabel());
        return labels;
    }

    LinearSchaal schaal;
    YSchaalKolomInterface component;
};

} // namespace

TEST(YSchaalKolom, AnswersTheSettingsTableAndTextsOfTheYScale) {
    YSchaalKolomInterface component;
    // Each row holds id, type, value, name and explanation between tabs, and the last row has no
    // line end. The 200000 at 2006 is in 1/1000 cm, a step of 2 m.
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::settingsTable),
              "2001\tBOOL\tTRUE\tY-schaal Weergeven\tTRUE of FALSE\n"
              "2002\tLONG\t1\tHoogte of diepte\t0 = Diepte weergeven, 1 = Hoogte weergeven\n"
              "2003\tSTRING\tcm\tEenheid\tmm, cm, dm, of m\n"
              "2004\tBOOL\tTRUE\tEenheid weergeven\tTRUE of FALSE\n"
              "2005\tLONG\t0\tStapgrootte Instelling\t0 = Ware stapgrootte, 1 = Papieren "
              "stapgrootte\n"
              "2006\tLONG\t200000\tStapgrootte\tStapgrootte in 1/1000 centimeters\n"
              "2007\tBOOL\tTRUE\tZowel links als rechts schaal weergeven\tTRUE of FALSE\n"
              "2008\tBOOL\tTRUE\tDwarslijnen weergeven\tTRUE of FALSE");
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::name), "Yschaal kolom");
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::aboutText),
              "Y-schaal kolom\n------------------\nDit component draagt zorg voor het weergeven "
              "van een y schaal.");
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::description), "Y schaal");
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::kind), 4);
    // No width, rectangle or several engines.
    for (ContractTag tag : {4, 8, 9}) {
        // The cell starts at -1 in each field, so a tag that is not answered shows by leaving it
        // untouched. It is large and aligned enough for a pointer or four numbers.
        alignas(8) std::int32_t cell[4] = {-1, -1, -1, -1};
        component.getObj(tag, cell);
        EXPECT_EQ(cell[0], -1) << tag;
    }
}

TEST(YSchaalStap, PapierStapIsTheLargestNiceValueNotAboveTheDepthPerStep) {
    const struct {
        std::int32_t x;
        std::optional<std::int32_t> step;
    } rows[] = {{0, std::nullopt}, {1, 1},     {3, 2},     {4, 2},    {7, 5},
                {17, 15},          {24, 20},   {26, 25},   {49, 25},  {50, 50},
                {99, 50},          {100, 100}, {160, 150}, {999, 500}};
    // A depth of 0 gives no step. The result is rounded down: 17 gives 15, 24 gives 20, 26 gives
    // 25, and 999 falls to 500 instead of going up to 1000.
    for (const auto& row : rows)
        EXPECT_EQ(y_schaal::PapierStapAfstand(row.x), row.step) << row.x;
}

TEST(YSchaalStap, AutomaticStepIsTheNearestOneTwoFiveValue) {
    const struct {
        std::int32_t a;
        std::int32_t step;
    } rows[] = {{1, 1},   {2, 2},   {3, 2},       {4, 5},       {7, 5},        {8, 10},
                {15, 20}, {14, 10}, {2200, 2000}, {3600, 5000}, {70000, 50000}};
    // Nearest goes both ways: 3600 lies 1400 from 5000 and 1600 from 2000 and gives 5000, while 14
    // drops to 10. 15 lies as far from 10 as from 20 and gives 20.
    for (const auto& row : rows)
        EXPECT_EQ(y_schaal::AutomatischeStap(row.a), row.step) << row.a;
}

TEST(YSchaalStap, LabelsInTheChosenUnitNegatedForHeights) {
    const struct {
        std::int32_t depth;
        const char* unit;
        bool height;
        const char* label;
    } rows[] = {{1234, "mm", false, "1234"}, {1234, "cm", false, "123"}, {1234, "dm", false, "12"},
                {1234, "dm", true, "-12"},   {1234, "m", false, "1"},    {-2500, "m", true, "2"},
                {1234, "km", false, "1234"}};
    // Without a step the fraction is dropped: -2500 mm as a height is 2.5 m and reads 2. A unit
    // that is not known, here km, leaves the number in millimetres.
    for (const auto& row : rows)
        EXPECT_EQ(y_schaal::Label(row.depth, row.unit, row.height), row.label)
            << row.depth << row.unit;
    // A step that is a fraction of the unit gives the decimals it needs.
    const struct {
        std::int32_t depth;
        std::int32_t step;
        const char* unit;
        bool height;
        const char* label;
    } fractions[] = {{300, 100, "m", false, "0.3"},   {300, 100, "m", true, "-0.3"},
                     {-250, 50, "m", false, "-0.25"}, {1005, 5, "cm", false, "100.5"},
                     {0, 200, "m", false, "0.0"},     {4000, 2000, "m", false, "4"}};
    // The step, not the depth, sets the decimals: 50 mm is 0.05 m and asks for two, and depth 0
    // with a step of 200 mm reads 0.0, so the labels along one scale share one form.
    for (const auto& row : fractions)
        EXPECT_EQ(y_schaal::Label(row.depth, row.unit, row.height, row.step), row.label)
            << row.depth << row.unit << row.step;
}

// Only a range drawn that holds fewer than four ticks of the step gets a
// finer one, with four ticks or more; a range of four ticks or more keeps the
// step it has.
TEST(YSchaalWeergave, AShortRangeGetsAFinerStepWithLabelsAlongIt) {
    const struct {
        std::int32_t depth; // mm drawn
        const char* unit;
        std::vector<std::string> labels;
    } rows[] = {
        // 0.1 m would put the labels closer than their height at 1:100.
        {600, "m", {"0.0", "0.2", "0.4", "0.6"}},
        {600, "cm", {"0", "20", "40", "60"}},
        {1500, "m", {"0.0", "0.5", "1.0", "1.5"}},
        {4000, "m", {"0", "1", "2", "3", "4"}},
        {20000, "m", {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9", "10",
                      "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"}},
    };
    for (const auto& row : rows) {
        // The drawing area ends at the row's depth. With a step of 1 m a range of 600 mm holds one
        // tick and one of 1500 mm holds two, both fewer than four; 4000 mm holds five and keeps
        // its step.
        Scale scale({0, 0, 20000, -row.depth});
        scale.Set(kzlClass_YSchaalWeergave::hoogteOfDiepte, 0);
        std::string unit = row.unit;
        scale.component.setObj(kzlClass_YSchaalWeergave::eenheidInstelling, &unit);
        scale.Set(kzlClass_YSchaalWeergave::stapgrootte, 100000); // 1 m
        scale.Rebuild();
        std::vector<std::string> binnen;
        for (const auto& streep : scale.display().GetStrepen())
            if (streep->GetY() <= 0 && streep->GetY() >= -row.depth)
                binnen.push_back(streep->GetLabel());
        EXPECT_EQ(binnen, row.labels) << row.depth << row.unit;
    }
}

TEST(YSchaalWeergave, TrueStepGivesTicksEveryTwoMetresOverTheVisibleRange) {
    Scale scale;
    // The default shows heights, which would negate the labels; 0 asks for depths, so they count
    // up from 0 to 20.
    scale.Set(kzlClass_YSchaalWeergave::hoogteOfDiepte, 0);
    scale.Set(kzlClass_YSchaalWeergave::eenheidInstelling - 1000, 0); // unknown: ignored
    std::string unit = "m";
    scale.component.setObj(kzlClass_YSchaalWeergave::eenheidInstelling, &unit);
    scale.Rebuild();
    EXPECT_EQ(scale.display().GetStappen(), (std::vector<std::int32_t>{2000, 2000}));
    EXPECT_EQ(scale.Labels(), (std::vector<std::string>{"0", "2", "4", "6", "8", "10", "12", "14",
                                                        "16", "18", "20"}));
    EXPECT_EQ(scale.display().GetStrepen()[1]->GetY(), -2000);
}

TEST(YSchaalWeergave, Setting2006ChangesBothStepsForEitherChoice) {
    Scale scale;
    scale.Set(kzlClass_YSchaalWeergave::stapgrootte, 50000);
    scale.Rebuild();
    EXPECT_EQ(scale.display().GetStrepen()[1]->GetY() - scale.display().GetStrepen()[2]->GetY(),
              500);
    // The choice is still the true step, yet the paper step changed too; the dialog, by contrast,
    // changes only the chosen one.
    EXPECT_EQ(scale.display().GetInstellingen().papierStap, 50000);
}

TEST(YSchaalWeergave, PaperStepTakesTheStepOfEachSegmentBelowTheTop) {
    Scale scale;
    kzlClass_KolomData data;
    data.AddAttribuut(std::make_unique<kzlClass_AttribuutWaarde>(30000, std::int32_t(100)));
    kzlClass_RorudozEngine engine;
    engine.SetKolomData(&data);
    scale.component.setObj(kolom_weergave::set_tag::legendEngine, &engine);
    scale.Set(kzlClass_YSchaalWeergave::stapKeuzeInstelling, 1);
    scale.Set(kzlClass_YSchaalWeergave::stapgrootte, 50000);
    scale.Rebuild();
    // 30000 units below the top at 500 units per step: 60 steps of 500 mm.
    EXPECT_EQ(scale.display().GetStappen().front(), 500);
    EXPECT_EQ(GetObjValue<void*>(scale.component, kolom_weergave::get_tag::currentData), &engine);
    scale.component.setObj(kolom_weergave::set_tag::drawsColumnData, &data);
    EXPECT_EQ(GetObjValue<std::int32_t>(scale.component, kolom_weergave::get_tag::lastAnswer), 1);
}

TEST(YSchaalWeergave, AStepBelowTheSmallestIsRaisedWhereverItComesFrom) {
    Scale scale;
    scale.Set(kzlClass_YSchaalWeergave::stapgrootte, 0);
    EXPECT_EQ(scale.display().GetInstellingen().wareStap, y_schaal::kleinsteStap);
    scale.Rebuild();
    EXPECT_EQ(scale.display().GetStappen().front(), 1);
    // Ticks a millimetre apart would hide every label: they are 200 apart.
    EXPECT_EQ(scale.display().GetStrepen().size(), 111u);

    kzlClass_YSchaalWeergave::Instellingen dialog = scale.display().GetInstellingen();
    dialog.wareStap = -5;
    dialog.papierStap = 0;
    scale.display().SetInstellingen(dialog);
    EXPECT_EQ(scale.display().GetInstellingen().wareStap, y_schaal::kleinsteStap);
    EXPECT_EQ(scale.display().GetInstellingen().papierStap, y_schaal::kleinsteStap);

    // A stored step of 0, read from a document.
    Scale stored;
    stored.Set(kzlClass_YSchaalWeergave::stapgrootte, 123456);
    platform::Archive out = platform::Archive::storeToBuffer();
    stored.component.Serialize(out);
    platform::Archive::Bytes bytes = out.buffer();
    // The bytes of 123456, or 0x1E240, as a 32-bit number with the lowest byte first: an unusual
    // value, so that a search can find it in the archive.
    const std::uint8_t step[] = {0x40, 0xE2, 0x01, 0x00};
    // Setting 2006 wrote the value to both steps, so it stands in the archive twice; once the
    // first is zeroed, the second search finds the other. Four bytes replace four, so the fields
    // behind them keep their place.
    for (int n = 0; n < 2; ++n) {
        auto at = std::search(bytes.begin(), bytes.end(), std::begin(step), std::end(step));
        ASSERT_NE(at, bytes.end());
        std::fill(at, at + 4, 0);
    }
    Scale loaded;
    platform::Archive in = platform::Archive::loadFromBuffer(bytes);
    loaded.component.Serialize(in);
    EXPECT_EQ(loaded.display().GetInstellingen().wareStap, y_schaal::kleinsteStap);
    EXPECT_EQ(loaded.display().GetInstellingen().papierStap, y_schaal::kleinsteStap);
}

TEST(YSchaalWeergave, StoresAndReadsItsSettings) {
    Scale scale;
    std::string unit = "dm";
    scale.component.setObj(kzlClass_YSchaalWeergave::eenheidInstelling, &unit);
    scale.Set(kzlClass_YSchaalWeergave::dwarslijnen, 0);
    scale.Set(kzlClass_YSchaalWeergave::stapgrootte, 30000);
    platform::Archive out = platform::Archive::storeToBuffer();
    scale.component.Serialize(out);
    Scale loaded;
    platform::Archive in = platform::Archive::loadFromBuffer(out.buffer());
    loaded.component.Serialize(in);
    // Nothing is left over, so reading takes as many bytes as writing made. The values checked
    // below differ from the defaults, so a load that did nothing would show.
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(loaded.display().GetInstellingen().eenheid, "dm");
    EXPECT_FALSE(loaded.display().GetInstellingen().dwarslijnen);
    EXPECT_EQ(loaded.display().GetInstellingen().wareStap, 30000);
}

TEST(YSchaalWeergave, TicksTooCloseForTheirLabelsSpreadToAWholeMultipleOfTheStep) {
    const struct {
        std::int32_t stored; // 1/1000 cm
        std::int32_t apart;  // paper units between ticks
    } rows[] = {
        {100000, 1000}, // 1 m at a millimetre per unit: as set
        {15000, 300},   // 150 mm would hide the labels: twice that
        {2000, 200},    // 20 mm: ten times that
    };
    // The spread is a whole multiple, so each tick still falls on the step that was set: 150
    // becomes 300 rather than 200.
    for (const auto& row : rows) {
        Scale scale;
        scale.Set(kzlClass_YSchaalWeergave::stapgrootte, row.stored);
        scale.Rebuild();
        const auto& strepen = scale.display().GetStrepen();
        ASSERT_GT(strepen.size(), 2u);
        EXPECT_EQ(strepen[1]->GetY() - strepen[2]->GetY(), row.apart) << row.stored;
    }
}

TEST(YSchaalWeergave, DrawsTicksInsideTheRangeWithTheirLabels) {
    Scale scale;
    scale.Set(kzlClass_YSchaalWeergave::beideZijden, 0);
    scale.Set(kzlClass_YSchaalWeergave::stapgrootte, 400000); // ticks 4 m apart
    scale.Rebuild();
    platform::RecordingDeviceContext dc;
    scale.component.Draw(&dc, nullptr);
    // Ticks at 0, 4, 8, 12, 16 and 20 m make six labels on the one side that is drawn, and the
    // unit makes the seventh text.
    const auto texts = dc.callsOf(platform::DrawingCall::Kind::textOut);
    // The unit, then the ticks from 0 to 20 m inside the range.
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts.front().text, "(cm)");
    EXPECT_EQ(texts[1].text, "0");
    EXPECT_FALSE(dc.callsOf(platform::DrawingCall::Kind::lineTo).empty());
    const auto lines = dc.callsOf(platform::DrawingCall::Kind::lineTo);
    // Cross lines stop 1500 units before the right edge even without a right scale.
    const auto& last = lines.back();
    EXPECT_EQ(last.points[1].x, layout.right - 1500);
}

// Ticks are made a little beyond the range; their cross lines are not drawn
// there, off the drawing area.
TEST(YSchaalWeergave, DrawsCrossLinesOnlyInsideTheRange) {
    Scale scale;
    scale.Rebuild();
    platform::RecordingDeviceContext dc;
    scale.component.Draw(&dc, nullptr);
    int dwars = 0;
    for (const auto& lijn : dc.callsOf(platform::DrawingCall::Kind::lineTo)) {
        if (lijn.points[0].y != lijn.points[1].y)
            continue;
        ++dwars;
        EXPECT_LE(lijn.points[0].y, layout.top);
        EXPECT_GE(lijn.points[0].y, layout.bottom);
    }
    // Without this count an empty drawing would pass; the default step of 2 m puts 11 ticks from 0
    // to 20 m.
    EXPECT_GT(dwars, 10);
}

TEST(YSchaalWeergave, DrawsNothingWhileSuppressed) {
    Scale scale;
    // Built first, so that ticks exist and only the suppression can empty the drawing.
    scale.Rebuild();
    scale.component.setObj(kolom_weergave::set_tag::suppressDrawing, nullptr);
    platform::RecordingDeviceContext dc;
    scale.component.Draw(&dc, nullptr);
    EXPECT_TRUE(dc.calls().empty());
}

TEST(YSchaalWeergave, DrawsToPngAndToDxfThatEzdxfReads) {
    // Qt keeps a reference to argc and needs argv as long as the application lives, so both are
    // static like the application.
    static int argc = 1;
    static char name[] = "y_schaal";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    const std::filesystem::path folder = COLUMNS_DEMO_DIR;
    std::filesystem::create_directories(folder);

    Scale scale;
    scale.Rebuild();
    QImage image(1000, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        platform::PainterDeviceContext dc(image);
        dc.setMapMode(platform::MapMode::anisotropic);
        // The window runs from x -2000 to 22000 and from y 1000 down to -21000, which takes in the
        // layout with a margin. The negative viewport height turns the axis over: paper y rises
        // upward, while image rows run downward.
        dc.setWindowOrigin({-2000, 1000});
        dc.setWindowExtent({24000, 22000});
        dc.setViewportExtent({1000, -900});
        scale.component.Draw(&dc, nullptr);
    }
    ASSERT_TRUE(image.save(QString::fromStdString((folder / "y_scale.png").string()), "PNG"));

    platform::RecordingDeviceContext measuring;
    const std::filesystem::path file = folder / "y_scale.dxf";
    kzlClass_DXFWriter writer(file.string(), measuring);
    scale.component.setObj(kolom_weergave::set_tag::dxfOn, nullptr);
    scale.component.Draw(&writer, nullptr);
    ASSERT_TRUE(writer.Save());
    EXPECT_EQ(independent_readers::ezdxfCheck(file, {}), 0);
    const auto counts = independent_readers::dxflibCounts(file);
    // Both sides are drawn by default: each has the unit and the 11 labels of 0 to 20 m, 24 texts
    // in all.
    EXPECT_EQ(counts.at("TEXT"), 2 + 2 * 11);
}

TEST(YSchaalWeergave, ContextMenuSwitchesThePatternAndAnswersWhetherItShowed) {
    Scale scale;
    kzlClass_WeergavePatroon global(false, "");
    scale.component.AttachGlobalPatern(&global);
    scale.component.setPaternToGlobal();
    std::vector<KolomMenuItem> shown;
    // The presenter takes the place of the menu: it keeps the items offered and answers as if the
    // local pattern was picked. It refers to shown, so it is removed again before shown goes out
    // of scope.
    SetKolomMenuPresenter(
        [&shown](void*, platform::Point, const std::vector<KolomMenuItem>& items) {
            shown = items;
            return KolomMenuKeuze{true, kzlClass_YSchaalWeergave::menuLokaal};
        });
    std::int32_t point[2] = {5, 6};
    scale.component.setObj(kolom_weergave::set_tag::secondPoint, point);
    scale.component.setObj(kolom_weergave::set_tag::contextMenu, nullptr);
    SetKolomMenuPresenter(nullptr);
    EXPECT_EQ(GetObjValue<std::int32_t>(scale.component, kolom_weergave::get_tag::lastAnswer), 1);
    EXPECT_FALSE(scale.display().UsesGlobalPattern());
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[2].tekst, "Globale weergave");
    // The items were made before the choice took effect, so the global pattern is still ticked.
    EXPECT_TRUE(shown[2].aangevinkt);

    // Without a menu (a silent run) nothing shows and the host shows its own.
    scale.component.setObj(kolom_weergave::set_tag::contextMenu, nullptr);
    EXPECT_EQ(GetObjValue<std::int32_t>(scale.component, kolom_weergave::get_tag::lastAnswer), 0);
}
