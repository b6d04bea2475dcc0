#pragma once

#include <string>
#include <string_view>

// Text helpers on the system's Windows-1252 byte strings. Settings texts,
// parameter lines and header texts rely on their exact rules, quirks included.

// The leading decimal number as atol reads it (white space, sign, digits);
// 0 when there is none, clamped to the 32-bit range.
long StrToLong(std::string_view text);

// Without leading and trailing white space.
std::string TrimStr(std::string_view text);
// The same part of the text, without a copy.
std::string_view TrimView(std::string_view text);

// Byte-wise upper case of Windows-1252 text.
std::string ToUpper(std::string_view text);

// A name as keys are compared: trimmed and in upper case.
std::string KeyText(std::string_view text);
bool SameKeyText(std::string_view first, std::string_view second);

long CountChar(std::string_view text, char character);

// Every occurrence replaced, left to right; replacements are never searched
// again. An empty search text leaves the text unchanged.
std::string ReplaceStr(std::string_view text, std::string_view search,
                       std::string_view replacement);

// As ReplaceStr, but an occurrence is replaced only when the double and the
// single quotes before it (outside earlier occurrences) are both even in number.
std::string ReplaceOutsideQuotes(std::string_view text, std::string_view search,
                                 std::string_view replacement);

// Returns the part before the first separator and leaves the part after it in
// text; without a separator returns the whole text and leaves text empty.
std::string sGetNextPart(std::string& text, std::string_view separator);

// As sGetNextPart, case-insensitive unless exact is set. Without a separator
// the result is empty and text keeps only its last
// (length - separator length + 1) characters.
std::string sGetNextPartNoCase(std::string& text, std::string_view separator, bool exact = false);

// sGetNextPart when the separator occurs; otherwise empty and text unchanged.
std::string sGetPartBefore(std::string& text, std::string_view separator);

// The value of the first " key=value" item of a blank-separated text, up to
// the next blank; case-sensitive, empty when the key is missing.
std::string sGetKeyValue(std::string_view text, std::string_view key);
