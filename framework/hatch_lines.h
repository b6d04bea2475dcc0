#pragma once

#include "platform/device_context.h"
#include "platform/geometry.h"

#include <utility>
#include <vector>

// The lines of a hatch brush inside a rectangle, as strokes a drawing can
// hold (a DXF file has no hatch brush): parallel lines `spacing` apart,
// through the multiples of the spacing as the device's hatch lies, each cut
// to the rectangle. Diagonals run at 45 degrees; `yUp` says whether y grows
// upwards in the rectangle's units, so that a forward diagonal falls to the
// right as on screen.
using HatchLine = std::pair<platform::Point, platform::Point>;
std::vector<HatchLine> HatchLines(const platform::Rect& rect, platform::HatchStyle hatch,
                                  std::int32_t spacing, bool yUp);
