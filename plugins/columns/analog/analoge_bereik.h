#pragma once

#include <vector>

// The range an automatic scale of a curve holds: the bulk of its readings.
namespace analoge_bereik {

struct Bereik {
    double laagste;
    double hoogste;
    // The middle 90 % of the readings without fill values: from the 5th to
    // the 95th hundredth.
    double middenLaag = laagste;
    double middenHoog = hoogste;
};

// The lowest and highest reading of the bulk. Fill values (values repeated
// exactly over many readings far outside the rest, framework/helpers/
// vul_waarden.h) are left out first. The readings within one and a half times
// the spread of the quartiles from the quartiles belong to it, and so does
// every reading beyond that which lies no farther from the next one in than
// the quartiles are apart. What lies beyond such a gap (a spike) is left out
// when it is no more than one in twenty readings; more readings beyond it are
// part of the log (a plateau at one end) and the bulk reaches on over them.
// Fewer than 20 readings, or quartiles that are equal, give the lowest and
// highest of all but the fill values. The readings must be finite and there
// must be at least one; their order is not kept.
Bereik KernBereik(std::vector<double>& waarden);

// A scale from `begin` over `breedte` value units, ticks `stap` apart.
struct Schaal {
    double begin;
    double breedte;
    double stap;
};

// The scale of a curve scaled to its readings: from the bulk, with ends on
// whole steps of 1, 2 or 5 times a power of ten, such that the middle 90 % of
// the readings take at least half of it wherever the readings allow (a bulk
// much wider than the middle is cut short around it: what lies beyond is
// drawn at the edge). A given begin stays the scale's begin.
Schaal KiesSchaal(const Bereik& bereik, const double* begin = nullptr);

} // namespace analoge_bereik
