/*
 * Projects a location onto the line through two others and spaces positions evenly along x. The
 * projection works in doubles first, then truncates to whole coordinates and falls back to the
 * midpoint when the foot is unusable. Sums that could leave the 32-bit range are done in 64 bits,
 * and a spacing or position that does not fit gives an empty result.
 */
#include "talvenor/dialogs/profiellijn/projectie.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// 180/pi and pi/180 with pi taken as 3.1415926535, as old profiles were made with.
constexpr double graden = 57.29577951471995;
constexpr double radialen = 0.017453292519444445;

constexpr std::int64_t minimum = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t maximum = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t meterInMm = 1000;

bool Past(std::int64_t waarde) {
    return waarde >= minimum && waarde <= maximum;
}

std::optional<std::int32_t> Afgekapt(double waarde) {
    const double afgekapt = std::trunc(waarde);
    if (!(afgekapt >= double(minimum) && afgekapt <= double(maximum)))
        return std::nullopt;
    return static_cast<std::int32_t>(afgekapt);
}

std::int32_t Midden(std::int32_t a, std::int32_t b) {
    // The difference of two 32-bit values can overflow 32 bits, hence the wider type. Halves go to
    // the lower value: -3 and 0 give -2.
    const std::int64_t laag = std::min(a, b);
    const std::int64_t hoog = std::max(a, b);
    return static_cast<std::int32_t>(laag + (hoog - laag) / 2);
}

bool Tussen(std::int32_t waarde, std::int32_t a, std::int32_t b) {
    return waarde >= std::min(a, b) && waarde <= std::max(a, b);
}

} // namespace

std::optional<ProjectiePunt> ProjecteerLoodrecht(std::int32_t x1, std::int32_t y1, std::int32_t px,
                                                 std::int32_t py, std::int32_t x2,
                                                 std::int32_t y2) {
    // A vertical line has no finite slope, so the caller has to handle it.
    if (x1 == x2)
        return std::nullopt;
    const bool eersteLinks = x1 < x2;
    const double xA = eersteLinks ? x1 : x2;
    const double yA = eersteLinks ? y1 : y2;
    const double xB = eersteLinks ? x2 : x1;
    const double yB = eersteLinks ? y2 : y1;

    const double m = (yB - yA) / (xB - xA);
    const double b = yA - m * xA;
    const double ly = b + m * px;
    const double deg = std::fabs(std::atan(m) * graden);
    const double t = 90 - deg;
    // The vertical gap to the line times the sine and cosine of its slope angle is the horizontal
    // shift to the foot. For the line (0, 0) to (10, 10) and the point (0, 10), the gap 10 gives a
    // shift of about 5 and a foot near (5, 5).
    double d =
        std::fabs(std::cos(t * radialen) * (ly - py)) * std::fabs(std::cos((90 - t) * radialen));
    // A point below a rising line or above a falling one has its foot to the left.
    if ((ly > py && m > 0) || (ly < py && m < 0))
        d = -d;
    const double x = px + d;
    return ProjectiePunt{x, b + m * x};
}

Projectie ProjecteerTussen(Coordinaat a, Coordinaat locatie, Coordinaat b) {
    if (a == b)
        return {ProjectieSoort::zelfdePlaats, locatie};
    const Projectie midden{ProjectieSoort::midden, {Midden(a.x, b.x), Midden(a.y, b.y)}};
    const std::optional<ProjectiePunt> voet =
        ProjecteerLoodrecht(a.x, a.y, locatie.x, locatie.y, b.x, b.y);
    if (!voet)
        return midden;
    const std::optional<std::int32_t> x = Afgekapt(voet->x);
    const std::optional<std::int32_t> y = Afgekapt(voet->y);
    // The foot lies on the endless line, so it counts only when it falls within the box spanned by
    // a and b.
    if (!x || !y || !Tussen(*x, a.x, b.x) || !Tussen(*y, a.y, b.y))
        return midden;
    return {ProjectieSoort::loodrecht, {*x, *y}};
}

std::optional<std::int32_t> VasteAfstand(int modus, std::int32_t werkelijkeAfstand,
                                         std::int32_t papierAfstand, std::int32_t xSchaal) {
    const std::int64_t afstand = modus == 2 ? std::int64_t(papierAfstand) * xSchaal
                                            : std::int64_t(werkelijkeAfstand) * meterInMm;
    if (!Past(afstand))
        return std::nullopt;
    // The range test comes first, so a far too negative product is refused, while zero and small
    // negatives become 1000. In mode 2, 5 at scale 100 gives 500 and is raised to 1000 too.
    return static_cast<std::int32_t>(std::max<std::int64_t>(afstand, meterInMm));
}

std::optional<std::vector<Coordinaat>> VasteAfstandPosities(Coordinaat eerste, std::size_t aantal,
                                                            std::int32_t afstand) {
    std::vector<Coordinaat> posities;
    std::int64_t x = eerste.x;
    for (std::size_t i = 0; i < aantal; ++i) {
        // Tested before each use, so the step after the last position may exceed the range
        // harmlessly. A count of 0 gives an empty list, not a refusal.
        if (!Past(x))
            return std::nullopt;
        posities.push_back({static_cast<std::int32_t>(x), eerste.y});
        x += afstand;
    }
    return posities;
}
