#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <vector>

// One profile location as the 3D view sees it: position and ground level in
// millimetres, end depth in millimetres.
struct DrieDLocatie {
    double x = 0;
    double y = 0;
    double maaiveld = 0;
    std::int32_t onderdiepte = 0;
};

// One location's upright rectangle on the canvas (device units): the
// rectangle, the y where its foot meets the floor and its distance F from
// the eye (larger is farther).
struct DrieDBlok {
    platform::Rect rect;
    std::int32_t vloerY = 0;
    std::int32_t afstand = 0;
};

// The perspective of a profile line seen from the front: the locations are
// centred on the canvas centre, x to the left, y into the depth and the
// ground level upwards twenty times exaggerated, all scaled so that the
// largest range spans 600 units. With a range of 0 (one location, or
// locations that share their place) the deepest location stands 150 units
// tall. Every location gives a block, farthest first, so nearer blocks are
// drawn over farther ones.
class DrieDProjectie {
public:
    static constexpr double bereik = 600;
    // The height of the deepest location when every location stands at one place.
    static constexpr double eenPlaatsHoogte = 150;
    // The eye's distance to the nearest location.
    static constexpr std::int32_t ooghoogte = 125;

    DrieDProjectie(const std::vector<DrieDLocatie>& locaties, platform::Point midden);

    double GetSchaal() const { return m_Schaal; }
    const std::vector<DrieDBlok>& GetBlokken() const { return m_Blokken; }

private:
    double m_Schaal = 1;
    std::vector<DrieDBlok> m_Blokken;
};
