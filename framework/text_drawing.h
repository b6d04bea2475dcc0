#pragma once

#include "platform/device_context.h"
#include "platform/logical_font.h"
#include "platform/picture.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Texts drawn turned and in wrapped blocks, the rich-text character format of
// a font, and pictures loaded from files. Coordinates are logical units.

// A stored font as texts are drawn in it: its height × 20, upright, with the
// device's own choices for width, character set, precision and quality.
platform::LogicalFont DrawingFont(const platform::LogicalFont& stored);

// Each draws the text in the font, its height × 20, turned by 90, 40 or −40
// degrees, with a transparent background, and returns the rectangle covered;
// without `draw` it only measures. The device context's font is selected back
// afterwards.
platform::Rect DrawTextVertical(platform::DeviceContext* dc, std::string_view text,
                                const platform::LogicalFont& font, int x, int y, bool draw = true);
platform::Rect DrawTextAngledUp(platform::DeviceContext* dc, std::string_view text,
                                const platform::LogicalFont& font, int x, int y, bool draw = true);
platform::Rect DrawTextAngledDown(platform::DeviceContext* dc, std::string_view text,
                                  const platform::LogicalFont& font, int x, int y,
                                  bool draw = true);

// The room DrawTextBlock leaves free at either side of its text.
constexpr int textBlockMargin = 20;

// Wraps the text between x1 + textBlockMargin and x2 − textBlockMargin from
// y + 10 downwards, aligned centred (2), right (3) or left (otherwise); draws
// it when asked. The bottom of the text block.
long DrawTextBlock(platform::DeviceContext* dc, int x1, int x2, int y, std::string_view text,
                   bool draw, int alignment);

// The rich-edit character format of a font.
struct CharFormat {
    static constexpr std::uint32_t recordSize = 60;
    static constexpr std::uint32_t maskSize = 0x80000000;
    static constexpr std::uint32_t maskColour = 0x40000000;
    static constexpr std::uint32_t maskFace = 0x20000000;
    static constexpr std::uint32_t maskEffects = 0x0000000F;
    static constexpr std::uint32_t bold = 0x1;
    static constexpr std::uint32_t italic = 0x2;
    static constexpr std::uint32_t underline = 0x4;
    static constexpr std::uint32_t strikeOut = 0x8;

    std::uint32_t size = recordSize;
    std::uint32_t mask = 0;
    std::uint32_t effects = 0;
    std::int32_t height = 0; // twips
    std::int32_t offset = 0;
    platform::Colour textColour = platform::black;
    std::uint8_t charSet = 0;
    std::uint8_t pitchAndFamily = 0;
    std::string faceName;
};
CharFormat LogFontToCharFormat(const platform::LogicalFont& font,
                               const platform::DeviceContext* dc);

// The most a picture file may hold.
constexpr std::uintmax_t pictureFileSizeLimit = 64u * 1024 * 1024;

// The picture of a regular BMP, PNG, GIF or JPEG file of at most the limit;
// none for anything else (the path may come from template data).
std::optional<platform::Picture> LoadPictureFile(const std::filesystem::path& path);
