#pragma once

#include <string>
#include <string_view>

namespace delvo3 {

// The refusal of a UTF-8 text that holds characters outside Windows-1252,
// which no file of Delvo can keep: "wat" (what holds them, "De tekst") and
// each of them once, shown as itself and by its code ("ł (U+0142)"); empty
// when every character fits. The caller adds what happens next.
std::string OnbewaarbareTekensMelding(const std::string& wat, std::string_view utf8);

} // namespace delvo3
