/*
 * Holds one current GraphicsState and answers setters, conversions and visibility questions from
 * it. A setter hands back the value it replaces, so a caller undoes a change by passing that value
 * in again; saveState and restoreState do this for the whole state with a stack of copies. Text is
 * passed on: textOut ends in extTextOut and drawText in layOutTextBlock, both working on this same
 * context.
 */
#include "platform/basic_device_context.h"

#include "platform/text_block_layout.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace platform {

namespace {

// An inch is 25.4 mm and a himetric unit 0.01 mm.
constexpr std::int32_t himetricPerInch = 2540;

} // namespace

BasicDeviceContext::BasicDeviceContext(const DeviceCapabilities& capabilities)
    : capabilities_(capabilities) {
    // Replaces the mapping the state began with by one made for this device's pixels per inch,
    // before a save can copy it.
    state_.mapping = CoordinateMapping(capabilities.pixelsPerInch);
}

Pen BasicDeviceContext::selectPen(const Pen& pen) {
    return std::exchange(state_.pen, pen);
}

Brush BasicDeviceContext::selectBrush(const Brush& brush) {
    return std::exchange(state_.brush, brush);
}

// An index that Brush::stock has no brush for gives an empty result and leaves the current brush
// selected.
std::optional<Brush> BasicDeviceContext::selectStockObject(std::int32_t index) {
    const std::optional<Brush> brush = Brush::stock(index);
    if (!brush) {
        return std::nullopt;
    }
    return selectBrush(*brush);
}

LogicalFont BasicDeviceContext::selectFont(const LogicalFont& font) {
    return std::exchange(state_.font, font);
}

Colour BasicDeviceContext::setTextColour(Colour colour) {
    return std::exchange(state_.textColour, colour);
}

Colour BasicDeviceContext::setBackgroundColour(Colour colour) {
    return std::exchange(state_.backgroundColour, colour);
}

BackgroundMode BasicDeviceContext::setBackgroundMode(BackgroundMode mode) {
    return std::exchange(state_.backgroundMode, mode);
}

std::uint32_t BasicDeviceContext::setTextAlign(std::uint32_t align) {
    return std::exchange(state_.textAlign, align);
}

RasterOperation BasicDeviceContext::setRasterOperation(RasterOperation operation) {
    return std::exchange(state_.rasterOperation, operation);
}

int BasicDeviceContext::saveState() {
    // The level returned is the stack's new size, so the first save gives 1; the current state
    // goes on unchanged.
    saved_.push_back(state_);
    return static_cast<int>(saved_.size());
}

// A positive level is one that saveState returned, a negative one counts back from the newest
// save: with three saved, 2 and -2 both mean index 1. Level 0 and levels outside the stack return
// false and change nothing.
bool BasicDeviceContext::restoreState(int level) {
    const int count = static_cast<int>(saved_.size());
    const int index = level > 0 ? level - 1 : count + level;
    if (level == 0 || index < 0 || index >= count) {
        return false;
    }
    // Copied out before the resize, which drops this entry and the later ones: after going back to
    // level 2 one save is left, and the next saveState returns 2 again.
    state_ = saved_[static_cast<std::size_t>(index)];
    saved_.resize(static_cast<std::size_t>(index));
    return true;
}

MapMode BasicDeviceContext::setMapMode(MapMode mode) {
    const MapMode previous = state_.mapping.mode();
    state_.mapping.setMode(mode);
    return previous;
}

Point BasicDeviceContext::setWindowOrigin(Point origin) {
    const Point previous = state_.mapping.windowOrigin();
    state_.mapping.setWindowOrigin(origin);
    return previous;
}

Size BasicDeviceContext::setWindowExtent(Size extent) {
    const Size previous = state_.mapping.windowExtent();
    state_.mapping.setWindowExtent(extent);
    return previous;
}

Point BasicDeviceContext::setViewportOrigin(Point origin) {
    const Point previous = state_.mapping.viewportOrigin();
    state_.mapping.setViewportOrigin(origin);
    return previous;
}

Point BasicDeviceContext::offsetViewportOrigin(Size by) {
    return setViewportOrigin(viewportOrigin() + by);
}

Size BasicDeviceContext::setViewportExtent(Size extent) {
    const Size previous = state_.mapping.viewportExtent();
    state_.mapping.setViewportExtent(extent);
    return previous;
}

// At 96 pixels per inch, 48 pixels make 48 * 2540 / 96 = 1270 units; the mapping mode plays no
// part.
Size BasicDeviceContext::deviceToHimetric(Size size) const {
    const Size perInch = capabilities_.pixelsPerInch;
    return {mulDiv(size.cx, himetricPerInch, perInch.cx),
            mulDiv(size.cy, himetricPerInch, perInch.cy)};
}

Size BasicDeviceContext::himetricToDevice(Size size) const {
    const Size perInch = capabilities_.pixelsPerInch;
    return {mulDiv(size.cx, perInch.cx, himetricPerInch),
            mulDiv(size.cy, perInch.cy, himetricPerInch)};
}

Rect BasicDeviceContext::deviceArea() const {
    return {0, 0, capabilities_.resolution.cx, capabilities_.resolution.cy};
}

bool BasicDeviceContext::pointVisible(Point point) const {
    const Rect area = deviceArea();
    return area.isEmpty() || area.contains(logicalToDevice(point));
}

bool BasicDeviceContext::rectVisible(const Rect& rect) const {
    const Rect area = deviceArea();
    Rect device = state_.mapping.toDevice(rect);
    // A mapping that turns an axis round gives the edges in reverse order, which the intersection
    // would take for an empty rectangle.
    device.normalize();
    if (area.isEmpty()) {
        return true;
    }
    return !intersection(area, device).isEmpty();
}

Rect BasicDeviceContext::clipBox() const {
    Rect logical = state_.mapping.toLogical(deviceArea());
    logical.normalize();
    return logical;
}

Point BasicDeviceContext::moveTo(Point point) {
    return std::exchange(state_.position, point);
}

bool BasicDeviceContext::textOut(Point point, std::string_view text) {
    return extTextOut(point, 0, std::nullopt, text);
}

std::int32_t BasicDeviceContext::drawText(std::string_view text, Rect& rect, std::uint32_t format) {
    // With the calculateRect bit set the text is only measured; the format goes on whole, that bit
    // included.
    return layoutText(text, rect, format, (format & draw_text::calculateRect) == 0);
}

std::int32_t BasicDeviceContext::layoutText(std::string_view text, Rect& rect, std::uint32_t format,
                                            bool draw) {
    return layOutTextBlock(*this, text, rect, format, draw);
}

} // namespace platform
