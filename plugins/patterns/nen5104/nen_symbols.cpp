/*
 * Draws four special figures in the symbol's rectangle. Shells and stars fill whole cells counted
 * from the top left, while dy and brown coal draw lines at multiples of a pitch in drawing
 * coordinates, so neighbouring rectangles line up.
 */
#include "plugins/patterns/nen5104/nen_symbols.h"

#include "plugins/patterns/common/figure_drawing.h"

using namespace pattern_drawing;

void kzlClass_NENSchelpen_Symbool::DrawFigure() {
    PenSelection pen(*this, hairline);
    DrawShells(*this, Left(), Top(), Width() / 120, Height() / 125);
}

void kzlClass_NENGlauconietzand_Symbool::DrawFigure() {
    constexpr int pitchX = 150, pitchY = 187;
    PenSelection pen(*this, hairline);
    // Integer division drops partial cells, so a rectangle under 150 wide or 187 high gets no
    // star.
    const int columns = Width() / pitchX;
    const int rows = Height() / pitchY;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            if (!SameParity(i, j)) {
                continue;
            }
            // d is the star's right edge and f its top; 90 by 127 in a cell of 150 by 187 leaves
            // 30 free on each side.
            const int d = Left() + 120 + pitchX * i;
            const int f = Top() - 30 - pitchY * j;
            DrawLine(*this, d - 90, f, d, f - 127);
            DrawLine(*this, d, f, d - 90, f - 127);
            DrawLine(*this, d - 90, f - 63, d, f - 63);
            DrawLine(*this, d - 45, f, d - 45, f - 127);
        }
    }
}

void kzlClass_NENDy_Symbool::DrawFigure() {
    DrawHorizontalLinesAtMultiples(*this, m_BoundRect, linePitch);
}

void kzlClass_NENBruinkool_Symbool::DrawFigure() {
    DrawVerticalLinesAtMultiples(*this, m_BoundRect, linePitch);
}
