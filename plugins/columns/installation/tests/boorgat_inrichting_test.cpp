/*
 * Checks the installation column from its measures up to its menu. The first tests work on the
 * diameter and slot arithmetic and on a single layer's record. The others hand engines to a column
 * through setObj, let it build or re-arrange its tubes, and then look at the recorded drawing
 * calls, the stored bytes or the display's lists. A bound rectangle 200 wide grows by the number
 * of slots, so the expected coordinates follow from the count of visible tubes plus one.
 */
#include "plugins/columns/installation/boorgat_commando_venster.h"
#include "plugins/columns/installation/buis_maten.h"
#include "plugins/columns/installation/tests/support/boorgat_fixture.h"

#include "framework/contracts/contract_calls.h"
#include "framework/framework_services.h"
#include "platform/archive.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

using Kind = platform::DrawingCall::Kind;

namespace {

// Services that record the boxes the column would show.
class Berichten : public platform::MessageSink {
public:
    // The object registers itself as the message sink, so its services must not be used after it
    // is gone.
    Berichten() { diensten.messages = this; }
    // Answers at once with OK, so a test can count the boxes without waiting on one.
    int show(const std::string& text, const std::string&, platform::Buttons,
             platform::Icon) override {
        teksten.push_back(text);
        return platform::AnswerOk;
    }
    std::vector<std::string> teksten;
    FrameworkServices diensten;
};

std::vector<std::string> Eenheden(const kzlClass_BuisKolom& kolom) {
    std::vector<std::string> eenheden;
    for (const kzlClass_BoorgatLaagWeergave* laag : kolom.GetLagen())
        eenheden.push_back(laag->GetEenheidNaam());
    return eenheden;
}

// The white fills of the drawn layers and segments, left to right, top down.
std::vector<platform::Rect> WitteVlakken(const platform::RecordingDeviceContext& dc) {
    // Layers clear their rectangle in white before a pattern goes on, so one white fill stands for
    // one drawn layer; fills with another brush are skipped.
    std::vector<platform::Rect> vlakken;
    for (const auto& call : dc.callsOf(Kind::fillRect))
        if (call.brush == platform::Brush::solid(platform::white))
            vlakken.push_back(call.rect);
    return vlakken;
}

} // namespace

TEST(BuisMaten, ReadsTheDiameterAfterBdi) {
    // The rows cover a tag behind and in front of other text, a space before the equals sign, no
    // tag, a tag without a number, and a decimal, which is read up to its point.
    const struct {
        const char* tekst;
        std::int32_t diameter;
    } rows[] = {
        {"ST=BUIS BDI=125", 125},
        {"BDI=63 ST=FILTER", 63},
        {"ST=BUIS BDI =40", 40},
        {"ST=VS", 0},
        {"BDI=", 0},
        {"BDI=12.5", 12},
    };
    for (const auto& row : rows)
        EXPECT_EQ(buis_maten::Diameter(row.tekst), row.diameter) << row.tekst;
}

TEST(BuisMaten, NarrowsASegmentByItsShareOfTheLargestDiameter) {
    // A slot of 100 units makes the shares easy to follow: 63 of 125 leaves 50 units over, of
    // which 12 go off each side, and a diameter of 0 leaves 100 over, of which 25 go off each
    // side.
    const buis_maten::Bereik slot{100, 200};
    const struct {
        std::int32_t diameter;
        std::int32_t grootste;
        buis_maten::Bereik bereik;
    } rows[] = {
        {125, 125, {100, 200}}, // the widest keeps its slot
        {63, 125, {112, 188}},  // 50 of 100 units wide: a quarter of the rest off each side
        {0, 125, {125, 175}},   // without a diameter the middle half
        {0, 0, {100, 200}},     // no diameters in the column: the whole slot
    };
    for (const auto& row : rows)
        EXPECT_EQ(buis_maten::Versmald(slot, row.diameter, row.grootste), row.bereik)
            << row.diameter << "/" << row.grootste;
    // With g = 3 the width of 600 is cut into sixths of 100: tube 1 takes the second sixth,
    // 100..200, and tube 2 the fourth, 300..400, with gaps of the same width between them.
    EXPECT_EQ(buis_maten::Slot(0, 600, 3, 1), (buis_maten::Bereik{100, 200}));
    EXPECT_EQ(buis_maten::Slot(0, 600, 3, 2), (buis_maten::Bereik{300, 400}));
}

TEST(BoorgatLaagWeergave, StoresTheShortRecordEndingAtItsDetailMode) {
    kzlClass_BoorgatLaagWeergave laag;
    laag.SetSleutel("FILTER", true);
    laag.SetEenheidNaam("FILTER", true);
    // The current unit now differs from the measured one. If loading set the measured value last,
    // the current unit would read back as FILTER instead of BUIS.
    laag.SetEenheidNaam("BUIS", false);
    laag.SetDikte(4000, true);
    laag.SetTekst("ST=FILTER BDI=63", true);
    laag.SetDetailModus(true);
    platform::Archive uit = platform::Archive::storeToBuffer();
    laag.Serialize(uit);
    const platform::Archive::Bytes bytes = uit.buffer();
    // The key stands alone: 6 "FILTER", then the empty key above.
    const std::string sleutel("\x06"
                              "FILTER\x00",
                              8);
    // The literal is split after \x06 because the hex escape would otherwise take the F as one
    // more digit. The explicit length of 8 keeps the closing zero byte, at which a plain C string
    // would end.
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), sleutel.begin(), sleutel.end()), bytes.end());
    kzlClass_BoorgatLaagWeergave gelezen;
    platform::Archive in = platform::Archive::loadFromBuffer(bytes);
    gelezen.Serialize(in);
    // Loading has to consume the bytes that storing produced, no fewer, or whatever follows the
    // layer in an archive would be read from the wrong place.
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(gelezen.GetEenheidNaam(), "BUIS");
    EXPECT_EQ(gelezen.GetGemetenEenheidNaam(), "FILTER");
    EXPECT_EQ(gelezen.GetGemetenDikte(), 4000);
    EXPECT_TRUE(gelezen.IsDetailModus());
}

TEST(BoorgatInrichting, OneTubeWithoutBackfillTakesTwoSlotsAndTheFirstQuarter) {
    BoorgatData buis{"PB2", "PEILBUIS", {{2000, "ST=BUIS"}, {3000, "ST=FILTER"}}};
    BoorgatInrichtingKolom component;
    LinearSchaal schaal{{0, 0, 2000, -12000}};
    component.GetDisplay().SetProfielSchaal(&schaal);
    // One visible tube makes g = 2, so this width of 200 becomes 400 once the engine is in and the
    // column is re-arranged. The tube's slot is then 400 · 1/4 = 100 to 400 · 2/4 = 200.
    component.setBoundRect({0, 0, 200, -12000});
    component.setObj(kolom_weergave::set_tag::legendEngine, &buis.engine());
    std::int32_t herlezen = 1;
    component.setObj(kolom_weergave::set_tag::status, &herlezen);
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::width), 400);
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::acceptsSeveralEngines),
              1);
    platform::RecordingDeviceContext dc;
    component.Draw(&dc, nullptr);
    // No diameters: both segments fill the slot from W/4 to W/2.
    EXPECT_EQ(WitteVlakken(dc),
              (std::vector<platform::Rect>{{100, 0, 200, -2000}, {100, -2000, 200, -3000}}));
}

TEST(BoorgatInrichting, DrawsTubesNarrowedByDiameterOverFullWidthBackfill) {
    BoorgatKolom kolom;
    ASSERT_EQ(kolom.display().GetBuizen().GetCount(), 2u);
    // Two visible tubes make g = 3, and three slots of 200 give 600. The backfill adds no slot of
    // its own, as it lies behind the tubes.
    EXPECT_EQ(GetObjValue<std::int32_t>(kolom.component, kolom_weergave::get_tag::width), 600);
    platform::RecordingDeviceContext dc;
    // The backfill has to come first in the recorded calls, or it would paint over the tubes. The
    // segment of tube 1 between -5000 and -6000 is a reducer and has no white fill. Tube 2 at 50
    // of 125 is 40 units wide: 60 are left over and 15 go off each side, which gives 1315..1385.
    kolom.component.Draw(&dc, nullptr);
    // Backfill over the column (1000..1600); tube 1 in 1100..1200 at 125 mm
    // and its filter at 63 mm; tube 2 in 1300..1400 at 50 mm.
    EXPECT_EQ(WitteVlakken(dc), (std::vector<platform::Rect>{{1000, 0, 1600, -1000},
                                                             {1000, -1000, 1600, -6000},
                                                             {1000, -6000, 1600, -11000},
                                                             {1100, 0, 1200, -5000},
                                                             {1112, -6000, 1188, -10000},
                                                             {1315, 0, 1385, -3000},
                                                             {1315, -3000, 1385, -5000}}));
    const auto namen = dc.callsOf(Kind::textOut);
    ASSERT_EQ(namen.size(), 2u);
    EXPECT_EQ(namen[0].text, "PB1-1");
    EXPECT_EQ(namen[1].text, "PB1-2");
    // The name starts at the left of the slot, 1300, and not at the left of the narrowed segment,
    // 1315.
    EXPECT_EQ(namen[1].points.front().x, 1300);
}

TEST(BoorgatInrichting, DrawsAReducerAsASlantedPieceBetweenItsNeighbours) {
    BoorgatKolom kolom;
    platform::RecordingDeviceContext dc;
    kolom.component.Draw(&dc, nullptr);
    // The reducer's top edge takes the width of the segment above it, 1100..1200, and its bottom
    // edge the width of the filter below, 1112..1188. The first point is repeated at the end to
    // close the outline.
    const auto stukken = dc.callsOf(Kind::polygon);
    ASSERT_EQ(stukken.size(), 1u);
    EXPECT_EQ(stukken[0].points,
              (std::vector<platform::Point>{
                  {1100, -5000}, {1200, -5000}, {1188, -6000}, {1112, -6000}, {1100, -5000}}));
    // Framed in black as lines, so the piece also reaches a DXF drawing.
    const auto lijnen = dc.callsOf(Kind::lineTo);
    // A line counts as slanted when both coordinates change, which leaves out the upright sides
    // and the level boundary lines of the other layers. Only the reducer's two sides remain.
    const auto schuin = std::count_if(lijnen.begin(), lijnen.end(), [](const auto& lijn) {
        return lijn.points[0].x != lijn.points[1].x && lijn.points[0].y != lijn.points[1].y;
    });
    EXPECT_EQ(schuin, 2);
}

TEST(BoorgatInrichting, AReducerFirstDrawsNoPieceAndNeverARectangle) {
    // A reducer at the top has no segment above it to take a width from, so there is nothing to
    // slant between. Its 1000 units stay empty, and the only white fill is the filter's, at the
    // full slot because 50 is the largest diameter here.
    BoorgatData buis{"PB3", "PEILBUIS", {{1000, "ST=VS"}, {3000, "ST=FILTER BDI=50"}}};
    BoorgatInrichtingKolom component;
    LinearSchaal schaal{{0, 0, 2000, -12000}};
    component.GetDisplay().SetProfielSchaal(&schaal);
    component.setBoundRect({0, 0, 200, -12000});
    component.setObj(kolom_weergave::set_tag::detailMode, nullptr);
    component.setObj(kolom_weergave::set_tag::legendEngine, &buis.engine());
    component.setObj(kolom_weergave::set_tag::status, nullptr);
    platform::RecordingDeviceContext dc;
    component.Draw(&dc, nullptr);
    EXPECT_TRUE(dc.callsOf(Kind::polygon).empty());
    EXPECT_EQ(WitteVlakken(dc), (std::vector<platform::Rect>{{100, -1000, 200, -3000}}));
}

TEST(BoorgatInrichting, TakesOmstortingInAnyCaseAsTheBackfill) {
    // The definition has to match as a whole, whatever its case. A longer word that merely begins
    // with it, such as OMSTORTINGEN, counts as a tube, and so does any other definition in these
    // rows.
    const struct {
        const char* definitie;
        bool omstorting;
    } rows[] = {{"OMSTORTING", true},
                {"omstorting", true},
                {"Omstorting", true},
                {"OMSTORTINGEN", false},
                {"PEILBUIS", false}};
    for (const auto& row : rows) {
        BoorgatData data{"X", row.definitie, {{1000, "OM=GRIND"}}};
        BoorgatInrichtingKolom component;
        component.setObj(kolom_weergave::set_tag::legendEngine, &data.engine());
        const auto& display = component.GetDisplay();
        EXPECT_EQ(display.GetOmstortingEngine() == &data.engine(), row.omstorting) << row.definitie;
        EXPECT_EQ(display.GetBuisEngines().GetCount(), row.omstorting ? 0u : 1u) << row.definitie;
    }
}

TEST(BoorgatInrichting, LeavesTheHostsEngineIdsAndTakesAnEngineOnce) {
    BoorgatData buis{"PB6", "PEILBUIS", {{1000, "ST=BUIS"}}};
    buis.engine().SetObjectId(42);
    BoorgatInrichtingKolom eerste;
    BoorgatInrichtingKolom tweede;
    // Two columns share one engine and the second receives it twice. The id of 42 must survive
    // each hand-over, and the repeated one must not add a second tube.
    for (BoorgatInrichtingKolom* component : {&eerste, &tweede, &tweede})
        component->setObj(kolom_weergave::set_tag::legendEngine, &buis.engine());
    EXPECT_EQ(buis.engine().GetObjectId(), 42u);
    EXPECT_EQ(tweede.GetDisplay().GetBuisEngines().GetCount(), 1u);
}

TEST(BoorgatInrichting, RefusesAnInterpretationOfAnotherOrientation) {
    BoorgatData data{"X", "PEILBUIS", {{1000, "ST=BUIS"}}};
    // Set before the engine is handed over, because the column judges the engine during that call.
    data.legend.criterium.SetOrientatie(2);
    Berichten berichten;
    BoorgatInrichtingKolom component;
    // The services have to be in place before the hand-over too, or the message about the refusal
    // would not reach this sink.
    component.GetDisplay().SetFrameworkServices(&berichten.diensten);
    component.setObj(kolom_weergave::set_tag::legendEngine, &data.engine());
    EXPECT_TRUE(component.GetDisplay().GetBuisEngines().IsEmpty());
    ASSERT_EQ(berichten.teksten.size(), 1u);
    EXPECT_NE(berichten.teksten[0].find("(BoorgatInrichtingKolom) komen niet overeen"),
              std::string::npos);
}

TEST(BoorgatInrichting, SegmentsOfEqualDepthReadTheirOwnTexts) {
    // Both segments end at 1000, so depth does not tell them apart. A lookup of the text by depth
    // would find the same one twice.
    BoorgatData buis{"PB4", "PEILBUIS", {{1000, "ST=BUIS BDI=50"}, {1000, "ST=FILTER BDI=50"}}};
    BoorgatInrichtingKolom component;
    LinearSchaal schaal{{0, 0, 2000, -12000}};
    component.GetDisplay().SetProfielSchaal(&schaal);
    component.setBoundRect({0, 0, 200, -12000});
    component.setObj(kolom_weergave::set_tag::legendEngine, &buis.engine());
    component.setObj(kolom_weergave::set_tag::status, nullptr);
    const kzlClass_BuisKolom& kolom = *component.GetDisplay().GetBuizen().GetAt(0);
    EXPECT_EQ(Eenheden(kolom), (std::vector<std::string>{"BUIS", "FILTER"}));
    // The second ends where the first does: no thickness of its own.
    EXPECT_EQ(kolom.GetLagen().GetAt(1)->GetNiveau(), 1000);
    EXPECT_EQ(kolom.GetLagen().GetAt(1)->GetDikte(), 0);
}

// Each code is the bottom depth of its segment below the tube's reference
// level: two tubes of blind pipe and filter hung from different levels.
TEST(BoorgatInrichting, PlacesTubeSegmentsAtTheirBottomDepthsBelowTheReference) {
    BoorgatData buis1{"PB5-1", "PEILBUIS", {{2500, "ST=BUIS"}, {3500, "ST=FILTER"}}};
    BoorgatData buis2{"PB5-2", "PEILBUIS", {{4000, "ST=BUIS"}, {6000, "ST=FILTER"}}};
    // The level shifts a whole tube: with 500 the first segment's bottom is at 2500 - 500 = 2000,
    // and with -200 the second tube's is at 4000 + 200 = 4200. Thickness does not change with it.
    buis1.legend.data.SetMaaiveld(500);
    buis2.legend.data.SetMaaiveld(-200);
    BoorgatInrichtingKolom component;
    LinearSchaal schaal{{0, 0, 2000, -12000}};
    component.GetDisplay().SetProfielSchaal(&schaal);
    component.setBoundRect({0, 0, 200, -12000});
    for (BoorgatData* data : {&buis1, &buis2})
        component.setObj(kolom_weergave::set_tag::legendEngine, &data->engine());
    // The rectangles run over the full width, 0..600, since nothing has been drawn yet; narrowing
    // to the slots comes with drawing. The first thickness stays 2500 although only 2000 of it
    // lies inside the area.
    const struct {
        std::size_t buis;
        std::size_t segment;
        std::int32_t niveau;
        std::int32_t dikte;
        platform::Rect rect;
    } rows[] = {
        // The tube top lies 500 above the drawing area: it is cut at the area's top.
        {0, 0, 2000, 2500, {0, 0, 600, -2000}},
        {0, 1, 3000, 1000, {0, -2000, 600, -3000}},
        {1, 0, 4200, 4000, {0, -200, 600, -4200}},
        {1, 1, 6200, 2000, {0, -4200, 600, -6200}},
    };
    // Built by the first re-arrangement, laid out again by the second.
    for (int keer = 0; keer < 2; ++keer) {
        component.setObj(kolom_weergave::set_tag::status, nullptr);
        const auto& buizen = component.GetDisplay().GetBuizen();
        ASSERT_EQ(buizen.GetCount(), 2u);
        for (const auto& row : rows) {
            const kzlClass_BoorgatLaagWeergave& segment =
                *buizen.GetAt(row.buis)->GetLagen().GetAt(row.segment);
            SCOPED_TRACE(testing::Message() << keer << ": " << row.buis << "." << row.segment);
            EXPECT_EQ(segment.GetNiveau(), row.niveau);
            EXPECT_EQ(segment.GetDikte(), row.dikte);
            EXPECT_EQ(segment.getBoundRect(), row.rect);
        }
        // The tube that starts 500 higher must not push the column's own top upwards, neither on
        // the first pass nor on the second.
        EXPECT_EQ(GetObjValue<platform::Rect>(component, kolom_weergave::get_tag::boundRect).top,
                  0);
    }
}

TEST(BoorgatInrichting, ReportsTheMissingHeaderOnceWithoutABox) {
    BoorgatKolom kolom;
    kolom.display().SetToonKop(true);
    Berichten berichten;
    std::vector<std::string> log;
    // The lambda refers to the local log, so the log has to exist for as long as the column draws
    // with these services.
    berichten.diensten.drawingLog = [&log](const std::string& line) { log.push_back(line); };
    kolom.display().SetFrameworkServices(&berichten.diensten);
    platform::RecordingDeviceContext dc;
    // Drawn twice on purpose: a repaint must not add the same line to the log again.
    kolom.component.Draw(&dc, nullptr);
    kolom.component.Draw(&dc, nullptr);
    EXPECT_TRUE(berichten.teksten.empty());
    EXPECT_EQ(
        std::count(log.begin(), log.end(), "Dit component ondersteunt (nog) geen kopgegevens!!"),
        1);
}

TEST(BoorgatInrichting, HidingATubeGivesItsSlotBackAndLeavesItUndrawn) {
    BoorgatKolom kolom;
    // The flag is set on the tube itself and no status call follows, so the width and the drawing
    // have to count the visible tubes afresh. With one left, g drops from 3 to 2 and the width
    // from 600 to 400.
    const_cast<kzlClass_BuisKolom*>(kolom.display().GetBuizen().GetAt(0))->SetZichtbaar(false);
    EXPECT_EQ(GetObjValue<std::int32_t>(kolom.component, kolom_weergave::get_tag::width), 400);
    platform::RecordingDeviceContext dc;
    kolom.component.Draw(&dc, nullptr);
    const auto namen = dc.callsOf(Kind::textOut);
    ASSERT_EQ(namen.size(), 1u);
    EXPECT_EQ(namen[0].text, "PB1-2");
}

TEST(BoorgatInrichting, KeepsTheHostsEngineIdsAndReadsItsTubesBack) {
    BoorgatKolom kolom;
    kzlClass_ObjectVerwijzingLijst<kzlClass_RorudozEngine> eigenaar;
    eigenaar.SetKeepIds(true);
    // The ids have gaps, so a column that numbered its engines by position would not arrive at 7,
    // 9 and 12, and its stored references would miss the host's engines.
    const std::uint32_t ids[] = {7, 9, 12};
    BoorgatData* data[] = {&kolom.omstorting, &kolom.buis1, &kolom.buis2};
    for (std::size_t i = 0; i < 3; ++i) {
        data[i]->engine().SetObjectId(ids[i]);
        eigenaar.Add(&data[i]->engine());
    }
    kolom.display().SetZichtbaar(false);
    platform::Archive uit = platform::Archive::storeToBuffer();
    kolom.component.Serialize(uit);

    BoorgatInrichtingKolom gelezen;
    // The list of engines goes in before the column reads itself, so that the references in the
    // record can be looked up in it.
    gelezen.setObj(kolom_weergave::set_tag::firstContext, &eigenaar);
    // The host hands its engines over again before the column reads itself.
    for (BoorgatData* d : data)
        gelezen.setObj(kolom_weergave::set_tag::legendEngine, &d->engine());
    platform::Archive in = platform::Archive::loadFromBuffer(uit.buffer());
    gelezen.Serialize(in);
    EXPECT_EQ(in.remaining(), 0u);
    const auto& display = gelezen.GetDisplay();
    EXPECT_EQ(display.GetOmstortingEngine(), &kolom.omstorting.engine());
    ASSERT_EQ(display.GetBuisEngines().GetCount(), 2u);
    EXPECT_EQ(display.GetBuisEngines().GetAt(1), &kolom.buis2.engine());
    EXPECT_EQ(kolom.buis2.engine().GetObjectId(), 12u);
    ASSERT_EQ(display.GetBuizen().GetCount(), 2u);
    EXPECT_FALSE(display.IsZichtbaar());
    const kzlClass_BuisKolom& buis1 = *display.GetBuizen().GetAt(0);
    EXPECT_EQ(Eenheden(buis1), (std::vector<std::string>{"BUIS", "VS", "FILTER"}));
    EXPECT_EQ(buis1.GetLagen().GetAt(2)->GetGemetenTekst(), "ST=FILTER BDI=63");
    // Patterns are compared by address: after loading, a layer must point at the pattern of its
    // own engine's legend. For the backfill, that is the legend of the backfill's engine and not a
    // tube's.
    EXPECT_EQ(buis1.GetLagen().GetAt(2)->GetWeergavePatroon(),
              kolom.buis1.legend.rorudoz.ZoekWeergavePatroon("FILTER"));
    EXPECT_EQ(display.GetOmstorting()->GetLagen().GetAt(1)->GetWeergavePatroon(),
              kolom.omstorting.legend.rorudoz.ZoekWeergavePatroon("GRIND"));
    EXPECT_EQ(display.GetOmstorting()->GetLagen().GetCount(), 3u);
}

TEST(BoorgatInrichting, ForgetsTheBackfillWithItsEngine) {
    BoorgatKolom kolom;
    // Taking the engine away removes both the reference and the layers built from it, while the
    // tubes, which have engines of their own, stay.
    kolom.component.setObj(kolom_weergave::set_tag::removeLegendEngine, &kolom.omstorting.engine());
    EXPECT_EQ(kolom.display().GetOmstortingEngine(), nullptr);
    EXPECT_EQ(kolom.display().GetOmstorting(), nullptr);
    EXPECT_EQ(kolom.display().GetBuizen().GetCount(), 2u);
}

TEST(BoorgatCommandoVenster, WissenDeletesTheTubesAndInlezenBuildsThemAgain) {
    BoorgatKolom kolom;
    std::vector<KolomMenuItem> getoond;
    int keuze = kzlClass_BoorgatInrichtingKolomWeergave::menuWissen;
    // The presenter holds the choice by reference, so changing the variable further down makes the
    // same presenter pick another item.
    SetKolomMenuPresenter([&](void*, platform::Point, const std::vector<KolomMenuItem>& items) {
        getoond = items;
        return KolomMenuKeuze{true, keuze};
    });
    // An x and y inside the filter of the first tube, which runs from -6000 to -10000.
    std::int32_t eerste[2] = {1150, -8000};
    kolom.component.setObj(kolom_weergave::set_tag::firstPoint, eerste);
    kolom.component.setObj(kolom_weergave::set_tag::contextMenu, nullptr);
    EXPECT_EQ(GetObjValue<std::int32_t>(kolom.component, kolom_weergave::get_tag::lastAnswer), 1);
    ASSERT_EQ(getoond.size(), 5u);
    EXPECT_EQ(getoond[0].tekst, "Inlezen");
    EXPECT_EQ(getoond[3].id, kolomMenuScheiding);
    EXPECT_EQ(getoond[4].tekst, "Eigenschappen...");
    EXPECT_TRUE(kolom.display().GetBuizen().IsEmpty());
    EXPECT_EQ(kolom.display().GetOmstorting()->GetLagen().GetCount(), 3u);
    // The clicked segment went with its tube, so the command window must no longer hold a pointer
    // to it.
    EXPECT_EQ(kolom.display().GetCommandoVenster()->GetLaag(), nullptr);

    keuze = kzlClass_BoorgatInrichtingKolomWeergave::menuInlezen;
    kolom.component.setObj(kolom_weergave::set_tag::contextMenu, nullptr);
    EXPECT_EQ(kolom.display().GetBuizen().GetCount(), 2u);
    // The presenter refers to locals of this test and outlives the column, so it has to be taken
    // away before they go.
    SetKolomMenuPresenter(nullptr);
}

TEST(BoorgatCommandoVenster, HoldsTheClickedSegmentBeforeTheBackfillUnderIt) {
    BoorgatKolom kolom;
    // Drawn, the segments take their narrowed rectangles.
    platform::RecordingDeviceContext dc;
    kolom.component.Draw(&dc, nullptr);
    SetKolomMenuPresenter([](void*, platform::Point, const std::vector<KolomMenuItem>&) {
        return KolomMenuKeuze{true, kzlClass_BoorgatCommandoVenster::laagLokaal};
    });
    std::int32_t inFilter[2] = {1150, -8000};
    kolom.component.setObj(kolom_weergave::set_tag::firstPoint, inFilter);
    kolom.component.setObj(kolom_weergave::set_tag::contextMenu, nullptr);
    kzlClass_BoorgatLaagWeergave* filter =
        kolom.display().GetBuizen().GetAt(0)->GetLagen().GetAt(2);
    EXPECT_EQ(kolom.display().GetCommandoVenster()->GetLaag(), filter);
    EXPECT_FALSE(filter->UsesGlobalPattern());
    // 1020 lies left of the first tube's slot, which begins at 1100, so only the backfill layer
    // from -6000 to -11000 is under the point. Undrawn segments span the whole column, and the
    // filter would then be under it as well.
    std::int32_t naastBuis[2] = {1020, -8000};
    kolom.component.setObj(kolom_weergave::set_tag::firstPoint, naastBuis);
    kolom.component.setObj(kolom_weergave::set_tag::contextMenu, nullptr);
    EXPECT_EQ(kolom.display().GetCommandoVenster()->GetLaag(),
              kolom.display().GetOmstorting()->GetLagen().GetAt(2));
    SetKolomMenuPresenter(nullptr);
}
