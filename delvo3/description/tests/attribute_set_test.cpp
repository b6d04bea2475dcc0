/*
 * Writes small method files, reads them through the shared fixture and checks how the resulting
 * object answers questions about attributes, column groups and the help file. Most lookups take a
 * code in plain form or as "group.member", and the tests pin down where the two differ. The
 * fixture is used under the name AttributeSet, so the tests appear under that name.
 */
#include "delvo3/description/attribute_set.h"

#include "delvo3/description/tests/method_text.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace delvo3 {
namespace {

using namespace delvo3::testing;
using AttributeSet = MethodFile;

// PRJ is a group whose member NR shares its code with a later top-level attribute.
std::string methodeMetGroep() {
    return object(kenmerk(Blok{"PRJ", "@KENMERKGROEP;\n;", "0,1", ".", "Project"}) +
                  kenmerk(Blok{"NR,PRJ", "@20;\n;", "0,1", "A>1.", "Projectnummer"}) +
                  kenmerk(Blok{"NR", "@INTEGER;\n;", "0,1", "A>2.", "Nummer"}) +
                  kenmerk(Blok{"OMS", "@40;\n;"}));
}

TEST_F(AttributeSet, MemberCodesAnswerPlainLookupsButNotIsKenmerk) {
    const auto methode = lees(methodeMetGroep());
    ASSERT_TRUE(methode->m_bOk);
    // True because of the top-level NR. The lookups below nevertheless answer for the member,
    // which comes first; the names and the conditions "A>1." and "A>2." differ so that a mix-up
    // shows.
    EXPECT_TRUE(methode->IsKenmerk("NR"));
    EXPECT_EQ(methode->GetKenmerkNaam("NR"), "Projectnummer");
    EXPECT_EQ(methode->GetKenmerkVoorwaarde("NR"), "A>1.");
    EXPECT_EQ(methode->GetKenmerkType("NR"), kVrijeTekst);
    EXPECT_EQ(methode->GetKenmerkXPath("NR"), "NR,PRJ/text()"); // the member's
    EXPECT_EQ(methode->GetKenmerkOmschrijving("NR"), "Omschrijving");
    EXPECT_TRUE(methode->IsKenmerk("PRJ.NR"));
    EXPECT_EQ(methode->GetKenmerkType("PRJ.NR"), kVrijeTekst);
    EXPECT_EQ(methode->GetKenmerkType("PRJ"), kKenmerkGroep);
}

TEST_F(AttributeSet, MemberOnlyCodeIsUnknownToIsKenmerk) {
    const auto methode =
        lees(object(kenmerk(Blok{"PRJ", "@KENMERKGROEP;\n;"}) +
                    kenmerk(Blok{"PNM,PRJ", "@20;\n;", "0,1", ".", "Projectnaam"})));
    ASSERT_TRUE(methode->m_bOk);
    // Without a top-level attribute of the same code, IsKenmerk refuses the plain member code
    // while GetKenmerkNaam still finds it.
    EXPECT_FALSE(methode->IsKenmerk("PNM"));
    EXPECT_EQ(methode->GetKenmerkNaam("PNM"), "Projectnaam");
    EXPECT_FALSE(methode->IsKenmerk("PRJ.XX"));
    EXPECT_EQ(methode->GetKenmerkType("PRJ.XX"), -1);
    // The member exists, but the group before the dot does not.
    EXPECT_FALSE(methode->IsKenmerk("XX.PNM"));
}

TEST_F(AttributeSet, UnknownCodesGiveEmptyAnswers) {
    const auto methode = lees(methodeMetGroep());
    EXPECT_FALSE(methode->IsKenmerk("ZZ"));
    EXPECT_EQ(methode->GetKenmerkType("ZZ"), -1);
    EXPECT_EQ(methode->GetMaxLengte("ZZ"), -1);
    EXPECT_EQ(methode->GetKenmerkNaam("ZZ"), "");
    EXPECT_EQ(methode->GetKenmerkTekst("ZZ", 1), "");
    EXPECT_EQ(methode->GetKenmerkXPath("ZZ"), "");
    // BNR is not among the attributes given in methodeMetGroep, yet it has to answer 0 and not the
    // -1 of an unknown code.
    EXPECT_EQ(methode->GetMaxLengte("BNR"), 0);
    EXPECT_EQ(methode->GetMaxLengte("OMS"), 40);
    EXPECT_FALSE(methode->IsKenmerk("nr")); // codes are case-sensitive
}

TEST_F(AttributeSet, ColumnGroupsByNameAndIndex) {
    const auto methode = lees(object("") + groep("A") + groep("B,A") + groep("A"));
    ASSERT_TRUE(methode->m_bOk);
    // Groups with the same name are kept side by side. Indexes run from 1, so 0 and 4 fall outside
    // and give an empty name.
    EXPECT_EQ(methode->m_KolomGroepen.GetCount(), 3);
    EXPECT_EQ(methode->GetKolomGroepNaam(0), "");
    EXPECT_EQ(methode->GetKolomGroepNaam(1), "A");
    EXPECT_EQ(methode->GetKolomGroepNaam(2), "B");
    EXPECT_EQ(methode->GetKolomGroepNaam(4), "");
    EXPECT_EQ(methode->FindKolomGroep("A"), methode->m_KolomGroepen.GetAt(3)); // the last one wins
    EXPECT_EQ(methode->FindKolomGroep("a"), nullptr);
}

TEST_F(AttributeSet, HelpTextBesideTheMethodKeepsThePathsCase) {
    // The folder's own name ends in ".abm", so replacing the first ".abm" in the path instead of
    // the file's extension would be noticed.
    std::filesystem::create_directory(folder().file("Methoden.abm"));
    folder().write("Methoden.abm/Boring.rtf", "{\\rtf1}");
    folder().write("Methoden.abm/Sonde.RTF", "{\\rtf1}");
    const std::string map = folder().file("Methoden.abm").string();
    EXPECT_EQ(HelpPadVan(map + "/Boring.ABM"), map + "/Boring.rtf");
    EXPECT_EQ(HelpPadVan(map + "/Boring.abm"), map + "/Boring.rtf");
    // The help file's extension comes back as it is written on disk.
    EXPECT_EQ(HelpPadVan(map + "/Sonde.abm"), map + "/Sonde.RTF");
    // Both a method without a help file and a path that is not a method give an empty text, the
    // latter even though Boring.rtf exists.
    EXPECT_EQ(HelpPadVan(map + "/Zonder.abm"), "");
    EXPECT_EQ(HelpPadVan(map + "/Boring.txt"), "");

    // Reading a method must fill in the same help path as the direct call.
    const auto methode = lees(object(""), "Methoden.abm/Boring.ABM");
    EXPECT_EQ(methode->m_sHelpPad, map + "/Boring.rtf");
}

} // namespace
} // namespace delvo3
