#pragma once

#include "delvo3/description/description_method.h"

namespace fuzz {

// The shipped sample description method, read once; data files are read
// against it.
delvo3::cBeschrijvingsMethode& SampleMethod();

} // namespace fuzz
