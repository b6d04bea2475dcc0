/*
 * Tests the text column as its host uses it: settings go in through setObj, answers come out
 * through the get tags, and drawing goes to a recording device context. The Column helper ties
 * together a data definition, a legend, a scale and the component; Build then hands over the
 * engine and the width, after which the entries can be inspected. The tests follow the entries
 * from building through layout, drawing and refreshing to storage. They also cover the refusals
 * that end in a message box or a log line.
 */
#include "plugins/columns/text/tekst_kolom_component.h"
#include "plugins/columns/text/tekst_koppelingen.h"

#include "framework/contracts/contract_calls.h"
#include "framework/framework_services.h"
#include "framework/kolom_data.h"
#include "platform/archive.h"
#include "platform/recording_device_context.h"
#include "platform/recording_message_sink.h"
#include "plugins/columns/common/tests/support/linear_schaal.h"
#include "plugins/columns/common/tests/support/rorudoz_fixture.h"
#include "talvenor/document/data_template.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datarepresentatie.h"

#include <gtest/gtest.h>

using Kind = platform::DrawingCall::Kind;
namespace set_tag = kolom_weergave::set_tag;
using tekst_koppelingen::ZoekTekstweergave;

namespace {

// A definition BORING with two representations: P shows the value of A, Q
// its label and value.
struct Definition {
    // For a value A=x, P gives "x" and Q gives "A: x". P is added first, which makes it the one
    // used when no link names the definition.
    Definition() {
        definitie.SetNaam("BORING");
        for (const auto& [naam, formaat] :
             std::vector<std::pair<std::string, std::string>>{{"P", "%A"}, {"Q", "%A+"}}) {
            auto representatie = std::make_unique<kzlClass_Datarepresentatie>();
            representatie->SetNaam(naam);
            auto dataTemplate = std::make_unique<kzlClass_DataTemplate>();
            dataTemplate->SetVoorwaarde("1");
            dataTemplate->SetTemplate(formaat);
            representatie->AddDataTemplate(std::move(dataTemplate));
            definitie.AddDataRepresentatie(std::move(representatie));
        }
    }
    kzlClass_Datadefinitie definitie;
};

struct Column {
    explicit Column(std::vector<std::pair<std::int32_t, std::string>> rows,
                    long orientatie = kzlClass_DataCriteriumEenheid::expressieOrientatie)
        : legend(orientatie, {{"ZAND", "L=1", "Z"}, {"KLEI", "L=2", "K"}}) {
        // Each row is the depth at which a layer ends and its attribute text. L=1 in that text
        // selects ZAND, L=2 KLEI, and a text without L no unit.
        for (const auto& [code, text] : rows) {
            auto value = std::make_unique<kzlClass_AttribuutWaarde>(code, text);
            value->SetDataType("BSTR");
            legend.data.AddAttribuut(std::move(value));
        }
        legend.data.SetDatadefinitie(&definition.definitie);
        display().SetProfielSchaal(&schaal);
    }
    kzlClass_TekstKolomWeergave& display() { return component.GetDisplay(); }
    // Settings travel as pointers. This one points at the parameter, which is gone once the call
    // returns.
    void Set(ContractTag tag, std::int32_t value) { component.setObj(tag, &value); }
    void Links(std::string text) {
        component.setObj(kzlClass_TekstKolomWeergave::koppelingenInstelling, &text);
    }
    // Call Links first if the test needs them: the entry texts are rendered while the column is
    // built.
    void Build(std::int32_t width = 5000) {
        component.setObj(set_tag::legendEngine, &legend.engine);
        Set(set_tag::widthSetting, width);
    }
    kzlClass_TekstLaagWeergave& Entry(std::size_t n) { return *display().GetLagen().GetAt(n); }
    // On paper: y grows upwards.
    platform::RecordingDeviceContext Draw() {
        platform::RecordingDeviceContext dc;
        dc.setMapMode(platform::MapMode::anisotropic);
        dc.setWindowExtent({1000, 1000});
        // The negative height turns the y axis round, so a depth of 1000 lies at y = -1000 and
        // lower means smaller.
        dc.setViewportExtent({1000, -1000});
        component.Draw(&dc, nullptr);
        return dc;
    }

    // The order of the members matters: the component refers to the scale and the legend, and the
    // legend's data to the definition, so each is destroyed before what it refers to.
    Definition definition;
    RorudozFixture legend;
    LinearSchaal schaal{{0, 0, 4000, -5000}};
    TekstKolom component;
};

} // namespace

TEST(TekstKolom, AnswersItsTextsSettingsAndWidth) {
    TekstKolom component;
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::name), "Tekst kolom");
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::aboutText),
              "Tekst kolom\n------------------\n"
              "Dit component draagt zorg voor het tekstueel weergeven van data.");
    // One line per setting with five fields split by tabs: number, type, value, caption and
    // explanation. The value of setting 2004 is a single space.
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::settingsTable),
              "2001\tBOOL\tFALSE\tGrenslijnen weergeven\tTRUE of FALSE\n2004\tDD_STRING\t \t"
              "Koppelingen Datadefinitie - Tekstweergave\tLijst met koppelingen tussen "
              "datadefinities met 1 te gebruiken Tekstweergave (Datarepresentatie)\n");
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::width), 10000);
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::kind), 1);
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::description),
              "TekstKolomweergave component");
}

// Keys are compared without regard to case or surrounding spaces, so "  boring " matches BORING.
// The representation's name is returned as it stands, trailing space included. An unknown key
// gives an empty string.
TEST(TekstKoppelingen, FindsTheRepresentationOfADefinitionKey) {
    const std::string long4096(4096, 'x');
    const struct {
        std::string links;
        const char* key;
        const char* found;
    } rows[] = {
        {"A\tP\nB\tQ", "B", "Q"},
        {"A\tP\nB\tQ", "A", "P"},
        {"A\tP\nB\tQ", "C", ""},
        {"  boring \tQ", "BORING", "Q"},
        {"A\tP \nB\tQ", "A", "P "},
        // A line without a tab is read with the next as one key part.
        {"A\nB\tQ", "B", ""},
        {"A\nB\tQ", "A", ""},
        {" ", "BORING", ""},
        {"", "BORING", ""},
        {"\tP", "", "P"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ZoekTekstweergave(row.links, row.key), row.found) << row.links;
}

// In the first row the second link matches BORING in spite of its case and selects Q; in the
// second row the link selects P. The raw value text must stay "A=x" whichever representation
// renders it.
TEST(TekstKolom, RendersEachValueThroughTheLinkedRepresentation) {
    const struct {
        const char* links;
        const char* text;
    } rows[] = {
        {"A\tP\nboring\tQ", "A: x"},
        {"A\tQ\nBORING\tP", "x"},
        {" ", "x"}, // no link: the definition's first representation
    };
    for (const auto& row : rows) {
        Column column({{1000, "A=x"}});
        column.Links(row.links);
        column.Build();
        ASSERT_EQ(column.display().GetLagen().GetCount(), 1u);
        EXPECT_EQ(column.Entry(0).GetTekst(), row.text) << row.links;
        EXPECT_EQ(column.Entry(0).GetWaardeTekst(), "A=x");
    }
}

// The three lengths lie at and above the limit: 4095 is kept whole, 4096 loses one character and
// 5000 loses 905.
TEST(TekstKolom, KeepsAtMost4095CharactersOfTheLinks) {
    TekstKolom component;
    for (std::size_t length : {4095u, 4096u, 5000u}) {
        std::string links(length, 'a');
        component.setObj(kzlClass_TekstKolomWeergave::koppelingenInstelling, &links);
        EXPECT_EQ(component.GetDisplay().GetKoppelingen().size(), 4095u) << length;
    }
}

// With a projected ground level of 100 the levels are the depths less 100, such as 2500 - 100 =
// 2400. The first thickness is 1000 + 100; the later ones are the distance to the layer above,
// such as 2500 - 1000 = 1500. The third text matches no legend unit and gets no unit name.
TEST(TekstKolom, BuildsNumberedEntriesWithUnitLevelAndThickness) {
    Column column({{1000, "L=1 A=x"}, {2500, "L=2 A=y"}, {3000, "A=z"}});
    column.legend.data.SetGeprojecteerdMaaiveld(100);
    column.Build();
    ASSERT_EQ(column.display().GetLagen().GetCount(), 3u);
    const struct {
        const char* unit;
        std::int32_t number, level, thickness;
    } rows[] = {{"ZAND", 1, 900, 1100}, {"KLEI", 2, 2400, 1500}, {"", 3, 2900, 500}};
    for (std::size_t n = 0; n < 3; ++n) {
        EXPECT_EQ(column.Entry(n).GetEenheidNaam(), rows[n].unit);
        EXPECT_EQ(column.Entry(n).GetNummer(), rows[n].number);
        EXPECT_EQ(column.Entry(n).GetNiveau(), rows[n].level);
        EXPECT_EQ(column.Entry(n).GetDikte(), rows[n].thickness);
    }
    // The same entries must also be reachable through the general object list.
    EXPECT_EQ(column.display().GetObjectList()->GetCount(), 3u);
}

// Each text starts at its own layer (the layers end at 1, 1.15, 1.25 and 2 m),
// or below the text above where that runs past its layer; a hidden entry
// takes no room. The column ends at the lower of its last layer and text.
TEST(TekstKolom, StartsEachTextAtItsOwnLayerBelowTheTextAbove) {
    Column column({{1000, "A=x"}, {1150, "A=y"}, {1250, "A=v"}, {2000, "A=z"}});
    column.Build();
    // Entries exist only after Build, so this one can't be hidden earlier.
    column.Entry(2).SetZichtbaar(false);
    platform::RecordingDeviceContext dc = column.Draw();
    EXPECT_EQ(column.Entry(0).getBoundRect().top, 0);
    EXPECT_EQ(column.Entry(1).getBoundRect().top, -1000);
    // The second text runs past its thin layer and the hidden one below it.
    const std::int32_t tweedeOnder = column.Entry(1).getBoundRect().bottom;
    // Guards the case under test. The fourth layer begins at -1250, so only a second text that
    // runs below that can push the fourth text down; otherwise the next check would prove nothing.
    ASSERT_LT(tweedeOnder, -1250);
    EXPECT_EQ(column.Entry(3).getBoundRect().top, tweedeOnder);
    // With y growing upwards the lower of the two edges is the smaller number, hence std::min.
    EXPECT_EQ(column.display().getBoundRect().bottom,
              std::min(column.Entry(3).getBoundRect().bottom, -2000));
    std::vector<std::string> texts;
    for (const platform::DrawingCall& call : dc.callsOf(Kind::drawText))
        texts.push_back(call.text);
    // Numbers and texts alternate. The hidden entry draws nothing but keeps its number, so 4
    // follows 2.
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "x", "2", "y", "4", "z"}));
}

TEST(TekstKolom, WithTextsHiddenKeepsItsRectangleAndDrawsOnlyItsFrame) {
    Column column({{1000, "A=x"}});
    column.Build();
    // The bottom of -4000 differs on purpose from the layer's end at -1000: a layout during
    // drawing would move it and show up in the comparison below.
    column.component.setBoundRect({0, 0, 5000, -4000});
    column.display().SetToonTeksten(false);
    const platform::RecordingDeviceContext dc = column.Draw();
    EXPECT_EQ(column.display().getBoundRect(), (platform::Rect{0, 0, 5000, -4000}));
    EXPECT_TRUE(dc.callsOf(Kind::drawText).empty());
    EXPECT_EQ(dc.callsOf(Kind::rectangle).size(), 1u);
}

TEST(TekstKolom, RefusesAnInterpretationOfAnotherOrientationThroughTheMessageSink) {
    // The sink answers the box with OK, so no user is needed. The services are set before Build
    // because the refusal happens there.
    platform::RecordingMessageSink sink{platform::AnswerOk};
    FrameworkServices services;
    services.messages = &sink;
    Column column({{1000, "A=x"}}, kzlClass_DataCriteriumEenheid::waardeOrientatie);
    column.display().SetFrameworkServices(&services);
    column.Build();
    ASSERT_EQ(sink.boxes().size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests the beginning
    // of the message and leaves the rest free.
    EXPECT_EQ(sink.boxes()[0].text.rfind("De opgegeven orientatie van de data-interpretatie en dit "
                                         "kolomweergave component (TekstKolom) komen niet overeen.",
                                         0),
              0u);
    EXPECT_EQ(GetObjValue<void*>(column.component, kolom_weergave::get_tag::currentData), nullptr);
    EXPECT_TRUE(column.display().GetLagen().IsEmpty());
}

// Status 1 fills an emptied column again from the data. When entries exist it renders their texts
// anew but adds none: the value at 3000 comes in later and the count stays 2. Status 0 leaves the
// texts alone, so "oud" survives it.
TEST(TekstKolom, RefreshRereadsOnlyThePairsThatExist) {
    Column column({{1000, "A=x"}, {2000, "A=y"}});
    column.Build();
    column.display().WisLagen();
    EXPECT_TRUE(column.display().GetLagen().IsEmpty());
    column.Set(set_tag::status, 1);
    ASSERT_EQ(column.display().GetLagen().GetCount(), 2u);
    auto value = std::make_unique<kzlClass_AttribuutWaarde>(3000, std::string("A=w"));
    value->SetDataType("BSTR");
    column.legend.data.AddAttribuut(std::move(value));
    column.Entry(0).SetTekst("oud");
    column.Set(set_tag::status, 0);
    EXPECT_EQ(column.Entry(0).GetTekst(), "oud");
    column.Set(set_tag::status, 1);
    EXPECT_EQ(column.Entry(0).GetTekst(), "x");
    EXPECT_EQ(column.display().GetLagen().GetCount(), 2u);
}

TEST(TekstKolom, DrawingWithoutItsPatternLogsAndShowsNoBox) {
    platform::RecordingMessageSink sink;
    std::vector<std::string> log;
    FrameworkServices services;
    services.messages = &sink;
    services.drawingLog = [&log](const std::string& line) { log.push_back(line); };
    Column column({{1000, "A=x"}});
    column.display().SetFrameworkServices(&services);
    kzlClass_WeergavePatroon global(false, "");
    column.component.AttachGlobalPatern(&global);
    column.component.setPaternToGlobal();
    column.Build();
    // The column has been told to use the global pattern, and taking that away leaves it without
    // one when it draws.
    column.component.DettachGlobalPatern();
    column.Draw();
    // The second drawing must not log again; one line is expected for both.
    column.Draw();
    EXPECT_TRUE(sink.boxes().empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("kzlClass_TekstKolomWeergave::Draw is de pointer naar globale"),
              std::string::npos);
}

TEST(TekstKolom, SuppressedDrawingOnlyUpdatesSelectionMarksAndRestoresTheContext) {
    Column column({{1000, "A=x"}});
    column.Build();
    // The tag alone switches drawing off; it takes no value.
    column.component.setObj(set_tag::suppressDrawing, nullptr);
    platform::RecordingDeviceContext dc;
    const platform::LogicalFont before = dc.font();
    column.component.Draw(&dc, nullptr);
    EXPECT_TRUE(dc.calls().empty());
    EXPECT_EQ(dc.font(), before);
}

// The copy gets no legend, scale or definition, so what it shows can only come from the archive.
// The text "A: x" was rendered through Q before storing, and the border is set on the second entry
// alone.
TEST(TekstKolom, StoresItsEntriesAndReadsThemBack) {
    Column column({{1000, "L=1 A=x"}, {2000, "A=y"}});
    column.Links("BORING\tQ");
    column.Build();
    column.Entry(1).SetRand(true);
    platform::Archive out = platform::Archive::storeToBuffer();
    column.component.Serialize(out);

    TekstKolom copy;
    platform::Archive in = platform::Archive::loadFromBuffer(out.buffer());
    copy.Serialize(in);
    const auto& entries = copy.GetDisplay().GetLagen();
    ASSERT_EQ(entries.GetCount(), 2u);
    EXPECT_EQ(entries.GetAt(0)->GetTekst(), "A: x");
    EXPECT_EQ(entries.GetAt(0)->GetEenheidNaam(), "ZAND");
    EXPECT_EQ(entries.GetAt(1)->GetNummer(), 2);
    EXPECT_TRUE(entries.GetAt(1)->GetRand());
    EXPECT_EQ(copy.GetDisplay().GetKoppelingen(), "BORING\tQ");
}
