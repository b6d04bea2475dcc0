#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Values in header-data code texts (CODE=value items separated by blanks),
// written and read by one rule: a value that holds a blank or begins with an
// apostrophe stands between apostrophes, with every apostrophe inside it
// doubled; any other value stands bare.

std::string QuoteCodeValue(std::string_view value);

// A quoted value at the start of the text (which begins with an apostrophe):
// the value and the characters it took, closing apostrophe included. An
// unclosed value runs to the end of the text.
struct QuotedCodeValue {
    std::string value;
    std::size_t length = 0;
};
QuotedCodeValue ReadQuotedCodeValue(std::string_view text);
