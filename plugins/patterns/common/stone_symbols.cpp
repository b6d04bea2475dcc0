/*
 * Draws rows of stone outlines downwards from the top, in whole pitches only, so a remainder at
 * the right or bottom stays blank. In the three layouts the first offset plus the stone size is
 * less than the pitch (55 + 310 < 420), which keeps stones inside the rectangle; a new layout
 * needs the same.
 */
#include "plugins/patterns/common/stone_symbols.h"

#include "plugins/patterns/common/figure_drawing.h"

using namespace pattern_drawing;

namespace {
constexpr int stonePen = 20;
}

void StoneOutlineSymbol::DrawFigure() {
    PenSelection pen(*this, stonePen);
    const Layout& l = m_Layout;
    const int shift = l.pitchX / 2;
    const int rows = Height() / l.pitchY;
    for (int i = 0; i < rows; ++i) {
        const int y = Top() - l.firstY - l.pitchY * i;
        const bool odd = i % 2 != 0;
        // The shift comes off an odd row's width first; if the row is narrower than the shift, the
        // count is not positive and the loop is skipped.
        const int count = odd ? (Width() - shift) / l.pitchX : Width() / l.pitchX;
        const int firstLeft = Left() + (odd ? shift : 0) + l.firstX;
        for (int j = 0; j < count; ++j) {
            DrawStone(firstLeft + l.pitchX * j, y, i, j);
        }
    }
}

void StoneOutlineSymbol::DrawStone(int h, int y, int row, int column) {
    const int w = m_Layout.width;
    const int ht = m_Layout.height;
    if (SameParity(row, column)) {
        DrawPolyline(*this, {{h + w / 2, y},
                             {h + w, y - ht / 2},
                             {h + w, y - 3 * (ht / 4)},
                             {h, y - ht},
                             {h, y - ht / 4},
                             {h + w / 2, y}});
    } else if (column % 3 == row % 3) {
        DrawPolyline(*this, {{h + w / 4, y},
                             {h + w, y},
                             {h + 2 * (w / 3), y - ht},
                             {h, y - ht / 2},
                             {h + w / 4, y}});
    } else {
        DrawPolyline(
            *this,
            {{h + w / 8, y}, {h + w - w / 8, y}, {h + w, y - ht}, {h, y - ht}, {h + w / 8, y}});
    }
}
