/*
 * Repeats one text over whole column and row pitches, with the pen and font selected through
 * scoped objects that last until DrawFigure returns.
 */
#include "plugins/patterns/common/text_symbols.h"

#include "plugins/patterns/common/figure_drawing.h"

using namespace pattern_drawing;

namespace {
constexpr int textPen = 20;
constexpr int textHeight = 180;
} // namespace

void TextSymbol::DrawFigure() {
    PenSelection pen(*this, textPen);
    FontSelection font(*this, ArialFont(textHeight, 0, platform::LogicalFont::normalWeight));
    const Layout& l = m_Layout;
    const int columns = Width() / l.pitchX;
    for (int c = 0; c < columns; ++c) {
        const bool odd = c % 2 != 0;
        const int shift = odd ? l.shift : 0;
        // At height 1000, pitch 240 and shift 120, even columns hold 4 texts and odd ones 880 /
        // 240 = 3.
        const int rows = (Height() - shift) / l.pitchY;
        const int x = Left() + l.firstX + l.pitchX * c;
        for (int k = 0; k < rows; ++k) {
            TextOut(x, Top() - shift - l.firstY - l.pitchY * k, l.text);
        }
    }
}
