/*
 * Draws a rectangle as brickwork: full-width course lines first, then the joints and dots of each
 * course. Y rises upwards, so going down subtracts from Top(). DrawFigure takes its measures from
 * m_Layout and leaves the shape of a joint to DrawJoint.
 */
#include "plugins/patterns/common/brick_symbols.h"

#include "plugins/patterns/common/figure_drawing.h"

#include <algorithm>

using namespace pattern_drawing;

namespace {

// Slanted joints run 75 to the left over a full course of 125.
constexpr int slantRun = 75;
constexpr int slantRise = 125;
// Sand-lime stone draws its dots only when the rectangle's bottom lies below
// this coordinate, as legends have always shown it.
constexpr int dotsBelowBottom = 40;

struct Dot {
    int left, top, right, bottom;
};
// Offsets from a brick's left side and, downwards, its top; in a brick 220 wide the pair keeps 60
// from both sides.
constexpr Dot firstDot{60, 43, 100, 83};
constexpr Dot secondDot{120, 43, 160, 83};

} // namespace

void BrickSymbol::DrawFigure() {
    PenSelection pen(*this, hairline);
    const int width = m_Layout.brickWidth;
    const int courseHeight = m_Layout.courseHeight;
    const int fullCourses = Height() / courseHeight;
    for (int k = 1; k <= fullCourses; ++k) {
        DrawLine(*this, Left(), Top() - courseHeight * k, Right(), Top() - courseHeight * k);
    }
    const bool dots = m_Layout.dots && Bottom() < dotsBelowBottom;
    for (int i = 0; i <= fullCourses; ++i) {
        const int top = Top() - courseHeight * i;
        // An exact multiple of the course height leaves no cut course at the end.
        if (top <= Bottom()) {
            break;
        }
        const int bottom = std::max(top - courseHeight, Bottom());
        const bool odd = i % 2 != 0;
        const int shift = odd ? width / 2 : 0;
        // Width 500 and brick 225 give joints at 225 and 450 in even courses, at 112 and 337 in
        // odd ones.
        const int bricks = (Width() - shift) / width;
        if (odd) {
            DrawJoint(Left() + shift, top, bottom);
        }
        for (int j = 0; j < bricks; ++j) {
            DrawJoint(Left() + shift + width * (j + 1), top, bottom);
            const int h = Left() + shift + width * j;
            if (dots && top - firstDot.bottom >= Bottom()) {
                for (const Dot& dot : {firstDot, secondDot}) {
                    FillEllipse({h + dot.left, top - dot.top, h + dot.right, top - dot.bottom});
                }
            }
        }
    }
}

void BrickSymbol::DrawJoint(int x, int top, int bottom) {
    if (m_Layout.joints == Joints::vertical) {
        DrawLine(*this, x, top, x, bottom);
    } else if (top - bottom >= slantRise) {
        DrawLine(*this, x, top, x - slantRun, top - slantRise);
    } else {
        // Multiplied before dividing to keep the slope in whole numbers: a height of 50 runs 50 *
        // 75 / 125 = 30 left.
        DrawLine(*this, x, top, x - (top - bottom) * slantRun / slantRise, bottom);
    }
}
