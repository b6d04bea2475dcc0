#pragma once

#include "platform/logical_font.h"

#include <string>
#include <string_view>
#include <vector>

// Reading the measured values of a sounding's data texts
// ("CONUS=1.52 PLKL=0.8"), the units of its header and the texts of the
// analog column's scale.
namespace analoge_waarden {

// The value that marks a missing measurement.
constexpr double ontbreekt = -99999.0;

// The names of the name=value pairs of a data text, in text order.
std::vector<std::string> MeetNamen(const std::string& tekst);
// The same into `namen`, as parts of the text.
void MeetNamen(std::string_view tekst, std::vector<std::string_view>& namen);

// The value of the pair with that whole name (case-sensitive): the text
// after "NAME=" up to the next space, a decimal comma counting as a point;
// missing when no pair has that name.
double LeesWaarde(std::string_view tekst, std::string_view naam);

// The text with the pair of that name set to the value (4 decimals):
// appended when absent, else replacing the old value (a value in single
// quotes up to its closing quote).
std::string ZetWaarde(const std::string& tekst, const std::string& naam, double waarde);

// The unit of a name in the header's unit list UNITS="NAME:unit;...";
// empty when the header has no list or the list does not name it.
std::string Eenheid(const std::string& kop, const std::string& naam);

// A scale label: 5 decimals, trailing zeros and a trailing point removed.
std::string Label(double waarde);

// A decimal number typed or stored as text (a comma counts as a point);
// 0 for text that is not a number.
double Getal(const std::string& tekst);

// The scale font of a per-curve settings cell "face;size;style": none when
// face or size is empty. Style letter "B" gives bold and, as the stored
// settings have always read it, underline too; "I" italic.
bool LeesSchaalFont(const std::string& tekst, platform::LogicalFont& font);

} // namespace analoge_waarden
