/*
 * Converts unit conditions between their stored form and the pieces a user edits, and takes stored
 * sub-conditions apart further into comparisons and operands. SplitCondition and JoinCondition are
 * counterparts: one strips the outer brackets and decodes operators, the other puts them back and
 * encodes.
 */
#include "rorudoz/ui/condition_text.h"

#include <algorithm>

#include "rorudoz/model/voorwaarde_vorm.h"

// Depth counts the open brackets. With "(a=1&(b=2|c=3))|(d=4)" the outer brackets are dropped, the
// inner pair is kept because it opens at depth 1, and just the "|" at depth 0 splits, giving
// "a=1&(b=2|c=3)" and "d=4" before decoding.
std::vector<std::string> SplitCondition(const std::string& stored, bool& balanced) {
    std::vector<std::string> shown;
    std::string item;
    int depth = 0;
    const std::vector<bool> outside = OutsideLiterals(stored);
    for (std::size_t at = 0; at < stored.size(); ++at) {
        const char c = stored[at];
        if (!outside[at]) {
            item += c;
        } else if (c == '(') {
            if (depth >= 1)
                item += c;
            ++depth;
        } else if (c == ')') {
            if (depth > 1)
                item += c;
            --depth;
        } else if (c == '|' && depth == 0) {
            shown.push_back(DecodeOperators(item));
            item.clear();
        } else {
            item += c;
        }
    }
    // The last item has no "|" after it, so it is added here; this also gives the single empty
    // item for an empty condition.
    shown.push_back(DecodeOperators(item));
    balanced = depth == 0;
    return shown;
}

// The items "a" and "b" become "(a)|(b)" before encoding; an empty list gives an empty text,
// without brackets.
std::string JoinCondition(const std::vector<std::string>& shown) {
    std::string joined;
    for (const std::string& item : shown)
        joined += (joined.empty() ? "(" : "|(") + item + ")";
    return EncodeOperators(joined);
}

std::string SplitIntoComparisons(const std::string& storedForm) {
    std::string result;
    const std::vector<bool> outside = OutsideLiterals(storedForm);
    for (std::size_t at = 0; at < storedForm.size(); ++at) {
        const char c = storedForm[at];
        if (outside[at] && (c == '(' || c == ')' || c == ' '))
            continue;
        result += outside[at] && (c == '&' || c == '|') ? '\t' : c;
    }
    return result;
}

// Works on the stored form, where an operator is one character, so the right side starts directly
// after it: "H[3" gives "H" and "3".
void SplitAtOperator(const std::string& comparison, std::string& left, std::string& right) {
    const auto at = comparison.find_first_of("?[]<>=");
    if (at == std::string::npos) {
        left.clear();
        right.clear();
        return;
    }
    left = comparison.substr(0, at);
    right = comparison.substr(at + 1);
}

OperandKind ClassifyOperand(const std::string& operand) {
    if (!operand.empty() && operand.front() == '"' && operand.back() == '"')
        return TextOperand;
    if (operand.size() == 3 && operand.front() == '\'' && operand.back() == '\'')
        return CharacterOperand;
    // The test looks at the characters alone, so a calculation such as "2*3.5" counts as a number.
    // all_of is also true for an empty operand, which therefore gives NumberOperand.
    if (std::all_of(operand.begin(), operand.end(), [](char c) {
            return std::string_view("0123456789.+-/*^").find(c) != std::string_view::npos;
        }))
        return NumberOperand;
    if (operand.find(' ') != std::string::npos)
        return UnknownOperand;
    return UnitOperand;
}
