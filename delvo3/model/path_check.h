#pragma once

#include <limits>
#include <string_view>

namespace delvo3 {

// Modes of CheckPad (they combine as bits; see path_check.cpp for their meaning here).
inline constexpr int kPadStation = 1;
inline constexpr int kPadGeenInvoer = 4;
inline constexpr int kPadInvoer = 16;
inline constexpr int kPadMapBestaat = kPadStation | kPadInvoer; // what the file commands use
inline constexpr int kPadStationGeldig = 255;                   // result of mode 0
inline constexpr int kPadOngeldigeModus = std::numeric_limits<int>::min();

// Tests whether a path (Windows-1252, "\" or "/") names existing entries:
// the mode when the test holds (255 for mode 0), 0 when not,
// kPadOngeldigeModus for a mode that is not allowed.
int CheckPad(std::string_view pad, int modus);

} // namespace delvo3
