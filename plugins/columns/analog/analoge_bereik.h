#pragma once

#include <vector>

// The range an automatic scale of a curve holds: the bulk of its readings.
namespace analoge_bereik {

struct Bereik {
    double laagste;
    double hoogste;
};

// The lowest and highest reading of the bulk. The readings within one and a
// half times the spread of the quartiles from the quartiles belong to it, and
// so does every reading beyond that which lies no farther from the next one
// in than the quartiles are apart. What lies beyond such a gap (a fill value
// that is no null value, a spike) is left out, as long as it is less than a
// quarter of the readings. Fewer than 20 readings, or quartiles that are
// equal, give the lowest and highest of all. The readings must be finite and
// there must be at least one; their order is not kept.
Bereik KernBereik(std::vector<double>& waarden);

} // namespace analoge_bereik
