/*
 * Recognises a picture by its first bytes and reads its size from the header without decoding any
 * pixels. pictureFromBytes picks the reader for the format; the readers check that their fields
 * are present, and it makes the final check on the size.
 */
#include "platform/picture.h"

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

// Without the cast a byte such as 0xFF could be extended to 0xFFFFFFFF. The callers check the
// length beforehand.
std::uint32_t byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]);
}

// Starts at the last byte, the highest one: 2C 01 gives 0x012C, or 300.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | byteAt(bytes, at + static_cast<std::size_t>(i));
    }
    return value;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | byteAt(bytes, at + static_cast<std::size_t>(i));
    }
    return value;
}

std::optional<Size> bmpSize(std::string_view bytes) {
    if (bytes.size() < 26) {
        return std::nullopt;
    }
    const auto width = static_cast<std::int32_t>(littleEndian(bytes, 18, 4));
    const auto height = static_cast<std::int32_t>(littleEndian(bytes, 22, 4));
    // A negative height marks rows stored from the top down, so its absolute value counts.
    // INT32_MIN has no positive counterpart in 32 bits.
    if (width <= 0 || height == 0 || height == INT32_MIN) {
        return std::nullopt;
    }
    return Size{width, std::abs(height)};
}

std::optional<Size> pngSize(std::string_view bytes) {
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    // A value of 2^31 or more turns negative here and is refused by pictureFromBytes.
    return Size{static_cast<std::int32_t>(bigEndian(bytes, 16, 4)),
                static_cast<std::int32_t>(bigEndian(bytes, 20, 4))};
}

std::optional<Size> gifSize(std::string_view bytes) {
    if (bytes.size() < 10) {
        return std::nullopt;
    }
    return Size{static_cast<std::int32_t>(littleEndian(bytes, 6, 2)),
                static_cast<std::int32_t>(littleEndian(bytes, 8, 2))};
}

// Walks the JPEG segments up to the first start-of-frame, which holds the size.
std::optional<Size> jpegSize(std::string_view bytes) {
    // Skips the two-byte start-of-image marker, which has no length.
    std::size_t at = 2;
    while (at + 9 < bytes.size()) {
        if (byteAt(bytes, at) != 0xFF) {
            return std::nullopt;
        }
        const std::uint32_t marker = byteAt(bytes, at + 1);
        const std::uint32_t length = bigEndian(bytes, at + 2, 2);
        // C4, C8 and CC lie within the range but do not start a frame.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // The height comes before the width, after marker, length and one precision byte.
            return Size{static_cast<std::int32_t>(bigEndian(bytes, at + 7, 2)),
                        static_cast<std::int32_t>(bigEndian(bytes, at + 5, 2))};
        }
        if (length < 2) {
            return std::nullopt;
        }
        // The length counts its own two bytes but not the marker: at 2, a length of 16 leads to
        // 20.
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<Picture> pictureFromBytes(std::string bytes) {
    const std::string_view view(bytes);
    std::optional<Size> size;
    Picture::Format format{};
    if (view.starts_with("BM")) {
        format = Picture::Format::bmp;
        size = bmpSize(view);
    } else if (view.starts_with("\x89PNG\r\n\x1a\n")) {
        format = Picture::Format::png;
        size = pngSize(view);
    } else if (view.starts_with("GIF87a") || view.starts_with("GIF89a")) {
        format = Picture::Format::gif;
        size = gifSize(view);
    } else if (view.starts_with("\xFF\xD8\xFF")) {
        format = Picture::Format::jpeg;
        size = jpegSize(view);
    }
    // An unknown signature leaves the size empty, so the default format never gets out.
    if (!size || size->cx <= 0 || size->cy <= 0) {
        return std::nullopt;
    }
    return Picture{format, *size, std::move(bytes)};
}

} // namespace platform
