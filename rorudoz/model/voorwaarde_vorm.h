#pragma once

#include <string>

// The two forms of a unit condition. The user types and sees two-character
// operators ("<>" or "!=", "<=", ">="); the stored form holds each as one
// character, as the profile's expression evaluator reads it: "?" for not
// equal, "[" for "<=" and "]" for ">=".

// The typed form in the stored form; everywhere in the text, literals too.
std::string EncodeOperators(const std::string& shown);
// The stored form as the user sees it; everywhere in the text, literals too.
std::string DecodeOperators(const std::string& stored);
