#include "rorudoz/ui/condition_text.h"

#include <algorithm>

std::vector<std::string> SplitCondition(const std::string& condition, bool& balanced) {
    std::vector<std::string> items;
    std::string item;
    int depth = 0;
    for (char c : condition) {
        if (c == '(') {
            if (depth >= 1)
                item += c;
            ++depth;
        } else if (c == ')') {
            if (depth > 1)
                item += c;
            --depth;
        } else if (c == '|' && depth == 0) {
            items.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    items.push_back(item);
    balanced = depth == 0;
    return items;
}

std::string JoinCondition(const std::vector<std::string>& subConditions) {
    std::string joined;
    for (const std::string& sub : subConditions) {
        if (!joined.empty())
            joined += "|";
        joined += "(" + sub + ")";
    }
    return joined;
}

std::string SplitIntoComparisons(const std::string& storedForm) {
    std::string result;
    int doubleQuotes = 0;
    int singleQuotes = 0;
    for (char c : storedForm) {
        if (c == '(' || c == ')')
            continue;
        if (c == '&' || c == '|') {
            result += '\t';
            continue;
        }
        if (c == ' ' && doubleQuotes % 2 == 0 && singleQuotes % 2 == 0)
            continue;
        if (c == '"')
            ++doubleQuotes;
        if (c == '\'')
            ++singleQuotes;
        result += c;
    }
    return result;
}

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
    if (std::all_of(operand.begin(), operand.end(), [](char c) {
            return std::string_view("0123456789.+-/*^").find(c) != std::string_view::npos;
        }))
        return NumberOperand;
    if (operand.find(' ') != std::string::npos)
        return UnknownOperand;
    return UnitOperand;
}
