#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Texts are Windows-1252 byte strings. Positions given are 1-based.
// Number conversions read the leading part of a text and never depend on the
// locale: "." is the decimal point, "," ends a number.
namespace delvo3 {

// Returns the part before the first separator and leaves the part after it in
// the text; without a separator returns "" and leaves the text unchanged.
// exact == 0 compares upper-cased copies.
std::string sGetNextToken(std::string& text, std::string_view separator, int exact);
// As sGetNextToken (exact), but without a separator returns the whole text and
// leaves it empty, so a loop over items ends.
std::string sGetNextItem(std::string& text, std::string_view separator);
std::string sTrim(std::string_view text);
// Replaced parts are not searched again; an empty text to find changes nothing.
std::string sReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);
// When start + count passes the end (beyond length + 1) the whole text is given.
std::string sSubString(std::string_view text, int start, int count);
std::string sUpper(std::string_view text);

std::string IntToStr(std::int32_t value);
inline std::string LongToStr(std::int32_t value) {
    return IntToStr(value);
}
std::int32_t StrToInt(std::string_view text);
double StrToDouble(std::string_view text);

} // namespace delvo3
