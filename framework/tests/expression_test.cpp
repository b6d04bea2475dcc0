/*
 * Tests an evaluator for conditions on data, written as text. The usual order of calls is
 * VulVariabelenIn to replace names by values, IsGeldig to check the result, then SetExpressie and
 * Evaluate; the tests take these steps apart and once run them together. Evaluate gives a number,
 * where 1 and 0 also stand for true and false. The tables also fix results that differ from
 * ordinary arithmetic, and stored conditions may rely on those.
 */
#include "framework/expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct EvaluateCase {
    std::string expression;
    long double expected;
};

long double evaluate(const std::string& expression) {
    // A fresh evaluator for each call keeps one case from influencing the next.
    kzlClass_Expressie evaluator;
    evaluator.SetExpressie(expression);
    return evaluator.Evaluate();
}

} // namespace

TEST(Expression, EvaluatesArithmeticFromTheRightBuiltTree) {
    // Equal operators work from the left: 2^3^2 is 8^2 = 64. The minus sign goes before the power,
    // so -2^2 is 4. The signs [ and ] mean at most and at least, a comma works as a decimal point,
    // and dividing by zero or evaluating an empty text gives 0.
    const EvaluateCase cases[] = {
        {"5-3", 2},    {"-5+3", -2},   {"2*-3", -6}, {"(1+2)-3", 0}, {"8-2-1", 5},
        {"2^3^2", 64}, {"1,5+1.5", 3}, {"7/0", 0},   {"3>2&1<2", 1}, {"!0", 1},
        {"2^3", 8},    {"-2^2", 4},    {"1+2*3", 7}, {"(1+2)*3", 9}, {"10/4", 2.5},
        {"2 + 3", 5},  {"42", 42},     {"", 0},      {"0^2", 0},     {"3[3", 1},
        {"4]5", 0},    {"1|0", 1},     {"0|0", 0},   {"0&1", 0},     {"!5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, evaluate(c.expression)) << c.expression;
}

TEST(Expression, KeepsTheResultsOfRepeatedPriorityOperators) {
    // The second operator of priority 6 pops the first before its operand is
    // read, and the tree drops the operator that finds no place.
    const EvaluateCase cases[] = {{"!!1", 0}, {"--5", -5}, {"2^-1", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, evaluate(c.expression)) << c.expression;
}

TEST(Expression, PowerOfZeroFollowsTheLogarithm) {
    // A power taken as exp(y * log(x)) gives infinity here, and 0 times minus infinity, which is
    // no number, for 0^0. The exponent needs its brackets because 2^-1 style input loses the
    // power.
    EXPECT_TRUE(std::isinf(evaluate("0^(0-1)")));
    EXPECT_TRUE(std::isnan(evaluate("0^0")));
}

TEST(Expression, ComparesQuotedLiteralsInReverseOrder) {
    // The right text is compared with the left one, so "b"<"a" asks whether a comes before b and
    // gives 1. For the code E9, the signed value is -23, less than the 97 of 'a', while the
    // unsigned value is 233; this is why the quoted character and the quoted text give opposite
    // answers.
    const EvaluateCase cases[] = {
        {"\"zand\"=\"zand\"", 1},
        {"\"zand\"=\"klei\"", 0},
        {"\"zand\"?\"klei\"", 1},
        {"\"b\"<\"a\"", 1},
        {"\"a\"<\"b\"", 0},
        {"\"a\">\"b\"", 1},
        {"\"a\"[\"a\"", 1},
        {"\"a\"]\"b\"", 1},
        {"\"b\"]\"a\"", 0},
        {"\"\"&\"\"", 1},
        {"\"\"|\"x\"", 1},
        {"\"fijn zand\" = \"fijn zand\"", 1},
        {"\"fijn zand\"=\"fijnzand\"", 0},
        {"'b'<'a'", 1},
        {"'a'='a'", 1},
        {"'a'?'a'", 0},
        {"'a'#'a'", 0},
        // Characters compare by signed codes, texts byte by byte unsigned.
        {"'\xE9'>'a'", 1},
        {"\"\xE9\">\"a\"", 0},
        {"(\"zand\"=\"zand\")&(3>2)", 1},
        {"(\"zand\"=\"klei\")|(1=1)", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, evaluate(c.expression)) << c.expression;
}

TEST(Expression, MalformedQuotedComparisonsStayHarmless) {
    const std::string cases[] = {"\"open", "\"a\"=5", "\"a\"=\"b",       "'a",         "'ab'='c'",
                                 "'",      "\"\"",    "\"a\"\"b\"\"c\"", "'a'='b'='c'"};
    for (const auto& c : cases) {
        // No exact value is expected from such input, just an ordinary number. An exception or a
        // crash would also fail the test.
        const long double value = evaluate(c);
        EXPECT_FALSE(std::isnan(value)) << c;
    }
}

TEST(Expression, ChecksSyntax) {
    const struct {
        std::string expression;
        bool valid;
    } cases[] = {
        {"(1+2", false},
        {")1+2(", false},
        {"1+2", true},
        {"(3<5)", true},
        {"5", true},
        {"", false},
        {"!1", true},
        {"+1", false},
        {"1+", false},
        {"\"a\"=\"b\"", true},
        // Brackets and operators in a literal are text.
        {"(\"(\"=\"x\")", true},
        {"FORM=\"a)b\"", true},
        {"(FORM=\"a(b\")", true},
        {"(GD='(')&(GD=\"x|)\")", true},
        {"(FORM=\"a\"))", false},
        {"((1))", true},
    };
    kzlClass_Expressie evaluator;
    for (const auto& c : cases)
        EXPECT_EQ(c.valid, evaluator.IsGeldig(c.expression)) << c.expression;
    // Evaluate gives 0 for these bracket errors, which looks the same as false, so IsGeldig is
    // needed to tell them apart.
    EXPECT_EQ(0, evaluate("(1+2"));
    EXPECT_EQ(0, evaluate(")1+2("));
}

TEST(Expression, FillsInVariables) {
    const struct {
        std::string expression;
        std::string variables;
        std::string expected;
    } cases[] = {
        {"(x<y)", "x=3 y=5", "(3<5)"},
        {"x<y", "x=3 y=5", "3<\"\""},
        {"soort=\"klei\"", "soort=zand", "\"zand\"=\"klei\""},
        {"(soort='k')", "soort=z", "('z'='k')"},
        {"(x<y)", "x=3 geen y=5", "(3<\"\")"},
        {"(x < 10) & (x > 2)", "  x=4  ", "(4<10)&(4>2)"},
        {"(naam=\"fijn zand\")", "naam='fijn zand'", "(\"'fijn zand'\"=\"fijn zand\")"},
        {"(a=1)&(b=2)", "a=x'y b='p q'", "(x'y=1)&('p q'=2)"},
        {"(a=1)&(b=2)", "a='O''Brien en Co' b=2", "('O''Brien en Co'=1)&(2=2)"},
        {"(xa<5)&(x<5)", "x=1", "(\"\"<5)&(\"\"<5)"},
        {"(a_1>b2)", "", "(\"\">\"\")"},
        {"(\"tekst\"=\"tekst\")", "", "(\"tekst\"=\"tekst\")"},
        {"(=5)", "=1", "(=5)"},
    };
    kzlClass_Expressie evaluator;
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, evaluator.VulVariabelenIn(c.expression, c.variables))
            << c.expression << " / " << c.variables;
}

TEST(Expression, FillsInAValueHoldingItsOwnNameOnce) {
    const struct {
        std::string expression;
        std::string variables;
        std::string expected;
    } cases[] = {
        {"(N<5)", "N=N", "(N<5)"},
        {"(N<5)&(N>1)", "N=N+N", "(N+N<5)&(N+N>1)"},
        {"(A<B)", "A=B B=7", "(B<7)"},
    };
    kzlClass_Expressie evaluator;
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, evaluator.VulVariabelenIn(c.expression, c.variables))
            << c.expression << " / " << c.variables;
}

TEST(Expression, RunsTheCallersOrderOnLocationData) {
    kzlClass_Expressie evaluator;
    const std::string filled = evaluator.VulVariabelenIn("(grondsoort=\"zand\") & (diepte > 2,5)",
                                                         "grondsoort=zand diepte=3");
    ASSERT_TRUE(evaluator.IsGeldig(filled));
    evaluator.SetExpressie(filled);
    EXPECT_EQ(1, evaluator.Evaluate());
}

// A data item compared with a literal gets its value with every operator of
// the quoted comparisons, not-equal included; quoted texts keep their
// reversed order.
TEST(Expression, ComparesFilledInDataWithEveryQuotedOperator) {
    const struct {
        std::string condition;
        std::string data;
        long double expected;
    } cases[] = {
        {"(GD?\"Z\")", "GD=K", 1},
        {"(GD?\"Z\")", "GD=Z", 0},
        {"(GD?\"Z\")&(GD?\"K\")", "GD=V", 1},
        {"(GD?\"Z\")&(GD?\"K\")", "GD=K", 0},
        {"(GD?\"\")", "", 0},
        {"(S?'k')", "S=z", 1},
        {"(S?'k')", "S=k", 0},
        {"(GD=\"Z\")", "GD=Z", 1},
        {"(GD<\"M\")", "GD=Z", 1},
        {"(GD>\"M\")", "GD=Z", 0},
        {"(GD[\"Z\")", "GD=Z", 1},
        {"(GD[\"M\")", "GD=A", 0},
        {"(GD]\"M\")", "GD=A", 1},
        {"(GD]\"M\")", "GD=Z", 0},
    };
    kzlClass_Expressie evaluator;
    for (const auto& c : cases) {
        const std::string filled = evaluator.VulVariabelenIn(c.condition, c.data);
        EXPECT_EQ(c.expected, evaluate(filled)) << c.condition << " / " << c.data << ": " << filled;
    }
}

TEST(Expression, DoesNotConvertTextsWithOverAThousandOperators) {
    const auto sumOfOnes = [](int operators) {
        // A sum with n operators has n + 1 ones, so its value is n + 1.
        std::string sum = "1";
        for (int i = 0; i < operators; ++i)
            sum += "+1";
        return sum;
    };
    kzlClass_Expressie evaluator;
    // The limit lies between 1000 and 1001 operators. Past it Evaluate gives 0 and IsGeldig
    // refuses the text, so the two must keep the same limit.
    EXPECT_EQ(1001, evaluate(sumOfOnes(1000)));
    EXPECT_TRUE(evaluator.IsGeldig(sumOfOnes(1000)));
    EXPECT_EQ(0, evaluate(sumOfOnes(1001)));
    EXPECT_FALSE(evaluator.IsGeldig(sumOfOnes(1001)));
}
