/*
 * Steps the zoom through a fixed table and computes the scroll position that goes with the new
 * size. Anker must be taken from the axis before the zoom, and NieuwePositie then scales it to the
 * new one.
 */
#include "talvenor/views/profiel/view_zoom.h"

#include <algorithm>
#include <array>

namespace view_zoom {

namespace {
// Must stay ascending, since both step functions take the first match.
constexpr std::array<std::int32_t, 13> stappen{5,   10,  25,  50,   75,   100, 150,
                                               200, 500, 750, 1000, 2500, 5000};
} // namespace

// From 93 the next step is 100; from below 5 it is 10, as the smallest step is passed over.
std::int32_t StapIn(std::int32_t zoom) {
    for (std::int32_t stap : stappen)
        if (stap > zoom && stap > kleinste)
            return stap;
    return zoom;
}

std::int32_t StapUit(std::int32_t zoom) {
    for (auto stap = stappen.rbegin(); stap != stappen.rend(); ++stap)
        if (*stap < zoom)
            return *stap;
    return zoom;
}

// The formula comes down to position plus mouse, apart from rounding: position 200, visible 400
// and mouse 100 give 300.
std::int32_t Anker(const ScrollAs& as, std::optional<std::int32_t> muis) {
    const std::int32_t pagina = as.zicht;
    if (!muis || as.zicht <= 0)
        return as.positie + pagina / 2;
    return as.positie +
           std::int32_t(double(pagina) * (double(*muis) / double(as.zicht) - 0.5) + pagina / 2);
}

// Anchor 300, a total growing from 1000 to 2000 and 400 visible give 600 - 200 = 400, within the
// range 0 to 1600.
std::int32_t NieuwePositie(std::int32_t anker, const ScrollAs& oud, const ScrollAs& nieuw) {
    if (oud.totaal <= 0)
        return 0;
    const std::int32_t positie =
        std::int32_t(double(anker) * double(nieuw.totaal) / double(oud.totaal)) - nieuw.zicht / 2;
    return std::clamp(positie, 0, std::max(0, nieuw.totaal - nieuw.zicht));
}

} // namespace view_zoom
