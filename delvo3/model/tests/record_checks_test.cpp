/*
 * Checks how a condition rule reads values from records above, below and beside its own, and how
 * checks on header texts turn into reports. The first half uses a hand-built borehole without a
 * description method, so nothing but the texts matters. The second half reads a method from a
 * temporary file and builds the borehole from it, because those checks need the definitions of
 * attributes and linked columns. Reports are compared as whole texts, with the record keys in
 * front, and a status of 0 tells a wrong value from a check that could not be done.
 */
#include "delvo3/description/condition_rule.h"
#include "delvo3/model/borehole.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/tests/method_text.h"

#include "platform/recording_message_sink.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

// A borehole with one column group, one column and three layers, texts only.
struct Boom {
    cBoring boring{"B", nullptr, Opbouw::Leeg};
    cKolomGroep* groep = new cKolomGroep("G", nullptr, &boring, Opbouw::Leeg);
    cKolom* kolom = new cKolom("K", nullptr, groep);
    cLaag* lagen[3] = {new cLaag("1", nullptr, kolom), new cLaag("2", nullptr, kolom),
                       new cLaag("3", nullptr, kolom)};

    Boom() {
        boring.AddKolomGroep(groep);
        groep->AddKolom(kolom);
        for (cLaag* laag : lagen) {
            kolom->AddLaag(laag);
        }
        // Each level has a code of its own, OB, GG, KK or LD, and a number other than 0, so a
        // result shows which record was reached.
        boring.m_sKopGegevens = " OB=1 DAT=01/02/2000 T='zand' ";
        groep->m_sKopGegevens = " GG=2 ";
        kolom->m_sKopGegevens = " KK=3 ";
        lagen[0]->SetKopGegevens(" LD=1 ");
        lagen[1]->SetKopGegevens(" LD=2 ");
        lagen[2]->SetKopGegevens(" LD=-3 ");
    }
};

// A reference that reaches nothing, has an unknown number or names the rule's own level gives "0".
// A minus sign comes back as "~", so LD=-3 of the last layer reads "~3". From a sub-layer the
// layer counts as another level, which is why kRefLaag gives "2" there and "0" from the layer
// itself.
TEST(LevelReference, ReachesTheRecordsOfTheTable) {
    Boom boom;
    const struct {
        int niveau;
        const cRecord* record;
        int ref;
        const char* code;
        const char* waarde;
    } gevallen[] = {
        {kNiveauObject, &boom.boring, kRefObject, "OB", "0"},
        {kNiveauKolomGroep, boom.groep, kRefObject, "OB", "1"},
        {kNiveauKolomGroep, boom.groep, kRefKolomGroep, "GG", "0"},
        {kNiveauKolomGroep, boom.groep, kRefKolom, "KK", "0"},
        {kNiveauKolomGroep, boom.groep, kRefEersteLaag, "LD", "1"},
        {kNiveauKolomGroep, boom.groep, kRefLaatsteLaag, "LD", "~3"},
        {kNiveauKolom, boom.kolom, kRefObject, "OB", "1"},
        {kNiveauKolom, boom.kolom, kRefKolomGroep, "GG", "2"},
        {kNiveauKolom, boom.kolom, kRefKolom, "KK", "0"},
        {kNiveauKolom, boom.kolom, kRefEersteLaag, "LD", "1"},
        {kNiveauKolom, boom.kolom, kRefVorigeLaag, "LD", "0"},
        {kNiveauLaag, boom.lagen[1], kRefObject, "OB", "1"},
        {kNiveauLaag, boom.lagen[1], kRefKolomGroep, "GG", "2"},
        {kNiveauLaag, boom.lagen[1], kRefKolom, "KK", "3"},
        {kNiveauLaag, boom.lagen[1], kRefLaag, "LD", "0"},
        {kNiveauLaag, boom.lagen[1], kRefEersteLaag, "LD", "1"},
        {kNiveauLaag, boom.lagen[1], kRefLaatsteLaag, "LD", "~3"},
        {kNiveauLaag, boom.lagen[1], kRefVorigeLaag, "LD", "1"},
        {kNiveauLaag, boom.lagen[1], kRefVolgendeLaag, "LD", "~3"},
        {kNiveauLaag, boom.lagen[0], kRefVorigeLaag, "LD", "0"},
        {kNiveauLaag, boom.lagen[2], kRefVolgendeLaag, "LD", "0"},
        {kNiveauSubLaag, boom.lagen[1], kRefLaag, "LD", "2"},
        {kNiveauLaag, boom.lagen[1], 8, "LD", "0"},
        // A date stops at its first "/"; a quoted text becomes a text literal.
        {kNiveauLaag, boom.lagen[1], kRefObject, "DAT", "01"},
        {kNiveauLaag, boom.lagen[1], kRefObject, "T", "`zand"},
        {kNiveauLaag, boom.lagen[1], kRefObject, " T ", "`zand"},
        {kNiveauLaag, boom.lagen[1], kRefObject, "XX", "0"},
    };
    platform::RecordingMessageSink meldingen;
    for (const auto& geval : gevallen) {
        cVoorwaarde regel("1", "A", meldingen);
        regel.m_nNiveau = geval.niveau;
        regel.m_pRecord = geval.record;
        EXPECT_EQ(regel.GetRefWaarde(geval.code, geval.ref), geval.waarde)
            << "level " << geval.niveau << " ref " << geval.ref << " " << geval.code;
        // This works because no value in the table that can be reached is 0 itself.
        const bool bereikt = std::string(geval.waarde) != "0";
        EXPECT_EQ(regel.TestRefDefined(geval.code, geval.ref), bereikt ? "1" : "0")
            << "level " << geval.niveau << " ref " << geval.ref << " " << geval.code;
    }
}

// Check gives an empty text when the rule holds. For the middle layer "LD>LAAG_VORIGE^LD" compares
// 2 with 1, and "LAAG_VOLGENDE^LD<0" reads -3. The "$" form asks whether the value is there, so it
// fails for the first layer, which has no layer before it.
TEST(LevelReference, ConditionsReadNeighbouringLayers) {
    Boom boom;
    platform::RecordingMessageSink meldingen;
    const struct {
        const char* regel;
        int laag;
        bool geldt;
    } gevallen[] = {
        {"$LAAG_VORIGE^LD", 0, false},
        {"$LAAG_VORIGE^LD", 1, true},
        {"LD>LAAG_VORIGE^LD", 1, true},
        {"LAAG_VOLGENDE^LD<0", 1, true},
        {"OBJECT^DAT=1", 1, true},
        {"OBJECT^T=`zand", 1, true},
        {"if ($KOLOMGROEP^GG) KOLOM^KK=3", 2, true},
    };
    for (const auto& geval : gevallen) {
        cVoorwaarde regel(geval.regel, "LD", meldingen);
        regel.m_nNiveau = kNiveauLaag;
        regel.m_pRecord = boom.lagen[geval.laag];
        regel.m_nAantalKinderen = 1;
        EXPECT_EQ(regel.Check(boom.lagen[geval.laag]->GetKopGegevens() + " ~").empty(), geval.geldt)
            << geval.regel;
    }
}

// Gives the tests a borehole in which the column of MONSTER is linked to the column of BESCHR.
// SetUp asserts that link, since the depth comparison has nothing to compare without it.
class RecordChecks : public testsupport::TemporaryFolderTest {
protected:
    void SetUp() override {
        methode = test::LeesMethode(folder().file("b.abm").string(), test::Boorbeschrijving());
        ASSERT_TRUE(methode->m_bOk) << methode->m_nStatus << " " << methode->m_sFoutContext;
        boring = std::make_unique<cBoring>("B1", methode.get());
        ASSERT_TRUE(boring->m_bOk);
        beschr = boring->FindKolomGroep("BESCHR")->GetKolom(1);
        monster = boring->FindKolomGroep("MONSTER")->GetKolom(1);
        ASSERT_EQ(monster->GetGekoppeldeKolom(), beschr);
    }

    // Adds one layer for each key, all with the same valid header text, so a report can only come
    // from the depths or from what a test changes afterwards.
    static void lagen(cKolom* kolom, std::initializer_list<const char*> sleutels) {
        for (const char* sleutel : sleutels) {
            auto* laag = new cLaag(sleutel, kolom->GetDefinitie()->GetLaagKenmerken(), kolom);
            laag->SetKopGegevens(" GS=Z");
            kolom->AddLaag(laag);
        }
    }

    // The borehole is built on the method, so the method is declared first and destroyed last.
    std::unique_ptr<cBeschrijvingsMethode> methode;
    std::unique_ptr<cBoring> boring;
    cKolom* beschr = nullptr;
    cKolom* monster = nullptr;
};

// The deepest layer of BESCHR lies at 2.5. MONSTER ending at 1.0 is too shallow and at 3 too deep,
// while "2,50" matches: keys are compared as numbers, with a comma or a point. The link works one
// way, so BESCHR itself reports nothing.
TEST_F(RecordChecks, LinkedColumnComparesDeepestLayers) {
    lagen(beschr, {"1.0", "2.5"});
    const struct {
        std::initializer_list<const char*> eigen;
        const char* melding;
    } gevallen[] = {
        {{}, "Geen lagen voor MONSTER ingevuld."},
        {{"1.0"}, "onderdiepte MONSTER kleiner dan onderdiepte BESCHR"},
        {{"1.0", "3"}, "onderdiepte MONSTER groter dan onderdiepte BESCHR"},
        {{"2,50"}, ""},
    };
    for (const auto& geval : gevallen) {
        // Empties the column, so that layers of the previous case do not count as the deepest.
        DeleteElements(monster->m_Kinderen);
        lagen(monster, geval.eigen);
        EXPECT_EQ(monster->CheckKopGegevensEnDiepte(), geval.melding);
        EXPECT_EQ(monster->CheckGeheel(), geval.melding);
    }
    EXPECT_EQ(beschr->CheckKopGegevensEnDiepte(), "");
}

TEST_F(RecordChecks, ReportsCarryTheKeysOfTheRecords) {
    lagen(beschr, {"1.0"});
    cLaag* laag = beschr->GetLaag(1);
    laag->SetKopGegevens(" GS=Q");
    EXPECT_EQ(laag->CheckKopGegevens(),
              "1.0 : De waarde \"Q\" is geen correcte waarde voor het kenmerk \"GS\"\t{ GS=Q }\n");
    laag->SetSubLaagGegevens("   ");
    EXPECT_EQ(laag->CheckSubLaag(), "");
    // ZZ is unknown to the method. That is a failed check with a status, not a wrong value such as
    // GS=Q.
    laag->SetSubLaagGegevens(" GS=K ZZ=1");
    EXPECT_EQ(laag->CheckSubLaag(), "1.0 (SUBLAAG): |-91$.ZZ");
    EXPECT_EQ(laag->m_nStatus, -91);

    // Without this the unknown sub-layer code would turn up in the report of the column too.
    laag->SetSubLaagGegevens("");
    EXPECT_EQ(beschr->CheckGeheel(), "BESCHR : \n1.0 : De waarde \"Q\" is geen correcte waarde "
                                     "voor het kenmerk \"GS\"\t{ GS=Q }\n");
    boring->m_sKopGegevens = "DAT=99-01-2000";
    EXPECT_EQ(boring->CheckKopGegevens(),
              "B1 : \nDatumwaarde dag moet tussen 1 en 31 liggen\t{ DAT=99-01-2000 }\n");
}

// GI=x is a wrong value and leaves the status at 0, while ZZ cannot be checked and gives -91. The
// report then holds just the group that failed, although BESCHR has an error as well. Once MONSTER
// is emptied the message about BESCHR appears and the status returns to 0.
TEST_F(RecordChecks, FailingGroupReplacesTheWholeReport) {
    boring->FindKolomGroep("BESCHR")->m_sKopGegevens = " GI=x";
    boring->FindKolomGroep("MONSTER")->m_sKopGegevens = " ZZ=1";
    EXPECT_EQ(boring->CheckGeheel(), "B1 : MONSTER : \n|-91$MONSTER.ZZ");
    EXPECT_EQ(boring->m_nStatus, -91);

    boring->FindKolomGroep("MONSTER")->m_sKopGegevens = "";
    EXPECT_EQ(boring->CheckGeheel(), "B1 : BESCHR : \nToegekende waarde \"x\" aan \"GI\" is geen "
                                     "correcte gehele waarde\t{ GI=x }\n");
    EXPECT_EQ(boring->m_nStatus, 0);
}

} // namespace
} // namespace delvo3
