/*
 * Tests how borehole, group, column and layer records are built, linked, found by key and edited.
 * The BoreholeRecords tests write a small method to a temporary folder, read it and build
 * boreholes on it; the others make records by hand without definitions. Records made with new are
 * handed to a parent, which deletes them, and the method is created before the borehole so that it
 * outlives it.
 */
#include "delvo3/model/borehole.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/record_status.h"
#include "delvo3/model/tests/method_text.h"

#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

using test::Groep;

// Gives a method with the groups BOVEN, LITHO and a last one whose line is monsterRegel. Only that
// line differs between tests: "MONSTER,BOVEN" links MONSTER to BOVEN, "MONSTER,LITHO" links it to
// LITHO.
std::string methodeTekst(const std::string& monsterRegel) {
    return test::ObjectDeel("Test", "NR", {{"0", "0;", "1,1"}, {"NR", "@20;"}}) +
           test::GroepDeel(test::VasteGroep("BOVEN"), {}, {{"X"}}, {}) +
           test::GroepDeel({"LITHO", true, true, "KNR", "D"}, {}, {{"KNR", "@10;"}},
                           {{"D", "@REAL;"}}) +
           test::GroepDeel(test::VasteGroep(monsterRegel), {}, {}, {});
}

class BoreholeRecords : public testsupport::TemporaryFolderTest {
protected:
    std::unique_ptr<cBeschrijvingsMethode> methode(const std::string& monsterRegel) {
        auto m = test::LeesMethode(folder().file("m.abm").string(), methodeTekst(monsterRegel));
        // A method that was not read well shows its status and context here, which explains the
        // failures that follow in the test.
        EXPECT_TRUE(m->m_bOk) << m->m_nStatus << " " << m->m_sFoutContext;
        return m;
    }
};

TEST_F(BoreholeRecords, NewBoreholeHasOneColumnPerNonRepeatingGroupAndLinksThem) {
    auto m = methode("MONSTER,BOVEN");
    cBoring boring("B1", m.get());
    EXPECT_TRUE(boring.m_bOk);
    EXPECT_EQ(boring.m_nStatus, 0);
    // This has to stop the test on a wrong count: GetAt gives the newest element for a position
    // past the end, so in a list of one, position 2 would be that same element.
    ASSERT_EQ(boring.m_Kinderen.GetCount(), 2);
    EXPECT_EQ(boring.m_Kinderen.GetAt(1)->GetSleutel(), "BOVEN");
    EXPECT_EQ(boring.m_Kinderen.GetAt(2)->GetSleutel(), "MONSTER");
    // LITHO stands between the other two in the method, yet a new borehole gets no group for it.
    EXPECT_EQ(boring.FindKolomGroep("LITHO"), nullptr);

    cKolomGroep* monster = boring.FindKolomGroep("MONSTER");
    ASSERT_EQ(monster->GetAantalKolommen(), 1);
    // The single column is named after the group line, cut at its comma.
    EXPECT_EQ(monster->GetKolom(1)->GetSleutel(), "MONSTER");
    // GetKolom gives null past the end, unlike cLijst::GetAt, which would give the newest element.
    EXPECT_EQ(monster->GetKolom(2), nullptr);
    EXPECT_EQ(monster->GetKolom(1)->GetGekoppeldeKolom(),
              boring.FindKolomGroep("BOVEN")->GetKolom(1));
}

TEST_F(BoreholeRecords, LinkToRepeatingGroupWithoutColumnFailsWithStatus) {
    auto m = methode("MONSTER,LITHO");
    cBoring boring("B1", m.get());
    // The constructor does the linking itself. LITHO has no column in a new borehole, so MONSTER
    // finds nothing to link to.
    EXPECT_FALSE(boring.m_bOk);
    EXPECT_EQ(boring.m_nStatus, kGeenGekoppeldeKolom);
}

TEST_F(BoreholeRecords, LinkToGroupWithTwoColumnsLeavesColumnsUnlinked) {
    auto m = methode("MONSTER,LITHO");
    // With Opbouw::Leeg the test adds the groups itself, since LITHO must have its two columns
    // before KoppelKolommen runs.
    cBoring boring("B1", m.get(), Opbouw::Leeg);
    auto* litho = new cKolomGroep("LITHO", m->FindKolomGroep("LITHO"), &boring);
    litho->AddKolom(new cKolom("K1", litho->GetDefinitie()->GetKolomKenmerken(), litho));
    litho->AddKolom(new cKolom("K2", litho->GetDefinitie()->GetKolomKenmerken(), litho));
    boring.AddKolomGroep(litho);
    // MONSTER gets no AddKolom here; the last check relies on its single column being there
    // already.
    auto* monster = new cKolomGroep("MONSTER", m->FindKolomGroep("MONSTER"), &boring);
    boring.AddKolomGroep(monster);
    boring.KoppelKolommen();
    EXPECT_EQ(boring.m_nStatus, kGeenGekoppeldeKolom);
    EXPECT_EQ(monster->GetKolom(1)->GetGekoppeldeKolom(), nullptr);
}

TEST(ColumnKey, IsCutAtItsFirstCommaAndFoundQuoted) {
    cKolomGroep groep("LITHO", nullptr, nullptr);
    auto* kolom = new cKolom("'K 1',x,y", nullptr, &groep);
    groep.AddKolom(kolom);
    EXPECT_EQ(kolom->GetSleutel(), "'K 1'");
    EXPECT_TRUE(kolom->m_bQuoteSleutel);
    // With true the key is compared as if it stood in single quotes, so K 1 finds 'K 1'; with
    // false it must equal the stored text, quotes included.
    EXPECT_EQ(groep.FindKolom("K 1", true), kolom);
    EXPECT_EQ(groep.FindKolom("K 1", false), nullptr);
    EXPECT_EQ(groep.FindKolom("'K 1'", false), kolom);
    EXPECT_EQ(groep.IsUniekeKolomSleutel("K 1", true), 0);
    EXPECT_EQ(groep.IsUniekeKolomSleutel("K 2", true), 1);
}

TEST(ColumnLayers, NavigateByPosition) {
    cKolom kolom("K", nullptr, nullptr);
    EXPECT_EQ(kolom.GetEersteLaag(), nullptr);
    EXPECT_EQ(kolom.GetLaatsteLaag(), nullptr);
    auto* a = new cLaag("1.0", nullptr, &kolom);
    auto* b = new cLaag("2.5", nullptr, &kolom);
    auto* c = new cLaag("3", nullptr, &kolom);
    kolom.AddLaag(a);
    kolom.AddLaag(b);
    kolom.AddLaag(c);
    // A layer that was never added has no place in the column, so both directions must give null
    // for it.
    cLaag vreemd("9", nullptr, nullptr);
    EXPECT_EQ(kolom.GetEersteLaag(), a);
    EXPECT_EQ(kolom.GetLaatsteLaag(), c);
    EXPECT_EQ(kolom.GetVorigeLaag(a), nullptr);
    EXPECT_EQ(kolom.GetVorigeLaag(b), a);
    EXPECT_EQ(kolom.GetVolgendeLaag(b), c);
    EXPECT_EQ(kolom.GetVolgendeLaag(c), nullptr);
    EXPECT_EQ(kolom.GetVolgendeLaag(&vreemd), nullptr);
    EXPECT_EQ(kolom.GetVorigeLaag(&vreemd), nullptr);
    EXPECT_EQ(kolom.GetLaag(4), nullptr);
    EXPECT_EQ(kolom.FindLaag("2.5"), b);
    // Keys are compared as text, not as depths: "2.50" is not found where "2.5" is, and so counts
    // as unique.
    EXPECT_EQ(kolom.FindLaag("2.50"), nullptr);
    EXPECT_EQ(kolom.IsUniekeLaagSleutel("2.50"), 1);
    // The depth comes from the key "3" of the last layer, which is also the deepest one here.
    EXPECT_DOUBLE_EQ(kolom.GetOnderdiepte(), 3.0);
}

TEST(LayerDepth, ReadsLeadingNumberWithPointOrComma) {
    const struct {
        const char* sleutel;
        double diepte;
    } gevallen[] = {{"1.50", 1.5}, {"1,50", 1.5}, {"12", 12.0},
                    {"abc", 0.0},  {"", 0.0},     {"2.5m", 2.5}};
    // Reading stops at the first character that does not fit, so "2.5m" gives 2.5. A key without a
    // number gives 0.0, which cannot be told from a real depth of 0.
    for (const auto& geval : gevallen) {
        EXPECT_DOUBLE_EQ(DiepteVanSleutel(geval.sleutel), geval.diepte) << geval.sleutel;
    }
}

TEST(LayerText, SetKenmerkWaardeReplacesOrAppendsGroupPart) {
    // The rows show the four outcomes: an empty old part appends the new one as "G=[b=2]", a
    // matching one is replaced, one that occurs twice is replaced in both places, and one that
    // does not occur leaves the text as it was.
    const struct {
        const char* tekst;
        const char* nieuw;
        const char* oud;
        const char* verwacht;
    } gevallen[] = {
        {" A=1", "b=2", "", " A=1 G=[b=2]"},
        {" X=1 Y=1", "X=2", "X=1", " X=2 Y=1"},
        {" X=1 X=1", "X=3", "X=1", " X=3 X=3"},
        {" A=1", "X=3", "X=9", " A=1"},
    };
    for (const auto& geval : gevallen) {
        cLaag laag("1", nullptr, nullptr);
        laag.SetKopGegevens(geval.tekst);
        laag.SetKenmerkWaarde(geval.nieuw, "G", geval.oud);
        EXPECT_EQ(laag.GetKopGegevens(), geval.verwacht);
        // The sub-layer has a text of its own, which must follow the same rules, so each row runs
        // on it too.
        laag.SetSubLaagGegevens(geval.tekst);
        laag.SetSubLaagKenmerkWaarde(geval.nieuw, "G", geval.oud);
        EXPECT_EQ(laag.GetSubLaagGegevens(), geval.verwacht);
    }
}

TEST(LayerText, HasSubLayerOnlyWithMoreThanBlanks) {
    cLaag laag("1", nullptr, nullptr);
    EXPECT_EQ(laag.HeeftSubLaag(), 0);
    laag.SetSubLaagGegevens("   ");
    // CheckSubLaag skips its check on this 0, so a text of blanks must not count as a sub-layer.
    EXPECT_EQ(laag.HeeftSubLaag(), 0);
    laag.SetSubLaagGegevens(" A=1 ");
    EXPECT_EQ(laag.HeeftSubLaag(), 1);
    EXPECT_TRUE(laag.m_bOk);
    EXPECT_EQ(laag.m_nStatus, 0);
}

} // namespace
} // namespace delvo3
