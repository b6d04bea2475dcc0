/*
 * Pairs a plain value that holds what can be set on a device context with the class that keeps it
 * current for the backends. Getters, mapped conversions and save levels work on that one value, so
 * a restore changes attributes, mapping and position together. A derived class reads it through
 * state(), moves the position with setPosition and may override deviceArea, from which visibility
 * and the clip box follow.
 */
#pragma once

#include "platform/coordinate_mapping.h"
#include "platform/device_context.h"

#include <vector>

namespace platform {

// Everything a save and restore keeps.
struct GraphicsState {
    // The state is copied whole, so a field added here is saved, restored and compared with no
    // further code; it needs an initial value and an == of its own.
    Pen pen;
    Brush brush = Brush::solid(white);
    LogicalFont font;
    Colour textColour = black;
    Colour backgroundColour = white;
    BackgroundMode backgroundMode = BackgroundMode::opaque;
    std::uint32_t textAlign = text_align::left | text_align::top;
    RasterOperation rasterOperation = RasterOperation::copyPen;
    CoordinateMapping mapping;
    // Part of the state, so restoreState also brings back the position held at the save.
    Point position;

    friend bool operator==(const GraphicsState&, const GraphicsState&) = default;
};

// The part of a device context every backend shares: objects, attributes,
// mapping, save levels, visibility against the drawable area and the text
// layout of drawText. Backends add the drawing itself.
class BasicDeviceContext : public DeviceContext {
public:
    explicit BasicDeviceContext(const DeviceCapabilities& capabilities);

    Pen selectPen(const Pen& pen) override;
    Brush selectBrush(const Brush& brush) override;
    std::optional<Brush> selectStockObject(std::int32_t index) override;
    LogicalFont selectFont(const LogicalFont& font) override;
    // The getters return copies: a changed copy has no effect until it is selected again.
    Pen pen() const override { return state_.pen; }
    Brush brush() const override { return state_.brush; }
    LogicalFont font() const override { return state_.font; }
    Colour setTextColour(Colour colour) override;
    Colour textColour() const override { return state_.textColour; }
    Colour setBackgroundColour(Colour colour) override;
    Colour backgroundColour() const override { return state_.backgroundColour; }
    BackgroundMode setBackgroundMode(BackgroundMode mode) override;
    BackgroundMode backgroundMode() const override { return state_.backgroundMode; }
    std::uint32_t setTextAlign(std::uint32_t align) override;
    std::uint32_t textAlign() const override { return state_.textAlign; }
    RasterOperation setRasterOperation(RasterOperation operation) override;
    RasterOperation rasterOperation() const override { return state_.rasterOperation; }
    int saveState() override;
    bool restoreState(int level) override;

    MapMode setMapMode(MapMode mode) override;
    MapMode mapMode() const override { return state_.mapping.mode(); }
    Point setWindowOrigin(Point origin) override;
    Point windowOrigin() const override { return state_.mapping.windowOrigin(); }
    Size setWindowExtent(Size extent) override;
    Size windowExtent() const override { return state_.mapping.windowExtent(); }
    Point setViewportOrigin(Point origin) override;
    Point offsetViewportOrigin(Size by) override;
    Point viewportOrigin() const override { return state_.mapping.viewportOrigin(); }
    Size setViewportExtent(Size extent) override;
    Size viewportExtent() const override { return state_.mapping.viewportExtent(); }

    // These go through the current mapping, so a result holds only until a mapping setter or
    // restoreState changes it; the himetric pair depends on the pixels per inch alone.
    Point logicalToDevice(Point point) const override { return state_.mapping.toDevice(point); }
    Point deviceToLogical(Point point) const override { return state_.mapping.toLogical(point); }
    Size logicalToDevice(Size size) const override { return state_.mapping.toDevice(size); }
    Size deviceToLogical(Size size) const override { return state_.mapping.toLogical(size); }
    Size deviceToHimetric(Size size) const override;
    Size himetricToDevice(Size size) const override;

    DeviceCapabilities capabilities() const override { return capabilities_; }

    bool pointVisible(Point point) const override;
    bool rectVisible(const Rect& rect) const override;
    // In logical units, so the same device area can give another box after the mapping changes.
    Rect clipBox() const override;

    Point moveTo(Point point) override;
    Point currentPosition() const override { return state_.position; }
    bool textOut(Point point, std::string_view text) override;
    std::int32_t drawText(std::string_view text, Rect& rect, std::uint32_t format) override;

protected:
    // The live state, not a snapshot: a setter or restoreState changes what the reference shows,
    // so a backend that needs the old values copies them.
    const GraphicsState& state() const { return state_; }
    void setPosition(Point point) { state_.position = point; }
    // The drawable area in device pixels; empty when the target has no bounds.
    virtual Rect deviceArea() const;
    // Measures (and with draw set, writes) the text as drawText lays it out.
    std::int32_t layoutText(std::string_view text, Rect& rect, std::uint32_t format, bool draw);

private:
    DeviceCapabilities capabilities_;
    GraphicsState state_;
    // Oldest first: level n is entry n - 1, and the current state is not among them until
    // saveState copies it in.
    std::vector<GraphicsState> saved_;
};

} // namespace platform
