/*
 * Draws a selection mark in layers: the outline, then optionally a dotted line, a hatched band and
 * the handles. Draw switches the context to plain device pixels for this and puts the caller's
 * mapping and pen back at the end.
 */
#include "framework/selection_tracker.h"

#include <cstdlib>

namespace {

void drawHandles(platform::DeviceContext& dc, const platform::Rect& rect, bool outside) {
    const std::int32_t size = SelectionTracker::handleSize;
    // For a rectangle from 100 to 200 the handles start at 100, 146 and 193 when inside; outside
    // they start at 93, 146 and 200, just touching the edges.
    const std::int32_t shift = outside ? size : 0;
    const std::int32_t xs[] = {rect.left - shift, (rect.left + rect.right - size) / 2,
                               rect.right - size + shift};
    const std::int32_t ys[] = {rect.top - shift, (rect.top + rect.bottom - size) / 2,
                               rect.bottom - size + shift};
    const platform::Brush black = platform::Brush::solid(platform::black);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The centre of the grid gets no handle, which leaves eight.
            if (row == 1 && column == 1) {
                continue;
            }
            const std::int32_t x = xs[column];
            const std::int32_t y = ys[row];
            dc.fillRect({x, y, x + size, y + size}, black);
        }
    }
}

} // namespace

void SelectionTracker::Draw(platform::DeviceContext& dc) const {
    // The outline keeps the selected pen's width as it shows on the device.
    platform::Pen outline = dc.pen();
    // Must precede the change of map mode, which the conversion depends on; abs covers a mapping
    // with a mirrored axis.
    outline.width = std::abs(dc.logicalToDevice(platform::Size{outline.width, outline.width}).cx);
    const int saved = dc.saveState();
    dc.setMapMode(platform::MapMode::text);
    dc.setWindowOrigin({0, 0});
    dc.setViewportOrigin({0, 0});
    dc.selectPen(outline);

    dc.rectangle(m_Rect);
    if (m_Style & dottedLine) {
        const platform::Pen previous = dc.selectPen({platform::PenStyle::dot, 0, platform::black});
        // The null brush keeps this second rectangle from painting the interior again.
        const auto brush = dc.selectBrush(platform::Brush::null());
        dc.rectangle(m_Rect);
        dc.selectBrush(brush);
        dc.selectPen(previous);
    }
    if (m_Style & hatchedBorder) {
        platform::Rect border = m_Rect;
        // Growing by the band's own width puts the hatching entirely around the rectangle, not
        // over it.
        border.inflate(handleSize, handleSize);
        const auto hatch = platform::Brush::hatched(
            static_cast<std::int32_t>(platform::HatchStyle::backwardDiagonal), platform::black);
        dc.frameRegion(border, *hatch, {handleSize, handleSize});
    }
    if (m_Style & (resizeInside | resizeOutside)) {
        // When both resize bits are set, outside wins.
        drawHandles(dc, m_Rect, (m_Style & resizeOutside) != 0);
    }
    dc.restoreState(saved);
}
