#pragma once

#include <vector>

// The range an automatic scale of a curve holds: the bulk of its readings.
namespace analoge_bereik {

struct Bereik {
    double laagste;
    double hoogste;
};

// The lowest and highest reading of the bulk. Sorted, the readings outside
// the middle 90 % belong to it as long as each lies no farther from the
// next one in than the middle 90 % is wide; what lies beyond such a gap (a
// spike, a stray null value) is left out. Fewer than 20 readings, or a
// middle without width, give the lowest and highest of all. The readings
// must be finite and there must be at least one.
Bereik KernBereik(std::vector<double> waarden);

} // namespace analoge_bereik
