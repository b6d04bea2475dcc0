#pragma once

namespace delvo3 {

// Statuses of building and reading borehole records.
inline constexpr int kLegeSleutel = -60;          // an empty key or name where one is required
inline constexpr int kGeenKopGegevens = -62;      // a required "[KOPGEGEVENS]" line is missing
inline constexpr int kBestandNietOpen = -63;      // the text file handed to a reader is not open
inline constexpr int kBestandAfgebroken = -64;    // the file ends inside a borehole
inline constexpr int kOnbekendeKolomGroep = -101; // a group names no definition of the method
inline constexpr int kGeenGekoppeldeKolom =
    -201; // the linked group is missing or has not one column

} // namespace delvo3
