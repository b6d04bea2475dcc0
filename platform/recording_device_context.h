#pragma once

#include "platform/basic_device_context.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// One drawing call as a recording device context saw it, with the state in
// force at the time.
struct DrawingCall {
    enum class Kind {
        lineTo,
        rectangle,
        ellipse,
        polygon,
        polyline,
        fillSolidRect,
        fillRect,
        frameRegion,
        textOut,
        extTextOut,
        drawText,
        picture,
    };

    Kind kind = Kind::lineTo;
    std::vector<Point> points; // lineTo: from and to; polygon and polyline: the corners
    Rect rect;                 // rectangles, the text rectangle, the region, the picture's place
    Colour colour = black;     // fillSolidRect
    Brush brush;               // fillRect and frameRegion
    Size border;               // frameRegion; the picture size
    std::string text;
    std::uint32_t options = 0; // extTextOut options, drawText format
    std::optional<Rect> clip;
    GraphicsState state;
};

// A device context for tests: remembers every drawing call and measures
// text with a fixed character cell (by default from the font height: cell
// height |height| or 16, width half of it or the font's own width).
class RecordingDeviceContext : public BasicDeviceContext {
public:
    explicit RecordingDeviceContext(const DeviceCapabilities& capabilities = {});

    const std::vector<DrawingCall>& calls() const { return calls_; }
    std::vector<DrawingCall> callsOf(DrawingCall::Kind kind) const;
    void clear() { calls_.clear(); }
    // A fixed cell for every character, whatever the font; empty restores the default.
    void setCharacterCell(std::optional<Size> cell) { characterCell_ = cell; }
    // Makes setBackgroundColour fail, as a device that cannot take the colour does.
    void refuseBackgroundColour(bool refuse) { refuseBackgroundColour_ = refuse; }
    void setPrinting(bool printing);

    DeviceCapabilities capabilities() const override { return capabilities_; }
    Colour setBackgroundColour(Colour colour) override;
    bool lineTo(Point point) override;
    bool rectangle(const Rect& rect) override;
    bool ellipse(const Rect& bounds) override;
    bool polygon(std::span<const Point> points) override;
    bool polyline(std::span<const Point> points) override;
    void fillSolidRect(const Rect& rect, Colour colour) override;
    bool fillRect(const Rect& rect, const Brush& brush) override;
    bool frameRegion(const Rect& region, const Brush& brush, Size border) override;
    bool textOut(Point point, std::string_view text) override;
    bool extTextOut(Point point, std::uint32_t options, const std::optional<Rect>& clip,
                    std::string_view text) override;
    std::int32_t drawText(std::string_view text, Rect& rect, std::uint32_t format) override;
    Size textExtent(std::string_view text) const override;
    bool drawPicture(const Rect& destination, const Picture& picture) override;

private:
    DrawingCall& record(DrawingCall::Kind kind);

    DeviceCapabilities capabilities_;
    std::vector<DrawingCall> calls_;
    std::optional<Size> characterCell_;
    bool refuseBackgroundColour_ = false;
};

} // namespace platform
