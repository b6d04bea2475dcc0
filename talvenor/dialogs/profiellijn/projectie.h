#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The projection of profile locations onto the profile line. Coordinates
// are thousandths of a metre.

struct Coordinaat {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Coordinaat&) const = default;
};

struct ProjectiePunt {
    double x = 0;
    double y = 0;
};

// The foot of the perpendicular from (px, py) onto the line through (x1, y1)
// and (x2, y2), computed through the line's slope and angle as the profile
// has always done, so results match old profiles to the unit. None when both
// x are equal: the line has no slope.
std::optional<ProjectiePunt> ProjecteerLoodrecht(std::int32_t x1, std::int32_t y1, std::int32_t px,
                                                 std::int32_t py, std::int32_t x2, std::int32_t y2);

// How a location between two neighbours was projected.
enum class ProjectieSoort {
    loodrecht,   // the perpendicular foot, inside the neighbours' box
    midden,      // the foot falls outside the box, or the neighbours share their x
    zelfdePlaats // both neighbours lie on one point: the location keeps its place
};

struct Projectie {
    ProjectieSoort soort = ProjectieSoort::loodrecht;
    Coordinaat punt;
};

// Projects the location's own place `locatie` onto the line between the
// neighbours a and b; the foot is truncated toward zero.
Projectie ProjecteerTussen(Coordinaat a, Coordinaat locatie, Coordinaat b);

// The spacing of "fixed distances": mode 1 a real-world distance in metres,
// mode 2 a paper distance in millimetres times the X-axis scale; at least one
// metre. None when it does not fit the profile's 32-bit coordinates.
std::optional<std::int32_t> VasteAfstand(int modus, std::int32_t werkelijkeAfstand,
                                         std::int32_t papierAfstand, std::int32_t xSchaal);

// The places of `aantal` points in a row from `eerste` at the spacing: each
// the previous x plus the spacing, all on the first one's y. None when a
// place would lie beyond the 32-bit coordinates.
std::optional<std::vector<Coordinaat>> VasteAfstandPosities(Coordinaat eerste, std::size_t aantal,
                                                            std::int32_t afstand);
