/*
 * Turns pen styles, hatch styles and stock brush indices that arrive as plain numbers into Pen and
 * Brush values. A number is checked against its range before it is cast to an enum, so a bad one
 * gives an empty optional instead of an unnamed enum value.
 */
#include "platform/device_context.h"

namespace platform {

namespace {
// The range checks rest on enumerators that run from 0 without gaps; a style added after
// insideFrame stays refused until this names it.
constexpr std::int32_t lastPenStyle = static_cast<std::int32_t>(PenStyle::insideFrame);
constexpr std::int32_t lastHatchStyle = static_cast<std::int32_t>(HatchStyle::diagonalCross);
} // namespace

std::optional<Pen> Pen::create(std::int32_t style, std::int32_t width, Colour colour) {
    if (style < 0 || style > lastPenStyle || width < 0) {
        return std::nullopt;
    }
    return Pen{static_cast<PenStyle>(style), width, colour};
}

std::optional<Brush> Brush::hatched(std::int32_t hatch, Colour colour) {
    if (hatch < 0 || hatch > lastHatchStyle) {
        return std::nullopt;
    }
    return Brush{BrushStyle::hatched, static_cast<HatchStyle>(hatch), colour};
}

std::optional<Brush> Brush::stock(std::int32_t index) {
    switch (index) {
    case stock::whiteBrush:
        return solid(white);
    case stock::lightGreyBrush:
        return solid(rgb(192, 192, 192));
    case stock::greyBrush:
        return solid(rgb(128, 128, 128));
    case stock::darkGreyBrush:
        return solid(rgb(64, 64, 64));
    case stock::blackBrush:
        return solid(black);
    case stock::nullBrush:
        return null();
    default:
        return std::nullopt;
    }
}

} // namespace platform
