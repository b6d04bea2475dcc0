#include "delvo3/description/expression_evaluator.h"

#include <gtest/gtest.h>

#include <vector>

namespace delvo3 {
namespace {

double evaluate(const std::string& expressie) {
    std::string werk = expressie;
    return EvaluateExpression(werk);
}

TEST(ExpressionEvaluator, EvaluatesTheLanguageOfConditions) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"1+2*3", 7},               // precedence
        {"(1+2)*3", 9},             // parentheses
        {"8:2:2", 2},               // left to right
        {"5:0", 0},                 // division by zero gives 0
        {"2[2", 1},                 // less or equal
        {"2]2", 1},                 // greater or equal
        {"2=2,0", 1},               // "," is the decimal point
        {"2=2.0", 1},               // "." continues a number token
        {"1&!0", 1},                // unary binds tighter than "&"
        {"!(1|0)&1", 0},            // unary on a parenthesised left operand
        {"1&!(0|0)", 1},            // the same on the right
        {"-3+5", 2},                // a leading "-" subtracts from zero
        {"~3", -3},                 // negation
        {"!!1", 0},                 // of two unary operators in a row only the later one stays
        {"!~2", -2},     {"$1", 0}, // "$" yields 0
        {"abc", 0},                 // names yield 0
        {"1 2", 12},                // blanks are removed before conversion
        {"", 0},                    // no tree
    };
    for (const auto& [expressie, resultaat] : cases) {
        EXPECT_DOUBLE_EQ(evaluate(expressie), resultaat) << expressie;
    }
}

TEST(ExpressionEvaluator, ReadsDecimalCommaAndStopsAtPoint) {
    EXPECT_DOUBLE_EQ(evaluate("1,5*2"), 3.0);
    EXPECT_DOUBLE_EQ(evaluate("2.5"), 2.0);
    EXPECT_DOUBLE_EQ(evaluate("1&1|0"), 1.0);
    EXPECT_DOUBLE_EQ(evaluate("0|1&0"), 0.0); // "&" and "|" group from the left
}

TEST(ExpressionEvaluator, WritesTheNormalisedTextBack) {
    std::string werk = "a + (b*2)";
    std::string postfix;
    EXPECT_TRUE(InfixToPostfix(werk, postfix));
    EXPECT_EQ(werk, "a + (b *2 )");
    EXPECT_EQ(postfix, "a  b 2 *+");
}

TEST(ExpressionEvaluator, RefusesWhatWouldOverrunItsLimits) {
    const std::string langeTerm = std::string(250, '1') + "+" + std::string(250, '1');
    EXPECT_EQ(langeTerm.size() + 1, kMaxExpressieLengte + 2); // one blank inserted: 502
    const std::vector<std::string> geweigerd = {
        "1)+2", // ")" without "("
        "(1))",
        std::string(16, '7'), // a token longer than 15 characters
        "1+" + std::string(20, 'a'),
        langeTerm, // longer than 500 after blank insertion
    };
    for (const auto& expressie : geweigerd) {
        EXPECT_DOUBLE_EQ(evaluate(expressie), 0.0) << expressie;
    }
    EXPECT_DOUBLE_EQ(evaluate(std::string(15, '7') + "=" + std::string(15, '7')), 1.0);
    std::string postfix;
    std::string werk = "1)";
    EXPECT_FALSE(InfixToPostfix(werk, postfix));
    EXPECT_EQ(postfix, "");
}

TEST(ExpressionEvaluator, MissingOperandsCountAsZero) {
    EXPECT_DOUBLE_EQ(evaluate("3-"), -3.0); // the only operand is the right one
    EXPECT_DOUBLE_EQ(evaluate("*4"), 0.0);
    EXPECT_DOUBLE_EQ(evaluate("()"), 0.0);
}

} // namespace
} // namespace delvo3
