#pragma once

#include <vector>

// The range an automatic scale of a curve holds: every reading but fill
// values and a reading far beyond all others, which the imports name.
namespace analoge_bereik {

struct Bereik {
    double laagste;
    double hoogste;
    // The middle 90 % of the readings without fill values: from the 5th to
    // the 95th hundredth.
    double middenLaag = laagste;
    double middenHoog = hoogste;
};

// The lowest and highest reading but the fill values (values repeated
// exactly over many readings far outside the rest, framework/helpers/
// vul_waarden.h) and a reading at either end far beyond all others
// (vul_waarden::IsVerreWaarde). The readings must be finite and there must
// be at least one; their order is not kept.
Bereik KernBereik(std::vector<double>& waarden);

// A scale from `begin` over `breedte` value units, ticks `stap` apart.
struct Schaal {
    double begin;
    double breedte;
    double stap;
};

// The scale of a curve scaled to its readings: from the lowest to the
// highest, with ends on whole steps of 1, 2 or 5 times a power of ten, as
// fine as the middle 90 % needs to take at least half of it, at most 20
// steps. A given begin stays the scale's begin.
Schaal KiesSchaal(const Bereik& bereik, const double* begin = nullptr);

} // namespace analoge_bereik
