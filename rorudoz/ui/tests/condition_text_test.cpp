/*
 * Checks the text functions behind the condition editors: splitting a condition at its outer bars,
 * splitting it into comparisons, and classifying operands.
 */
#include <gtest/gtest.h>

#include "rorudoz/ui/condition_text.h"

namespace {

// The bar inside (b[2|c] is nested and stays within the first item; only the bar between the two
// outer groups splits.
TEST(ConditionText, SplitsAtTheOuterBarOnlyAndJoinsBack) {
    bool balanced = false;
    const std::string stored = "(a=\"x\"&(b[2|c]3))|(d?\"y\")";
    const auto items = SplitCondition(stored, balanced);
    EXPECT_TRUE(balanced);
    EXPECT_EQ(items, (std::vector<std::string>{"a=\"x\"&(b[2|c]3)", "d?\"y\""}));
    EXPECT_EQ(JoinCondition(items), stored);

    // An empty text yields one empty item, not none, and joining that item gives "()".
    EXPECT_EQ(SplitCondition("", balanced), std::vector<std::string>{""});
    EXPECT_EQ(JoinCondition({""}), "()");
    SplitCondition("((a=1)", balanced);
    EXPECT_FALSE(balanced);
}

TEST(ConditionText, SplitsComparisonsAndOperands) {
    EXPECT_EQ(SplitIntoComparisons("(a = \"x y\")&(b[2)"), "a=\"x y\"\tb[2");
    std::string left, right;
    SplitAtOperator("diepte]10", left, right);
    EXPECT_EQ(left, "diepte");
    EXPECT_EQ(right, "10");
    // Only the first operator splits, so the second one stays in the right operand.
    SplitAtOperator("a=<3", left, right);
    EXPECT_EQ(right, "<3");
    SplitAtOperator("geen", left, right);
    EXPECT_TRUE(left.empty() && right.empty());
}

// Edge cases fixed here: an empty operand counts as a number, 1e3 does not, and a lone double
// quote is already text.
TEST(ConditionText, ClassifiesOperands) {
    const struct {
        const char* operand;
        OperandKind kind;
    } cases[] = {
        {"\"zand\"", TextOperand},        {"'z'", CharacterOperand}, {"'zand'", UnitOperand},
        {"-1.5", NumberOperand},          {"", NumberOperand},       {"1e3", UnitOperand},
        {"twee woorden", UnknownOperand}, {"\"", TextOperand}};
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyOperand(c.operand), c.kind) << c.operand;
}

} // namespace
