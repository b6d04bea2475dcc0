/*
 * Checks how a profile converts between world and paper, and what it draws and posts. The first
 * tests set parameters in standaard(), add points and compare distances, x, depths and the content
 * rectangle with worked figures. Those on ProfielTekenTest share a root, its profile and a
 * recording device context, and look at the order of drawing, the one-time erase and the
 * selection. Conversions stop at the ends of the 32-bit range instead of wrapping round, and
 * converting back need not return the value one started with.
 */
#include "talvenor/document/profiel.h"

#include "framework/graphic_primitives.h"
#include "framework/kolom_data.h"
#include "platform/recording_device_context.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/kolom_weergave.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiel_tekening.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/tests/profiel_test_support.h"
#include "talvenor/document/tests/recording_main_window.h"

namespace {

using Calls = std::vector<std::string>;
using Message = RecordingMainWindow::Message;
using platform::DrawingCall;

// Selection messages name their profile by its address, so the tests compare against this number.
std::uintptr_t Adres(const kzlClass_Profiel& profiel) {
    return reinterpret_cast<std::uintptr_t>(&profiel);
}

struct XY {
    std::int32_t x, y;
};

// The line is walked until a point equals the target in whole metres, and the lengths passed are
// added up. In the fifth case 3999, 4999 truncates to 3, 4, the same as the point before it, so
// the answer stays 5000. With -1999 and -1500 both become -1, which gives 1000. A target not found
// on the line gives 0, and a sum past the 32-bit range gives INT32_MAX.
TEST_F(ProfielTest, DistanceAlongTheLineWalksThePointsInWholeMetres) {
    const struct {
        const char* geval;
        std::vector<XY> lijn;
        XY gevraagd;
        std::int32_t afstand;
    } cases[] = {
        {"first point", {{0, 0}, {3000, 4000}}, {0, 0}, 0},
        {"straight", {{0, 0}, {3000, 4000}}, {3000, 4000}, 5000},
        {"vertical line by y only", {{5000, 1000}, {5000, 4000}, {5000, 9000}}, {5000, 9000}, 8000},
        {"horizontal line by x only", {{1000, 7000}, {-2000, 7000}}, {-2000, 7000}, 3000},
        {"same whole metres as the point before",
         {{0, 0}, {3000, 4000}, {3999, 4999}},
         {3999, 4999},
         5000},
        {"metres truncated toward zero", {{0, 0}, {-1999, 0}}, {-1500, 0}, 1000},
        {"not on the line", {{0, 0}, {3000, 4000}}, {8000, 8000}, 0},
        {"empty line", {}, {0, 0}, 0},
        {"longer than the 32-bit range",
         {{INT32_MIN, 0}, {INT32_MAX, 0}},
         {INT32_MAX, 0},
         INT32_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.geval);
        // A new profile for each case, because Punt adds to the line and points of an earlier case
        // would lengthen it.
        kzlClass_Profiel profiel(&definities, diensten);
        for (const XY& p : c.lijn)
            Punt(profiel, p.x, p.y);
        // The second result is the difference of the last two arguments, 7 - 3 = 4, whatever the
        // line looks like.
        EXPECT_EQ(profiel.AfstandLangsLijn(c.gevraagd.x, c.gevraagd.y, 7, 3),
                  std::make_pair(c.afstand, 4));
    }
    kzlClass_Profiel profiel(&definities, diensten);
    // INT32_MAX - (-1) does not fit in 32 bits, so the difference stops at the maximum.
    EXPECT_EQ(profiel.AfstandLangsLijn(0, 0, INT32_MAX, -1).second, INT32_MAX);
}

TEST_F(ProfielTest, InterruptedAxisAddsTheWidthsOfTheRecordsPassed) {
    const struct {
        // With interruptions on, the record passed at 10000 adds its width of 500: 20500. With
        // them off the distance stays 20000. Under choice 2 just the part above the minimum width
        // of 100 counts, which gives 20000 + 500 - 100 = 20400.
        std::int32_t onderbreking, xSchaalKeuze, afstand;
    } cases[] = {{1, 1, 20500}, {0, 1, 20000}, {1, 2, 20400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.onderbreking << " " << c.xSchaalKeuze);
        standaard().SetParameter(INI_X_AS_DISTURBANCE, c.onderbreking);
        standaard().SetParameter(INI_WIZ_XSCHAALINSTELLING_KEUZE, c.xSchaalKeuze);
        standaard().SetParameter(INI_MIN_WIDTH, 100);
        kzlClass_Profiel profiel(&definities, diensten);
        Punt(profiel, 0, 0);
        kzlClass_ProfielLocatie* b = Punt(profiel, 10000, 0);
        kzlClass_ProfielLocatie* c3 = Punt(profiel, 20000, 0);
        profiel.GetLocatieRecords().Add(
            std::make_unique<kzlClass_LocatieRecord>(b, &profiel, platform::Rect{0, 0, 500, -100}));
        profiel.GetLocatieRecords().Add(std::make_unique<kzlClass_LocatieRecord>(
            c3, &profiel, platform::Rect{0, 0, 700, -100}));
        // The target's own record does not count.
        EXPECT_EQ(profiel.AfstandLangsLijn(20000, 0, 0, 0).first, c.afstand);
    }
}

TEST_F(ProfielTest, InterruptedAxisWalksTheRecordsOnPaper) {
    // At scale 100 one millimetre in the world is one unit on paper, so the record widths are the
    // only difference between the two.
    standaard().SetParameter(INI_X_AS_SCALE, 100);
    kzlClass_ProfielRoot root(&definities, diensten);
    kzlClass_Profiel& profiel = *root.GetProfiel();
    profiel.BerekenReferentieniveau();
    const struct {
        // The places on paper are picked freely and do not match x. Going to paper looks at the
        // world positions of the records and going back looks at their rectangles, so the two
        // tables below are not each other's reverse.
        std::int32_t x, links, breedte;
    } records[] = {{0, 1000, 500}, {10000, 3000, 700}, {30000, 9000, 300}};
    for (const auto& r : records) {
        profiel.GetLocatieRecords().Add(std::make_unique<kzlClass_LocatieRecord>(
            Punt(profiel, r.x, 0), &profiel,
            platform::Rect{r.links, 0, r.links + r.breedte, -100}));
    }
    const std::int32_t o = profiel.GetXOorsprong();
    const struct {
        // A record counts once its point is passed: none at 0, the first 500 at 5000, and 500 +
        // 700 at 20000. Beyond the last point the sum is still 1200; the last record's 300 is not
        // added.
        std::int32_t wereld, papier;
    } naarPapier[] = {
        {0, o}, {5000, o + 500 + 5000}, {20000, o + 1200 + 20000}, {50000, o + 1200 + 50000}};
    for (const auto& c : naarPapier) {
        SCOPED_TRACE(c.wereld);
        EXPECT_EQ(profiel.WereldXNaarPapier(c.wereld), c.papier);
    }
    // Back from paper: the records left of the point, one it lies in only up to the point.
    const struct {
        // 900 lies left of the records. 3200 has passed the first one, 500, and lies 200 into the
        // second, so 700 goes off. 9500 is past all three, and 500 + 700 + 300 = 1500 goes off.
        std::int32_t papier, wereld;
    } naarWereld[] = {{900, 900 - o}, {3200, 3200 - o - 700}, {9500, 9500 - o - 1500}};
    for (const auto& c : naarWereld) {
        SCOPED_TRACE(c.papier);
        EXPECT_EQ(profiel.PapierXNaarWereld(c.papier), c.wereld);
    }
}

TEST_F(ProfielTest, WorldXStartsAtTheOriginWithoutInterruptions) {
    standaard().SetParameter(INI_X_AS_DISTURBANCE, 0);
    standaard().SetParameter(INI_LEFT_X_DISTANCE, 1000);
    standaard().SetParameter(INI_X_AS_SCALE, 500);
    kzlClass_ProfielRoot root(&definities, diensten);
    kzlClass_Profiel& profiel = *root.GetProfiel();
    // The origin is read after this call, and it stands the left distance of 1000 inside the
    // background.
    profiel.BerekenReferentieniveau();
    const std::int32_t oorsprong = profiel.GetAchtergrondRect().left + 1000;
    EXPECT_EQ(profiel.GetXOorsprong(), oorsprong);
    EXPECT_EQ(profiel.WereldXNaarPapier(0), oorsprong);
    // 10000 at scale 500 is 10000 * 100 / 500 = 2000 on paper.
    EXPECT_EQ(profiel.WereldXNaarPapier(10000), oorsprong + 2000);
    EXPECT_EQ(profiel.PapierXNaarWereld(oorsprong + 2000), 10000);
}

TEST_F(ProfielTest, DepthBackFromPaperRoundsTowardZeroToTheScale) {
    standaard().SetParameter(INI_Y_AS_SCALE, 200);
    kzlClass_ProfielRoot root(&definities, diensten);
    kzlClass_Profiel& profiel = *root.GetProfiel();
    const struct {
        // Going back drops the part of the paper distance below a whole 100 and multiplies by the
        // scale. 599 becomes 299 on paper, counts as 2 and returns as 400; -250 becomes -125,
        // counts as -1 and returns as -200.
        std::int32_t diepte, terug;
    } cases[] = {{400, 400}, {450, 400}, {599, 400}, {0, 0}, {-250, -200}, {-400, -400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diepte);
        EXPECT_EQ(profiel.YNaarDiepte(profiel.DiepteNaarPapier(c.diepte)), c.terug);
    }
    const std::int32_t top = root.GetTekening()->getBoundRect().top;
    // The reference level is counted from the top of the drawing, so both are added. The depth of
    // 1000 then goes 1000 * 100 / 200 = 500 down from there.
    EXPECT_EQ(profiel.DiepteNaarPapier(1000), top + profiel.GetReferentieniveau() - 500);
}

TEST_F(ProfielTest, DepthsOnPaperSaturateWhereADamagedFilePutsTheDrawingFarOut) {
    standaard().SetParameter(INI_Y_AS_SCALE, 100);
    kzlClass_ProfielRoot root(&definities, diensten);
    kzlClass_Profiel& profiel = *root.GetProfiel();
    profiel.BerekenReferentieniveau();
    const std::int32_t niveau = profiel.GetReferentieniveau();
    // With a level of 0 the sum below would stay within range, and the test would show nothing.
    ASSERT_NE(niveau, 0);
    // The drawing's top as far out as the reference level points: their sum
    // passes the 32-bit range.
    const std::int32_t uiterste = niveau > 0 ? INT32_MAX : INT32_MIN;
    platform::Rect rand = root.GetTekening()->getBoundRect();
    rand.top = uiterste;
    root.GetTekening()->setBoundRect(rand);
    EXPECT_EQ(profiel.DiepteNaarPapier(0), uiterste);
    // The depth goes the same way as the overflow, away from zero, so the result has to stay at
    // the limit.
    EXPECT_EQ(profiel.DiepteNaarPapier(niveau > 0 ? -1000 : 1000), uiterste);
}

TEST_F(ProfielTest, WorldXOnPaperSaturatesWhereADamagedFilePutsTheOriginFarOut) {
    standaard().SetParameter(INI_X_AS_SCALE, 100);
    standaard().SetParameter(INI_LEFT_X_DISTANCE, INT32_MAX);
    kzlClass_ProfielRoot root(&definities, diensten);
    kzlClass_Profiel& profiel = *root.GetProfiel();
    // The left edge has to be above 0, otherwise adding INT32_MAX would not pass the range.
    ASSERT_GT(profiel.GetAchtergrondRect().left, 0);
    profiel.BerekenReferentieniveau();
    EXPECT_EQ(profiel.GetXOorsprong(), INT32_MAX);
    EXPECT_EQ(profiel.WereldXNaarPapier(10000), INT32_MAX);
    // Taking the origin, now INT32_MAX, from INT32_MIN passes the range on the other side, so the
    // result stops at the minimum.
    EXPECT_EQ(profiel.PapierXNaarWereld(INT32_MIN), INT32_MIN);
}

TEST_F(ProfielTest, WithoutYScaleDataDepthsStayAtTheReferenceLevel) {
    kzlClass_ProfielRoot root(&definities, diensten);
    kzlClass_Profiel& profiel = *root.GetProfiel();
    // Takes away the Y-SCALE data, and with it the scale that depths are converted with.
    profiel.GetKolomDataLijst().RemoveAll();
    const std::int32_t nul = root.GetTekening()->getBoundRect().top + profiel.GetReferentieniveau();
    EXPECT_EQ(profiel.DiepteNaarPapier(5000), nul);
    // Going back works as if the scale were 1: 1000 / 100 * 1 = 10. Going to paper gives no offset
    // at all, so the two directions do not match here.
    EXPECT_EQ(profiel.YNaarDiepte(nul - 1000), 10);
}

TEST_F(ProfielTest, DepthRangeSpansGroundLevelsAndDeepestEnds) {
    kzlClass_Profiel profiel(&definities, diensten);
    // An empty line gives a start greater than its end, so a caller can tell it from a real range.
    EXPECT_EQ(profiel.GetDiepteBereik(), std::make_pair(1000, 0));
    kzlClass_ProfielLocatie* hoog = Punt(profiel, 0, 0, 1000);
    hoog->AddLocatie(Locatie(5000));
    kzlClass_ProfielLocatie* laag = Punt(profiel, 1000, 0, -500);
    laag->AddLocatie(Locatie(8000));
    laag->AddLocatie(Locatie(2000));
    // The range starts at the highest ground, 1000 above the datum and so -1000, and ends at the
    // deepest location: 8000 below a ground level of -500 is 8500.
    EXPECT_EQ(profiel.GetDiepteBereik(), std::make_pair(-1000, 8500));
    // A point without locations reaches its own end depth.
    Punt(profiel, 2000, 0, -2000, 9000);
    // 9000 below a ground level of -2000 is 11000. The top does not change, as this ground lies
    // lower than the others.
    EXPECT_EQ(profiel.GetDiepteBereik(), std::make_pair(-1000, 11000));
}

TEST_F(ProfielTest, EmptyLineHasAnEmptyContentRectangle) {
    kzlClass_ProfielRoot root(&definities, diensten);
    EXPECT_EQ(root.GetProfiel()->BerekenInhoudRect(), platform::Rect{});
    EXPECT_EQ(root.GetProfiel()->GetXBereik(), std::make_pair(0, 0));
}

TEST_F(ProfielTest, ContentRectangleLeavesRoomBelowTheDeepestEnd) {
    standaard().SetParameter(INI_Y_AS_SCALE, 100);
    standaard().SetParameter(INI_X_AS_DISTURBANCE, 0);
    standaard().SetParameter(INI_RIGHT_X_DISTANCE, 300);
    kzlClass_ProfielRoot root(&definities, diensten);
    kzlClass_Profiel& profiel = *root.GetProfiel();
    Punt(profiel, 0, 0, 0)->AddLocatie(Locatie(1900));
    Punt(profiel, 30000, 0, 0)->AddLocatie(Locatie(3800));
    const platform::Rect inhoud = profiel.BerekenInhoudRect();
    const platform::Rect achtergrond = profiel.GetAchtergrondRect();
    EXPECT_EQ(inhoud.left, achtergrond.left);
    EXPECT_EQ(inhoud.top, achtergrond.top);
    // 3800 deep at scale 100 is 3800 below the top; a nineteenth more, then 500.
    EXPECT_EQ(inhoud.bottom, achtergrond.top - 3800 - 200 - 500);
    EXPECT_EQ(inhoud.right, profiel.GetXOorsprong() + 100 + 300);
    EXPECT_EQ(profiel.GetXBereik(), std::make_pair(0, 30000));
}

TEST_F(ProfielTest, ContentReachesPastTheColumnsOfTheLinkedData) {
    standaard().SetParameter(INI_X_AS_DISTURBANCE, 0);
    standaard().SetParameter(INI_X_AS_SCALE, 1000);
    auto definitie = std::make_unique<kzlClass_Datadefinitie>();
    definitie->SetNaam("BORING");
    auto interpretatie = std::make_unique<kzlClass_Datainterpretatie>();
    interpretatie->SetNaam("LAGEN");
    interpretatie->SetKolomWeergave("Stub", stubColumnProgId);
    kzlClass_Datainterpretatie* lagen = definitie->AddDataInterpretatie(std::move(interpretatie));
    kzlClass_Datadefinitie* boring = definitie.get();
    definities.GetDatadefinities().Add(std::move(definitie));
    // Declared before the profile, so it outlives the link that points at it.
    kzlClass_Rorudoz legenda;

    kzlClass_Profiel profiel(&definities, diensten);
    auto koppeling = std::make_unique<kzlClass_DefinitieKoppeling>(boring);
    koppeling->GetInterpretatieKoppelingen().Add(
        std::make_unique<kzlClass_InterpretatieKoppeling>(lagen, &legenda, 1200));
    // Without a legend a link makes no column.
    koppeling->GetInterpretatieKoppelingen().Add(
        std::make_unique<kzlClass_InterpretatieKoppeling>(lagen, nullptr, 5000));
    profiel.GetKoppelingen().Add(std::move(koppeling));
    kzlClass_Locatie* locatie = Locatie(3000);
    auto data = std::make_unique<kzlClass_KolomData>();
    // The location has data of the linked definition; that is what gives the link a column here.
    data->SetDatadefinitie(boring);
    locatie->GetKolomDataLijst().Add(std::move(data));
    Punt(profiel, 0, 0)->AddLocatie(locatie);

    EXPECT_EQ(profiel.GetKolomBreedte(*profiel.GetKoppelingen()
                                           .GetElements()
                                           .front()
                                           ->GetInterpretatieKoppelingen()
                                           .GetElements()
                                           .front(),
                                      "Stub", stubColumnProgId),
              1200);
    // The column's 1200 plus 20000 * 100 / 1000 = 2000 for the distance along the line.
    EXPECT_EQ(profiel.GetInhoudRechts(20000), profiel.GetXOorsprong() + 1200 + 2000);
}

class ProfielTekenTest : public ProfielTest {
protected:
    ProfielTekenTest() {
        // Runs when root has already been made, because member initializers come before the
        // constructor's body.
        standaard().SetParameter(INI_X_AS_DISTURBANCE, 0);
        profiel = root.GetProfiel();
    }

    kzlClass_ProfielRoot root{&definities, diensten};
    // Points into root and is not owned here.
    kzlClass_Profiel* profiel;
    platform::RecordingDeviceContext dc;
};

TEST_F(ProfielTekenTest, DrawsBackgroundColumnsLinesAndRecordsInOrder) {
    profiel->MaakYSchaalKolom();
    kzlClass_KolomWeergave* kolom = profiel->GetLosseKolommen().GetElements().front();
    // y points up: a drawable column has its top above its bottom.
    kolom->setBoundRect({-1500, 0, 0, -5000});
    profiel->BerekenReferentieniveau();
    // Making the column has already written to the log; what is compared below should come from
    // Draw alone.
    StubCallLog().clear();

    profiel->Draw(&dc, nullptr);
    const auto& calls = dc.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().kind, DrawingCall::Kind::rectangle);
    EXPECT_EQ(calls.back().kind, DrawingCall::Kind::lineTo);
    Calls getekend;
    for (const std::string& call : StubCallLog()) {
        // Keeps the draw calls and the codes that begin with 688870, so that other parameters sent
        // to the column do not upset the comparison.
        if (call == "Draw" || call.starts_with("setObj 688870"))
            getekend.push_back(call);
    }
    // The one column is drawn twice. Each Draw follows 6888700 and is closed by a code of its own,
    // 6888702 the first time and 6888703 the second.
    EXPECT_EQ(getekend, (Calls{"setObj 6888700", "Draw", "setObj 6888702", "setObj 6888700", "Draw",
                               "setObj 6888703"}));
}

TEST_F(ProfielTekenTest, EraseFirstDrawsOnceInvertedThenNormally) {
    profiel->SetEersteWissen();
    profiel->Draw(&dc, nullptr);
    const auto rechthoeken = dc.callsOf(DrawingCall::Kind::rectangle);
    ASSERT_EQ(rechthoeken.size(), 2u);
    // Drawing with notXorPen a second time restores what was there, so this pass wipes an earlier
    // inverted drawing before the normal one goes on.
    EXPECT_EQ(rechthoeken[0].state.rasterOperation, platform::RasterOperation::notXorPen);
    EXPECT_EQ(rechthoeken[1].state.rasterOperation, platform::RasterOperation::copyPen);
    dc.clear();
    profiel->Draw(&dc, nullptr);
    // The erase request is used up by the first Draw, so the background is now drawn once.
    EXPECT_EQ(dc.callsOf(DrawingCall::Kind::rectangle).size(), 1u);
}

// The flag adds 10 to the posted code, which is 1 for a profile location and 2 for an object. The
// first call posts 1, and the next two change nothing. Selecting the object clears the location
// and posts 12; choosing it again, or clearing a location that is already empty, posts nothing.
// The last call posts 11.
TEST_F(ProfielTekenTest, SelectionPostsOnlyChangesToTheMainWindow) {
    RecordingMainWindow hoofdvenster(diensten);
    kzlClass_ProfielLocatie* punt = Punt(*profiel, 0, 0);
    kzlClass_Locatie* locatie = Locatie(0);
    const std::uintptr_t adres = Adres(*profiel);

    profiel->SelecteerLocatie(punt, false);
    profiel->SelecteerLocatie(punt, false);
    profiel->SelecteerLocatie(punt, true);
    EXPECT_EQ(profiel->GetGeselecteerdeLocatie(), punt);
    profiel->SelecteerObject(locatie, true);
    EXPECT_EQ(profiel->GetGeselecteerdeLocatie(), nullptr);
    EXPECT_EQ(profiel->GetGeselecteerdObject(), locatie);
    profiel->SelecteerObject(locatie, false);
    profiel->SelecteerLocatie(nullptr, true);
    profiel->SelecteerLocatie(punt, true);
    EXPECT_EQ(profiel->GetGeselecteerdObject(), nullptr);
    EXPECT_EQ(hoofdvenster.posted,
              (std::vector<Message>{{1026, adres, 1}, {1026, adres, 12}, {1026, adres, 11}}));
}

TEST_F(ProfielTekenTest, SelectionWithoutMainWindowPostsNothing) {
    kzlClass_ProfielLocatie* punt = Punt(*profiel, 0, 0);
    profiel->SelecteerLocatie(punt, true);
    // The selection itself must change even when there is no window to tell.
    EXPECT_EQ(profiel->GetGeselecteerdeLocatie(), punt);
}

TEST_F(ProfielTekenTest, SelectFirstTakesTheFirstPointAndItsFirstLocation) {
    RecordingMainWindow hoofdvenster(diensten);
    kzlClass_ProfielLocatie* punt = Punt(*profiel, 0, 0);
    kzlClass_Locatie* locatie = Locatie(100);
    punt->AddLocatie(locatie);
    Punt(*profiel, 5000, 0);
    profiel->SelecteerEerste();
    EXPECT_EQ(profiel->GetGeselecteerdObject(), locatie);
    const std::uintptr_t adres = Adres(*profiel);
    // The point is selected first and then its location, each with its own message, so the
    // selection ends on the location.
    EXPECT_EQ(hoofdvenster.posted, (std::vector<Message>{{1026, adres, 1}, {1026, adres, 2}}));
}

TEST_F(ProfielTekenTest, ASelectedColumnSelectsItsLocationInTheProfile) {
    RecordingMainWindow hoofdvenster(diensten);
    kzlClass_KolomWeergave kolom(platform::Rect{0, 0, 100, -100}, stubColumnProgId, &services);
    kolom.SetProfiel(profiel);
    kzlClass_Locatie* locatie = Locatie(0);
    kolom.SetLocatieRecord(locatie);
    kolom.OnGeselecteerd();
    EXPECT_EQ(profiel->GetGeselecteerdObject(), locatie);

    // The Y-scale column's location object stands for no location.
    locatie->GetKolomDataLijst().Add(
        std::make_unique<kzlClass_KolomData>("Y-SCALE", "unsigned long int", false, ""));
    kolom.OnGeselecteerd();
    EXPECT_EQ(profiel->GetGeselecteerdObject(), nullptr);
    const std::uintptr_t adres = Adres(*profiel);
    // Selecting and clearing post the same code, so the message alone does not tell which of the
    // two took place.
    EXPECT_EQ(hoofdvenster.posted, (std::vector<Message>{{1026, adres, 2}, {1026, adres, 2}}));
}

TEST_F(ProfielTekenTest, AColumnWithoutComponentSelectsNothing) {
    RecordingMainWindow hoofdvenster(diensten);
    // One message box is expected because no component exists under the ProgID below; this is
    // announced before the column is constructed.
    expectBoxes(1);
    kzlClass_KolomWeergave kolom(platform::Rect{0, 0, 100, -100}, "Bestaat.Niet.1", &services);
    kolom.SetLocatieRecord(Locatie(0));
    kolom.OnGeselecteerd();
    EXPECT_TRUE(hoofdvenster.posted.empty());
}

} // namespace
