#pragma once

#include <optional>
#include <string>

// The written form of a date value in a header-data text: dd/mm/jjjj, for a
// date and time followed by "-uu:mm".
namespace delvo3 {

// A date typed as d-m-jjjj, dd-mm-jjjj or jjjj-mm-dd (or with slashes or
// points) in the written form; what follows the date stays as it is. Any other text is given
// back unchanged.
std::string SchrijfDatum(const std::string& getypt);

// The written form of a date, or a date and time, as typed: a date as
// SchrijfDatum reads it or as ddmmjjjj; for a date and time optionally
// followed by "-", a blank or "T" and the time as uu:mm, u:mm or uumm.
// Nothing for any other text, a two-digit year included.
std::optional<std::string> LeesGetypteDatum(const std::string& getypt, bool metTijd);

// True when the value has the written form, with digits where the numbers stand.
bool IsGeschrevenDatum(const std::string& waarde, bool metTijd);

// The days of the month (1 to 12) in the year of the Gregorian calendar; 0
// for a number that is no month.
int DagenInMaand(long long maand, long long jaar);

} // namespace delvo3
