#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

// What a profile can draw of what an import reads. Depths and heights are
// whole millimetres within 100 km of ground level, values within 1e15 either
// side of zero: the drawing adds margins, offsets and scales to them in whole
// numbers, and beyond these bounds that arithmetic would overflow. The
// templates leave out what lies beyond and say so in their report.
inline constexpr std::int32_t grootsteTekenbareDiepte = 100'000'000;
inline constexpr double grootsteTekenbareWaarde = 1e15;

// The depth or height, in millimetres, rounded to whole millimetres; nothing
// when it lies beyond the bounds (or is no number).
std::optional<std::int32_t> TekenbareDiepte(double millimeters);

// Whether the value lies within the bounds.
inline bool IsTekenbareWaarde(double waarde) {
    return std::fabs(waarde) <= grootsteTekenbareWaarde;
}

// How a report names the bounds: "100 km" and "1e15".
inline constexpr const char* tekenbareDiepteTekst = "100 km";
inline constexpr const char* tekenbareWaardeTekst = "1e15";
