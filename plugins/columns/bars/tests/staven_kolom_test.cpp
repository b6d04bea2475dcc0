/*
 * Tests the bars column from attribute texts to bars, lanes, drawing calls and archive bytes,
 * mostly through the component's setObj and getter tags, as a host would drive it. StavenFixture
 * supplies legend, depth scale and column; bars exist only after its first Refresh, so tests that
 * inspect bars of a live column refresh before reading them. Drawing is checked by counting calls
 * on a recording device context, and messages by a sink that stores their text. Rectangles have y
 * running downward as negative numbers, so a depth of 100 lies at y -100 and top is greater than
 * bottom.
 */
#include "plugins/columns/bars/staven_kolom_component.h"

#include "framework/contracts/contract_calls.h"
#include "framework/framework_services.h"
#include "platform/archive.h"
#include "platform/recording_device_context.h"
#include "plugins/columns/bars/tests/support/staven_fixture.h"
#include "plugins/columns/common/kolom_menu.h"

#include <gtest/gtest.h>

using Kind = platform::DrawingCall::Kind;
namespace set_tag = kolom_weergave::set_tag;

namespace {

// Services that record what would have shown as a box.
class RecordingSink : public platform::MessageSink {
public:
    // The services keep a pointer to this very object, so a copy of the sink would still report to
    // the first one. A sink must also outlive the displays that were given its services, which is
    // why tests declare it before them.
    RecordingSink() { services.messages = this; }
    int show(const std::string& text, const std::string&, platform::Buttons,
             platform::Icon) override {
        // Only the first string is kept; returning an answer at once lets the calling code run on
        // without a user.
        texts.push_back(text);
        return platform::AnswerOk;
    }
    std::vector<std::string> texts;
    FrameworkServices services;
};

// Lane numbers in list order, counted from 1, so a whole layout can be compared as one vector.
std::vector<std::int32_t> Banen(const kzlClass_StavenKolomWeergave& display) {
    std::vector<std::int32_t> banen;
    for (const kzlClass_StaafWeergave* staaf : display.GetStaven())
        banen.push_back(staaf->GetBaan());
    return banen;
}

} // namespace

TEST(StavenKolom, AnswersItsTextsAndSettingsTable) {
    StavenKolom component;
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::name), "Staven kolom");
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::aboutText),
              "Staven kolom\n------------------\nMet dit component kunnen staven weergegeven "
              "worden in eenstaven kolom. Op deze manier kunnen overlappende en "
              "discontinuedieptegegevens gepresenteerd worden.");
    // One line per setting: code, type, current value, label and explanation, separated by tabs.
    // The values are the display's defaults (TRUE, 100, 200, 100). The \xE9 escapes are single
    // bytes, one per accented letter, and the n after them ends the escape because it is not a hex
    // digit.
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::settingsTable),
              "2001\tBOOL\tTRUE\tKolomranden weergeven\tTRUE of FALSE\n"
              "2002\tLONG\t100\tLinkermarge\tMarge in honderdste millimeters\n"
              "2003\tLONG\t200\tStaafbreedte\tBreedte van \xE9\xE9n enkele staaf in honderdste "
              "millimeters\n"
              "2004\tLONG\t100\tStaafmarge\tHorizontale marge tussen de verschillende staven in "
              "honderdste millimeters\n");
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::kind), 1);
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::width), 1500);
    EXPECT_EQ(
        GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::acceptsSeveralEngines, -1),
        0);
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::description),
              "Lagenkolomweergave component");
}

TEST(StavenKolom, SetsOverlappingBarsInLanesAndTouchingOrEqualOnesInOne) {
    // In the first row the third bar starts at 300, exactly where the first ends, so lane 1 is
    // free again. In the third row 250 to 450 overlaps both 100 to 500 and 200 to 300, which
    // forces a third lane. Equal ranges count as no overlap and share a lane.
    const struct {
        std::vector<std::pair<int, int>> ranges;
        std::vector<std::int32_t> lanes;
    } rows[] = {
        {{{100, 300}, {200, 400}, {300, 500}}, {1, 2, 1}},
        {{{100, 300}, {100, 300}}, {1, 1}},
        {{{100, 500}, {200, 300}, {250, 450}}, {1, 2, 3}},
        {{{100, 200}, {200, 300}, {300, 400}}, {1, 1, 1}},
    };
    for (const auto& row : rows) {
        // A new column per row, since bars are built on the first refresh and would otherwise
        // carry over from the row before.
        StavenFixture column(row.ranges);
        column.Refresh();
        EXPECT_EQ(Banen(column.display()), row.lanes);
    }
}

TEST(StavenKolom, PlacesLanesByMarginWidthAndGap) {
    StavenFixture column({{100, 300}, {200, 400}});
    column.Refresh();
    const auto& staven = column.display().GetStaven();
    // Lane 1 starts at column left 1000 plus margin 100, and is 200 wide. Lane 2 starts one bar
    // width and one gap further on: 1100 + 200 + 100 = 1400.
    EXPECT_EQ(staven.GetAt(0)->getBoundRect(), (platform::Rect{1100, -100, 1300, -300}));
    EXPECT_EQ(staven.GetAt(1)->getBoundRect(), (platform::Rect{1400, -200, 1600, -400}));
    // A changed setting moves the bars at once, without a refresh. Width 0 is accepted and
    // collapses a bar to a line.
    column.Set(kzlClass_StavenKolomWeergave::staafbreedteInstelling, 0);
    EXPECT_EQ(staven.GetAt(1)->getBoundRect().left, staven.GetAt(1)->getBoundRect().right);
    column.Set(kzlClass_StavenKolomWeergave::linkermargeInstelling, 50);
    column.Set(kzlClass_StavenKolomWeergave::staafbreedteInstelling, 300);
    column.Set(kzlClass_StavenKolomWeergave::staafmargeInstelling, 20);
    // Margin 50, then one lane step of width 300 plus gap 20.
    EXPECT_EQ(staven.GetAt(1)->getBoundRect().left, 1000 + 50 + 320);
    column.Set(set_tag::widthSetting, 2000);
    EXPECT_EQ(column.display().getBoundRect().right, 3000);
}

TEST(StavenKolom, ClipsBarsToTheColumnAndABarBelowItKeepsItsLane) {
    // The column is 5000 deep: the first bar sticks out above it, the second below it, and the
    // third lies wholly underneath.
    StavenFixture column({{-500, 300}, {200, 9000}, {6000, 7000}});
    column.Refresh();
    const auto& staven = column.display().GetStaven();
    EXPECT_EQ(staven.GetAt(0)->getBoundRect().top, 0);
    EXPECT_EQ(staven.GetAt(1)->getBoundRect().bottom, StavenFixture::bottom);
    EXPECT_TRUE(staven.GetAt(1)->IsZichtbaar());
    EXPECT_FALSE(staven.GetAt(2)->IsZichtbaar());
    // The third bar overlaps 200 to 9000 but not -500 to 300, so it gets lane 1 although it is not
    // visible.
    EXPECT_EQ(Banen(column.display()), (std::vector<std::int32_t>{1, 2, 1}));
}

TEST(StavenKolom, ReadsUnitKeyPatternAndTextOfEveryBar) {
    StavenFixture column({{100, 300}, {300, 500}});
    column.Refresh();
    const kzlClass_StaafWeergave& eerste = *column.display().GetStaven().GetAt(0);
    const kzlClass_StaafWeergave& tweede = *column.display().GetStaven().GetAt(1);
    EXPECT_EQ(eerste.GetEenheidNaam(), "ZAND");
    EXPECT_EQ(eerste.GetSleutel(), "Z");
    // The bar points to the legend's own pattern object, not to a copy.
    EXPECT_EQ(eerste.GetWeergavePatroon(), column.legend.patronen[0].get());
    EXPECT_EQ(eerste.GetTekst(), "BDO=100 LDO=300 SOORT=1");
    EXPECT_EQ(eerste.GetNiveau(), 100);
    EXPECT_EQ(eerste.GetCode(), 100);
    EXPECT_EQ(tweede.GetSleutel(), "K");
    // A bar also knows the key of the bar before it, here the sand above the clay.
    EXPECT_EQ(tweede.GetSleutelBoven(), "Z");
}

TEST(StavenKolom, UpdateRereadsUnitsAPlainRefreshOnlyRePlaces) {
    StavenFixture column({{100, 300}});
    column.Refresh();
    kzlClass_StaafWeergave& staaf = *column.display().GetStaven().GetAt(0);
    // A name that is not in the legend serves as a marker: it survives status 0 and disappears
    // once the units are read again.
    staaf.SetEenheidNaam("ANDERS", false);
    column.Refresh(0);
    EXPECT_EQ(staaf.GetEenheidNaam(), "ANDERS");
    column.display().VoerMenuOpdrachtUit(kzlClass_StavenKolomWeergave::menuUpdate);
    EXPECT_EQ(staaf.GetEenheidNaam(), "ZAND");
}

TEST(StavenKolom, ReportsAMissingOrWrongEngineOrProfileAndKeepsNone) {
    RecordingSink sink;
    StavenKolom component;
    // The services must be in place before the first setObj, because the reports are made during
    // those calls.
    component.GetDisplay().SetFrameworkServices(&sink.services);
    component.setObj(set_tag::legendEngine, nullptr);
    component.setObj(set_tag::profile, nullptr);
    // This engine has the other orientation than the one StavenFixture uses, so it is refused even
    // though it is not null.
    RorudozFixture vertical(kzlClass_DataCriteriumEenheid::waardeOrientatie, {});
    component.setObj(set_tag::legendEngine, &vertical.engine);
    // Stops the test here if a report is missing, since the lines below index into the list.
    ASSERT_EQ(sink.texts.size(), 3u);
    EXPECT_EQ(sink.texts[0],
              "Er is een fout opgetreden in de stavenweergave component.\n RorudozEngine == NULL ");
    EXPECT_EQ(sink.texts[1],
              "Er is een fout opgetreden in kzlClass_StavenKolomWeergave::setProfiel "
              "(aProfiel) \n aProfiel == NULL ");
    EXPECT_NE(sink.texts[2].find("(StavenKolom) komen niet overeen"), std::string::npos);
    EXPECT_EQ(component.GetDisplay().GetRorudozEngine(), nullptr);
}

TEST(StavenKolom, StoresAndReadsTheDisplayWithItsBars) {
    StavenFixture column({{100, 300}, {200, 400}});
    column.Refresh();
    column.Set(kzlClass_StavenKolomWeergave::staafmargeInstelling, 40);
    kzlClass_StaafWeergave& first = *column.display().GetStaven().GetAt(0);
    first.SetGrensStijl(3);
    first.SetGrensDikte(20);
    platform::Archive out = platform::Archive::storeToBuffer();
    column.component.Serialize(out);

    StavenKolom loaded;
    platform::Archive in = platform::Archive::loadFromBuffer(out.buffer());
    loaded.Serialize(in);
    // The reader must consume exactly what was written; a leftover or shortfall would shift
    // whatever follows in the same archive.
    EXPECT_EQ(in.remaining(), 0u);
    kzlClass_StavenKolomWeergave& display = loaded.GetDisplay();
    EXPECT_TRUE(display.IsGebouwd());
    EXPECT_EQ(display.GetStaafmarge(), 40);
    ASSERT_EQ(display.GetStaven().GetCount(), 2u);
    // The bars must be in the general object list as well as in the typed list after loading.
    ASSERT_EQ(display.GetObjectList()->GetCount(), 2u);
    const kzlClass_StaafWeergave& bar = *display.GetStaven().GetAt(1);
    EXPECT_EQ(bar.GetBaan(), 2);
    EXPECT_EQ(bar.GetGemetenTekst(), "BDO=200 LDO=400 SOORT=2");
    EXPECT_EQ(bar.GetGemetenSleutel(), "K");
    // The loaded component was given no engine or scale, so the rectangle comes from the archive.
    // With gap 40 the second bar starts at 1000 + 100 + 200 + 40 = 1340.
    EXPECT_EQ(bar.getBoundRect(), column.display().GetStaven().GetAt(1)->getBoundRect());
    // Key and pattern are found again by the next rereading refresh.
    EXPECT_EQ(bar.GetSleutel(), "");
    EXPECT_EQ(display.GetStaven().GetAt(0)->GetGrensStijl(), 3);
    EXPECT_EQ(display.GetStaven().GetAt(0)->GetGrensDikte(), 20);
}

TEST(StaafWeergave, ReadsARecordWhateverItsVersionText) {
    kzlClass_StaafWeergave bar;
    bar.SetTekst("BDO=1 LDO=2", true);
    bar.SetBaan(3);
    bar.SetGrensDikte(15);
    platform::Archive out = platform::Archive::storeToBuffer();
    bar.Serialize(out);
    platform::Archive::Bytes bytes = out.buffer();
    const std::string version = "VERSION=1";
    const auto at = std::search(bytes.begin(), bytes.end(), version.begin(), version.end());
    // Guards the step back to the byte before the match, which holds the length of the text.
    ASSERT_NE(at, bytes.end());
    // The same record with an empty version text.
    *(at - 1) = 0;
    // Length byte and characters have to change together: with the length at 0, the nine
    // characters must go so that the next field follows directly.
    bytes.erase(at, at + static_cast<long>(version.size()));
    for (const platform::Archive::Bytes& record : {out.buffer(), bytes}) {
        kzlClass_StaafWeergave loaded;
        platform::Archive in = platform::Archive::loadFromBuffer(record);
        loaded.Serialize(in);
        EXPECT_EQ(in.remaining(), 0u);
        EXPECT_EQ(loaded.GetGemetenTekst(), "BDO=1 LDO=2");
        EXPECT_EQ(loaded.GetBaan(), 3);
        EXPECT_EQ(loaded.GetGrensDikte(), 15);
    }
}

TEST(StaafWeergave, ANewBarDrawsItsOutline) {
    kzlClass_StaafWeergave bar;
    bar.setBoundRect({100, 0, 300, -200});
    platform::RecordingDeviceContext dc;
    bar.Draw(&dc, nullptr);
    // One lineTo per side, with no refresh, pattern or column involved.
    EXPECT_EQ(dc.callsOf(Kind::lineTo).size(), 4u);
}

TEST(StavenKolom, DetailModeFillsBarsWithTheirPatternDraftOnlyOutlines) {
    for (bool detail : {true, false}) {
        StavenFixture column({{100, 300}, {200, 400}});
        // The mode is set before the refresh that builds the bars.
        column.component.setObj(detail ? set_tag::detailMode : set_tag::draftMode, nullptr);
        column.Refresh();
        platform::RecordingDeviceContext dc;
        column.component.Draw(&dc, nullptr);
        // Background of the column and of each bar's plain pattern, and the grey under it.
        EXPECT_EQ(dc.callsOf(Kind::fillSolidRect).size(), detail ? 1u + 2u * 2u : 1u) << detail;
        // Two outlines of four sides, and the column's four.
        EXPECT_EQ(dc.callsOf(Kind::lineTo).size(), 12u) << detail;
    }
}

TEST(StavenKolom, DrawingReportsAMissingPatternToTheLogNotInABox) {
    RecordingSink sink;
    std::vector<std::string> log;
    // The lambda refers to the local log, so the column is declared after it and is destroyed
    // first.
    sink.services.drawingLog = [&log](const std::string& line) { log.push_back(line); };
    StavenFixture column({{100, 300}});
    column.display().SetFrameworkServices(&sink.services);
    column.Refresh();
    // Takes away the global pattern the fixture attached; with a single bar, one draw gives
    // exactly one log line.
    column.component.AttachGlobalPatern(nullptr);
    platform::RecordingDeviceContext dc;
    column.component.Draw(&dc, nullptr);
    EXPECT_TRUE(sink.texts.empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("kzlClass_LaagWeergave::Draw is de pointer naar globale"),
              std::string::npos);
}

TEST(StavenKolom, WhileSuppressedDrawsNothingAndAfterwardsAsBefore) {
    StavenFixture column({{100, 300}});
    column.Refresh();
    column.component.setObj(set_tag::suppressDrawing, nullptr);
    platform::RecordingDeviceContext dc;
    column.component.Draw(&dc, nullptr);
    EXPECT_TRUE(dc.callsOf(Kind::lineTo).empty());
    column.component.setObj(set_tag::allowDrawing, nullptr);
    column.component.Draw(&dc, nullptr);
    // The same context is used again, but the suppressed draw left no lines in it, so all eight
    // belong to this draw: four for the bar and four for the column.
    EXPECT_EQ(dc.callsOf(Kind::lineTo).size(), 8u);
}

TEST(StavenKolom, ContextMenuOffersUpdateAndProperties) {
    StavenFixture column({{100, 300}});
    std::vector<KolomMenuItem> shown;
    // Stands in for the real popup menu: it copies the offered items and returns at once.
    SetKolomMenuPresenter(
        [&shown](void*, platform::Point, const std::vector<KolomMenuItem>& items) {
            shown = items;
            return KolomMenuKeuze{true, 0};
        });
    column.component.setObj(set_tag::contextMenu, nullptr);
    // The presenter is shared beyond this test and its lambda refers to the local vector, so it
    // must be removed before the test ends.
    SetKolomMenuPresenter(nullptr);
    EXPECT_EQ(GetObjValue<std::int32_t>(column.component, kolom_weergave::get_tag::lastAnswer), 1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].tekst, "&Update");
    EXPECT_EQ(shown[1].tekst, "&Eigenschappen...");
}
