#pragma once

#include <string>
#include <string_view>

// Delvo3's own text helpers; trimming, replacing, upper case, cutting at a
// separator and numbers come from framework/helpers. Texts are Windows-1252
// byte strings. Positions given are 1-based.
namespace delvo3 {

// Returns the part before the first separator and leaves the part after it in
// the text; without a separator returns "" and leaves the text unchanged.
// exact == 0 compares upper-cased copies.
std::string sGetNextToken(std::string& text, std::string_view separator, int exact);
// When start + count passes the end (beyond length + 1) the whole text is given.
std::string sSubString(std::string_view text, int start, int count);

// A value as the user reads it in a message: a tab as "<tab>", a line end as
// "<regeleinde>", other control characters and the bytes Windows-1252 leaves
// undefined (which show as nothing) by their code ("<1F>", "<81>").
std::string MetStuurtekensBenoemd(std::string_view waarde);
// Whether the text holds a control character that an XML file cannot hold
// (any but tab, line feed and carriage return).
bool HeeftXmlVreemdStuurteken(std::string_view tekst);

} // namespace delvo3
