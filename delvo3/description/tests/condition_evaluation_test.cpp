/*
 * Checks how condition rules are judged against a text of items such as "A=1 B=3". A cVoorwaarde
 * returns an empty string from Check when its rule holds, and a cVoorwaarden builds the message
 * lines for its broken rules in CheckAll. Level, child count and token text are plain fields on
 * these objects, so the tests fill them in before the call that uses them. The last test tries the
 * step that reduces a comparison of texts to digits on its own.
 */
#include "delvo3/description/condition_rule.h"
#include "delvo3/description/condition_rule_set.h"
#include "delvo3/description/record.h"

#include "platform/recording_message_sink.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

// Whether the rule holds for the text, checked as a layer's text.
bool geldt(const std::string& regelTekst, const std::string& code, const std::string& tekst,
           int* status = nullptr) {
    platform::RecordingMessageSink meldingen;
    cVoorwaarde regel(regelTekst, code, meldingen);
    // Level and child count must be in place before Check runs. With one child "@LagenAanwezig"
    // holds in the table below, whereas a column with no children breaks it.
    regel.m_nNiveau = kNiveauLaag;
    regel.m_nAantalKinderen = 1;
    const bool uitkomst = regel.Check(tekst + " ~").empty();
    // The status separates a rule that was judged and broken (0) from one that could not be read,
    // since geldt returns false for both.
    if (status != nullptr) {
        *status = regel.m_nStatus;
    }
    return uitkomst;
}

// An "if" rule whose condition fails counts as kept, so "if (A=1) B=2" holds on "A=2 B=3". A
// backquote marks literal text: "GS=`zand" matches GS='zand', while plain "GS=zand" takes zand as
// the code of another item and holds once zand='zand' is present too.
TEST(ConditionEvaluation, RulesHoldOrBreak) {
    const struct {
        const char* regel;
        const char* tekst;
        bool geldt;
    } gevallen[] = {
        {"if (A=1) B=2 'B moet 2 zijn'", "A=1 B=3", false},
        {"if (A=1) B=2 'B moet 2 zijn'", "A=2 B=3", true},
        {"if (A=1) B=2 'B moet 2 zijn'", "A=1 B=2", true},
        {"$X", "A=1", false},
        {"$X", "A=1 X", true},
        {"$X", "X=4", true},
        {"@VERPLICHT X", "X=4", true},
        {"@NOT $X", "A=1", true},
        {"(A=1) @AND (B=2)", "A=1 B=2", true},
        {"(A=1) @AND (B=2)", "A=1 B=3", false},
        {"(A=1) @OR (B=2)", "A=0 B=2", true},
        {"A>=1,5", "A=1,5", true},
        {"A>=1,5", "A=1,4", false},
        {"A<=1,5", "A=1,4", true},
        {"A=@NEG 2", "A=-2", true},
        // A date compares as year, month and day.
        {"D=20000201", "D=01/02/2000", true},
        {"D>19991231", "D=01/02/2000", true},
        // Texts compare only with "=".
        {"GS=`zand", "GS='zand'", true},
        {"GS=zand", "GS='zand'", false},
        {"GS=zand", "GS='zand' zand='zand'", true},
        {"GS=`klei", "GS='zand'", false},
        {"X=Y", "A=1", true},
        {"GS=1", "GS='zand'", false},
        {"GS>1", "GS='zand'", false},
        {"@AlleenBijSubLaag", "A=1", true},
        {"@LagenAanwezig", "A=1", true},
        {"@ONBEKEND 1", "A=1", true},
        {"0,5", "A=1", false},
        {"$OBJECT^A", "A=1", false},
        {"OBJECT^A=0", "A=1", true},
    };
    for (const auto& geval : gevallen) {
        EXPECT_EQ(geldt(geval.regel, "A", geval.tekst), geval.geldt)
            << geval.regel << " on " << geval.tekst;
    }
}

// In "HXHCCCC" the X takes the quote of O'Brien and CCCC takes "rien". The pattern "xxxxx" must
// fail on that value: cut off at the doubled quote, the remaining "O" would fit its five optional
// places.
TEST(ConditionEvaluation, FormatTestsTheAttributesOwnQuotedValue) {
    const struct {
        const char* regel;
        const char* tekst;
        bool geldt;
        int status;
    } gevallen[] = {
        {"@FORMAT \"HHII@#2>10\"", "C='AB12'", true, 0},
        {"@FORMAT \"HHII@#2>10\"", "C='AB5'", false, 0},
        {"@FORMAT \"HHII@#1=`AB\"", "C='AB12'", true, 0},
        {"@FORMAT \"HH@1\"", "C='ABC'", false, 0},
        // A doubled quote is one quote of the value, not its end.
        {"@FORMAT \"xxxxx@1\"", "C='O''Brien'", false, 0},
        {"@FORMAT \"HXHCCCC@1\"", "C='O''Brien'", true, 0},
        {"@FORMAT \"HXHCCCC@1\"", "C='O''Brien' D='x'", true, 0},
        {"if (@FORMAT \"HH@1\") A=1", "A=2", true, 0},
        {"@FORMAT HH@1", "C='AB'", false, kFormaatZonderOpening},
        {"@FORMAT \"HH@1", "C='AB'", false, kFormaatZonderSluiting},
    };
    for (const auto& geval : gevallen) {
        int status = 0;
        EXPECT_EQ(geldt(geval.regel, "C", geval.tekst, &status), geval.geldt)
            << geval.regel << " on " << geval.tekst;
        EXPECT_EQ(status, geval.status) << geval.regel;
    }
}

TEST(ConditionEvaluation, ColumnWithoutLayersHasNoLayersPresent) {
    platform::RecordingMessageSink meldingen;
    cVoorwaarde regel("@LagenAanwezig", "A", meldingen);
    regel.m_nNiveau = kNiveauKolom;
    regel.m_nAantalKinderen = 0;
    EXPECT_FALSE(regel.Check("A=1 ~").empty());
    // The same rule object is judged again without being parsed anew, so the child count has to be
    // read at each Check.
    regel.m_nAantalKinderen = 3;
    EXPECT_TRUE(regel.Check("A=1 ~").empty());
}

TEST(ConditionEvaluation, BrokenRuleReportsMessageAndToken) {
    platform::RecordingMessageSink meldingen;
    cVoorwaarden regels("if (A=1) B=2 'B moet 2 zijn'.", "A", meldingen);
    regels.m_sTokenTekst = " A=1 ";
    regels.m_nNiveau = kNiveauObject;
    // The blanks inside the braces come from m_sTokenTekst, which is " A=1 " with its own blanks.
    EXPECT_EQ(regels.CheckAll("A=1 B=3 ~"), "B moet 2 zijn\t{ A=1 }\n");
    EXPECT_EQ(regels.m_nStatus, 0);
    // The context is the consequence as parsed, with the blank that stood before the message
    // quote.
    EXPECT_EQ(regels.m_sFoutContext, "B=2 ");
    EXPECT_EQ(regels.CheckAll("A=2 B=3 ~"), "");
}

// A text operand that cannot be compared becomes 0, so "`zand>1." turns into "0>1", which is
// false. Two empty literals are equal and give 1.
TEST(ConditionEvaluation, TextComparisonResults) {
    EXPECT_EQ(cVoorwaarde::VergelijkTeksten("`zand=`zand&1."), "1&1");
    EXPECT_EQ(cVoorwaarde::VergelijkTeksten("`zand=`klei ."), "0");
    EXPECT_EQ(cVoorwaarde::VergelijkTeksten("`zand>1."), "0>1");
    EXPECT_EQ(cVoorwaarde::VergelijkTeksten("`=`."), "1");
}

} // namespace
} // namespace delvo3
