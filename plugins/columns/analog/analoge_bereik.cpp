#include "plugins/columns/analog/analoge_bereik.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

namespace analoge_bereik {

namespace {

constexpr std::size_t minimumAantal = 20;
// How many times the spread of the quartiles a reading may lie beyond them
// and still belong to the bulk without a look at its neighbours.
constexpr double binnenFactor = 1.5;

// From the edge of the bulk through the readings beyond it, sorted away from
// the bulk, as long as no step is wider than the spread: where it ends.
double Rand(double rand, const std::vector<double>& verder, double spreiding) {
    for (const double waarde : verder) {
        if (std::abs(waarde - rand) > spreiding)
            break;
        rand = waarde;
    }
    return rand;
}

} // namespace

Bereik KernBereik(std::vector<double>& waarden) {
    const std::size_t n = waarden.size();
    const auto [kleinste, grootste] = std::minmax_element(waarden.begin(), waarden.end());
    const Bereik alles{*kleinste, *grootste};
    if (n < minimumAantal)
        return alles;
    // The quartiles by selection, without sorting the readings.
    const auto kwart = static_cast<std::ptrdiff_t>((n - 1) / 4);
    const auto eerste = waarden.begin() + kwart;
    std::nth_element(waarden.begin(), eerste, waarden.end());
    // The third quartile among the readings after the first, which keeps
    // the first quartile where it is.
    const auto derde = waarden.end() - 1 - kwart;
    std::nth_element(eerste + 1, derde, waarden.end());
    const double spreiding = *derde - *eerste;
    if (!(spreiding > 0))
        return alles;
    const double ondergrens = *eerste - binnenFactor * spreiding;
    const double bovengrens = *derde + binnenFactor * spreiding;
    // Within the bounds at once; beyond them (a few readings, or the fill
    // values) sorted, to be reached step by step.
    Bereik bereik{*eerste, *derde};
    std::vector<double> laag;
    std::vector<double> hoog;
    for (const double waarde : waarden) {
        if (waarde < ondergrens)
            laag.push_back(waarde);
        else if (waarde > bovengrens)
            hoog.push_back(waarde);
        else {
            bereik.laagste = std::min(bereik.laagste, waarde);
            bereik.hoogste = std::max(bereik.hoogste, waarde);
        }
    }
    std::sort(laag.begin(), laag.end(), std::greater<>());
    std::sort(hoog.begin(), hoog.end());
    return {Rand(bereik.laagste, laag, spreiding), Rand(bereik.hoogste, hoog, spreiding)};
}

} // namespace analoge_bereik
