#pragma once

#include "platform/device_context.h"

#include <cstdint>
#include <string_view>

namespace platform {

// Lays a text block out as drawText does (line ends, word breaks within the
// rectangle's width, alignment) and, with draw set, writes each line through
// the device context's textOut. The height taken; without draw the rectangle
// gets the block's extent.
std::int32_t layOutTextBlock(DeviceContext& dc, std::string_view text, Rect& rect,
                             std::uint32_t format, bool draw);

} // namespace platform
