/*
 * Draws cracked nodules, root shapes, triangles, waves and a diagonal lattice inside the symbol's
 * rectangle. The first three put a fixed figure, given as offsets from one anchor point, into the
 * cells of a checkerboard; integer division counts the cells, so one that doesn't fit whole stays
 * empty. Waves leave out points above or below the rectangle, and lattice segments are cut at its
 * edges.
 */
#include "plugins/patterns/common/figure_symbols.h"

#include "plugins/patterns/common/figure_drawing.h"

#include <array>
#include <cmath>

using namespace pattern_drawing;

namespace {

constexpr int crackPen = 30;
constexpr int wavePen = 20;
constexpr int latticeStep = 125;

} // namespace

void kzlClass_Septarien_Symbool::DrawFigure() {
    PenSelection thin(*this, hairline);
    ForEachCheckerCell(Width() / 500, Height() / 300, [&](int i, int j) {
        // From this anchor the outline spans 35 to 449 across the 500 wide cell, and 35 to 243
        // down its height of 300.
        const int u = Left() + 377 + 500 * i;
        const int g = Top() - 195 - 300 * j;
        DrawPolyline(*this, {{u - 288, g + 160},
                             {u + 36, g + 160},
                             {u + 72, g + 128},
                             {u + 72, g},
                             {u, g - 48},
                             {u - 144, g},
                             {u - 288, g - 48},
                             {u - 342, g},
                             {u - 288, g + 160}});
        DrawPolyline(*this, {{u - 234, g + 128},
                             {u, g + 128},
                             {u, g + 32},
                             {u - 126, g + 48},
                             {u - 252, g + 32},
                             {u - 234, g + 128}});
        // Selected inside the cell's call, so that its end brings the hairline back for the next
        // cell's outlines.
        PenSelection thick(*this, crackPen);
        DrawPolyline(
            *this, {{u - 198, g + 128}, {u - 180, g + 112}, {u - 198, g + 64}, {u - 180, g + 48}});
        DrawPolyline(
            *this, {{u - 144, g + 128}, {u - 126, g + 112}, {u - 144, g + 64}, {u - 126, g + 48}});
        DrawLine(*this, u - 72, g + 128, u - 90, g + 48);
        DrawLine(*this, u - 36, g + 128, u - 36, g + 32);
    });
}

void kzlClass_Stigmaria_Symbool::DrawFigure() {
    PenSelection pen(*this, hairline);
    ForEachCheckerCell(Width() / 400, Height() / 300, [&](int i, int j) {
        const int u = Left() + 145 + 400 * i;
        const int l = Top() - 206 - 300 * j;
        const std::array<platform::Point, 7> right{{{u, l + 114},
                                                    {u + 220, l + 114},
                                                    {u + 165, l + 86},
                                                    {u + 220, l + 57},
                                                    {u + 165, l + 29},
                                                    {u + 220, l},
                                                    {u, l}}};
        // Shares the edge x = u, from l to l + 114, with the right part, so the two filled parts
        // join into one figure.
        const std::array<platform::Point, 9> left{{{u, l + 114},
                                                   {u - 55, l + 171},
                                                   {u - 28, l + 114},
                                                   {u - 110, l + 143},
                                                   {u - 28, l + 57},
                                                   {u - 110, l - 28},
                                                   {u - 28, l},
                                                   {u - 55, l - 57},
                                                   {u, l}}};
        FillPolygonBlack(*this, right);
        FillPolygonBlack(*this, left);
    });
}

void kzlClass_Vuursteen_Symbool::DrawFigure() {
    PenSelection pen(*this, hairline);
    ForEachCheckerCell(Width() / 120, Height() / 155, [&](int i, int j) {
        // The triangle points down and keeps 15 from the sides and 30 from the top and bottom of
        // its cell.
        const int x = Left() + 60 + 120 * i;
        const int y = Top() - 30 - 155 * j;
        const std::array<platform::Point, 3> triangle{{{x - 45, y}, {x + 45, y}, {x, y - 95}}};
        FillPolygonBlack(*this, triangle);
    });
}

void WaveSymbol::DrawFigure() {
    constexpr int wavePitch = 240;
    PenSelection pen(*this, wavePen);
    const int step = GetDXF() ? dxfStep : screenStep;
    for (int m = 0; m <= Width() / wavePitch; ++m) {
        DrawWave(Left() + wavePitch * m, Top(), step);
    }
    // Starts at 1 because m = 0 above has drawn the wave from the top left corner.
    for (int k = 1; k <= Height() / wavePitch; ++k) {
        DrawWave(Left(), Top() - wavePitch * k, step);
    }
}

void WaveSymbol::DrawWave(int x0, int y0, int step) {
    // Steps left to the right edge: width 500, step 5 and a start 240 in give 100 - 48 = 52, so
    // the last point lies at 240 + 51 * 5 = 495.
    const int n = Width() / step - (x0 - Left()) / step;
    if (n <= 1) {
        return;
    }
    MoveTo(x0, y0);
    for (int q = 1; q < n; ++q) {
        const int d = q * step;
        const int x = x0 + d;
        // The sine swings around a 45-degree descent. On a wave from the top edge it outruns the
        // fall at first: d = 25 gives 17 above y0, which is left out, and d = 50 gives 4 below,
        // which is drawn.
        const int y = y0 + static_cast<int>(std::trunc(50 * std::sin(0.04 * d) - d));
        // A point outside the rectangle is left out; the wave goes on from the last one drawn.
        if (y >= Bottom() && y <= Top()) {
            LineTo(x, y);
        }
    }
}

// Rising rows count from the bottom edge and falling ones from the top, so where they cross
// depends on the height.
void kzlClass_Steenzout_Symbool::DrawFigure() {
    DrawRisingDiagonals(*this, m_BoundRect, latticeStep);
    DrawFallingDiagonals(*this, m_BoundRect, latticeStep);
}
