#pragma once

#include <string>

#include "plugins/templates/tarvik-boreholes/tarvik_object.h"

class kzlClass_SetManager;

// The header of a borehole or sounding of a set: its surface location, its
// latest surface elevation and its borehole or sounding record as header
// codes, and the identification, position, ground level and (boreholes) end
// depth. Lines for the closing report go to the report text. False when
// the object has no surface location: it is then not to be read further.
// A failed statement throws TarvikLeesFout.
bool LeesTarvikKop(kzlClass_SetManager& verbinding, TarvikObject& object, std::string& verslag);

// The item's value as the reading takes whole numbers: leading digits.
std::int32_t TarvikGeheel(const std::string& waarde);
