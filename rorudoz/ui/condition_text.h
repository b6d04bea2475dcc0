#pragma once

#include <string>
#include <vector>

// The texts of unit conditions: an "or" of sub-conditions, each stored
// within brackets and joined by "|", and inside each comparisons of a unit,
// an operator and an operand joined by "&" and "|".

// The sub-conditions of a condition, each without its enclosing brackets;
// a "|" inside nested brackets does not split. `balanced` says whether the
// brackets matched.
std::vector<std::string> SplitCondition(const std::string& condition, bool& balanced);
// The sub-conditions each in brackets, joined by "|".
std::string JoinCondition(const std::vector<std::string>& subConditions);

// The comparisons of a stored-form sub-condition separated by TABs: brackets
// removed, "&" and "|" turned into TABs, blanks outside quotes removed.
std::string SplitIntoComparisons(const std::string& storedForm);
// The operands before and after the first operator character of a stored
// comparison ("?", "[", "]", "<", ">" or "="); both empty without one.
void SplitAtOperator(const std::string& comparison, std::string& left, std::string& right);

// What an operand is.
enum OperandKind {
    UnitOperand = 0,
    CharacterOperand = 1,
    TextOperand = 2,
    NumberOperand = 3,
    UnknownOperand = 5,
};
OperandKind ClassifyOperand(const std::string& operand);
