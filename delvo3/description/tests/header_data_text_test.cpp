/*
 * Checks how a method's attribute set arranges and edits a text of items such as "A=1 G=[ a=1 ]".
 * FormatKenmerkTekst puts the items in the order of the set, and SetKenmerkWaarde replaces or adds
 * a single one. Both are run against one small method that the fixture reads anew for each test.
 * The last test covers the static helpers that mask quoted text, measure an item and find its
 * place.
 */
#include "delvo3/description/attribute_set.h"
#include "delvo3/model/tests/method_text.h"

#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

class HeaderDataText : public testsupport::TemporaryFolderTest {
protected:
    void SetUp() override {
        // The order of these blocks is the order the formatting test expects. R allows three
        // occurrences, which makes it the repeating case, and G has the members a and b.
        methode = test::LeesMethode(folder().file("t.abm").string(),
                                    test::ObjectDeel("T", "NR",
                                                     {{"0", "0;", "1,1"},
                                                      {"A"},
                                                      {"B"},
                                                      {"R", "@INTEGER;", "0,3"},
                                                      {"G", "@KENMERKGROEP;"},
                                                      {"G.a"},
                                                      {"G.b"},
                                                      {"T", "@20;"}}));
        // If this fails, the test body is not run, so the tests can use methode without checking
        // it.
        ASSERT_TRUE(methode->m_bOk) << methode->m_nStatus << " " << methode->m_sFoutContext;
    }
    std::unique_ptr<cBeschrijvingsMethode> methode;
};

// Items unknown to the set go to the end, as does a bare code without "=". Repeated items such as
// R=1 and R=2 keep their mutual order, and quoted text like 'x A=3' is not searched for items.
TEST_F(HeaderDataText, FormatKenmerkTekstPutsTokensInSetOrder) {
    const struct {
        const char* tekst;
        const char* verwacht;
    } gevallen[] = {
        // The leftover keeps the blanks that the moved tokens freed.
        {"B=2 A=1 X=5", " A=1 B=2    X=5 "},
        {"G=[ b=2 a=1 ]", " G=[ a=1 b=2 ] "},
        {"G=[b=2 a=1 z=3]", " G=[ a=1 b=2 z=3 ] "},
        {"T='x A=3' A=1", " A=1 T='x A=3' "},
        {"1 A=1 0", " A=1  1  0 "},
        {"B A=1 B=3", " A=1 B=3 B "},
        {"G=[ a=1", " G=[   a=1 "},
        {"", " "},
        {"R=1 A=2 R=2", " A=2 R=1 R=2 "},
    };
    for (const auto& geval : gevallen) {
        EXPECT_EQ(methode->FormatKenmerkTekst(geval.tekst), geval.verwacht) << geval.tekst;
    }
}

// An attribute that may occur once has its value replaced; R gets a further item instead, unless
// that exact value is already there. A member code such as G.a works inside the brackets of G and
// creates "G=[a=1]" when the group is absent.
TEST_F(HeaderDataText, SetKenmerkWaardePutsOneAssignmentIn) {
    const struct {
        const char* tekst;
        const char* code;
        const char* waarde;
        const char* verwacht;
    } gevallen[] = {
        {"A=1 B=2", "B", "3", "A=1 B=3 "},
        {"A=1 R=2", "R", "3", "A=1 R=2 R=3"},
        // A value is a whole item: a longer one, or one in quoted text, is no match.
        {"A=12", "A", "1", "A=1 "},
        {"A=123456", "A", "12345", "A=12345 "},
        {"T=' A=1' A=2", "A", "1", "T=' A=1' A=1 "},
        {"R=12", "R", "1", "R=12 R=1"},
        {"R=1 R=2", "R", "1", "R=1 R=2"},
        {"T='ab' A=1", "T", "'a'", "T='a'  A=1"},
        {"A=1 B=2", "B", "2", "A=1 B=2"},
        {"", "G.a", "1", "G=[a=1]"},
        {" G=[ a=1 ]", "G.b", "2", " G=[ a=1  b=2]"},
        {"A=1 G=[a=1] B=2", "G.a", "5", "A=1 G=[a=5 ] B=2"},
        {"T='a b' A=1", "T", "'c'", "T='c'  A=1"},
        {"A=1 X=2", "X", "3", "A=1 X=3 "},
        {"A=1", "B", "4", "A=1 B=4"},
        {"T='O''Brien' A=1", "T", "'c'", "T='c'  A=1"},
        {"X='a B=1' B=2", "B", "3", "X='a B=1' B=3 "},
        {"G=[ a='p]q' ] B=2", "G.a", "5", "G=[ a=5  ] B=2"},
    };
    for (const auto& geval : gevallen) {
        EXPECT_EQ(methode->SetKenmerkWaarde(geval.tekst, geval.code, geval.waarde), geval.verwacht)
            << geval.tekst << " / " << geval.code;
    }
}

TEST_F(HeaderDataText, OccurrenceLimitsAsText) {
    EXPECT_EQ(methode->GetAantalVoorkomens("R"), "0,3");
    EXPECT_EQ(methode->GetAantalVoorkomens("0"), "1,1");
    EXPECT_EQ(methode->GetAantalVoorkomens("a"), "0,1");
    // An unknown code gives an empty text and not the default "0,1".
    EXPECT_EQ(methode->GetAantalVoorkomens("Q"), "");
}

TEST(HeaderDataTokens, MaskTokenLengthAndAssignment) {
    // Masking keeps the length, so a position found in the masked text is also valid in the
    // original.
    EXPECT_EQ(cKenmerkSet::MaskeerQuotes("A='x y' B='z"), "A='000' B='0");
    EXPECT_EQ(cKenmerkSet::GetTokenLengte("A=1 B"), 3);
    EXPECT_EQ(cKenmerkSet::GetTokenLengte("T='a b' C"), 7);
    EXPECT_EQ(cKenmerkSet::GetTokenLengte("G=[ a=1"), 3);
    EXPECT_EQ(cKenmerkSet::GetTokenLengte("A=1 "), 3);
    // The length counts up to the blank after the item, so the text needs a closing blank: "A=1 "
    // gives 3 but "A=1" gives 2.
    EXPECT_EQ(cKenmerkSet::GetTokenLengte("A=1"), 2);
    // The result is the position of the blank before the code. An assignment wins over an earlier
    // bare B, which is used only when there is no assignment.
    EXPECT_EQ(cKenmerkSet::FindToekenning(" B A B=2", "B"), 4);
    EXPECT_EQ(cKenmerkSet::FindToekenning(" A B ", "B"), 2);
    EXPECT_EQ(cKenmerkSet::FindToekenning(" AB=1 ", "B"), -1);
}

} // namespace
} // namespace delvo3
