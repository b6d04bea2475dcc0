#pragma once

#include <cstddef>
#include <vector>

// Fill values of a curve: a value a logger wrote for "no reading" other than
// the file's null value, such as -9999 in a log whose null is -999.25.
namespace vul_waarden {

struct VulWaarde {
    double waarde;
    std::size_t aantal;
};

// The values that repeat exactly over many readings (at least 3, and at least
// one in 200) at an end of the readings, with a gap to the rest wider than
// three times the spread of the rest's quartiles; lowest first. Readings that
// vary (a quantised curve, a tool at its limit) lie next to the rest and are
// none. The readings must be finite; their order is not kept: the fill values
// found end up at the ends, the lower ones first and the upper ones last,
// each run together, in the order of their values.
std::vector<VulWaarde> Zoek(std::vector<double>& waarden);

// How many times a value must repeat among so many readings to be a fill
// value that Zoek finds.
std::size_t MinsteHerhalingen(std::size_t aantal);

// Whether a run of `keer` equal readings at an end of `aantal` lies far
// beyond the others: `sprong` from the nearest of them, more than a hundred
// times `rest`, the span of the others, and too rare to be a fill value that
// Zoek finds (an undeclared fill value used once or twice).
bool IsVerreWaarde(std::size_t keer, std::size_t aantal, double sprong, double rest);

// Whether the value is one of those found.
bool IsVulWaarde(const std::vector<VulWaarde>& gevonden, double waarde);

} // namespace vul_waarden
