/*
 * Draws the main-soil figures into the bound rectangle of their symbol. DrawFigure stores the
 * device context and then calls the virtual Figure, which walks PlaceOnGrid for gravel and sand or
 * hands the rectangle and one step to a shared line helper for loam, clay and peat. The y axis
 * points up, so top is the larger value and rows go down by subtraction.
 */
#include "plugins/patterns/nen5104/nen_main_symbols.h"

#include "plugins/patterns/common/figure_drawing.h"

#include <cstdlib>

using namespace pattern_drawing;

namespace {

// The start of a run of figures of a size with a step over a length: the
// slack left over by the figures that fit, halved.
int Slack(int length, int step, int size) {
    const int count = length / step;
    const int rest = length % step;
    // When the rest still holds a figure, count + 1 figures fit, otherwise count. Length 1001,
    // step 200 and size 100 give count 5 and rest 1, so 1001 - 100 - 4 * 200 = 101 is left over;
    // PlaceOnGrid does the halving and starts at 50.
    return rest >= size ? length - size - count * step : length - size - (count - 1) * step;
}

} // namespace

// PlaceOnGrid divides by both steps, so a symbol that uses it must pass non-zero ones. Peat can
// pass 0 because its figure reads the vertical step alone.
kzlClass_NENHoofdSymbool::kzlClass_NENHoofdSymbool(std::int32_t horizontalStep,
                                                   std::int32_t verticalStep,
                                                   std::int32_t figureWidth,
                                                   std::int32_t figureHeight)
    : m_HorizontalStep(horizontalStep), m_VerticalStep(verticalStep), m_FigureWidth(figureWidth),
      m_FigureHeight(figureHeight) {}

void kzlClass_NENHoofdSymbool::Serialize(platform::Archive&) {}

void kzlClass_NENHoofdSymbool::DrawFigure(platform::DeviceContext* dc) {
    SetTargetDC(dc);
    Figure();
}

void kzlClass_NENHoofdSymbool::PlaceOnGrid(int rowOffset,
                                           const std::function<platform::Size(int)>& sizeOf,
                                           const std::function<void(const platform::Rect&)>& draw) {
    const int left = m_BoundRect.left, right = m_BoundRect.right;
    const int top = m_BoundRect.top, bottom = m_BoundRect.bottom;
    // Both edges count as inside, hence the + 1: 0 to 1000 is 1001 long.
    const int width = right - left + 1;
    const int height = std::abs(bottom - top) + 1;
    const int x0 = left + Slack(width, m_HorizontalStep, m_FigureWidth) / 2;
    const int y0 = top - Slack(height, m_VerticalStep, m_FigureHeight) / 2;
    int position = 0;
    int row = 0;
    for (int y = y0; y >= bottom; y -= m_VerticalStep, ++row) {
        const int offset = row % 2 != 0 ? rowOffset : 0;
        // The position also advances for figures that are skipped, so the alternation of sizes
        // does not depend on what fits.
        for (int x = x0; x <= right; x += m_HorizontalStep, ++position) {
            const platform::Size size = sizeOf(position);
            const platform::Rect figure{x + offset, y, x + offset + size.cx, y - size.cy};
            if (figure.left >= x0 && figure.right <= right && figure.bottom >= bottom) {
                draw(figure);
            }
        }
    }
}

void kzlClass_NENGrind_Symbool::Figure() {
    const platform::Size lying{m_FigureWidth, m_FigureHeight};
    const platform::Size standing{m_FigureHeight, m_FigureWidth};
    PlaceOnGrid(
        m_FigureWidth / 2, [&](int position) { return position % 2 == 0 ? lying : standing; },
        [this](const platform::Rect& r) {
            if (GetDXF()) {
                Rectangle(r);
            } else {
                Ellipse(r.left, r.top, r.right, r.bottom);
            }
        });
}

void kzlClass_NENZand_Symbool::Figure() {
    const platform::Size dot{m_FigureWidth, m_FigureHeight};
    PlaceOnGrid(
        m_HorizontalStep / 2 + m_FigureWidth / 2, [&](int) { return dot; },
        [this](const platform::Rect& r) {
            if (GetDXF()) {
                Rectangle(r);
            } else {
                FillEllipse(r);
            }
        });
}

void kzlClass_NENLeem_Symbool::Figure() {
    DrawFallingDiagonals(*this, m_BoundRect, m_HorizontalStep);
}

void kzlClass_NENKlei_Symbool::Figure() {
    DrawRisingDiagonals(*this, m_BoundRect, m_HorizontalStep);
}

void kzlClass_NENVeen_Symbool::Figure() {
    DrawHorizontalLinesAtMultiples(*this, m_BoundRect, m_VerticalStep);
}
