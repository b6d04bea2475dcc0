#include "delvo3/description/condition_rule.h"
#include "delvo3/description/expression_evaluator.h"

#include <gtest/gtest.h>

#include <vector>

namespace delvo3 {
namespace {

struct PatternCase {
    std::string patroon; // without its double quotes
    std::string waarde;  // with its single quotes
    std::string resultaat;
};

TEST(FormatPattern, MatchesValuesAgainstPatterns) {
    const std::vector<PatternCase> cases = {
        {"HHII@#2>10", "'AB12'", "(1 & (12>10))"},
        {"HHII@#2>10", "'AB5'", "0"}, // no two-digit integer left
        {"HH@1", "'ABC'", "0"},       // the value is not used up
        {"Cc@1", "'a'", "(1 & (1))"},
        {"Cc@1", "'1a'", "0"},
        {"ii@1", "'12'", "(1 & (1))"},
        {"ii@1", "'x'", "0"},
        {"HIIHIIII@#2>0", "'B38E0123'", "(1 & (38>0))"},
        {"HIIHIIII@#4", "'B38E0123'", "(1 & (0123))"},
        {"HH`-II@#1=`AB", "'AB-12'", "(1 & (`AB=`AB))"},
        {"HH`-II@1", "'AB12'", "0"},          // a literal after a backquote is mandatory
        {"HH-II@#3", "'AB12'", "(1 & (12))"}, // a plain literal is optional
        {"HH-II@#3", "'AB-12'", "(1 & (12))"},
        {"Dddd@#1>1", "'2,5'", "(1 & (2,5>1))"},
        {"Dddd@#1>1", "'2.5'", "(1 & (2.5>1))"},
        {"Iiii@1", "'-12'", "(1 & (1))"},
        {"hhhh@1", "''", "(1 & (1))"},
        {"HH@1", "AB", "0"}, // not a quoted value
        {"HH@1", "'AB", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cVoorwaarde::CheckFormat(c.waarde, "\"" + c.patroon + "\""), c.resultaat)
            << c.patroon << " on " << c.waarde;
    }
}

// Where a literal reading would give a wrong verdict, the sound one is built.
TEST(FormatPattern, FittingValuesPassWithoutATailOrWithOptionalRuns) {
    const std::vector<PatternCase> cases = {
        {"HH", "'AB'", "(1 & (1))"}, // no condition after the runs
        {"HH@", "'AB'", "(1 & (1))"},
        {"iiHH@1", "'AB'", "(1 & (1))"},            // an optional run may match nothing
        {"Xxxx@#1=`AB", "'AB'", "(1 & (`AB=`AB))"}, // the closing quote is no part of the value
        {"HHhh@#1", "'AB'", "(1 & (`AB))"},         // text parts are always literals
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cVoorwaarde::CheckFormat(c.waarde, "\"" + c.patroon + "\""), c.resultaat)
            << c.patroon << " on " << c.waarde;
    }
}

TEST(FormatPattern, ResultEvaluatesToTheVerdict) {
    std::string uitgebreid = cVoorwaarde::CheckFormat("'AB12'", "\"HHII@#2>10\"");
    EXPECT_DOUBLE_EQ(EvaluateExpression(uitgebreid), 1.0);
    uitgebreid = cVoorwaarde::CheckFormat("'AB09'", "\"HHII@#2>10\"");
    EXPECT_DOUBLE_EQ(EvaluateExpression(uitgebreid), 0.0);
}

TEST(FormatPattern, ClassTests) {
    EXPECT_TRUE(cVoorwaarde::IsGeheel(""));
    EXPECT_TRUE(cVoorwaarde::IsGeheel("-12"));
    EXPECT_FALSE(cVoorwaarde::IsGeheel("+"));
    EXPECT_FALSE(cVoorwaarde::IsGeheel("1a"));
    EXPECT_TRUE(cVoorwaarde::IsDecimaal("3,25"));
    EXPECT_TRUE(cVoorwaarde::IsDecimaal("1e3"));
    EXPECT_FALSE(cVoorwaarde::IsDecimaal(","));
    EXPECT_FALSE(cVoorwaarde::IsDecimaal("1,2,3"));
    EXPECT_FALSE(cVoorwaarde::IsDecimaal("inf"));
    EXPECT_TRUE(cVoorwaarde::IsLetters("aZ"));
    EXPECT_FALSE(cVoorwaarde::IsLetters("\xe9"));
    EXPECT_FALSE(cVoorwaarde::IsLetters(""));
    EXPECT_TRUE(cVoorwaarde::IsHoofdletters("AZ"));
    EXPECT_FALSE(cVoorwaarde::IsHoofdletters("Az"));
    EXPECT_EQ(cVoorwaarde::GetFormaatKlasse('x'), FormaatKlasse::Alles);
    EXPECT_EQ(cVoorwaarde::GetFormaatKlasse('@'), FormaatKlasse::Einde);
    EXPECT_EQ(cVoorwaarde::GetFormaatKlasse('-'), FormaatKlasse::Letterlijk);
    EXPECT_TRUE(cVoorwaarde::IsVerplichtTeken('X'));
    EXPECT_FALSE(cVoorwaarde::IsVerplichtTeken('x'));
}

} // namespace
} // namespace delvo3
