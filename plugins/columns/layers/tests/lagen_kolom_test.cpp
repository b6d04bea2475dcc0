/*
 * Tests the layer column component from its settings down to the drawing calls. Column wires a
 * legend, a scale and the component together; a test then changes settings, calls Attach to hand
 * over the legend engine and Refresh to build the layers, and inspects the layers or what Draw
 * recorded. Settings that new layers copy have to be set before Refresh, while changes to a single
 * layer can only follow it. Other tests cover messages, storage and menu commands.
 */
#include "plugins/columns/layers/lagen_kolom_component.h"

#include "framework/contracts/contract_calls.h"
#include "framework/framework_services.h"
#include "framework/kolom_data.h"
#include "platform/archive.h"
#include "platform/recording_device_context.h"
#include "platform/recording_message_sink.h"
#include "plugins/columns/common/tests/support/linear_schaal.h"
#include "plugins/columns/common/tests/support/rorudoz_fixture.h"

#include <gtest/gtest.h>

using Kind = platform::DrawingCall::Kind;
namespace set_tag = kolom_weergave::set_tag;

namespace {

// A borehole column over rows of layer texts; L=1 is sand, L=2 clay, L=3 peat.
struct Column {
    // Leaves the engine unattached, so that a test can still change settings, services or ground
    // levels before Attach and Refresh create the layers.
    explicit Column(std::vector<std::pair<std::int32_t, std::string>> rows,
                    long orientatie = kzlClass_DataCriteriumEenheid::expressieOrientatie,
                    platform::Rect rect = {0, 0, 1000, -3000})
        : legend(orientatie, {{"ZAND", "L=1", "Z"}, {"KLEI", "L=2", "K"}, {"VEEN", "L=3", "V"}}) {
        for (const auto& [code, text] : rows) {
            auto value = std::make_unique<kzlClass_AttribuutWaarde>(code, text);
            value->SetDataType("BSTR");
            legend.data.AddAttribuut(std::move(value));
        }
        display().SetProfielSchaal(&schaal);
        component.setBoundRect(rect);
        // The component starts with a width of 800, so the width is set to that of the rectangle
        // as well.
        Set(set_tag::widthSetting, rect.right - rect.left);
        component.setObj(set_tag::detailMode, nullptr);
    }
    kzlClass_LagenKolomWeergave& display() { return component.GetDisplay(); }
    // Passes the address of the parameter, which exists only for the duration of the call.
    void Set(ContractTag tag, std::int32_t value) { component.setObj(tag, &value); }
    void Attach() { component.setObj(set_tag::legendEngine, &legend.engine); }
    // With 1 the units are read from the legend again; a test below uses 0x100 to place the layers
    // without reading them.
    void Refresh(std::int32_t requery = 1) { Set(set_tag::status, requery); }
    kzlClass_LaagWeergave& Layer(std::size_t n) { return *display().GetLagen().GetAt(n); }
    // Each call records into a new context, so the result holds the calls of that one drawing
    // only.
    platform::RecordingDeviceContext Draw() {
        platform::RecordingDeviceContext dc;
        component.Draw(&dc, nullptr);
        return dc;
    }

    // The component is declared last and therefore destroyed first, while the legend engine and
    // scale it was given pointers to still exist.
    RorudozFixture legend;
    LinearSchaal schaal{{0, 0, 4000, -5000}};
    LagenKolom component;
};

// Each drawn layer rectangle shows up as one white fill, so the number of fills tells how many
// layers were merged.
std::vector<platform::Rect> WhiteFills(const platform::RecordingDeviceContext& dc) {
    std::vector<platform::Rect> fills;
    for (const platform::DrawingCall& call : dc.callsOf(Kind::fillRect))
        if (call.brush.colour == platform::white)
            fills.push_back(call.rect);
    return fills;
}

std::vector<std::string> Texts(const platform::RecordingDeviceContext& dc) {
    std::vector<std::string> texts;
    for (const platform::DrawingCall& call : dc.callsOf(Kind::textOut))
        texts.push_back(call.text);
    return texts;
}

} // namespace

// A component without engine, data or rectangle must already be able to answer these questions.
TEST(LagenKolom, AnswersItsTextsSettingsAndWidth) {
    LagenKolom component;
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::name), "Lagen kolom");
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::aboutText),
              "Lagen kolom\n------------------\n"
              "Dit component draagt zorg voor het weergeven van lagen.");
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::settingsTable),
              "2001\tBOOL\tFALSE\tGrenslijnen weergeven\tTRUE of FALSE\n"
              "2002\tBOOL\tFALSE\tVolgnummers weergeven\tTRUE of FALSE\n"
              "2004\tLONG\t1\tStijl van de grenslijnen\t1 = lijn, 2 = streepjes, 3 = puntjes, "
              "4 = streep-punt, 5 = streep-punt-punt\n"
              "2005\tLONG\t1\tDikte van de grenslijnen\tDikte in pixels\n");
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::extraSettings), "");
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::kind), 1);
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::width), 800);
    EXPECT_EQ(
        GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::acceptsSeveralEngines, -1),
        0);
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::description),
              "Lagenkolomweergave component");
}

// A code marks the bottom of its layer, so the thickness is the distance to the previous code:
// 1800 - 1000 = 800 and 3000 - 1800 = 1200. On the column, depth 1800 lies at y = -1800. The first
// layer has no key above it.
TEST(LagenKolom, BuildsOneLayerPerValueWithUnitKeyPatternAndThickness) {
    Column column({{1000, "L=1"}, {1800, "L=2"}, {3000, "L=3"}});
    column.legend.data.SetKolomKopTekst("BNR=B7 X=1");
    column.Attach();
    column.Refresh();
    ASSERT_TRUE(column.display().IsGeinitialiseerd());
    ASSERT_EQ(column.display().GetLagen().GetCount(), 3u);
    const struct {
        const char* unit;
        const char* key;
        const char* keyAbove;
        std::int32_t thickness;
        platform::Rect rect;
    } rows[] = {
        {"ZAND", "Z", "", 1000, {0, 0, 1000, -1000}},
        {"KLEI", "K", "Z", 800, {0, -1000, 1000, -1800}},
        {"VEEN", "V", "K", 1200, {0, -1800, 1000, -3000}},
    };
    for (std::size_t n = 0; n < 3; ++n) {
        const kzlClass_LaagWeergave& layer = column.Layer(n);
        EXPECT_EQ(layer.GetEenheidNaam(), rows[n].unit);
        EXPECT_EQ(layer.GetSleutel(), rows[n].key);
        EXPECT_EQ(layer.GetSleutelBoven(), rows[n].keyAbove);
        EXPECT_EQ(layer.GetDikte(), rows[n].thickness);
        EXPECT_EQ(layer.getBoundRect(), rows[n].rect);
        // Compares addresses: the layer must point to the legend's own pattern, not to an equal
        // copy.
        EXPECT_EQ(layer.GetWeergavePatroon(), column.legend.patronen[n].get());
    }
    // Of the header text "BNR=B7 X=1" only the value B7 reaches the heading.
    EXPECT_EQ(column.display().GetKop().GetTekst(), "B7");
    EXPECT_EQ(column.display().GetObjectList()->GetCount(), 3u);
}

TEST(LagenKolom, DrawsThreeEqualUnitsAsOneRectangleAndStillNumbersThem) {
    Column column({{1000, "L=1"}, {2000, "L=1"}, {2500, "L=1"}, {3000, "L=2"}});
    // Without boundary lines, neighbouring layers of the same unit are merged when drawn. The
    // layers themselves stay separate, which is why four numbers appear over two rectangles.
    column.Set(kzlClass_LagenKolomWeergave::grenslijnenInstelling, 0);
    column.Set(kzlClass_LagenKolomWeergave::volgnummersInstelling, 1);
    column.Attach();
    column.Refresh();
    const platform::RecordingDeviceContext dc = column.Draw();
    // The character cell of the numbers' font is 100 wide: the numbers take 400 at the right.
    EXPECT_EQ(WhiteFills(dc),
              (std::vector<platform::Rect>{{0, 0, 600, -2500}, {0, -2500, 600, -3000}}));
    EXPECT_EQ(Texts(dc), (std::vector<std::string>{"1", "2", "3", "4"}));
    const auto numbers = dc.callsOf(Kind::textOut);
    // The strip for the numbers starts at 1000 - 400 = 600 and the text one cell further, at 700.
    // The first layer runs from 0 to -1000, so its middle is -500 and the text is placed at -400.
    EXPECT_EQ(numbers[0].points.front(), (platform::Point{700, -500 - 100 + 200}));
}

// The column ends at -2500. The third layer would run from -2000 to -3000 and is cut off at -2500;
// the fourth starts at -3000, wholly below the column, and becomes invisible.
TEST(LagenKolom, LeavesOutLayersBelowTheColumnAndCutsTheOneAcrossItsBottom) {
    Column column({{1000, "L=1"}, {2000, "L=2"}, {3000, "L=3"}, {4000, "L=1"}},
                  kzlClass_DataCriteriumEenheid::expressieOrientatie, {0, 0, 1000, -2500});
    column.Attach();
    column.Refresh();
    EXPECT_TRUE(column.Layer(2).IsZichtbaar());
    EXPECT_EQ(column.Layer(2).getBoundRect().bottom, -2500);
    EXPECT_FALSE(column.Layer(3).IsZichtbaar());
    const platform::RecordingDeviceContext dc = column.Draw();
    EXPECT_EQ(WhiteFills(dc),
              (std::vector<platform::Rect>{
                  {0, 0, 1000, -1000}, {0, -1000, 1000, -2000}, {0, -2000, 1000, -2500}}));
    // Boundary lines have to stop at the column's bottom too, not just the fills.
    for (const platform::DrawingCall& line : dc.callsOf(Kind::lineTo))
        for (const platform::Point& p : line.points)
            EXPECT_GE(p.y, -2500);
}

// The numbers need 400 but the column is 300 wide. The remaining width is held at 0 instead of
// becoming -100, and the number still lands one cell to the right of that edge, at 100.
TEST(LagenKolom, KeepsTheLayersAtZeroWidthWhenTheNumbersDoNotFit) {
    Column column({{1000, "L=1"}}, kzlClass_DataCriteriumEenheid::expressieOrientatie,
                  {0, 0, 300, -3000});
    column.Set(kzlClass_LagenKolomWeergave::volgnummersInstelling, 1);
    column.Attach();
    column.Refresh();
    const platform::RecordingDeviceContext dc = column.Draw();
    EXPECT_EQ(WhiteFills(dc), (std::vector<platform::Rect>{{0, 0, 0, -1000}}));
    EXPECT_EQ(dc.callsOf(Kind::textOut).at(0).points.front().x, 100);
}

TEST(LagenKolom, RefusesAnInterpretationOfAnotherOrientationThroughTheMessageSink) {
    // Sink and services are declared before the column so that they outlive the display that is
    // given a pointer to them.
    platform::RecordingMessageSink sink{platform::AnswerOk};
    FrameworkServices services;
    services.messages = &sink;
    // The legend has the value orientation while this column works with expressions. The mismatch
    // must give one box over Attach and Refresh together, drop the engine and leave the column
    // uninitialised.
    Column column({{1000, "L=1"}}, kzlClass_DataCriteriumEenheid::waardeOrientatie);
    column.display().SetFrameworkServices(&services);
    column.Attach();
    column.Refresh();
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text,
              "De opgegeven orientatie van de data-interpretatie en dit kolomweergave component "
              "(LagenKolom) komen niet overeen.\n(de lagenkolom heeft een horizontale orientatie, "
              "gekozen data-interpretatie is SONDERING)");
    EXPECT_EQ(GetObjValue<void*>(column.component, kolom_weergave::get_tag::currentData), nullptr);
    EXPECT_TRUE(column.display().GetLagen().IsEmpty());
    EXPECT_FALSE(column.display().IsGeinitialiseerd());
}

TEST(LagenKolom, NewLayersTakeTheColumnsBoundaryStyleAndWidth) {
    Column column({{1000, "L=1"}, {2000, "L=2"}});
    // Set before Refresh, because a layer takes over style and width when it is created. Style 3
    // is the dotted line in the settings table.
    column.Set(kzlClass_LagenKolomWeergave::grensStijlInstelling, 3);
    column.Set(kzlClass_LagenKolomWeergave::grensDikteInstelling, 20);
    column.Attach();
    column.Refresh();
    for (const kzlClass_LaagWeergave* layer : column.display().GetLagen()) {
        EXPECT_EQ(layer->GetGrensStijl(), 3);
        EXPECT_EQ(layer->GetGrensDikte(), 20);
    }
    const auto lines = column.Draw().callsOf(Kind::lineTo);
    // Other lines are recorded as well, so this picks the one running over the full width at the
    // boundary between the two layers.
    const auto boundary = std::find_if(lines.begin(), lines.end(), [](const auto& line) {
        return line.points.front() == platform::Point{0, -1000} &&
               line.points.back() == platform::Point{1000, -1000};
    });
    ASSERT_NE(boundary, lines.end());
    EXPECT_EQ(boundary->state.pen.style, platform::PenStyle::dot);
    EXPECT_EQ(boundary->state.pen.width, 20);
}

// With a projected ground level of 200, code 1000 becomes level 800; the ground level of 700 plays
// no part in it. The legend knows only the code, so asking it for 800 would not find the layer's
// value.
TEST(LagenKolom, RequeryAsksTheLegendForTheCodeTheLevelWasDerivedFrom) {
    Column column({{1000, "L=1"}, {2000, "L=2"}});
    column.legend.data.SetMaaiveld(700);
    column.legend.data.SetGeprojecteerdMaaiveld(200);
    column.Attach();
    column.Refresh();
    EXPECT_EQ(column.Layer(0).GetNiveau(), 800);
    // A name the legend does not have: if "ZAND" returns after the refresh, the unit was really
    // read again.
    column.Layer(0).SetEenheidNaam("ANDERS", true);
    column.Refresh(1);
    EXPECT_EQ(column.Layer(0).GetEenheidNaam(), "ZAND");
    EXPECT_EQ(column.Layer(1).GetEenheidNaam(), "KLEI");
    EXPECT_EQ(column.Layer(1).GetSleutel(), "K");
    EXPECT_EQ(column.Layer(0).getBoundRect().bottom, -800);
}

TEST(LagenKolom, RefreshWithoutRequeryOnlyPlacesAndRereadsTexts) {
    Column column({{1000, "L=1"}, {2000, "L=2"}});
    column.Attach();
    column.Refresh();
    column.Layer(0).SetEenheidNaam("ANDERS", true);
    // Empties the rectangle so that the check below shows the refresh placed the layer again,
    // while the changed unit name has to survive.
    column.Layer(0).setBoundRect({});
    column.Refresh(0x100);
    EXPECT_EQ(column.Layer(0).GetEenheidNaam(), "ANDERS");
    EXPECT_EQ(column.Layer(0).getBoundRect(), (platform::Rect{0, 0, 1000, -1000}));
}

TEST(LagenKolom, DrawingWithoutItsPatternLogsOnceAndShowsNoBox) {
    platform::RecordingMessageSink sink;
    std::vector<std::string> log;
    FrameworkServices services;
    services.messages = &sink;
    // The lambda keeps a reference to log, which, like the services, is declared before the column
    // and so outlives it.
    services.drawingLog = [&log](const std::string& line) { log.push_back(line); };
    Column column({{1000, "L=1"}});
    column.display().SetFrameworkServices(&services);
    kzlClass_WeergavePatroon global(false, "");
    column.component.AttachGlobalPatern(&global);
    column.Attach();
    column.Refresh();
    // Detached after the layers were built, so drawing finds no shared pattern. Two drawings must
    // add one log line between them, otherwise every repaint would fill the log.
    column.component.DettachGlobalPatern();
    column.Draw();
    column.Draw();
    EXPECT_TRUE(sink.boxes().empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("kzlClass_LaagWeergave::Draw is de pointer naar globale"),
              std::string::npos);
}

// While drawing is suppressed Draw may still be called but must record nothing, and the layer must
// not end up hidden. Allowing it again brings the drawing back without a refresh.
TEST(LagenKolom, SuppressedDrawingOnlyUpdatesSelectionMarks) {
    Column column({{1000, "L=1"}});
    column.Attach();
    column.Refresh();
    column.component.setObj(set_tag::suppressDrawing, nullptr);
    EXPECT_TRUE(column.Draw().calls().empty());
    EXPECT_FALSE(column.Layer(0).IsVerborgen());
    column.component.setObj(set_tag::allowDrawing, nullptr);
    EXPECT_FALSE(column.Draw().calls().empty());
}

// An empty data set is a valid result: the column counts as initialised, unlike after a refused
// interpretation, which also leaves no layers.
TEST(LagenKolom, AColumnDataWithoutValuesIsInitialisedWithoutLayers) {
    Column column({});
    column.Attach();
    column.Refresh();
    EXPECT_TRUE(column.display().IsGeinitialiseerd());
    EXPECT_TRUE(column.display().GetLagen().IsEmpty());
}

TEST(LagenKolom, StoresItsLayersAndFindsTheirPatternsAgain) {
    Column column({{1000, "L=1"}, {2000, "L=2"}});
    column.Set(kzlClass_LagenKolomWeergave::volgnummersInstelling, 1);
    column.Attach();
    column.Refresh();
    platform::Archive out = platform::Archive::storeToBuffer();
    column.component.Serialize(out);

    Column copy({{1000, "L=1"}, {2000, "L=2"}});
    // The engine is attached before loading, because the patterns are pointers into a legend and
    // have to be found again in this copy's own one. Refresh is not called, so the layers can only
    // come from the archive.
    copy.Attach();
    platform::Archive in = platform::Archive::loadFromBuffer(out.buffer());
    copy.component.Serialize(in);
    ASSERT_EQ(copy.display().GetLagen().GetCount(), 2u);
    EXPECT_TRUE(copy.display().IsGeinitialiseerd());
    // This setting was switched on only in the stored column, so it must have travelled through
    // the archive.
    EXPECT_TRUE(copy.display().GetVolgnummers());
    EXPECT_EQ(copy.Layer(1).GetSleutel(), "K");
    EXPECT_EQ(copy.Layer(1).GetWeergavePatroon(), copy.legend.patronen[1].get());
    EXPECT_EQ(copy.display().GetObjectList()->GetCount(), 2u);
    EXPECT_EQ(copy.Layer(0).getBoundRect(), column.Layer(0).getBoundRect());
}

TEST(LagenKolom, MenuCommandsClearRereadAndFindTheClickedLayer) {
    Column column({{1000, "L=1"}, {2000, "L=2"}});
    column.Attach();
    column.Refresh();
    kzlClass_LagenKolomWeergave& display = column.display();
    // The second layer runs from -1000 to -2000, so -1500 falls inside it; -2500 lies below the
    // last layer and finds nothing. Likewise, there is no next layer after the last.
    EXPECT_EQ(display.ZoekLaag({500, -1500}), &column.Layer(1));
    EXPECT_EQ(display.ZoekLaag({500, -2500}), nullptr);
    EXPECT_EQ(display.Volgende(&column.Layer(0)), &column.Layer(1));
    EXPECT_EQ(display.Volgende(&column.Layer(1)), nullptr);
    display.VoerMenuOpdrachtUit(kzlClass_LagenKolomWeergave::menuWissen, nullptr);
    EXPECT_TRUE(display.GetLagen().IsEmpty());
    display.VoerMenuOpdrachtUit(kzlClass_LagenKolomWeergave::menuInlezen, nullptr);
    EXPECT_TRUE(display.GetLagen().IsEmpty());
    // Without a menu presenter nothing is shown and the host shows its own menu.
    column.component.setObj(set_tag::contextMenu, nullptr);
    EXPECT_EQ(GetObjValue<std::int32_t>(column.component, kolom_weergave::get_tag::lastAnswer), 0);
}

// How layers are separated: merged by unit (setting 2001 off), a line at
// every layer (on), or on with one layer's own line switched off.
TEST(LagenKolom, SeparatesLayersByUnitAtEveryLayerOrByTheLayersOwnLine) {
    // Layers at 1000 and 2000 are both sand, 3000 is clay. Merged by unit, only -2000 has a line
    // and two rectangles remain. With lines on, -1000 gets one as well and all three layers are
    // filled. Switching off one layer's line removes the line but does not merge, so there are
    // still three fills.
    const struct {
        int mode;
        std::vector<std::int32_t> lines;
        std::size_t fills;
    } rows[] = {
        {0, {-2000}, 2},
        {1, {-1000, -2000}, 3},
        {2, {-2000}, 3},
    };
    for (const auto& row : rows) {
        Column column({{1000, "L=1"}, {2000, "L=1"}, {3000, "L=2"}});
        column.Set(kzlClass_LagenKolomWeergave::grenslijnenInstelling, row.mode == 0 ? 0 : 1);
        column.Attach();
        column.Refresh();
        // Only possible after Refresh, when the layer exists. A layer's line is the one at its
        // top, so layer 1 loses the line at -1000 and not the one at -2000.
        if (row.mode == 2)
            column.Layer(1).SetGrenslijn(false);
        const platform::RecordingDeviceContext dc = column.Draw();
        std::vector<std::int32_t> lines;
        for (const platform::DrawingCall& line : dc.callsOf(Kind::lineTo)) {
            const platform::Point from = line.points.front();
            const platform::Point to = line.points.back();
            // Keeps horizontal lines over the full width strictly between top and bottom, which
            // leaves out the outer edges at 0 and -3000.
            if (from.y == to.y && from.x == 0 && to.x == 1000 && from.y < 0 && from.y > -3000)
                lines.push_back(from.y);
        }
        EXPECT_EQ(lines, row.lines) << row.mode;
        EXPECT_EQ(WhiteFills(dc).size(), row.fills) << row.mode;
    }
}
