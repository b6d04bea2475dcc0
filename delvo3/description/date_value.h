#pragma once

#include <string>

// The written form of a date value in a header-data text: dd/mm/jjjj, for a
// date and time followed by "-uu:mm".
namespace delvo3 {

// A date typed as d-m-jjjj, dd-mm-jjjj or jjjj-mm-dd (or with slashes or
// points) in the written form; what follows the date stays as it is. Any other text is given
// back unchanged.
std::string SchrijfDatum(const std::string& getypt);

// True when the value has the written form, with digits where the numbers stand.
bool IsGeschrevenDatum(const std::string& waarde, bool metTijd);

} // namespace delvo3
