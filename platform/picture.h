#pragma once

#include "platform/geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A picture file's bytes with its format and size in pixels, as read from
// its header; device contexts that can show pictures decode it.
struct Picture {
    enum class Format { bmp, png, gif, jpeg };

    Format format = Format::bmp;
    Size size;
    std::string bytes;
};

// The picture in these bytes; empty when they are no BMP, PNG, GIF or JPEG
// picture with a size, or the header is damaged.
std::optional<Picture> pictureFromBytes(std::string bytes);

} // namespace platform
