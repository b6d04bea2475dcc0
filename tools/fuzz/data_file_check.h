#pragma once

#include "delvo3/model/data_file.h"

namespace fuzz {

// Checks every borehole of a loaded data file as the error overview does.
void CheckEveryBorehole(delvo3::cBestand& bestand);

} // namespace fuzz
