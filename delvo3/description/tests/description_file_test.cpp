/*
 * Writes method files to a temporary folder and checks what cBeschrijvingsMethode makes of them.
 * The texts are put together from helpers for the object part, column groups, layers and attribute
 * blocks, then damaged or adapted in one spot by text replacement. lees reads such a text and
 * returns the method, whose m_bOk, m_nStatus and m_sFoutContext tell how the reading ended. The
 * later tests look up attributes and groups in a method that was read, to see how names, domains,
 * memberships and flags were taken over.
 */
#include "delvo3/description/description_file.h"

#include "delvo3/description/tests/method_text.h"
#include "framework/helpers/text_helpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace delvo3 {
namespace {

using namespace delvo3::testing;
using DescriptionFile = MethodFile;

// Removes just the given piece. Taking out a tag such as "[KENMERK XPATH]" leaves the rest of its
// line in the file, while a piece that ends in a newline takes the whole line along.
std::string zonder(std::string tekst, const std::string& weg) {
    return ReplaceStr(tekst, weg, "");
}

// The waarom text is more than a label: the case called "valid" is the one expected to succeed,
// and its context is not compared.
struct StatusCase {
    std::string waarom;
    std::string tekst;
    int status;
    std::string context; // "<pad>" stands for the file's path
};

TEST_F(DescriptionFile, ReportsEveryReadingStatus) {
    // Each case starts from text that reads well and spoils one thing, so that the status can be
    // traced to that one change.
    const std::string geldig = object("") + groep("Lithologie");
    const std::string blok = kenmerk("A");
    const std::vector<StatusCase> cases = {
        {"valid", geldig, 0, ""},
        {"no name", zonder(geldig, "[NAAM]"), kGeenNaam, "<pad>"},
        {"empty name", "[NAAM] \n" + geldig.substr(geldig.find('\n') + 1), 0, "<pad>"},
        {"no object section", zonder(geldig, "[OBJECT KENMERKEN]"), kGeenObjectKenmerken, "<pad>"},
        {"no object key",
         "[NAAM] M\n[OBJECT KENMERKEN]\n" + kenmerk("0") + "[EINDE OBJECT KENMERKEN]\n",
         kGeenObjectSleutel, "<pad>"},
        {"empty group line", object("") + "[KOLOMGROEP] \n", kLegeKolomGroep, "Methode.BNR"},
        {"no layer key",
         object("") +
             groep("G", "", "", "[LAAG KENMERKEN]\n" + kenmerk("0") + "[EINDE LAAG KENMERKEN]\n"),
         kGeenLaagSleutel, ""},
        {"unknown layer key", object("") + groep("G", "", "", laag("", "XX")),
         kOnbekendeLaagSleutel, ".LDO"},
        {"no layer section", object("") + groep("G", "", "", ""), kOnbekendeLaagSleutel, ""},
        {"no group end", zonder(geldig, "[EINDE KOLOMGROEP]"), 0, "Lithologie.0"},
        {"no attribute name", object(zonder(blok, "[KENMERK NAAM] Naam\n")), kGeenKenmerkNaam,
         "Methode.A"},
        {"no description", object(zonder(blok, "[KENMERK OMSCHRIJVING]")), kGeenKenmerkOmschrijving,
         "Methode.A"},
        {"no domain", object(zonder(blok, "[KENMERK WAARDEN]")), kGeenKenmerkWaarden, "Methode.A"},
        {"no occurrences", object(zonder(blok, "[AANTAL VOORKOMENS]")), kGeenAantalVoorkomens,
         "Methode.A"},
        {"occurrences without comma", object(kenmerk(Blok{"A", "@INTEGER;\n;", "1"})),
         kAantalVoorkomensZonderKomma, "Methode.A"},
        {"no condition", object(zonder(blok, "[KENMERK VOORWAARDE]")), kGeenKenmerkVoorwaarde,
         "Methode.A"},
        {"no xpath", object(zonder(blok, "[KENMERK XPATH]")), kGeenKenmerkXPath, "Methode.A"},
        {"five texts, no end",
         object(ReplaceStr(blok, "[EINDE KENMERK]",
                           "[KENMERK TEXT 1] a\n[KENMERK TEXT 2] b\n"
                           "[KENMERK TEXT 3] c\n[KENMERK TEXT 4] d\n"
                           "[KENMERK TEXT 5] e\n") +
                kenmerk("B")),
         kGeenEindeKenmerk, "Methode.A"},
        {"unbalanced condition",
         object(kenmerk(Blok{"A", "@INTEGER;\n;", "0,1", "if ((A>1) B=1."})), kRegelNietGemaakt,
         "Methode.A"},
        {"group attribute fails",
         object("") + groep("Groep,Ander", zonder(kenmerk("G"), "[KENMERK XPATH]")),
         kGeenKenmerkXPath, "Groep.G"},
        {"column attribute fails",
         object("") + groep("Groep,Ander", "", zonder(kenmerk("K"), "[KENMERK XPATH]")),
         kGeenKenmerkXPath, "Groep,Ander.K"},
    };
    for (const auto& c : cases) {
        const auto methode = lees(c.tekst);
        // Status 0 alone does not mean success. An empty name and a missing group end both leave
        // the status at 0 with m_bOk false, so callers have to look at m_bOk.
        EXPECT_EQ(methode->m_bOk, c.status == 0 && c.waarom == "valid") << c.waarom;
        EXPECT_EQ(methode->m_nStatus, c.status) << c.waarom;
        if (c.waarom != "valid") {
            // The path is known only at run time, so the table holds a marker that is swapped for
            // it here.
            EXPECT_EQ(methode->m_sFoutContext, c.context == "<pad>" ? pad : c.context) << c.waarom;
        }
    }
}

TEST_F(DescriptionFile, MissingFileCannotBeOpened) {
    cBeschrijvingsMethode methode(folder().file("ontbreekt.abm").string(), meldingen);
    EXPECT_FALSE(methode.m_bOk);
    EXPECT_EQ(methode.m_nStatus, kNietTeOpenen);
}

// A value may stand on the line after its tag. Tabs are dropped without a blank in their place, so
// "op de\tvolgende" becomes "op devolgende", while leading and trailing blanks are kept.
TEST_F(DescriptionFile, ReadsLineValuesAsTheyStand) {
    const auto methode =
        lees("[NAAM]\nNaam op de\tvolgende regel \n[OBJECT KENMERKEN]\n"
             "[SLEUTEL] BNR\n" +
             kenmerk("0") + kenmerk(Blok{"BNR", "@INTEGER;\n;", "0,1", ".", "  Boor\tnummer "}) +
             "[EINDE OBJECT KENMERKEN]\n");
    ASSERT_TRUE(methode->m_bOk);
    EXPECT_EQ(methode->GetNaam(), "Naam op devolgende regel ");
    EXPECT_EQ(methode->GetKenmerkNaam("BNR"), "  Boornummer ");
    EXPECT_EQ(methode->m_sSleutel, "BNR");
    EXPECT_EQ(methode->m_sOpmaak, "");
}

// Line ends and tabs vanish from a domain and its closing ";" is stored as "#". A condition ends
// at its first point, so "A>1.5." is cut to "A>1." and a decimal has to be written with a comma,
// as in "A>1,5.".
TEST_F(DescriptionFile, ReadsDomainsOccurrencesConditionsAndTexts) {
    const auto methode = lees(object(
        kenmerk(Blok{"GS", "\n\tZ 'zand';\n\tK 'klei';\n;", "0,1"}) +
        kenmerk(Blok{"KL", "B;G;\n ;\nC;\n;", "1, 3", "A>1,5."}) +
        kenmerk(Blok{"P", "@10;\n;", "x,", "A>1.5."}) +
        ReplaceStr(kenmerk("T"), "[EINDE KENMERK]", "[KENMERK TEXT 2] twee\n[EINDE KENMERK]") +
        ReplaceStr(kenmerk("U"), "[EINDE KENMERK]",
                   "[KENMERK TEXT 1] Voer het nummer\n[KENMERK TEXT 2] 2\n[EINDE KENMERK]")));
    ASSERT_TRUE(methode->m_bOk) << methode->m_nStatus << " " << methode->m_sFoutContext;
    const cKenmerk* gs = methode->ZoekKenmerk("GS");
    EXPECT_EQ(gs->GetWaarden(), "Z 'zand';K 'klei';#");
    EXPECT_EQ(gs->GetWaardeType()->m_Items.GetCount(), 2);
    const cKenmerk* kl = methode->ZoekKenmerk("KL");
    // A blank before the closing ";" makes an item of its own: the list runs on.
    EXPECT_EQ(kl->GetWaarden(), "B;G; ;C;#");
    EXPECT_EQ(kl->m_nMinVoorkomens, 1);
    EXPECT_EQ(kl->m_nMaxVoorkomens, 3);
    EXPECT_EQ(kl->GetVoorwaarde(), "A>1,5.");
    const cKenmerk* p = methode->ZoekKenmerk("P");
    // The limits "x," hold no number on either side of the comma, and both come out as 0 without
    // an error.
    EXPECT_EQ(p->m_nMinVoorkomens, 0);
    EXPECT_EQ(p->m_nMaxVoorkomens, 0);
    EXPECT_EQ(p->GetVoorwaarde(), "A>1.");
    EXPECT_EQ(methode->GetMaxLengte("P"), 10);
    // T has a second text but no first one, and then neither is returned; U, with both, gives
    // both.
    EXPECT_EQ(methode->GetKenmerkTekst("T", 1), "");
    EXPECT_EQ(methode->GetKenmerkTekst("T", 2), "");
    EXPECT_EQ(methode->GetKenmerkTekst("U", 1), "Voer het nummer");
    EXPECT_EQ(methode->GetKenmerkTekst("U", 2), "2");
}

// Without its end tag, block A reads on into B and stops at B's end tag. B is lost without any
// status, and C is read normally again. With five texts in the block the same omission is
// reported, as the table of statuses shows.
TEST_F(DescriptionFile, BlockWithFewTextsAndNoEndSwallowsTheNextBlock) {
    const auto methode =
        lees(object(zonder(kenmerk("A"), "[EINDE KENMERK]\n") + kenmerk("B") + kenmerk("C")));
    ASSERT_TRUE(methode->m_bOk);
    EXPECT_TRUE(methode->IsKenmerk("A"));
    EXPECT_FALSE(methode->IsKenmerk("B"));
    EXPECT_TRUE(methode->IsKenmerk("C"));
}

// A code "PNR,PRJ" puts PNR into group PRJ, but only if PRJ has been read by then. LATER comes
// before its group and WEES names a group that does not exist, so both are dropped while the
// method still reads as valid. A member is found by its full code "PRJ.PNR" and not by "PNR".
TEST_F(DescriptionFile, GroupCodesMakeMembersOfEarlierGroupsOnly) {
    const auto methode =
        lees(object(kenmerk(Blok{"LATER,PRJ"}) + kenmerk(Blok{"PRJ", "@KENMERKGROEP;\n;"}) +
                    kenmerk(Blok{"PNR,PRJ"}) + kenmerk(Blok{"WEES,GEEN"})));
    ASSERT_TRUE(methode->m_bOk);
    const cKenmerk* prj = methode->ZoekKenmerk("PRJ");
    ASSERT_NE(prj, nullptr);
    EXPECT_TRUE(prj->m_bGroep);
    EXPECT_EQ(prj->m_Leden.GetCount(), 1);
    EXPECT_TRUE(methode->IsKenmerk("PRJ.PNR"));
    EXPECT_FALSE(methode->IsKenmerk("PNR"));
    EXPECT_EQ(methode->GetKenmerkType("LATER"), -1);
    EXPECT_EQ(methode->GetKenmerkType("WEES"), -1);
    EXPECT_EQ(methode->m_Kinderen.GetCount(), 3); // 0, BNR, PRJ
}

// A domain ">GS" borrows the domain of GS when GS is already in the same set. The others stay
// unresolved: VOOR points to an attribute that comes later, LID to a member of a group, LAAG to a
// code that the object set lacks, and X in the layer set to one from the object set.
TEST_F(DescriptionFile, SharedDomainsResolveToEarlierAttributesOfTheSameSet) {
    const auto methode =
        lees(object(kenmerk(Blok{"GS", "Z 'zand';K 'klei';\n;"}) + kenmerk(Blok{"GS2", ">GS;\n;"}) +
                    kenmerk(Blok{"VOOR", ">NA;\n;"}) + kenmerk(Blok{"NA", "A;\n;"}) +
                    kenmerk(Blok{"G", "@KENMERKGROEP;\n;"}) + kenmerk(Blok{"M,G", "A;\n;"}) +
                    kenmerk(Blok{"LID", ">M;\n;"}) + kenmerk(Blok{"LAAG", ">LDO;\n;"})) +
             groep("G", "", "", laag(kenmerk(Blok{"X", ">GS;\n;"}))));
    ASSERT_TRUE(methode->m_bOk);
    const cKenmerk* gs = methode->ZoekKenmerk("GS");
    const cKenmerk* gs2 = methode->ZoekKenmerk("GS2");
    EXPECT_TRUE(gs2->m_bGedeeld);
    // Both attributes point to one and the same domain object, so a change made through one is
    // seen through the other.
    EXPECT_EQ(gs2->GetWaardeType(), gs->GetWaardeType());
    EXPECT_EQ(methode->GetKenmerkType("GS2"), kWaardelijst);
    for (const std::string code : {"VOOR", "LID", "LAAG"}) {
        const cKenmerk* kenmerk = methode->ZoekKenmerk(code);
        EXPECT_FALSE(kenmerk->m_bGedeeld) << code;
        // An unresolved reference is no reading error. It keeps the type kGedeeld with an empty
        // list, so code that uses the domain must be ready for that.
        EXPECT_EQ(kenmerk->GetWaardeType()->m_nType, kGedeeld) << code;
        EXPECT_EQ(kenmerk->GetWaardeType()->m_Items.GetCount(), 0) << code;
        EXPECT_EQ(kenmerk->GetWaardeType()->Describe(), "") << code;
    }
    const cLaagKenmerken* laagSet =
        methode->FindKolomGroep("G")->GetKolomKenmerken()->GetLaagKenmerken();
    EXPECT_EQ(laagSet->GetKenmerkType("X"), kGedeeld);
}

// Blanks around a flag do no harm, so "  1 " switches sublayers on, but "ja" does not switch
// repeating on. In "Filters,Lithologie" the part before the comma is the name to search by and the
// part after it the link name, while the column set keeps the whole text.
TEST_F(DescriptionFile, GroupFlagsLinkNameAndLayout) {
    const std::string tekst =
        object("") +
        ReplaceStr(ReplaceStr(groep("Filters,Lithologie"), "[SUBLAGEN] 0", "[SUBLAGEN]  1 "),
                   "[REPETEREND] 0", "[REPETEREND] ja") +
        groep("Lithologie", "", "", laag("", "0")) + "[BOORSTAAT OPMAAK] staat-a4\n";
    const auto methode = lees(tekst);
    ASSERT_TRUE(methode->m_bOk) << methode->m_nStatus;
    const cKolomGroepKenmerken* filters = methode->FindKolomGroep("Filters");
    ASSERT_NE(filters, nullptr);
    EXPECT_TRUE(filters->m_bSubLagen);
    EXPECT_FALSE(filters->m_bRepeterend);
    EXPECT_EQ(filters->m_sKoppelNaam, "Lithologie");
    EXPECT_EQ(filters->GetKolomKenmerken()->GetNaam(), "Filters,Lithologie");
    EXPECT_EQ(
        methode->FindKolomGroep("Lithologie")->GetKolomKenmerken()->GetLaagKenmerken()->m_sSleutel,
        "0");
    EXPECT_EQ(methode->m_sOpmaak, "staat-a4");

    // The layout line is also accepted ahead of the name and the object part, not just after the
    // last group.
    const auto opmaakVooraan = lees("[BOORSTAAT OPMAAK] eerst\n" + object(""));
    EXPECT_EQ(opmaakVooraan->m_sOpmaak, "eerst");
}

// The missing line is not reported as such. The reading fails later on the layer key with an empty
// context, the same outcome as for a group without a layer section.
TEST_F(DescriptionFile, GroupWithoutSubLayersLineReadsToTheEnd) {
    const auto methode = lees(object("") + zonder(groep("G"), "[SUBLAGEN] 0\n"));
    EXPECT_FALSE(methode->m_bOk);
    EXPECT_EQ(methode->m_nStatus, kOnbekendeLaagSleutel);
    EXPECT_EQ(methode->m_sFoutContext, "");
}

TEST_F(DescriptionFile, RepeatingGroupReadsItsColumnKey) {
    // The key line is slipped in directly after the opening tag of the column section, ahead of
    // the block for NR that it refers to.
    const std::string tekst =
        object("") + ReplaceStr(ReplaceStr(groep("Filters", "", kenmerk("NR")), "[REPETEREND] 0",
                                           "[REPETEREND] 1"),
                                "[KOLOM KENMERKEN]\n", "[KOLOM KENMERKEN]\n[SLEUTEL] NR\n");
    const auto methode = lees(tekst);
    ASSERT_TRUE(methode->m_bOk);
    const auto* groep = methode->FindKolomGroep("Filters");
    EXPECT_TRUE(groep->m_bRepeterend);
    EXPECT_EQ(groep->GetKolomKenmerken()->m_sSleutel, "NR");
}

TEST_F(DescriptionFile, BrokenMessageQuoteIsReportedWhileReading) {
    // The answer must be scripted before reading starts, because the condition is parsed, and the
    // box raised, while the file is being read. The method still counts as valid afterwards.
    meldingen.script(platform::AnswerOk);
    const auto methode = lees(object(kenmerk(Blok{"A", "@INTEGER;\n;", "0,1", "A>1 'open."})));
    EXPECT_TRUE(methode->m_bOk);
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_EQ(meldingen.boxes()[0].text, "Fout in abm-file: ' ontbreekt.\nA>1 'open");
}

} // namespace
} // namespace delvo3
