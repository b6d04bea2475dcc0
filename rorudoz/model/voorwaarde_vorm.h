#pragma once

#include <string>
#include <vector>

// The two forms of a unit condition. The user types and sees two-character
// operators ("<>" or "!=", "<=", ">="); the stored form holds each as one
// character, as the profile's expression evaluator reads it: "?" for not
// equal, "[" for "<=" and "]" for ">=". A quoted literal is text: it is
// stored as typed in both forms.

// The typed form in the stored form.
std::string EncodeOperators(const std::string& shown);
// The stored form as the user sees it.
std::string DecodeOperators(const std::string& stored);

// For every character of a condition whether it stands outside the quoted
// literals: texts in double quotes and characters in single quotes, the
// quote marks included. A quote mark that is never closed is an ordinary
// character.
std::vector<bool> OutsideLiterals(const std::string& condition);
