/*
 * Hatches a small rectangle in six styles and checks the number, direction and end points of the
 * lines that come back. Directions are read as if y points up, so the same hatch gets another name
 * when it is asked for with y down. The last argument of HatchLines tells which way y runs.
 */
#include "framework/hatch_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>

using platform::HatchStyle;

namespace {

enum class Direction { level, upright, fallingRight, risingRight };

Direction DirectionOf(const HatchLine& line) {
    const int dx = line.second.x - line.first.x;
    const int dy = line.second.y - line.first.y;
    if (dy == 0)
        return Direction::level;
    if (dx == 0)
        return Direction::upright;
    // Swapping the ends changes both signs, so the answer does not depend on where a line starts:
    // (40, -40) and (-40, 40) both fall to the right.
    return (dy < 0) == (dx > 0) ? Direction::fallingRight : Direction::risingRight;
}

} // namespace

// A rectangle 40 wide and 100 high, hatched every 10 units, y up as on paper.
TEST(HatchLines, LieInTheRectangleEveryStepInTheHatchsDirections) {
    const platform::Rect rect{0, 100, 40, 0};
    // Both edges count, so the height gives 100 / 10 + 1 = 11 level lines and the width 40 / 10 +
    // 1 = 5 upright ones. The diagonals have (40 + 100) / 10 + 1 = 15 places, less the two at
    // corners, where a line would have no length: 13.
    const struct {
        HatchStyle hatch;
        std::size_t level, upright, fallingRight, risingRight;
    } cases[] = {
        {HatchStyle::horizontal, 11, 0, 0, 0},      {HatchStyle::vertical, 0, 5, 0, 0},
        {HatchStyle::forwardDiagonal, 0, 0, 13, 0}, {HatchStyle::backwardDiagonal, 0, 0, 0, 13},
        {HatchStyle::cross, 11, 5, 0, 0},           {HatchStyle::diagonalCross, 0, 0, 13, 13},
    };
    for (const auto& c : cases) {
        std::size_t counts[4] = {};
        for (const HatchLine& line : HatchLines(rect, c.hatch, 10, true)) {
            ++counts[static_cast<int>(DirectionOf(line))];
            for (const platform::Point& end : {line.first, line.second}) {
                EXPECT_TRUE(end.x >= 0 && end.x <= 40 && end.y >= 0 && end.y <= 100)
                    << int(c.hatch) << ": " << end.x << "," << end.y;
                EXPECT_EQ((end.x == 0 || end.x == 40 || end.y == 0 || end.y == 100), true)
                    << "a line runs from side to side";
            }
        }
        EXPECT_EQ(counts[0], c.level) << int(c.hatch);
        EXPECT_EQ(counts[1], c.upright) << int(c.hatch);
        EXPECT_EQ(counts[2], c.fallingRight) << int(c.hatch);
        EXPECT_EQ(counts[3], c.risingRight) << int(c.hatch);
    }
}

// With y down, as on a screen, a forward diagonal still falls to the right
// as seen: its y grows along it.
TEST(HatchLines, AForwardDiagonalFallsToTheRightWhateverWayYRuns) {
    for (const HatchLine& line :
         HatchLines({0, 0, 40, 100}, HatchStyle::forwardDiagonal, 10, false))
        EXPECT_EQ(DirectionOf(line), Direction::risingRight);
    // A step of 0 would never advance across the rectangle; the result is an empty list.
    EXPECT_TRUE(HatchLines({0, 0, 40, 100}, HatchStyle::cross, 0, false).empty());
}
