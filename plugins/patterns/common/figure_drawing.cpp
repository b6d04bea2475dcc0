/*
 * Draws the lines, polygons, diagonals and shells that pattern symbols are made of, and swaps pens
 * and fonts for the length of a scope. Lines go through the component's MoveTo and LineTo, while
 * fonts and filled polygons need the device context and are skipped when it is null. The drawing
 * functions select no pen, so lines come out in the one current at the call. Y rises upwards, so a
 * rectangle's top is its larger value.
 */
#include "plugins/patterns/common/figure_drawing.h"

#include <vector>

namespace pattern_drawing {

namespace {

constexpr const char* symbolFace = "Arial";

// The largest multiple of the pitch that is not above the value.
int MultipleAtOrBelow(int value, int pitch) {
    // The remainder takes the sign of the value, so a negative one needs a further pitch down:
    // -130 with pitch 50 gives -130 + 30 - 50 = -150.
    const int remainder = value % pitch;
    return remainder < 0 ? value - remainder - pitch : value - remainder;
}

// The smallest multiple of the pitch that is not below the value.
int MultipleAtOrAbove(int value, int pitch) {
    const int below = MultipleAtOrBelow(value, pitch);
    return below == value ? value : below + pitch;
}

} // namespace

// Keeps what SelectPen returns for the destructor to select again, so nested selections must end
// in reverse order, as scopes do. The component must outlive this object, which holds a reference
// to it.
PenSelection::PenSelection(kzlClass_GrafischeComponent& component, int width)
    : component_(component),
      previous_(
          component.SelectPen(platform::Pen{platform::PenStyle::solid, width, platform::black})) {}

PenSelection::~PenSelection() {
    component_.SelectPen(previous_);
}

// dc_ is declared before previous_ and so is set first, which lets the second initializer test it.
FontSelection::FontSelection(kzlClass_GrafischeComponent& component,
                             const platform::LogicalFont& font)
    : dc_(component.GetTargetDC()),
      previous_(dc_ ? dc_->selectFont(font) : platform::LogicalFont{}) {}

FontSelection::~FontSelection() {
    if (dc_) {
        dc_->selectFont(previous_);
    }
}

platform::LogicalFont ArialFont(int height, int width, int weight, bool italic) {
    platform::LogicalFont font;
    font.height = height;
    font.width = width;
    font.weight = weight;
    font.italic = italic ? 1 : 0;
    font.setFaceName(symbolFace);
    return font;
}

void DrawLine(kzlClass_GrafischeComponent& component, int x1, int y1, int x2, int y2) {
    component.MoveTo(x1, y1);
    component.LineTo(x2, y2);
}

void DrawPolyline(kzlClass_GrafischeComponent& component, std::span<const platform::Point> points) {
    if (points.empty()) {
        return;
    }
    component.MoveTo(points.front().x, points.front().y);
    for (const platform::Point& point : points.subspan(1)) {
        component.LineTo(point.x, point.y);
    }
}

void DrawPolyline(kzlClass_GrafischeComponent& component,
                  std::initializer_list<platform::Point> points) {
    DrawPolyline(component, std::span<const platform::Point>(points.begin(), points.size()));
}

void FillPolygonBlack(kzlClass_GrafischeComponent& component,
                      std::span<const platform::Point> points) {
    if (points.empty()) {
        return;
    }
    if (component.GetDXF()) {
        DrawPolyline(component, points);
        // DrawPolyline leaves the figure open; this closes it.
        component.LineTo(points.front().x, points.front().y);
        return;
    }
    platform::DeviceContext* dc = component.GetTargetDC();
    if (!dc) {
        return;
    }
    const platform::Brush previous = dc->selectBrush(platform::Brush::solid(platform::black));
    dc->polygon(points);
    dc->selectBrush(previous);
}

void DrawRisingDiagonals(kzlClass_GrafischeComponent& component, const platform::Rect& rect,
                         int step) {
    const int left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
    // The step must be above 0, or the loops would not end.
    for (int y = bottom + 2; y <= top; y += step) {
        for (int x = left + 1; x >= left && x <= right; x += step) {
            int endX = x + step;
            int endY = y + step;
            if (endX > right) {
                // The rise is shortened as much as the run: from (126, 2) with step 125 and right
                // = 200 the segment ends at (199, 76).
                endY = y + step - (endX - right);
                endX = right - 1;
            }
            if (endY > top) {
                // Tested after the right edge, because that cut may already have lowered endY.
                endX -= endY - top;
                endY = top - 1;
            }
            DrawLine(component, x, y, endX, endY);
        }
    }
}

void DrawFallingDiagonals(kzlClass_GrafischeComponent& component, const platform::Rect& rect,
                          int step) {
    const int left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
    // The first row starts on the 45-degree line through the top left corner; later rows start 1
    // from the left edge.
    int firstX = left + 2;
    for (int y = top - 2; y >= bottom; y -= step) {
        for (int x = firstX; x >= left && x <= right; x += step) {
            int endX = x + step;
            int endY = y - step;
            if (endX > right) {
                endX = right - 1;
                endY = y - (right - x);
            }
            if (endY < bottom) {
                // Counted from the start point again, so it replaces an endX already cut at the
                // right edge.
                endX = x + (y - bottom);
                endY = bottom + 1;
            }
            DrawLine(component, x, y, endX, endY);
        }
        firstX = left + 1;
    }
}

void DrawHorizontalLinesAtMultiples(kzlClass_GrafischeComponent& component,
                                    const platform::Rect& rect, int pitch) {
    // Counted in absolute coordinates: T = 130, B = -60 and pitch 50 give lines at 100, 50, 0 and
    // -50. The pitch must be above 0.
    for (int y = MultipleAtOrBelow(rect.top, pitch); y >= rect.bottom; y -= pitch) {
        DrawLine(component, rect.left, y, rect.right, y);
    }
}

void DrawVerticalLinesAtMultiples(kzlClass_GrafischeComponent& component,
                                  const platform::Rect& rect, int pitch) {
    for (int x = MultipleAtOrAbove(rect.left, pitch); x <= rect.right; x += pitch) {
        DrawLine(component, x, rect.top, x, rect.bottom);
    }
}

void DrawShells(kzlClass_GrafischeComponent& component, int x0, int top, int columns, int rows) {
    constexpr int cellWidth = 120, cellHeight = 125;
    // Centre and radius keep a shell between 7 and 117 across its cell of 120.
    constexpr int centreX = 62, centreDown = 50, radiusX = 55, radiusY = 50, lowerHalf = 180;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            if (SameParity(i, j)) {
                component.RotatedEllipse(x0 + cellWidth * i + centreX,
                                         top - centreDown - cellHeight * j, radiusX, radiusY,
                                         lowerHalf, true);
            }
        }
    }
}

} // namespace pattern_drawing
