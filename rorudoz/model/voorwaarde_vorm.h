#pragma once

#include <string>
#include <vector>

// The two forms of a unit condition. The user types and sees two-character
// operators ("<>" or "!=", "<=", ">="); the stored form holds each as one
// character, as the profile's expression evaluator reads it: "?" for not
// equal, "[" for "<=" and "]" for ">=". A stored condition is its
// sub-conditions in brackets joined by "|".

// The typed form in the stored form; everywhere in the text, literals too.
std::string EncodeOperators(const std::string& shown);
// The stored form as the user sees it; everywhere in the text, literals too.
std::string DecodeOperators(const std::string& stored);

// The sub-conditions of a stored condition in the form the user sees, each
// without its enclosing brackets; an empty condition gives one empty
// sub-condition. A "|" inside brackets does not split. balanced is false when
// the brackets do not pair up; the list then holds what could be split.
std::vector<std::string> SplitCondition(const std::string& stored, bool& balanced);
// The sub-conditions as the user sees them, stored: each in brackets, joined by
// "|".
std::string JoinCondition(const std::vector<std::string>& shown);
