/*
 * Draws a line, a rectangle outline and a page with the area around it as graphic components. Each
 * Draw sets the target context, settles the selection and opens a local pattern before it draws,
 * and closes that pattern at the end, also when no pen could be made. The context menus only show
 * a message.
 */
#include "framework/graphic_primitives.h"

#include "framework/framework_messages.h"

#include <climits>

namespace {

constexpr const char* penFailure = "Pen creation failed drawing a line";

platform::Rect normalised(platform::Rect rect) {
    rect.normalize();
    return rect;
}

// Keeps the low 32 bits where long is wider, without a range check.
std::int32_t toInt(long value) {
    return static_cast<std::int32_t>(value);
}

} // namespace

graf_CLine::graf_CLine(long x1, long y1, long x2, long y2, platform::Colour colour, long width)
    : m_Colour(colour), m_Width(width), m_X1(x1), m_Y1(y1), m_X2(x2), m_Y2(y2) {
    // The bounds are put in order, but the line keeps its own ends, since sorting would lose which
    // way it slopes.
    m_BoundRect = normalised({toInt(x1), toInt(y1), toInt(x2), toInt(y2)});
}

void graf_CLine::Draw(platform::DeviceContext* dc, const SelectionList* selection) {
    SetTargetDC(dc);
    DefineSelectionState(selection);
    ExecuteSelectionActions(dc);
    BeginLocalPattern(dc, selection);
    if (const auto pen = platform::Pen::create(0, toInt(m_Width), m_Colour)) {
        const platform::Pen previous = SelectPen(*pen);
        MoveTo(toInt(m_X1), toInt(m_Y1));
        LineTo(toInt(m_X2), toInt(m_Y2));
        // The previous pen goes back before the new one is destroyed at the end of this block.
        SelectPen(previous);
    } else {
        ReportDrawingProblem(penFailure);
    }
    EndLocalPattern(dc, selection);
}

void graf_CLine::Move(platform::Size by) {
    // Draw uses these ends and not m_BoundRect, so they must move along with the component.
    m_X1 += by.cx;
    m_X2 += by.cx;
    m_Y1 += by.cy;
    m_Y2 += by.cy;
    kzlClass_GrafischeComponent::Move(by);
}

int graf_CLine::ContextMenu(int, int, int, int, void*) {
    ShowFrameworkMessage(GetFrameworkServices(), "graf_CLine; geen context menu");
    return 1;
}

graf_CRectangle::graf_CRectangle(long left, long top, long right, long bottom,
                                 platform::Colour colour, long width)
    : m_Colour(colour), m_Width(width) {
    m_BoundRect = normalised({toInt(left), toInt(top), toInt(right), toInt(bottom)});
}

void graf_CRectangle::Draw(platform::DeviceContext* dc, const SelectionList* selection) {
    SetTargetDC(dc);
    DefineSelectionState(selection);
    ExecuteSelectionActions(dc);
    BeginLocalPattern(dc, selection);
    if (const auto pen = platform::Pen::create(0, toInt(m_Width), m_Colour)) {
        const platform::Pen previousPen = SelectPen(*pen);
        // With the null brush only the outline is drawn and the inside stays as it was.
        const auto previousBrush = SelectStockObject(platform::stock::nullBrush);
        // A copy is shrunk by the pen width; m_BoundRect itself keeps its size.
        platform::Rect inside = m_BoundRect;
        inside.deflate(toInt(m_Width), toInt(m_Width));
        Rectangle(inside);
        if (previousBrush) {
            SelectBrush(*previousBrush);
        }
        SelectPen(previousPen);
    } else {
        ReportDrawingProblem(penFailure);
    }
    EndLocalPattern(dc, selection);
}

int graf_CRectangle::ContextMenu(int, int, int, int, void*) {
    ShowFrameworkMessage(GetFrameworkServices(), "graf_CRectangle; geen context menu");
    return 1;
}

graf_CBlok::graf_CBlok(long a, long b, long c, long d, long e, long f, long g, long h)
    : m_A(a), m_B(b), m_C(c), m_D(d), m_E(e), m_F(f), m_G(g), m_H(h) {
    m_BoundRect = normalised({toInt(a), toInt(b), toInt(c), toInt(d)});
    const std::int32_t ia = toInt(a), ib = toInt(b), ic = toInt(c), id = toInt(d), ig = toInt(g),
                       ih = toInt(h);
    // Corners may be given in either order. INT_MAX and INT_MIN make a side open-ended: with ib =
    // -10 the second one runs from INT_MIN up to -10.
    m_Surroundings = {{
        normalised({0, ib, ig, 0}),
        normalised({ig, ib, INT_MAX, INT_MIN}),
        normalised({0, ih, ig, INT_MIN}),
        normalised({ia, ib, 0, INT_MIN}),
        normalised({ig, ib, ic, id}),
        normalised({0, ih, ig, id}),
        normalised({ia, ib, 0, id}),
    }};
}

void graf_CBlok::Draw(platform::DeviceContext* dc, const SelectionList* selection) {
    SetTargetDC(dc);
    DefineSelectionState(selection);
    ExecuteSelectionActions(dc);
    BeginLocalPattern(dc, selection);
    // The page is filled on the plain context, and left out when there is none.
    if (platform::DeviceContext* plain = PlainDC()) {
        plain->fillSolidRect(m_BoundRect, pageColour);
    }
    // All parts get the same colour, so overlaps do not show.
    for (auto rect = m_Surroundings.rbegin(); rect != m_Surroundings.rend(); ++rect) {
        if (RectVisible(*rect)) {
            FillSolidRect(*rect, outsideColour);
        }
    }
    EndLocalPattern(dc, selection);
}

int graf_CBlok::ContextMenu(int, int, int, int, void*) {
    ShowFrameworkMessage(GetFrameworkServices(), "geen context menu");
    return 1;
}
