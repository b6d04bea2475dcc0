#include "plugins/columns/analog/analoge_bereik.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace analoge_bereik {

namespace {

constexpr std::size_t minimumAantal = 20;
// The share of the readings that lies below, and above, the middle.
constexpr double staart = 0.05;

} // namespace

Bereik KernBereik(std::vector<double> waarden) {
    std::sort(waarden.begin(), waarden.end());
    const std::size_t n = waarden.size();
    if (n < minimumAantal)
        return {waarden.front(), waarden.back()};
    const double laatste = static_cast<double>(n - 1);
    std::size_t onder = static_cast<std::size_t>(std::floor(staart * laatste));
    std::size_t boven = static_cast<std::size_t>(std::ceil((1 - staart) * laatste));
    const double midden = waarden[boven] - waarden[onder];
    if (!(midden > 0))
        return {waarden.front(), waarden.back()};
    while (onder > 0 && waarden[onder] - waarden[onder - 1] <= midden)
        --onder;
    while (boven + 1 < n && waarden[boven + 1] - waarden[boven] <= midden)
        ++boven;
    return {waarden[onder], waarden[boven]};
}

} // namespace analoge_bereik
