/*
 * Takes the place of an output device: the drawing methods put nothing on a screen but append a
 * DrawingCall to calls_, with their arguments and a copy of the graphics state. They get that
 * entry from record(), so whether a state change comes before or after record() decides what the
 * entry shows. Text is measured in textExtent() from a character cell instead of a real font.
 */
#include "platform/recording_device_context.h"

#include <cstdlib>

namespace platform {

namespace {
constexpr std::int32_t defaultCellHeight = 16;
}

RecordingDeviceContext::RecordingDeviceContext(const DeviceCapabilities& capabilities)
    : BasicDeviceContext(capabilities), capabilities_(capabilities) {}

// Copies the calls of one kind in drawing order; the copies stay valid after clear() and further
// drawing.
std::vector<DrawingCall> RecordingDeviceContext::callsOf(DrawingCall::Kind kind) const {
    std::vector<DrawingCall> result;
    for (const DrawingCall& call : calls_) {
        if (call.kind == kind) {
            result.push_back(call);
        }
    }
    return result;
}

void RecordingDeviceContext::setPrinting(bool printing) {
    capabilities_.printing = printing;
}

// The reference points into calls_ and is good only until the next call is recorded, which may
// move the elements; callers fill in their fields at once.
DrawingCall& RecordingDeviceContext::record(DrawingCall::Kind kind) {
    DrawingCall& call = calls_.emplace_back();
    call.kind = kind;
    call.state = state();
    return call;
}

Colour RecordingDeviceContext::setBackgroundColour(Colour colour) {
    if (refuseBackgroundColour_) {
        return invalidColour;
    }
    return BasicDeviceContext::setBackgroundColour(colour);
}

bool RecordingDeviceContext::lineTo(Point point) {
    record(DrawingCall::Kind::lineTo).points = {currentPosition(), point};
    // Moved after recording, so that the call still holds the start of the line.
    setPosition(point);
    return true;
}

bool RecordingDeviceContext::rectangle(const Rect& rect) {
    record(DrawingCall::Kind::rectangle).rect = rect;
    return true;
}

bool RecordingDeviceContext::ellipse(const Rect& bounds) {
    record(DrawingCall::Kind::ellipse).rect = bounds;
    return true;
}

bool RecordingDeviceContext::polygon(std::span<const Point> points) {
    record(DrawingCall::Kind::polygon).points.assign(points.begin(), points.end());
    return true;
}

bool RecordingDeviceContext::polyline(std::span<const Point> points) {
    record(DrawingCall::Kind::polyline).points.assign(points.begin(), points.end());
    return true;
}

void RecordingDeviceContext::fillSolidRect(const Rect& rect, Colour colour) {
    // Calls the base class directly, so refuseBackgroundColour_ has no say here, and does so
    // before record(), so that the state is copied after the change.
    BasicDeviceContext::setBackgroundColour(colour);
    DrawingCall& call = record(DrawingCall::Kind::fillSolidRect);
    call.rect = rect;
    call.colour = colour;
}

bool RecordingDeviceContext::fillRect(const Rect& rect, const Brush& brush) {
    DrawingCall& call = record(DrawingCall::Kind::fillRect);
    call.rect = rect;
    call.brush = brush;
    return true;
}

bool RecordingDeviceContext::frameRegion(const Rect& region, const Brush& brush, Size border) {
    DrawingCall& call = record(DrawingCall::Kind::frameRegion);
    call.rect = region;
    call.brush = brush;
    call.border = border;
    return true;
}

bool RecordingDeviceContext::textOut(Point point, std::string_view text) {
    DrawingCall& call = record(DrawingCall::Kind::textOut);
    call.points = {point};
    call.text = std::string(text);
    return true;
}

bool RecordingDeviceContext::extTextOut(Point point, std::uint32_t options,
                                        const std::optional<Rect>& clip, std::string_view text) {
    DrawingCall& call = record(DrawingCall::Kind::extTextOut);
    call.points = {point};
    call.options = options;
    call.clip = clip;
    call.text = std::string(text);
    return true;
}

std::int32_t RecordingDeviceContext::drawText(std::string_view text, Rect& rect,
                                              std::uint32_t format) {
    // A call that only measures draws nothing and is not recorded.
    if ((format & draw_text::calculateRect) == 0) {
        DrawingCall& call = record(DrawingCall::Kind::drawText);
        call.rect = rect;
        call.text = std::string(text);
        call.options = format;
    }
    // The layout works on a copy: the caller's rectangle changes only when calculateRect was asked
    // for, while the height is returned either way.
    Rect measured = rect;
    const std::int32_t height =
        layoutText(text, measured, format | draw_text::calculateRect, false);
    if ((format & draw_text::calculateRect) != 0) {
        rect = measured;
    }
    return height;
}

bool RecordingDeviceContext::drawPicture(const Rect& destination, const Picture& picture) {
    DrawingCall& call = record(DrawingCall::Kind::picture);
    call.rect = destination;
    call.border = picture.size;
    return true;
}

Size RecordingDeviceContext::textExtent(std::string_view text) const {
    Size cell;
    if (characterCell_) {
        cell = *characterCell_;
    } else {
        const LogicalFont& font = state().font;
        // With no font width, a height of -20 gives a cell 10 wide and 20 high, and a height of 0
        // one of 8 by 16; halves are cut, so 15 gives a width of 7.
        cell.cy = font.height != 0 ? std::abs(font.height) : defaultCellHeight;
        cell.cx = font.width != 0 ? std::abs(font.width) : cell.cy / 2;
    }
    // Counts bytes and takes the text as one line: three bytes in a cell of 8 by 16 measure 24 by
    // 16, an empty text 0 by 16.
    return {cell.cx * static_cast<std::int32_t>(text.size()), cell.cy};
}

} // namespace platform
