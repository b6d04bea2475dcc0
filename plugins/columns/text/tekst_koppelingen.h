#pragma once

#include <cstddef>
#include <string>

// The links of the text column (setting 2004): one line per data
// definition, its key, a tab and the name of the text representation to
// render its values with.
namespace tekst_koppelingen {

// The most of a link text the column keeps.
inline constexpr std::size_t grootsteLengte = 4095;

// The representation named for the definition key (upper case); empty when
// no line names it. Key parts are compared trimmed and in upper case; a line
// without a tab is read together with the next one.
std::string ZoekTekstweergave(const std::string& koppelingen, const std::string& sleutel);

} // namespace tekst_koppelingen
