/*
 * Converts points, sizes and rectangles between logical and device coordinates. Each axis is
 * mapped by subtracting one origin, multiplying by the ratio of the two extents and adding the
 * other origin; the way back swaps the roles. The mapping mode decides who sets the extents: the
 * text and fixed modes set them in setMode, the isotropic and anisotropic modes leave them to the
 * caller. All conversions go through scale(), so rounding and limits are the same everywhere.
 */
#include "platform/coordinate_mapping.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

// Logical units per inch of the fixed modes.
std::int32_t unitsPerInch(MapMode mode) {
    switch (mode) {
    case MapMode::lowMetric:
        return 254;
    case MapMode::highMetric:
        return 2540;
    case MapMode::lowEnglish:
        return 100;
    case MapMode::highEnglish:
        return 1000;
    case MapMode::twips:
        return 1440;
    default:
        // Zero marks the modes without a fixed unit, for which setMode leaves the extents alone.
        return 0;
    }
}

// Zero counts as positive, so the result can be used as a factor without wiping out the value.
std::int32_t sign(std::int32_t value) {
    return value < 0 ? -1 : 1;
}

// (value - from) × numerator / denominator + to, in 64 bits, rounded half away
// from zero and kept inside the 32-bit range (far-away edges stay far away).
std::int32_t scale(std::int32_t value, std::int32_t from, std::int32_t numerator,
                   std::int32_t denominator, std::int32_t to) {
    if (denominator == 0) {
        return to;
    }
    // The difference is taken in 64 bits too, as it can be almost 2^32; times a 32-bit numerator
    // it still fits.
    const std::int64_t product = (std::int64_t(value) - from) * numerator;
    std::int64_t quotient = product / denominator;
    // Division cuts off towards zero, so half or more left over moves the result one further out:
    // 5 / 2 gives 2 and becomes 3, -5 / 2 becomes -3. The direction comes from the operands, since
    // a quotient of 0 has no sign.
    if (2 * std::llabs(product % denominator) >= std::llabs(std::int64_t(denominator))) {
        quotient += ((product < 0) != (denominator < 0)) ? -1 : 1;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(quotient + to, INT32_MIN, INT32_MAX));
}

} // namespace

std::int32_t mulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    return scale(a, 0, b, c, 0);
}

void CoordinateMapping::setMode(MapMode mode) {
    mode_ = mode;
    if (mode == MapMode::text) {
        windowExtent_ = {1, 1};
        viewportExtent_ = {1, 1};
    } else if (const std::int32_t perInch = unitsPerInch(mode); perInch != 0) {
        // In lowMetric at 96 pixels per inch the window is 254 by 254 and the viewport 96 by -96,
        // so logical y 254 lands at device y -96, above the origin.
        windowExtent_ = {perInch, perInch};
        viewportExtent_ = {pixelsPerInch_.cx, -pixelsPerInch_.cy};
    }
}

bool CoordinateMapping::setWindowExtent(Size extent) {
    if (!extentsAdjustable() || extent.cx == 0 || extent.cy == 0) {
        return false;
    }
    // The new extent must be stored first, because keepAspect() works from the stored values and
    // then adjusts the viewport.
    windowExtent_ = extent;
    keepAspect();
    return true;
}

bool CoordinateMapping::setViewportExtent(Size extent) {
    if (!extentsAdjustable() || extent.cx == 0 || extent.cy == 0) {
        return false;
    }
    viewportExtent_ = extent;
    keepAspect();
    return true;
}

// Isotropic mapping keeps one scale for both axes: the smaller one, signs kept.
void CoordinateMapping::keepAspect() {
    if (mode_ != MapMode::isotropic) {
        return;
    }
    // Window extents are never zero here: they start at 1, setMode gives them positive values and
    // setWindowExtent refuses zeros.
    const double scaleX = std::abs(double(viewportExtent_.cx) / windowExtent_.cx);
    const double scaleY = std::abs(double(viewportExtent_.cy) / windowExtent_.cy);
    // Only the viewport changes, on the axis with the larger scale. A window of 100 by 100 with a
    // viewport of 200 by -300 has scales 2 and 3, so the viewport becomes 200 by -200.
    if (scaleX < scaleY) {
        viewportExtent_.cy = sign(viewportExtent_.cy) * mulDiv(std::abs(windowExtent_.cy),
                                                               std::abs(viewportExtent_.cx),
                                                               std::abs(windowExtent_.cx));
    } else if (scaleY < scaleX) {
        viewportExtent_.cx = sign(viewportExtent_.cx) * mulDiv(std::abs(windowExtent_.cx),
                                                               std::abs(viewportExtent_.cy),
                                                               std::abs(windowExtent_.cy));
    }
}

Point CoordinateMapping::toDevice(Point logical) const {
    return {
        scale(logical.x, windowOrigin_.x, viewportExtent_.cx, windowExtent_.cx, viewportOrigin_.x),
        scale(logical.y, windowOrigin_.y, viewportExtent_.cy, windowExtent_.cy, viewportOrigin_.y)};
}

// Both directions round to whole units, so a point mapped there and back may come out slightly
// different.
Point CoordinateMapping::toLogical(Point device) const {
    return {
        scale(device.x, viewportOrigin_.x, windowExtent_.cx, viewportExtent_.cx, windowOrigin_.x),
        scale(device.y, viewportOrigin_.y, windowExtent_.cy, viewportExtent_.cy, windowOrigin_.y)};
}

// A size has no position, so the origins play no part, and absolute extents keep its sign: 254 by
// 254 in lowMetric at 96 pixels per inch gives 96 by 96, although y is turned.
Size CoordinateMapping::toDevice(Size logical) const {
    return {mulDiv(logical.cx, std::abs(viewportExtent_.cx), std::abs(windowExtent_.cx)),
            mulDiv(logical.cy, std::abs(viewportExtent_.cy), std::abs(windowExtent_.cy))};
}

Size CoordinateMapping::toLogical(Size device) const {
    return {mulDiv(device.cx, std::abs(windowExtent_.cx), std::abs(viewportExtent_.cx)),
            mulDiv(device.cy, std::abs(windowExtent_.cy), std::abs(viewportExtent_.cy))};
}

Rect CoordinateMapping::toDevice(const Rect& logical) const {
    // The corners are mapped as points, with origins and signs, so in a mode that turns y the top
    // corner can end up below the bottom one.
    return Rect::fromPoints(toDevice(logical.topLeft()), toDevice(logical.bottomRight()));
}

Rect CoordinateMapping::toLogical(const Rect& device) const {
    return Rect::fromPoints(toLogical(device.topLeft()), toLogical(device.bottomRight()));
}

// Two negative extents cancel out; y is turned only when exactly one of them is negative.
bool CoordinateMapping::yUp() const {
    return (viewportExtent_.cy < 0) != (windowExtent_.cy < 0);
}

} // namespace platform
