#pragma once

#include <string>
#include <vector>

// The comparisons inside a sub-condition of a unit condition: a unit, an
// operator and an operand, joined by "&" and "|".

// The sub-conditions of a stored condition as the user sees them, each
// without its enclosing brackets; a "|" inside nested brackets does not
// split, an empty condition gives one empty sub-condition. Brackets and
// operators inside quoted literals are text. `balanced` says whether the
// brackets matched.
std::vector<std::string> SplitCondition(const std::string& stored, bool& balanced);
// The shown sub-conditions stored: each in brackets, joined by "|".
std::string JoinCondition(const std::vector<std::string>& shown);

// The comparisons of a stored-form sub-condition separated by TABs: outside
// quoted literals brackets and blanks removed, "&" and "|" turned into TABs.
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
