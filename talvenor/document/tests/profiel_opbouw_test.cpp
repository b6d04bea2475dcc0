/*
 * Checks how a profile is built from its settings and the points along its line: Y-scale column,
 * scales, reference level, location records, paper size and definition links. The fixture makes a
 * root with a profile and takes over the drawing; a test then sets parameters and points, runs a
 * step such as Herbereken or PapierAanpassen, and reads the outcome from the profile, its
 * settings, the drawing, the posted messages or the stub call log. World lengths are in
 * millimetres and paper lengths in hundredths of a millimetre, so a length goes to paper as length
 * * 100 / scale, with y pointing up.
 */
#include "talvenor/document/tests/locatie_record_test_world.h"
#include "talvenor/document/tests/profiel_test_wereld.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/attribuut_waarde.h"
#include "framework/display_pattern.h"
#include "framework/graphic_primitives.h"
#include "framework/kolom_data.h"
#include "platform/recording_device_context.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/kolom_weergave.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel_voortgang.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/rorudoz_engine.h"

namespace {

class ProfielOpbouw : public ProfielWereld {
protected:
    void SetUp() override {
        ProfielWereld::SetUp();
        // The root is built on the world's definitions and services, so the base set-up runs
        // first. TakeTekening hands the drawing over: from here the fixture owns it, while the
        // profile stays with the root.
        root = std::make_unique<kzlClass_ProfielRoot>(&definities, diensten);
        tekening = root->TakeTekening();
    }
    void TearDown() override {
        // The root goes first and the drawing after it, and both go before the world whose
        // definitions and services they were built on.
        root.reset();
        tekening.reset();
        ProfielWereld::TearDown();
    }

    // The reference is good only as long as root lives, so nothing may hold on to it past
    // TearDown.
    kzlClass_Profiel& Profiel() { return *root->GetProfiel(); }
    kzlClass_DocIni& Instellingen() { return Profiel().GetDocIni(); }
    void Zet(int code, std::int32_t waarde) { Instellingen().SetParameter(code, waarde); }
    std::int32_t Parameter(int code) {
        // Starts at 0, so a lookup that writes nothing reads as 0 and not as a random value.
        std::int32_t waarde = 0;
        Instellingen().GetParameter(code, &waarde);
        return waarde;
    }
    platform::Rect Achtergrond() { return Profiel().GetAchtergrondRect(); }

    // The profile locations the records show, in list order.
    std::vector<const kzlClass_ProfielLocatie*> RecordPunten() {
        std::vector<const kzlClass_ProfielLocatie*> punten;
        for (kzlClass_LocatieRecord* record : Profiel().GetLocatieRecords()) {
            punten.push_back(record->GetLocatie());
        }
        return punten;
    }
    // Compares addresses, so it finds this very component on the drawing and not one that merely
    // looks the same.
    bool OpTekening(const kzlClass_GrafischeComponent* deel) {
        const auto& kinderen = tekening->GetObjectList()->GetElements();
        return std::find(kinderen.begin(), kinderen.end(), deel) != kinderen.end();
    }
    // Expects exactly one value, so a test that sets the scale more than once also shows that the
    // old value was replaced and not added to. The value belongs to the profile's data; the tests
    // fetch it after the step they check.
    const kzlClass_AttribuutWaarde& YSchaalWaarde() {
        const kzlClass_KolomData* data = Profiel().ZoekKolomData("Y-SCALE");
        EXPECT_NE(data, nullptr);
        EXPECT_EQ(data->GetAantalAttributen(), 1u);
        return **data->GetAttribuutWaarden().begin();
    }
    static std::int32_t Getal(const kzlClass_AttribuutWaarde& waarde) {
        // std::get throws when the value holds another type, so reading the number also checks
        // that it is stored as a 32-bit integer.
        return std::get<std::int32_t>(waarde.GetWaarde());
    }

    // The location gets column data of a definition the profile shows in one
    // column, so its record has a column to span.
    void MetKolom(kzlClass_Locatie& locatie) {
        // The link is made on the first call; later locations find it there and share it. The
        // definition has to be linked before the profile is recalculated, or the record would be
        // built without a column.
        if (Profiel().GetKoppelingen().IsEmpty()) {
            auto koppeling = std::make_unique<kzlClass_DefinitieKoppeling>(&kolommen.boringen);
            LocatieRecordWereld::Link(*koppeling, kolommen.lithologie, &kolommen.legenda, 900);
            Profiel().GetKoppelingen().Add(std::move(koppeling));
        }
        LocatieRecordWereld::Data(locatie, kolommen.boringen);
    }

    // Declared before root, so it is destroyed after it: the links that MetKolom adds point at the
    // definition and the legend in here.
    LocatieRecordWereld kolommen;
    std::unique_ptr<kzlClass_ProfielRoot> root;
    std::unique_ptr<kzlClass_ProfielTekening> tekening;
};

TEST_F(ProfielOpbouw, TheYScaleColumnStandsLeftOfTheBackgroundOnTheYScaleData) {
    // Code 2001 is set in the shared definitions and 2002 in the document's own settings. The
    // different codes make the two sources recognisable in the log, where the BOOL TRUE shows as
    // 1.
    definities.SetComponentParameter("Yschaal kolom", 2001, "BOOL", "TRUE", "Lijnen", "");
    Instellingen().SetComponentParameter("Yschaal kolom", 2002, "LONG", "5", "Aantal", "");
    StubCallLog().clear();

    Profiel().Herbereken();

    // The registry's settings first, then the template's.
    const std::vector<std::string> calls = StubCallLog();
    const auto registry = std::find(calls.begin(), calls.end(), "setObj 2001 1");
    EXPECT_NE(registry, calls.end());
    // The search goes on from the registry's entry and not from the start of the log; that is what
    // checks the order.
    EXPECT_NE(std::find(registry, calls.end(), "setObj 2002 5"), calls.end());

    ASSERT_EQ(Profiel().GetLosseKolommen().GetCount(), 1u);
    kzlClass_KolomWeergave& kolom = **Profiel().GetLosseKolommen().begin();
    const platform::Rect achtergrond = Achtergrond();
    EXPECT_EQ(kolom.GetProgId(), "YSchaalKolom.KolomWeergave.1");
    // The column is 1500 wide, has its right edge on the background's left edge and is as high as
    // the background.
    EXPECT_EQ(kolom.getBoundRect(), (platform::Rect{achtergrond.left - 1500, Boven(achtergrond),
                                                    achtergrond.left, Onder(achtergrond)}));
    kolom.ResetEngineIterator();
    const kzlClass_RorudozEngine* engine = kolom.GetNextRorudozEngine();
    ASSERT_NE(engine, nullptr);
    // The column must show the profile's own data object and not a copy, or later changes of the
    // scale would not reach it.
    EXPECT_EQ(engine->GetKolomData(), Profiel().ZoekKolomData("Y-SCALE"));
    EXPECT_TRUE(engine->IsAlleenKolomData());
    EXPECT_EQ(kolom.GetLocatieRecord(), engine->GetLocatie());
    EXPECT_TRUE(OpTekening(&kolom));
}

TEST_F(ProfielOpbouw, TheYScaleDataTakesParameter604Or200) {
    for (auto [parameter, verwacht] : {std::pair{250, 250}, std::pair{0, 200}}) {
        Zet(INI_Y_AS_SCALE, parameter);
        // Runs twice on the same profile: 250 is taken as it is, and then 0 falls back to 200. The
        // second round has to replace the value of the first.
        Profiel().InitKolomData();
        const kzlClass_AttribuutWaarde& waarde = YSchaalWaarde();
        EXPECT_EQ(waarde.GetCode(), 1000000);
        EXPECT_EQ(Getal(waarde), verwacht);
        EXPECT_EQ(waarde.GetDataType(), "unsigned long int");
    }
}

TEST_F(ProfielOpbouw, NewYScaleSettingsReplaceTheValueAndStretchTheColumn) {
    Profiel().Herbereken();
    kzlClass_KolomWeergave& kolom = **Profiel().GetLosseKolommen().begin();
    // The height from 10 to 20 is wrong on purpose. The call has to set top and bottom anew from
    // the background, while left 0 and right 1500 must survive.
    kolom.setBoundRect({0, 10, 1500, 20});

    Profiel().SetYSchaalInstellingen(5000, 300);

    const kzlClass_AttribuutWaarde& waarde = YSchaalWaarde();
    EXPECT_EQ(waarde.GetCode(), 5000);
    EXPECT_EQ(Getal(waarde), 300);
    EXPECT_EQ(waarde.GetDataType(), "unsigned long int");
    const platform::Rect achtergrond = Achtergrond();
    EXPECT_EQ(kolom.getBoundRect(),
              (platform::Rect{0, Boven(achtergrond), 1500, Onder(achtergrond)}));
    kolom.ResetEngineIterator();
    EXPECT_EQ(kolom.GetNextRorudozEngine()->GetKolomData(), Profiel().ZoekKolomData("Y-SCALE"));
}

TEST_F(ProfielOpbouw, TheAutomaticXScaleSpreadsTheLineOverTheWidthLeft) {
    Zet(INI_Y_SCALE_AUTOMATIC, 0);
    Zet(INI_LEFT_X_DISTANCE, 400);
    PuntMetLocatie(Profiel(), 0, 0, 0, 10000);
    // 300 m by 400 m makes a line of 500 m: the length is measured along the line and not by x
    // alone.
    PuntMetLocatie(Profiel(), 300, 400, 0, 10000);

    Profiel().Herbereken();

    ASSERT_EQ(Profiel().GetLocatieRecords().GetCount(), 2u);
    const std::int32_t eersteBreedte =
        (*Profiel().GetLocatieRecords().begin())->GetBoundRect().width();
    const double beschikbaar = Achtergrond().width() - 2 * 400 - eersteBreedte;
    // 500 m along the line, the scale rounded up so that it stays within the room.
    EXPECT_EQ(Parameter(INI_X_AS_SCALE), std::int32_t(std::ceil(500000 * 100.0 / beschikbaar)));
}

TEST_F(ProfielOpbouw, WithoutProfileLocationsTheXScaleStaysAndNoRecordsAreMade) {
    Profiel().Herbereken();

    // An empty line has no length to fit, so the automatic scale leaves the parameter as it was.
    EXPECT_EQ(Parameter(INI_X_AS_SCALE), 1000);
    EXPECT_TRUE(Profiel().GetLocatieRecords().IsEmpty());
}

TEST_F(ProfielOpbouw, WithoutProfileLocationsTheReferenceLevelIsTheBackgroundTop) {
    // Along an empty line the height grid finds no heights at all.
    for (std::int32_t forceerMaaiveld : {0, 1}) {
        SCOPED_TRACE(forceerMaaiveld);
        // The outcome must be the same with the setting on and off, as there is no ground level to
        // force the line to.
        Zet(INI_FORCE_MAAIVELD, forceerMaaiveld);
        Profiel().Herbereken();
        EXPECT_EQ(Profiel().GetReferentieniveau(), Achtergrond().top);
    }
}

TEST_F(ProfielOpbouw, TheAutomaticYScaleFitsTheDeepestRangeBelowTheReferenceLevel) {
    Zet(INI_X_SCALE_AUTOMATIC, 0);
    PuntMetLocatie(Profiel(), 0, 0, 0, 12000);
    PuntMetLocatie(Profiel(), 10, 0, 0, 20000);

    Profiel().Herbereken();

    // Ground level 0 everywhere: the reference level is the background's top.
    const platform::Rect achtergrond = Achtergrond();
    ASSERT_EQ(Profiel().GetReferentieniveau(), Boven(achtergrond));
    // Onder lies below Boven, so the difference is negative and adding 500 makes the room 500 less
    // than the background's height. That strip stays free below the deepest end.
    const std::int32_t ruimte = std::abs(Onder(achtergrond) - Boven(achtergrond) + 500);
    const kzlClass_AttribuutWaarde& waarde = YSchaalWaarde();
    // The code is the depth range times 1000, here from 0 to the 20000 of the deeper point.
    EXPECT_EQ(waarde.GetCode(), 20000 * 1000);
    // Whole-number division rounded up. With a room of 15000 this is (2000000 + 14999) / 15000 =
    // 134; a scale of 133 would need 15037 and run past the room.
    EXPECT_EQ(Getal(waarde), (20000 * 100 + ruimte - 1) / ruimte);
    EXPECT_EQ(waarde.GetDataType(), "unsigned long int");
}

// Ground above the datum: the automatic scale fits the location from its
// ground level down, so no layer near the top is cut off.
TEST_F(ProfielOpbouw, AGroundLevelAboveTheDatumStandsInsideTheBackground) {
    Zet(INI_X_SCALE_AUTOMATIC, 0);
    // The end depth counts from the ground down, so this location runs from 1250 above the datum
    // to 2250 below it.
    PuntMetLocatie(Profiel(), 0, 0, 1250, 3500);

    Profiel().Herbereken();

    const platform::Rect achtergrond = Achtergrond();
    ASSERT_EQ(Profiel().GetLocatieRecords().GetCount(), 1u);
    const platform::Rect record = (*Profiel().GetLocatieRecords().begin())->GetBoundRect();
    EXPECT_LE(record.top, Boven(achtergrond));
    // The record's top may lie at most 100, one millimetre on paper, below the background's top.
    EXPECT_GE(record.top, Boven(achtergrond) - 100);
    EXPECT_GE(record.bottom, Onder(achtergrond));
}

// The automatic scale fills the background with the location, from its top
// down to its end depth, wherever its ground stands against the datum: a
// sounding of 27.7 m gets no depth axis to 44 m.
TEST_F(ProfielOpbouw, TheAutomaticYScaleEndsTheDeepestDataAtTheBackgroundsBottom) {
    const struct {
        const char* naam;
        std::int32_t maaiveld;
        // Measured from the ground level down, not from the datum.
        std::int32_t onderdiepte;
    } gevallen[] = {
        {"maaiveld 16.3 m boven 0", 16300, 27700},
        {"maaiveld 1.25 m boven 0", 1250, 3500},
        {"maaiveld op 0", 0, 27700},
        {"maaiveld onder 0", -8150, 27700},
    };
    Zet(INI_X_SCALE_AUTOMATIC, 0);
    kzlClass_ProfielLocatie* vorige = nullptr;
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // One left over from the case before would widen the range, and the scale would no longer
        // be fitted to this case alone.
        if (vorige)
            Profiel().GetProfiellijn()->GetProfielLocaties().Release(vorige);
        vorige = &PuntMetLocatie(Profiel(), 0, 0, geval.maaiveld, geval.onderdiepte);

        Profiel().Herbereken();

        const platform::Rect achtergrond = Achtergrond();
        // Turns a depth below the ground into one below the datum: 27700 - 16300 = 11400 in the
        // first case and 27700 + 8150 = 35850 in the last.
        const std::int32_t onder = Profiel().DiepteNaarPapier(geval.onderdiepte - geval.maaiveld);
        EXPECT_GE(onder, Onder(achtergrond));
        // 500 above it, and a whole scale value's rounding: at most a twentieth.
        EXPECT_LE(onder, Onder(achtergrond) + 500 + (Boven(achtergrond) - Onder(achtergrond)) / 20);
    }
}

// The top is the highest of the ground level, the data's own level and the levels of its values.
// Codes are depths below the data's own level, so a negative code lies above it: 1250 + 500 = 1750
// in the second case. In the last case the own level of 1000 stays under the ground level, and
// 1250 remains the top.
struct BovenkantGeval {
    const char* naam;
    // The column data's own level and the codes of its values.
    std::int32_t eigenNiveau;
    std::vector<std::int32_t> codes;
    // The highest level the profile has to show.
    std::int32_t bovenkant;
};

// Data above the ground (a tube top, a layer above it) widen the height range
// up to their top; data below it leave the ground level at the top.
TEST_F(ProfielOpbouw, DataAboveTheGroundLevelStandInsideTheBackground) {
    const BovenkantGeval gevallen[] = {
        {"buis boven maaiveld", 1900, {2000, 3000}, 1900},
        {"laag boven maaiveld", 1250, {-500, 800, 3500}, 1750},
        {"alles onder maaiveld", 1250, {800, 3500}, 1250},
        {"buis onder maaiveld", 1000, {2000}, 1250},
    };
    Zet(INI_X_SCALE_AUTOMATIC, 0);
    PuntMetLocatie(Profiel(), 0, 0, 1250, 3500);
    // PuntMetLocatie has just added this location to the world's list, so the last one there is
    // the one on the line.
    kzlClass_Locatie& locatie = *locaties.back();
    locatie.SetMaaiveld(1250, true);
    for (const BovenkantGeval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // The cases share one location. Without this the 1900 of the first case would still count
        // and stay the top in the cases after it.
        locatie.GetKolomDataLijst().RemoveAll();
        auto data = std::make_unique<kzlClass_KolomData>();
        data->SetMaaiveld(geval.eigenNiveau);
        for (std::int32_t code : geval.codes)
            data->AddAttribuut(std::make_unique<kzlClass_AttribuutWaarde>(code, std::string()));
        locatie.AddKolomGroepTekst(std::move(data), "");

        Profiel().Herbereken();

        // Depths count downward from the datum, so a level above it is a negative depth.
        EXPECT_EQ(Profiel().GetDiepteBereik().first, -geval.bovenkant);
        // The top of the data stands at the background's top.
        const platform::Rect achtergrond = Achtergrond();
        const std::int32_t y = Profiel().DiepteNaarPapier(-geval.bovenkant);
        EXPECT_LE(y, Boven(achtergrond));
        EXPECT_GE(y, Boven(achtergrond) - 100);
        // Paper fitted to the content holds it too.
        EXPECT_GE(Profiel().BerekenInhoudRect().top,
                  Profiel().DiepteNaarPapierOpSchaal(-geval.bovenkant));
    }
}

// The level normally lies maaiveld * 100 / schaal below the background's top: 5000 at 200 gives
// 2500, and -3000 gives 1500 above it. With yKeuze 2 the minimum depth of 4000 from the settings
// takes the place of the ground level and gives 2000. A scale of 0 gives no offset.
struct ReferentieGeval {
    const char* naam;
    std::int32_t maaiveld;
    std::int32_t onderdiepte;
    std::int32_t forceerNap;
    std::int32_t yKeuze;
    std::int32_t schaal;
    // Expected level below the background's top (negative: above it), and
    // whether the line reaches the right edge.
    std::int32_t onderTop;
    // False in the cases where the data do not cross the datum and it is not forced: everything
    // lies below 0, or a ground level of 5000 with an end depth of 2000 stops 3000 above it.
    bool totRechts;
};

TEST_F(ProfielOpbouw, TheReferenceLevelFollowsGroundLevelsAndDepths) {
    const ReferentieGeval gevallen[] = {
        {"maaiveld boven 0", 5000, 10000, 0, 1, 200, 2500, true},
        {"alles onder 0", -3000, 10000, 0, 1, 200, -1500, false},
        {"alles onder 0, NAP geforceerd", -3000, 10000, 1, 1, 200, -1, true},
        {"niet tot onder 0, NAP geforceerd", 5000, 2000, 1, 1, 200, 2500, true},
        {"niet tot onder 0", 5000, 2000, 0, 1, 200, 2500, false},
        {"vaste diepten, NAP genegeerd", 5000, 10000, 1, 2, 200, 4000 * 100 / 200, true},
        {"schaal 0", 5000, 10000, 0, 1, 0, 0, true},
    };
    PuntMetLocatie(Profiel(), 0, 0, 0, 0);
    // The same point serves the whole table; each round overwrites its ground level and end depth.
    kzlClass_ProfielLocatie& punt = **Profiel().GetProfiellijn()->GetProfielLocaties().begin();
    Zet(INI_MIN_DEPTH, 4000);
    Zet(INI_MAX_DEPTH, -8000);
    Zet(INI_RIGHT_X_DISTANCE, 250);
    for (const ReferentieGeval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        punt.SetPositie(0, 0, geval.maaiveld);
        punt.SetOnderdiepte(geval.onderdiepte);
        // The point and the location under it get the same end depth, so they cannot disagree on
        // where the data stop.
        locaties.front()->SetOnderdiepte(geval.onderdiepte);
        Zet(INI_FORCE_NAP, geval.forceerNap);
        Zet(INI_WIZ_YSCHAALINSTELLING_KEUZE, geval.yKeuze);
        // The scale has to be in place before the level is worked out, because the level is a
        // paper distance at that scale.
        Profiel().SetYSchaalInstellingen(1000000, geval.schaal);

        Profiel().BerekenReferentieniveau();

        const platform::Rect achtergrond = Achtergrond();
        // An onderTop of -1 is a marker and not a distance: the level then lies a twentieth of the
        // height below the top. Onder - Boven is negative, so a background 20000 high gives Boven
        // - 1000.
        const std::int32_t verwacht =
            geval.onderTop == -1
                ? Boven(achtergrond) + (Onder(achtergrond) - Boven(achtergrond)) / 20
                : Boven(achtergrond) - geval.onderTop;
        EXPECT_EQ(Profiel().GetReferentieniveau(), verwacht);
        const graf_CLine* lijn = Profiel().GetReferentielijn();
        ASSERT_NE(lijn, nullptr);
        // The line is horizontal, so top and bottom are equal. It runs on by the right distance of
        // 250, past the right edge when it crosses the background and past the left edge when it
        // does not.
        EXPECT_EQ(lijn->getBoundRect(),
                  (platform::Rect{achtergrond.left, verwacht,
                                  (geval.totRechts ? achtergrond.right : achtergrond.left) + 250,
                                  verwacht}));
        EXPECT_EQ(Profiel().GetXOorsprong(), achtergrond.left);
    }
}

TEST_F(ProfielOpbouw, FittingThePaperMakesItTheContentWithMarginsHeaderAndFooter) {
    // Four different margins, so that one swapped or left out changes the sums below.
    Zet(INI_INNER_LEFT_MARGE, 1100);
    Zet(INI_INNER_RIGHT_MARGE, 1200);
    Zet(INI_INNER_TOP_MARGE, 1300);
    Zet(INI_INNER_BOTTOM_MARGE, 1400);
    Instellingen().SetTekstParameter(PROFIEL_HEADER, "Profiel A-A'");
    PuntMetLocatie(Profiel(), 0, 0, 2000, 15000);
    PuntMetLocatie(Profiel(), 50, 0, 1000, 9000);
    Profiel().Herbereken();
    // Drops what was posted so far; the count at the end is about PapierAanpassen alone.
    berichten.clear();
    // The content as the fitting measures it: unbounded paper, no outer margins.
    Zet(INI_X_SIZE, 0x7FFFFFFF);
    Zet(INI_Y_SIZE, 0x7FFFFFFF);
    Zet(INI_USER_X_SIZE, 0x7FFFFFF5);
    Zet(INI_USER_Y_SIZE, 0x7FFFFFF5);
    for (int code : {INI_OUTER_LEFT_MARGE, INI_OUTER_RIGHT_MARGE, INI_OUTER_TOP_MARGE,
                     INI_OUTER_BOTTOM_MARGE}) {
        Zet(code, 0);
    }
    // The fitting leaves both automatic scales off, as checked below, so the content is measured
    // here in that same state.
    Profiel().SetAutomatischeSchaal(false, false);
    // Has to be measured before PapierAanpassen, which overwrites the paper sizes and outer
    // margins set above.
    const platform::Rect inhoud = Profiel().BerekenInhoudRect();
    const std::int32_t kop = Parameter(PROFIEL_HEADER_HEIGHT);
    const std::int32_t voet = Parameter(PROFIEL_FOOTER_HEIGHT);

    EXPECT_TRUE(Profiel().PapierAanpassen());

    // The inner margins come on top of the content, 2300 in width and 2700 in height, and the
    // header and footer add to the height. The outer margins of 20 do not enter these sums.
    const std::int32_t breedte = std::abs(inhoud.width()) + 1100 + 1200;
    const std::int32_t hoogte = std::abs(inhoud.height()) + kop + voet + 1300 + 1400;
    EXPECT_GT(kop, 0);
    EXPECT_EQ(Parameter(INI_X_SIZE), breedte);
    EXPECT_EQ(Parameter(INI_USER_X_SIZE), breedte);
    EXPECT_EQ(Parameter(INI_Y_SIZE), hoogte);
    EXPECT_EQ(Parameter(INI_USER_Y_SIZE), hoogte);
    for (int code : {INI_OUTER_LEFT_MARGE, INI_OUTER_RIGHT_MARGE, INI_OUTER_TOP_MARGE,
                     INI_OUTER_BOTTOM_MARGE}) {
        EXPECT_EQ(Parameter(code), 20) << code;
    }
    EXPECT_EQ(Parameter(INI_INNER_LEFT_MARGE), 1100);
    EXPECT_EQ(Parameter(INI_INNER_BOTTOM_MARGE), 1400);
    EXPECT_FALSE(Profiel().GetAutomatischeSchaalX());
    EXPECT_FALSE(Profiel().GetAutomatischeSchaalY());
    ASSERT_EQ(berichten.size(), 1u);
    EXPECT_EQ(berichten[0].message, 1025u);
    EXPECT_EQ(berichten[0].wParam, 0u);
    EXPECT_EQ(berichten[0].lParam, 0);
}

TEST_F(ProfielOpbouw, FittingThePaperAgainKeepsOnlyThePatternsStillDrawnWith) {
    PuntMetLocatie(Profiel(), 0, 0, 0, 5000);
    MetKolom(*locaties.back());
    Profiel().SetGlobaalPatroon(std::make_unique<kzlClass_WeergavePatroon>());
    Profiel().Herbereken();
    ASSERT_EQ(Profiel().GetLocatieRecords().GetCount(), 1u);

    // Records and grid lines go on pointing at the pattern they were made with, so the profile has
    // to keep a replaced pattern for as long as something draws with it. Ten rounds must still not
    // leave ten of them behind.
    for (int keer = 0; keer < 10; ++keer)
        Profiel().PapierAanpassen();

    // The record still draws with the first pattern, the grid lines with the one before the last.
    EXPECT_LE(Profiel().GetAantalOudePatronen(), 2u);
    // Drawing follows those pointers, so a pattern dropped too early would be used here after its
    // release.
    platform::RecordingDeviceContext dc;
    Profiel().Draw(&dc, nullptr);
}

TEST_F(ProfielOpbouw, ApplyingSettingsFitsThePaperWhenTheTemplateAsks) {
    PuntMetLocatie(Profiel(), 0, 0, 0, 5000);
    Profiel().Herbereken();
    // Choice 1 leaves the paper alone and choice 2 fits it. The outer margin of 100 gives the
    // difference away, because fitting sets it to 20.
    for (auto [keuze, passend] : {std::pair{1, false}, std::pair{2, true}}) {
        Zet(INI_WIZ_PAPIERINSTELLING_KEUZE, keuze);
        Zet(INI_OUTER_LEFT_MARGE, 100);
        berichten.clear();

        Profiel().InstellingenToepassen(false);

        EXPECT_EQ(Parameter(INI_OUTER_LEFT_MARGE), passend ? 20 : 100);
        // Applying the settings posts one message and fitting the paper adds another with the same
        // number.
        EXPECT_EQ(berichten.size(), passend ? 2u : 1u);
        EXPECT_EQ(berichten.back().message, 1025u);
    }
}

TEST_F(ProfielOpbouw, RecordsFollowProfileLocationsAddedAndRemoved) {
    kzlClass_ProfielLocatie& a = PuntMetLocatie(Profiel(), 0, 0, 0, 5000);
    kzlClass_ProfielLocatie& b = PuntMetLocatie(Profiel(), 100, 0, 0, 5000);
    Profiel().Herbereken();
    ASSERT_EQ(RecordPunten(), (std::vector<const kzlClass_ProfielLocatie*>{&a, &b}));
    kzlClass_LocatieRecord* recordA = *Profiel().GetLocatieRecords().begin();

    // A point between the two gets a record between theirs; the others stay.
    auto tussen = std::make_unique<kzlClass_ProfielLocatie>();
    // SetPositie takes millimetres, while PuntMetLocatie was given metres: 50000 is halfway
    // between 0 and 100 m.
    tussen->SetPositie(50000, 0, 0);
    tussen->SetOnderdiepte(5000);
    kzlClass_ProfielLocatie& c = *tussen;
    Profiel().GetProfiellijn()->GetProfielLocaties().InsertBefore(&b, std::move(tussen));
    Profiel().BijwerkenKolommen();
    EXPECT_EQ(RecordPunten(), (std::vector<const kzlClass_ProfielLocatie*>{&a, &c, &b}));
    // The same address means that the record was kept and not built again.
    EXPECT_EQ(*Profiel().GetLocatieRecords().begin(), recordA);
    for (kzlClass_LocatieRecord* record : Profiel().GetLocatieRecords()) {
        EXPECT_TRUE(OpTekening(record));
        EXPECT_EQ(tekening->ZoekLocatieRecord(record->GetLocatie()), record);
    }

    // One point fewer: the records are built again for those left.
    Profiel().GetProfiellijn()->GetProfielLocaties().Release(&c);
    Profiel().BijwerkenKolommen();
    EXPECT_EQ(RecordPunten(), (std::vector<const kzlClass_ProfielLocatie*>{&a, &b}));
    // A record left behind for the released point would raise this count, even if the profile's
    // own list were right.
    EXPECT_EQ(tekening->GetObjectList()->GetCount(), 2u + 1u) << "records and the Y-scale column";
    EXPECT_EQ(tekening->ZoekLocatieRecord(&c), nullptr);
}

TEST_F(ProfielOpbouw, ARecordOutsideTheBackgroundOnlyWithTheAutomaticXScale) {
    Zet(INI_Y_SCALE_AUTOMATIC, 0);
    kzlClass_ProfielLocatie& dichtbij = PuntMetLocatie(Profiel(), 0, 0, 0, 5000);
    kzlClass_ProfielLocatie& ver = PuntMetLocatie(Profiel(), 100000, 0, 0, 5000);

    // At a scale of 1000 the far point, 100 km away, would stand 10000000 along the paper, which
    // is 100 m. With a fixed scale it therefore gets no record; the automatic scale grows until
    // both points fit.
    Zet(INI_X_SCALE_AUTOMATIC, 0);
    Profiel().Herbereken();
    EXPECT_EQ(RecordPunten(), (std::vector<const kzlClass_ProfielLocatie*>{&dichtbij}));

    Zet(INI_X_SCALE_AUTOMATIC, 1);
    Profiel().Herbereken();
    EXPECT_EQ(RecordPunten(), (std::vector<const kzlClass_ProfielLocatie*>{&dichtbij, &ver}));
}

TEST_F(ProfielOpbouw, WithoutAutomaticScalesRecordsLeavingTheBackgroundGo) {
    Zet(INI_X_SCALE_AUTOMATIC, 0);
    Zet(INI_Y_SCALE_AUTOMATIC, 0);
    kzlClass_ProfielLocatie& a = PuntMetLocatie(Profiel(), 0, 0, 0, 5000);
    kzlClass_ProfielLocatie& b = PuntMetLocatie(Profiel(), 100, 0, 0, 5000);
    Profiel().Herbereken();
    ASSERT_EQ(RecordPunten(), (std::vector<const kzlClass_ProfielLocatie*>{&a, &b}));

    // Moved beyond the right edge of the background.
    b.SetPositie(100000000, 0, 0);
    Profiel().BijwerkenKolommen();
    EXPECT_EQ(RecordPunten(), (std::vector<const kzlClass_ProfielLocatie*>{&a}));

    // Its ground level far below the background: no record is placed.
    b.SetPositie(100000, 0, -300000);
    Profiel().BijwerkenKolommen();
    EXPECT_EQ(RecordPunten(), (std::vector<const kzlClass_ProfielLocatie*>{&a}));
}

TEST_F(ProfielOpbouw, RecordsAreClippedToTheBackground) {
    Zet(INI_X_SCALE_AUTOMATIC, 0);
    Zet(INI_Y_SCALE_AUTOMATIC, 0);
    // 200 m deep at 1:200 reaches far below the sheet.
    PuntMetLocatie(Profiel(), 0, 0, 0, 200000);
    MetKolom(*locaties.back());
    Profiel().Herbereken();

    ASSERT_EQ(Profiel().GetLocatieRecords().GetCount(), 1u);
    const platform::Rect rect = (*Profiel().GetLocatieRecords().begin())->GetBoundRect();
    // The clipped record ends one unit above the background's bottom edge.
    EXPECT_EQ(Onder(rect), Onder(Achtergrond()) + 1);
    EXPECT_LE(Boven(rect), Boven(Achtergrond()));
}

TEST_F(ProfielOpbouw, TheDetailModeReachesEveryRecord) {
    PuntMetLocatie(Profiel(), 0, 0, 0, 5000);
    PuntMetLocatie(Profiel(), 10, 0, 0, 5000);
    Profiel().Herbereken();

    // Set when the records already exist, so the mode has to be passed on to them and not just be
    // picked up when a record is made.
    Profiel().SetDetailModus(1);

    EXPECT_EQ(Profiel().GetDetailModus(), 1);
    for (kzlClass_LocatieRecord* record : Profiel().GetLocatieRecords()) {
        EXPECT_EQ(record->GetDetailModus(), 1);
    }
}

TEST_F(ProfielOpbouw, DefinitionLinksComeFromTheListOfInterpretationsAndLegends) {
    auto boringen = std::make_unique<kzlClass_Datadefinitie>();
    boringen->SetNaam("Boringen");
    for (auto [naam, breedte] : {std::pair{"Lithologie", 700L}, std::pair{"Monsters", 500L}}) {
        auto interpretatie = std::make_unique<kzlClass_Datainterpretatie>();
        interpretatie->SetNaam(naam);
        interpretatie->SetKolomBreedte(breedte);
        // The definition takes the interpretation over and returns a plain pointer to it, and that
        // pointer is what the shared list gets.
        definities.GetDataInterpretaties().Add(
            boringen->AddDataInterpretatie(std::move(interpretatie)));
    }
    definities.GetDatadefinities().Add(std::move(boringen));
    auto legenda = std::make_unique<kzlClass_Rorudoz>();
    legenda->SetNaam("Standaard");
    kzlClass_Rorudoz* standaard = legenda.get();
    definities.GetRorudozLijst().Add(std::move(legenda));

    const kzlClass_DocIni::Regels definitieLijst = {"BORINGEN\tLITHOLOGIE"};
    // Tabs separate interpretation, legend and width. Names match whatever their case, and spaces
    // around the width are dropped. The third line names an unknown interpretation and the fourth
    // an unknown legend: both are passed over, and the fourth leaves the link LITHOLOGIE already
    // has as it is.
    const kzlClass_DocIni::Regels legendaLijst = {"lithologie\tstandaard\t 900 ",
                                                  "Monsters\tStandaard", "ONBEKEND\tStandaard\t",
                                                  "Lithologie\tGeen\t"};
    Instellingen().SetLijst(DEF_INTERPRET_KOPPELING, definitieLijst);
    Instellingen().SetLijst(INTERPRET_RORUDOZ_KOPPELING, legendaLijst);

    Profiel().KoppelingenToepassen(Instellingen());

    ASSERT_EQ(Profiel().GetKoppelingen().GetCount(), 1u);
    kzlClass_DefinitieKoppeling& koppeling = **Profiel().GetKoppelingen().begin();
    EXPECT_EQ(koppeling.GetDataDefinitie()->GetNaam(), "BORINGEN");
    std::vector<std::pair<std::string, long>> links;
    for (const kzlClass_InterpretatieKoppeling* link : koppeling.GetInterpretatieKoppelingen()) {
        EXPECT_EQ(link->GetRorudoz(), standaard);
        links.emplace_back(link->GetDatainterpretatie()->GetNaam(), link->GetKolomBreedte());
    }
    // MONSTERS is linked although the definition list names just LITHOLOGIE. Its line gives no
    // width, so it takes the interpretation's 500.
    EXPECT_EQ(links,
              (std::vector<std::pair<std::string, long>>{{"LITHOLOGIE", 900}, {"MONSTERS", 500}}));
    kzlClass_DocIni::Regels toegepast;
    Instellingen().GetLijst(DEF_INTERPRET_KOPPELING_TOEGEPAST, toegepast);
    // The applied lists are kept word for word, including the lines that led to no link.
    EXPECT_EQ(toegepast, definitieLijst);
    Instellingen().GetLijst(INTERPRET_RORUDOZ_KOPPELING_TOEGEPAST, toegepast);
    EXPECT_EQ(toegepast, legendaLijst);

    // Applied again without a width: the link keeps its place and takes the interpretation's width.
    Instellingen().SetLijst(INTERPRET_RORUDOZ_KOPPELING, {"LITHOLOGIE\tStandaard\t"});
    Profiel().KoppelingenToepassen(Instellingen());
    ASSERT_EQ(Profiel().GetKoppelingen().GetCount(), 1u);
    // koppeling still refers to the object of the first round, so applying again has to update it
    // in place. MONSTERS is missing from the new list and yet keeps its link, which makes two.
    ASSERT_EQ(koppeling.GetInterpretatieKoppelingen().GetCount(), 2u);
    EXPECT_EQ((*koppeling.GetInterpretatieKoppelingen().begin())->GetKolomBreedte(), 700);
}

TEST_F(ProfielOpbouw, TheYScaleColumnIsToldTheRangeOfTheWholeBackground) {
    PuntMetLocatie(Profiel(), 0, 0, 0, 5000);
    Profiel().Herbereken();

    const std::vector<std::string> calls = StubCallLog();
    // The log entry has the word object and no figures, so this shows that the parameter is sent
    // and not which depths it holds.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "setObj 891 object"), calls.end());
}

TEST_F(ProfielOpbouw, ComponentSettingsOfTheTemplateReachTheColumnsBuilt) {
    PuntMetLocatie(Profiel(), 0, 0, 0, 5000);
    MetKolom(*locaties.back());
    Profiel().Herbereken();
    ASSERT_EQ((*Profiel().GetLocatieRecords().begin())->GetKolomLijst().GetCount(), 1u);
    Instellingen().SetComponentParameter("Stubkolom", 2002, "LONG", "7", "Aantal", "");
    // Cleared once the columns stand, so that the entry found below comes from the next call and
    // not from building them.
    StubCallLog().clear();

    Profiel().ComponentInstellingenToepassen();

    const std::vector<std::string> calls = StubCallLog();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "setObj 2002 7"), calls.end());
}

// Progress bars that outlive nothing: what they were told stays here.
struct Voortgangen {
    // A bar keeps nothing itself. It writes into the Voortgangen it refers to, so the texts and
    // steps can still be read when the bar is gone, and that object has to outlive it.
    struct Balk : platform::Progress {
        explicit Balk(Voortgangen& eigenaar) : voortgangen(eigenaar) {}
        void setSteps(int) override {}
        void setAction(const std::string& tekst) override { voortgangen.acties.push_back(tekst); }
        void step() override { ++voortgangen.stappen; }
        Voortgangen& voortgangen;
    };

    explicit Voortgangen(TalvenorServices& services) : diensten(services) {
        // The lambda holds the address of this object, which must therefore stay where it is until
        // the destructor takes the lambda out of the services again.
        diensten.progress = [this] {
            ++balken;
            return std::unique_ptr<platform::Progress>(std::make_unique<Balk>(*this));
        };
    }
    ~Voortgangen() { diensten.progress = nullptr; }
    bool Toonde(const std::string& actie) const {
        return std::find(acties.begin(), acties.end(), actie) != acties.end();
    }

    TalvenorServices& diensten;
    int balken = 0;
    int stappen = 0;
    std::vector<std::string> acties;
};

TEST_F(ProfielOpbouw, ProgressShowsLooseColumnsAndLocationsOnlyWhenRefreshing) {
    PuntMetLocatie(Profiel(), 0, 0, 0, 5000);
    Profiel().Herbereken();
    {
        Voortgangen voortgangen(diensten);
        // The flag holds for one update: BijwerkenKolommen clears it, so the second call below
        // does not refresh and asks for no bar.
        Profiel().SetBijwerken();
        Profiel().BijwerkenKolommen();

        EXPECT_TRUE(voortgangen.Toonde("Inhoud van de losse kolomweergaven bijwerken... ()"));
        EXPECT_TRUE(voortgangen.Toonde("Inhoud van de locaties bijwerken..."));
        EXPECT_TRUE(voortgangen.Toonde(" (B1)"));
        EXPECT_GT(voortgangen.stappen, 0);
        EXPECT_FALSE(Profiel().GetBijwerken());
    }
    Voortgangen zonderVerversen(diensten);
    Profiel().BijwerkenKolommen();
    EXPECT_EQ(zonderVerversen.balken, 0);
}

} // namespace
