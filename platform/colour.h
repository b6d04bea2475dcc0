#pragma once

#include <cstdint>

namespace platform {

// A colour as the stored files and components hold it: 0x00BBGGRR.
using Colour = std::uint32_t;

constexpr Colour rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Colour(red) | (Colour(green) << 8) | (Colour(blue) << 16);
}

constexpr std::uint8_t redOf(Colour colour) {
    return std::uint8_t(colour);
}
constexpr std::uint8_t greenOf(Colour colour) {
    return std::uint8_t(colour >> 8);
}
constexpr std::uint8_t blueOf(Colour colour) {
    return std::uint8_t(colour >> 16);
}

constexpr Colour black = rgb(0, 0, 0);
constexpr Colour white = rgb(255, 255, 255);

} // namespace platform
