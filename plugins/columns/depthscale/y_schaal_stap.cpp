/*
 * Holds the stateless arithmetic of the scale: which distance between ticks suits a given depth,
 * and how a tick's depth reads as text.
 */
#include "plugins/columns/depthscale/y_schaal_stap.h"

#include <algorithm>
#include <cmath>

namespace y_schaal {

std::int32_t GeldigeStap(std::int32_t stap) {
    return std::max(stap, kleinsteStap);
}

// Counts how often the candidates r, 1.5r, 2r, 2.5r and 5r fit in x and picks the largest that
// fits at all. For x = 30, r is 10 and the counts are 3, 2, 1, 1 and none, so the result is 25.
std::optional<std::int32_t> PapierStapAfstand(std::int32_t x) {
    if (x < 1)
        return std::nullopt;
    const int l = static_cast<int>(std::log10(static_cast<double>(x)));
    std::int64_t r = 1;
    for (int n = 0; n < l; ++n)
        r *= 10;
    const auto quotient = [x](double deler) {
        const auto q = static_cast<std::int64_t>(x / deler);
        // 100 marks a candidate that does not fit; real counts stay below 10 because x is less
        // than 10r.
        return q == 0 ? 100 : q;
    };
    const std::int64_t t = quotient(double(r));
    std::int64_t u = quotient(1.5 * r);
    const std::int64_t w = quotient(2.0 * r);
    std::int64_t q = quotient(2.5 * r);
    const std::int64_t b = quotient(5.0 * r);
    // With r = 1 these two would give fractions of a mm.
    if (l < 1)
        u = q = 100;
    double factor = 1.0;
    if (t >= b && u >= b && w >= b && q >= b)
        factor = 5.0;
    else if (t >= q && u >= q && w >= q)
        factor = 2.5;
    else if (t >= w && u >= w)
        factor = 2.0;
    else
        factor = t < u ? 1.0 : 1.5;
    return static_cast<std::int32_t>(factor * r);
}

// A tie goes to the larger value: 15 gives 20 and 35 gives 50. Anything below 1 gives 1.
std::int32_t AutomatischeStap(std::int32_t a) {
    std::int64_t v = 1;
    for (;;) {
        if (v >= a) {
            if (v == 1)
                return 1;
            const std::int64_t lager = 5 * (v / 10);
            return static_cast<std::int32_t>(v - a <= a - lager ? v : lager);
        }
        if (2 * v >= a)
            return static_cast<std::int32_t>(a - v < 2 * v - a ? v : 2 * v);
        if (5 * v >= a)
            return static_cast<std::int32_t>(5 * v - a <= a - 2 * v ? 5 * v : 2 * v);
        v *= 10;
    }
}

std::string Label(std::int32_t diepte, const std::string& eenheid, bool hoogte, std::int32_t stap) {
    std::int64_t deler = 1;
    if (eenheid == "cm")
        deler = 10;
    else if (eenheid == "dm")
        deler = 100;
    else if (eenheid == "m")
        deler = 1000;
    int decimalen = 0;
    std::int64_t schaal = 1;
    // A step of 50 mm in m needs two decimals, as 50 × 100 is the first multiple divisible by
    // 1000.
    while (stap > 0 && stap * schaal % deler != 0 && decimalen < 3) {
        ++decimalen;
        schaal *= 10;
    }
    if (decimalen == 0) {
        const std::int64_t geheel = diepte / deler;
        return std::to_string(hoogte ? -geheel : geheel);
    }
    // In whole units of the last decimal: a tick lies on a multiple of the step.
    const std::int64_t delen = (hoogte ? -std::int64_t{diepte} : diepte) * schaal / deler;
    const std::int64_t grootte = delen < 0 ? -delen : delen;
    std::string breuk = std::to_string(grootte % schaal);
    // Pads the fraction, so that 5 hundredths read "05". The sign is added apart, since -0.25 has
    // a whole part of 0.
    breuk.insert(0, static_cast<std::size_t>(decimalen) - breuk.size(), '0');
    return (delen < 0 ? "-" : "") + std::to_string(grootte / schaal) + "." + breuk;
}

} // namespace y_schaal
