#pragma once

#include "platform/device_context.h"

#include <cstdint>

// The pen style of a boundary or separator style: 2 dashed, 3 dotted,
// 4 dash-dot, 5 dash-dot-dot, any other value solid.
inline platform::PenStyle GrensPenStijl(std::int32_t stijl) {
    switch (stijl) {
    case 2:
        return platform::PenStyle::dash;
    case 3:
        return platform::PenStyle::dot;
    case 4:
        return platform::PenStyle::dashDot;
    case 5:
        return platform::PenStyle::dashDotDot;
    default:
        return platform::PenStyle::solid;
    }
}
