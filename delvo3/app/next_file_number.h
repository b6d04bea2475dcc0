#pragma once

#include <string>

namespace delvo3 {

// The number (1..99) for a new file name made of base and two digits: one
// above the highest number of the names in base's folder that hold base's
// name; 1 when there is none or the next would be 100.
int NextFileNumber(const std::string& basis);

} // namespace delvo3
