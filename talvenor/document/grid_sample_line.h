#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

// One profile location as the height sampling sees it: its position on the
// map, its ground level and its end depth.
struct GridSamplePoint {
    platform::Point position;
    std::int32_t maaiveld = 0;
    std::int32_t onderdiepte = 0;
};

// What a grid line samples along: the profile line, whose profile locations
// it gives in line order.
class GridSampleLine {
public:
    virtual ~GridSampleLine() = default;
    virtual std::vector<GridSamplePoint> GetGridSamplePoints() const = 0;
};
