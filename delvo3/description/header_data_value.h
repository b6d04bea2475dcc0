#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One quoting rule for the values of a header-data text, shared by everything
// that builds a text from values and takes values out of it again.
namespace delvo3 {

// The value as it stands behind "code=". Free text (value type 6), and any
// value that a blank, a quote or a bracket would cut short, stands between
// single quotes with every quote inside doubled.
std::string QuoteKopWaarde(std::string_view waarde, int type);

struct KopWaarde {
    std::string waarde;
    // The characters the value takes in the text, quotes or brackets included.
    std::size_t lengte = 0;
};

// The value at the start of the text (the text behind "code="). A quoted value
// runs to its closing quote, a doubled quote inside being one quote; a group
// value runs from "[" to the first "]" outside quotes and is given as it
// stands, without its brackets; any other value runs to the next blank. A
// missing closing quote or bracket gives an empty value that takes the rest.
KopWaarde LeesKopWaarde(std::string_view tekst);

} // namespace delvo3
