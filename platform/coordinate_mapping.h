#pragma once

#include "platform/device_context.h"
#include "platform/geometry.h"

#include <cstdint>

namespace platform {

// a × b / c in 64 bits, rounded half away from zero and kept in the 32-bit
// range; 0 when c is 0.
std::int32_t mulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

// Logical to device coordinates: the mapping mode with window and viewport
// origin and extent. The metric and English modes scale against the logical
// inch of the device and turn y upwards.
class CoordinateMapping {
public:
    explicit CoordinateMapping(Size pixelsPerInch = {96, 96}) : pixelsPerInch_(pixelsPerInch) {}

    MapMode mode() const { return mode_; }
    // Fixed modes set both extents; isotropic and anisotropic keep the current ones.
    void setMode(MapMode mode);

    Point windowOrigin() const { return windowOrigin_; }
    Size windowExtent() const { return windowExtent_; }
    Point viewportOrigin() const { return viewportOrigin_; }
    Size viewportExtent() const { return viewportExtent_; }
    void setWindowOrigin(Point origin) { windowOrigin_ = origin; }
    void setViewportOrigin(Point origin) { viewportOrigin_ = origin; }
    // Ignored outside the isotropic and anisotropic modes (false then); a zero part too.
    bool setWindowExtent(Size extent);
    bool setViewportExtent(Size extent);

    Point toDevice(Point logical) const;
    Point toLogical(Point device) const;
    Size toDevice(Size logical) const;
    Size toLogical(Size device) const;
    Rect toDevice(const Rect& logical) const;
    Rect toLogical(const Rect& device) const;
    // Whether logical y grows upwards on the device.
    bool yUp() const;

    Size pixelsPerInch() const { return pixelsPerInch_; }

    friend bool operator==(const CoordinateMapping&, const CoordinateMapping&) = default;

private:
    bool extentsAdjustable() const {
        return mode_ == MapMode::isotropic || mode_ == MapMode::anisotropic;
    }
    void keepAspect();

    Size pixelsPerInch_;
    MapMode mode_ = MapMode::text;
    Point windowOrigin_;
    Size windowExtent_{1, 1};
    Point viewportOrigin_;
    Size viewportExtent_{1, 1};
};

} // namespace platform
