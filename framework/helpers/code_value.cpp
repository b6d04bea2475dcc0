/*
 * Writes code values with apostrophes where blanks or a leading apostrophe call for them, and
 * reads the quoted form back to the same value.
 */
#include "framework/helpers/code_value.h"

namespace {

constexpr char apostrophe = '\'';

} // namespace

std::string QuoteCodeValue(std::string_view value) {
    const bool quoted =
        value.find(' ') != std::string_view::npos || (!value.empty() && value[0] == apostrophe);
    if (!quoted)
        return std::string(value);
    std::string text(1, apostrophe);
    for (const char character : value) {
        text += character;
        if (character == apostrophe)
            text += apostrophe;
    }
    return text + apostrophe;
}

QuotedCodeValue ReadQuotedCodeValue(std::string_view text) {
    QuotedCodeValue read;
    // Skips the opening apostrophe without checking it. The text 'a''b' gives the value a'b and
    // length 6.
    std::size_t at = 1;
    while (at < text.size()) {
        if (text[at] != apostrophe) {
            read.value += text[at++];
        } else if (at + 1 < text.size() && text[at + 1] == apostrophe) {
            read.value += apostrophe;
            at += 2;
        } else {
            read.length = at + 1;
            return read;
        }
    }
    read.length = text.size();
    return read;
}
