#pragma once

#include "platform/device_context.h"
#include "platform/geometry.h"

#include <cstdint>

// The mark drawn around a selected object: its border and resize handles,
// in device pixels whatever the mapping.
class SelectionTracker {
public:
    enum Style : std::uint32_t {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
    };
    static constexpr std::int32_t handleSize = 7;

    SelectionTracker(const platform::Rect& deviceRect, std::uint32_t style)
        : m_Rect(deviceRect), m_Style(style) {}

    const platform::Rect& GetRect() const { return m_Rect; }
    std::uint32_t GetStyle() const { return m_Style; }

    // Draws the outline in the selected pen and brush, then the border
    // style and the handles.
    void Draw(platform::DeviceContext& dc) const;

private:
    platform::Rect m_Rect;
    std::uint32_t m_Style;
};
