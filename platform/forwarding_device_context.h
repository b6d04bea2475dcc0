/*
 * The overrides here hold no drawing state of their own: selected objects, colours, mapping and
 * current position are set in and read back from the wrapped context, so the two cannot disagree.
 * A derived class replaces single overrides and reaches the wrapped context through target() or by
 * calling the base version. Control runs one way, from the decorator to the target, so a call the
 * target makes on itself does not come back through a derived override. Wrappers can be stacked,
 * since the target may itself be a forwarding context.
 */
#pragma once

#include "platform/device_context.h"

namespace platform {

// A device context that passes every call to another one, which it borrows.
// Decorators (a DXF export, for one) derive from it and take over the calls
// they record.
class ForwardingDeviceContext : public DeviceContext {
public:
    // The target is kept by reference and not owned, so it must outlive this object. Being
    // explicit, the constructor never turns a plain context into a wrapper unnoticed.
    explicit ForwardingDeviceContext(DeviceContext& target) : target_(target) {}

    // Const here covers the wrapper only: the reference returned is mutable, so a const override
    // in a derived class can still change the target through it.
    DeviceContext& target() const { return target_; }

    // The setters hand back whatever the target returns. A derived class that takes one over
    // without forwarding it leaves the target's state unchanged, and the matching getter, which
    // asks the target, then still reports the old value.
    Pen selectPen(const Pen& pen) override { return target_.selectPen(pen); }
    Brush selectBrush(const Brush& brush) override { return target_.selectBrush(brush); }
    std::optional<Brush> selectStockObject(std::int32_t index) override {
        return target_.selectStockObject(index);
    }
    LogicalFont selectFont(const LogicalFont& font) override { return target_.selectFont(font); }
    Pen pen() const override { return target_.pen(); }
    Brush brush() const override { return target_.brush(); }
    LogicalFont font() const override { return target_.font(); }
    Colour setTextColour(Colour colour) override { return target_.setTextColour(colour); }
    Colour textColour() const override { return target_.textColour(); }
    Colour setBackgroundColour(Colour colour) override {
        return target_.setBackgroundColour(colour);
    }
    Colour backgroundColour() const override { return target_.backgroundColour(); }
    BackgroundMode setBackgroundMode(BackgroundMode mode) override {
        return target_.setBackgroundMode(mode);
    }
    BackgroundMode backgroundMode() const override { return target_.backgroundMode(); }
    std::uint32_t setTextAlign(std::uint32_t align) override { return target_.setTextAlign(align); }
    std::uint32_t textAlign() const override { return target_.textAlign(); }
    RasterOperation setRasterOperation(RasterOperation operation) override {
        return target_.setRasterOperation(operation);
    }
    RasterOperation rasterOperation() const override { return target_.rasterOperation(); }
    // The level comes from the target and has meaning only there, so it must go back to
    // restoreState() unchanged. A derived class with state of its own has to take over both calls
    // to keep it in step with the target's.
    int saveState() override { return target_.saveState(); }
    bool restoreState(int level) override { return target_.restoreState(level); }

    MapMode setMapMode(MapMode mode) override { return target_.setMapMode(mode); }
    MapMode mapMode() const override { return target_.mapMode(); }
    Point setWindowOrigin(Point origin) override { return target_.setWindowOrigin(origin); }
    Point windowOrigin() const override { return target_.windowOrigin(); }
    Size setWindowExtent(Size extent) override { return target_.setWindowExtent(extent); }
    Size windowExtent() const override { return target_.windowExtent(); }
    Point setViewportOrigin(Point origin) override { return target_.setViewportOrigin(origin); }
    Point offsetViewportOrigin(Size by) override { return target_.offsetViewportOrigin(by); }
    Point viewportOrigin() const override { return target_.viewportOrigin(); }
    Size setViewportExtent(Size extent) override { return target_.setViewportExtent(extent); }
    Size viewportExtent() const override { return target_.viewportExtent(); }

    // The point and size conversions are overloads of one name. A derived class that overrides
    // just one hides the other for calls made through the derived type, unless it adds a using
    // declaration.
    Point logicalToDevice(Point point) const override { return target_.logicalToDevice(point); }
    Point deviceToLogical(Point point) const override { return target_.deviceToLogical(point); }
    Size logicalToDevice(Size size) const override { return target_.logicalToDevice(size); }
    Size deviceToLogical(Size size) const override { return target_.deviceToLogical(size); }
    Size deviceToHimetric(Size size) const override { return target_.deviceToHimetric(size); }
    Size himetricToDevice(Size size) const override { return target_.himetricToDevice(size); }

    DeviceCapabilities capabilities() const override { return target_.capabilities(); }
    bool pointVisible(Point point) const override { return target_.pointVisible(point); }
    bool rectVisible(const Rect& rect) const override { return target_.rectVisible(rect); }
    Rect clipBox() const override { return target_.clipBox(); }

    // Moving and drawing lines share the target's current position. A derived class that keeps
    // lineTo() from the target must move that position itself, or currentPosition() and the next
    // line start from the old place.
    Point moveTo(Point point) override { return target_.moveTo(point); }
    bool lineTo(Point point) override { return target_.lineTo(point); }
    Point currentPosition() const override { return target_.currentPosition(); }
    bool rectangle(const Rect& rect) override { return target_.rectangle(rect); }
    bool ellipse(const Rect& bounds) override { return target_.ellipse(bounds); }
    // The span is passed on as a view without copying the points, so they need to stay alive only
    // for the call as far as this class is concerned. A derived class that records them must make
    // its own copy.
    bool polygon(std::span<const Point> points) override { return target_.polygon(points); }
    bool polyline(std::span<const Point> points) override { return target_.polyline(points); }
    void fillSolidRect(const Rect& rect, Colour colour) override {
        target_.fillSolidRect(rect, colour);
    }
    bool fillRect(const Rect& rect, const Brush& brush) override {
        return target_.fillRect(rect, brush);
    }
    bool frameRegion(const Rect& region, const Brush& brush, Size border) override {
        return target_.frameRegion(region, brush, border);
    }
    bool textOut(Point point, std::string_view text) override {
        return target_.textOut(point, text);
    }
    bool extTextOut(Point point, std::uint32_t options, const std::optional<Rect>& clip,
                    std::string_view text) override {
        return target_.extTextOut(point, options, clip, text);
    }
    // The rectangle is passed by non-const reference, so anything the target writes into it
    // reaches the caller. A derived class that takes this over has to keep that path open.
    std::int32_t drawText(std::string_view text, Rect& rect, std::uint32_t format) override {
        return target_.drawText(text, rect, format);
    }
    Size textExtent(std::string_view text) const override { return target_.textExtent(text); }
    bool drawPicture(const Rect& destination, const Picture& picture) override {
        return target_.drawPicture(destination, picture);
    }

private:
    DeviceContext& target_;
};

} // namespace platform
