/*
 * Turns a hatch style into separate strokes cut to a rectangle. HatchLines puts the edges in order
 * and passes them to the level, upright or diagonal helper; the cross styles run two passes into
 * the same list. Lines are counted from the coordinate origin, not from the rectangle's corner, so
 * the hatches of adjoining rectangles line up. Sums run in 64 bits because adding two 32-bit edges
 * can overflow.
 */
#include "framework/hatch_lines.h"

#include <algorithm>
#include <cstdint>

namespace {

using platform::HatchStyle;
using platform::Point;

struct Bounds {
    std::int64_t left, bottom, right, top;
};

// The first multiple of the step at or above the value.
std::int64_t FirstMultiple(std::int64_t value, std::int64_t step) {
    // The remainder of a negative value is negative in C++, hence the second round: -7 with step 5
    // gives -2, then 3, and the result is -5. The step must be positive.
    const std::int64_t remainder = ((value % step) + step) % step;
    return remainder == 0 ? value : value + step - remainder;
}

Point At(std::int64_t x, std::int64_t y) {
    return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

void AddLevelLines(const Bounds& b, std::int64_t step, std::vector<HatchLine>& lines) {
    for (std::int64_t y = FirstMultiple(b.bottom, step); y <= b.top; y += step)
        lines.push_back({At(b.left, y), At(b.right, y)});
}

void AddUprightLines(const Bounds& b, std::int64_t step, std::vector<HatchLine>& lines) {
    for (std::int64_t x = FirstMultiple(b.left, step); x <= b.right; x += step)
        lines.push_back({At(x, b.bottom), At(x, b.top)});
}

// Lines y = slope * x + c (slope 1 or -1) for c on the multiples of the step.
void AddDiagonalLines(const Bounds& b, std::int64_t step, int slope,
                      std::vector<HatchLine>& lines) {
    // The smallest and largest c for which the line still touches the rectangle, each reached at a
    // corner.
    const std::int64_t first = slope > 0 ? b.bottom - b.right : b.bottom + b.left;
    const std::int64_t last = slope > 0 ? b.top - b.left : b.top + b.right;
    for (std::int64_t c = FirstMultiple(first, step); c <= last; c += step) {
        // The part of the line between the rectangle's sides and its bottom and top.
        const std::int64_t atBottom = slope * (b.bottom - c);
        // Dividing by a slope of 1 or -1 equals multiplying by it. In a square from 0 to 10 with
        // slope 1, c = 5 meets bottom and top at x -5 and 5, and is cut to the stroke (0, 5) to
        // (5, 10).
        const std::int64_t atTop = slope * (b.top - c);
        const std::int64_t from = std::max(b.left, std::min(atBottom, atTop));
        const std::int64_t to = std::min(b.right, std::max(atBottom, atTop));
        if (from < to) // a corner alone is no line
            lines.push_back({At(from, slope * from + c), At(to, slope * to + c)});
    }
}

} // namespace

std::vector<HatchLine> HatchLines(const platform::Rect& rect, HatchStyle hatch,
                                  std::int32_t spacing, bool yUp) {
    std::vector<HatchLine> lines;
    // A zero step would divide by zero in FirstMultiple, and a negative one would keep the loops
    // from reaching their end.
    if (spacing <= 0)
        return lines;
    const Bounds b{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
                   std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
    // A forward diagonal falls to the right on screen.
    const int falling = yUp ? -1 : 1;
    switch (hatch) {
    case HatchStyle::horizontal:
        AddLevelLines(b, spacing, lines);
        break;
    case HatchStyle::vertical:
        AddUprightLines(b, spacing, lines);
        break;
    case HatchStyle::forwardDiagonal:
        AddDiagonalLines(b, spacing, falling, lines);
        break;
    case HatchStyle::backwardDiagonal:
        AddDiagonalLines(b, spacing, -falling, lines);
        break;
    case HatchStyle::cross:
        AddLevelLines(b, spacing, lines);
        AddUprightLines(b, spacing, lines);
        break;
    case HatchStyle::diagonalCross:
        AddDiagonalLines(b, spacing, falling, lines);
        AddDiagonalLines(b, spacing, -falling, lines);
        break;
    }
    return lines;
}
