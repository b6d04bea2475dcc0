/*
 * Draws each rock symbol as a grid of small fixed figures counted from the rectangle's top left
 * corner. Integer division gives the number of whole cells, so a figure whose cell doesn't fit is
 * left out, not cut, while ruled lines run the full width or height. Staggered columns and oval
 * rows have helpers that work out the positions and hand them to lambdas, which do the drawing.
 * Pens are held through PenSelection for a method or a block.
 */
#include "plugins/patterns/common/rock_symbols.h"

#include "plugins/patterns/common/figure_drawing.h"

using namespace pattern_drawing;

namespace {

constexpr int thickPen = 20;

// Columns of cells from the top, the odd columns starting lower by a shift;
// calls the figure with the column number, its cell top and the column's x.
template <class Figure>
void ForEachStaggeredCell(int columns, int height, int top, int pitch, int shift, Figure figure) {
    for (int i = 0; i < columns; ++i) {
        const int start = i % 2 != 0 ? shift : 0;
        // The shift costs odd columns height: 600 with pitch 260 and shift 130 gives 600 / 260 = 2
        // cells in even columns and 470 / 260 = 1 in odd ones.
        const int cells = (height - start) / pitch;
        for (int k = 0; k < cells; ++k) {
            figure(i, top - start - pitch * k);
        }
    }
}

// Full-width lines at y = T - pitch * k for k = 1 to the count.
void DrawRowLines(kzlClass_GrafischeComponent& symbol, const platform::Rect& r, int pitch,
                  int count) {
    for (int k = 1; k <= count; ++k) {
        DrawLine(symbol, r.left, r.top - pitch * k, r.right, r.top - pitch * k);
    }
}

// The cells of the gypsum, marl and shale symbols: pitch 260, odd columns 130 lower.
constexpr int chevronCellPitch = 260;
// Half the pitch, so the cell tops of odd columns lie level with the cell middles of even ones.
constexpr int chevronCellShift = 130;
constexpr int chevronColumnPitch = 240;

} // namespace

void kzlClass_Diatomiet_Symbool::DrawFigure() {
    constexpr int pitchX = 140, pitchY = 300, shift = 150;
    const int columns = Width() / pitchX;
    ForEachStaggeredCell(columns, Height(), Top(), pitchY, shift, [&](int i, int y) {
        const int x = Left() + 10 + pitchX * i;
        {
            // The thick pen ends with this block, so that the axis after it is drawn in hairline.
            PenSelection pen(*this, thickPen);
            Ellipse(x, y - 25, x + 120, y - 275);
            FillEllipse({x + 40, y - 130, x + 80, y - 170});
        }
        PenSelection pen(*this, hairline);
        DrawLine(*this, x + 60, y - 25, x + 60, y - 275);
    });
}

namespace {

// Rows of ovals, the odd rows shifted: the oval figure gets each oval's left
// x and the row's y, the row figure the row's y, its oval count and the
// first and last oval's left x.
template <class Oval, class RowDone>
void ForEachOvalRow(const platform::Rect& r, int firstY, Oval oval, RowDone rowDone) {
    constexpr int rowPitch = 200, pitch = 350, shift = 175, firstX = 50;
    const int rows = (r.top - r.bottom) / rowPitch;
    for (int i = 0; i < rows; ++i) {
        const int y = r.top - firstY - rowPitch * i;
        const int start = i % 2 != 0 ? shift : 0;
        // Width 1000 gives ovals at 50 and 400 in even rows, at 225 and 575 in odd ones.
        const int count = (r.right - r.left - start) / pitch;
        const int first = r.left + start + firstX;
        for (int j = 0; j < count; ++j) {
            oval(first + pitch * j, y);
        }
        // Called for an empty row too; with a count of 0 the last x lies one pitch left of the
        // first, so a row figure must check the count before using it.
        rowDone(y, count, first, first + pitch * (count - 1));
    }
}

} // namespace

void kzlClass_IJzeroer_Symbool::DrawFigure() {
    PenSelection pen(*this, thickPen);
    ForEachOvalRow(
        m_BoundRect, 100,
        [&](int x, int y) {
            FillEllipse({x, y + 60, x + 250, y - 60});
        },
        [&](int y, int count, int first, int last) {
            // The line ends at the left side of the last oval, so a single oval would give it no
            // length.
            if (count > 1) {
                DrawLine(*this, first, y, last, y);
            }
        });
}

void kzlClass_Sideriet_Symbool::DrawFigure() {
    PenSelection pen(*this, thickPen);
    ForEachOvalRow(
        m_BoundRect, 160,
        [&](int x, int y) {
            // Here y is the oval's lower edge: 160 below the row's top, with the upper edge at 160
            // - 120 = 40, which leaves 40 above and below.
            Ellipse(x, y + 120, x + 250, y);
            FillEllipse({x + 105, y + 80, x + 145, y + 40});
        },
        [](int, int, int, int) {});
}

void kzlClass_Breccie_Symbool::DrawFigure() {
    PenSelection pen(*this, hairline);
    const int rows = Height() / 191;
    ForEachCheckerCell(Width() / 150, rows, [&](int i, int j) {
        const int x = Left() + 75 + 150 * i;
        // The base lies 143 down and the tip 95 higher, leaving 48 above and below in a row of
        // 191.
        const int y = Top() - 143 - 191 * j;
        DrawPolyline(*this, {{x - 45, y}, {x + 45, y}, {x, y + 95}, {x - 45, y}});
    });
    DrawRowLines(*this, m_BoundRect, 191, rows);
}

void kzlClass_Conglomeraat_Symbool::DrawFigure() {
    PenSelection pen(*this, hairline);
    const int rows = Height() / 191;
    ForEachCheckerCell(Width() / 185, rows, [&](int i, int j) {
        const int x = Left() + 45 + 185 * i;
        const int y = Top() - 45 - 191 * j;
        // The box is 95 by 95, which makes the oval a circle, with 45 free on both sides of the
        // 185 wide cell.
        Ellipse(x, y, x + 95, y - 95);
    });
    DrawRowLines(*this, m_BoundRect, 191, rows);
}

void kzlClass_Gips_Symbool::DrawFigure() {
    PenSelection pen(*this, thickPen);
    ForEachStaggeredCell(Width() / chevronColumnPitch, Height(), Top(), chevronCellPitch,
                         chevronCellShift, [&](int i, int y) {
                             // Both strokes meet at half the cell's height, 130 down, so the
                             // chevron points right.
                             const int x = Left() + 60 + chevronColumnPitch * i;
                             DrawLine(*this, x, y - 50, x + 120, y - 130);
                             DrawLine(*this, x, y - 210, x + 120, y - 130);
                         });
}

void kzlClass_Kleisteen_Symbool::DrawFigure() {
    PenSelection pen(*this, thickPen);
    const int rows = Height() / 160;
    for (int i = 0; i < rows; ++i) {
        const int y = Top() - 80 - 160 * i;
        const bool odd = i % 2 != 0;
        const int count = (Width() - (odd ? 120 : 0)) / 240;
        for (int j = 0; j < count; ++j) {
            // The middle of the dash's 240 wide cell; odd rows begin half a cell further right.
            const int m = Left() + (odd ? 240 : 120) + 240 * j;
            DrawLine(*this, m - 70, y, m + 70, y);
            // Every third dash gets a tick, one dash further along in each row: 0, 3, 6 in row 0,
            // 1, 4, 7 in row 1, and row 3 repeats row 0. The tick reaches the row's lower edge.
            if (j % 3 == i % 3) {
                DrawLine(*this, m, y, m, y - 80);
            }
        }
    }
}

void kzlClass_Kwartsiet_Symbool::DrawFigure() {
    PenSelection pen(*this, hairline);
    const int columns = Width() / 150;
    const int rows = Height() / 150;
    for (int i = 0; i < columns; ++i) {
        const int x = Left() + 50 + 150 * i;
        for (int j = 0; j < rows; ++j) {
            FillEllipse({x, Top() - 150 * j - 45, x + 50, Top() - 150 * j - 105});
        }
    }
    DrawRowLines(*this, m_BoundRect, 150, rows);
}

void kzlClass_Leisteen_Symbool::DrawFigure() {
    PenSelection pen(*this, thickPen);
    const int rows = Height() / 120;
    for (int i = 0; i < rows; ++i) {
        const int y = Top() - 60 - 120 * i;
        const bool odd = i % 2 != 0;
        const int count = (Width() - (odd ? 135 : 0)) / 270;
        for (int j = 0; j < count; ++j) {
            // The right end of a dash 170 long, which leaves 50 on both sides of its 270 wide
            // cell; odd rows add half a cell, 135.
            const int e = Left() + (odd ? 355 : 220) + 270 * j;
            DrawLine(*this, e - 170, y, e, y);
        }
    }
}

void kzlClass_Mergel_Symbool::DrawFigure() {
    PenSelection pen(*this, thickPen);
    ForEachStaggeredCell(Width() / chevronColumnPitch, Height(), Top(), chevronCellPitch,
                         chevronCellShift, [&](int i, int y) {
                             // The middle of the cell's width; the bars lie 50 below the cell's
                             // top and 50 above its bottom.
                             const int x = Left() + 120 + chevronColumnPitch * i;
                             DrawLine(*this, x - 60, y - 50, x + 60, y - 50);
                             DrawLine(*this, x - 60, y - 210, x + 60, y - 210);
                             DrawLine(*this, x, y - 50, x, y - 210);
                         });
}

void kzlClass_Schalie_Symbool::DrawFigure() {
    PenSelection pen(*this, thickPen);
    ForEachStaggeredCell(Width() / chevronColumnPitch, Height(), Top(), chevronCellPitch,
                         chevronCellShift, [&](int i, int y) {
                             // The right end of both dashes; the tick hangs from the middle of the
                             // lower one, at x - 70.
                             const int x = Left() + 190 + chevronColumnPitch * i;
                             DrawLine(*this, x - 140, y - 103, x, y - 103);
                             DrawLine(*this, x - 140, y - 156, x, y - 156);
                             DrawLine(*this, x - 70, y - 156, x - 70, y - 209);
                         });
}

void kzlClass_Siltsteen_Symbool::DrawFigure() {
    PenSelection pen(*this, hairline);
    const int columns = Width() / 200;
    const int rows = Height() / 120;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            if (SameParity(i, j)) {
                // The left side of the second dot; the pair spans 35 to 165 of the 200 wide cell,
                // with a gap of 30.
                const int d = Left() + 115 + 200 * i;
                const int f = Top() - 85 - 120 * j;
                FillEllipse({d - 80, f + 50, d - 30, f});
                FillEllipse({d, f + 50, d + 50, f});
            }
        }
    }
}

void kzlClass_Travertijn_Symbool::DrawFigure() {
    constexpr int pitch = 75;
    PenSelection pen(*this, hairline);
    // Both sets of lines count from the top left corner, so a remainder narrower than 75 falls at
    // the right and the bottom.
    DrawRowLines(*this, m_BoundRect, pitch, Height() / pitch);
    for (int k = 1; k <= Width() / pitch; ++k) {
        DrawLine(*this, Left() + pitch * k, Top(), Left() + pitch * k, Bottom());
    }
}

void kzlClass_Zandsteen_Symbool::DrawFigure() {
    PenSelection pen(*this, hairline);
    const int columns = Width() / 150;
    const int rows = Height() / 150;
    for (int i = 0; i < columns; ++i) {
        const int x = Left() + 50 + 150 * i;
        for (int j = 0; j < rows; ++j) {
            FillEllipse({x, Top() - 50 - 150 * j, x + 50, Top() - 100 - 150 * j});
        }
    }
    // These run from edge to edge, so they go on below the last whole row of dots.
    for (int k = 1; k <= columns; ++k) {
        DrawLine(*this, Left() + 150 * k, Top(), Left() + 150 * k, Bottom());
    }
}
