/*
 * Draws or merely measures text on a device context, turned at an angle or wrapped in a block, and
 * converts stored fonts and picture files for use elsewhere. The three turned variants share one
 * routine that selects the font, measures, asks a callback for the position and covered rectangle,
 * and restores the font. The callback holds the geometry that differs per angle. Without a device
 * context the drawing functions return an empty rectangle or the unchanged y.
 */
#include "framework/text_drawing.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

constexpr double cosineOf40 =
    -0.6669380616522619; // 40 taken in radians, as the layout always had it
constexpr double sineOf40 = 0.7451131604793488;
constexpr int fontScale = 20;
constexpr int blockTopMargin = 10;
constexpr int twipsPerInch = 1440;
constexpr std::int32_t boldFrom = 700;

// Drops the fraction towards zero, so negative offsets shrink as well: −66.69 becomes −66.
int truncated(double value) {
    return static_cast<int>(std::trunc(value));
}

// Selects the turned font, measures the text and lets place() say where it
// goes and what it covers; then writes it, when asked, and selects the
// previous font back.
template <class Place>
platform::Rect drawTurned(platform::DeviceContext* dc, std::string_view text,
                          const platform::LogicalFont& font, std::int32_t escapement, bool draw,
                          Place place) {
    if (!dc) {
        return {};
    }
    // DrawingFont clears width, orientation and escapement, so these three must be set after it.
    platform::LogicalFont turned = DrawingFont(font);
    turned.width = font.width;
    turned.orientation = font.orientation;
    turned.escapement = escapement;
    const platform::LogicalFont previous = dc->selectFont(turned);
    // The extent depends on the selected font, so measuring has to follow selectFont, even when
    // nothing is drawn.
    const platform::Size extent = dc->textExtent(text);
    platform::Point at;
    const platform::Rect covered = place(extent, at);
    if (draw) {
        dc->setBackgroundMode(platform::BackgroundMode::transparent);
        dc->textOut(at, text);
    }
    dc->selectFont(previous);
    return covered;
}

} // namespace

platform::Rect DrawTextVertical(platform::DeviceContext* dc, std::string_view text,
                                const platform::LogicalFont& font, int x, int y, bool draw) {
    // Escapement is in tenths of a degree, so 900 is a quarter turn and the text runs upwards from
    // its start point. That point is therefore put a text length below y: with x 100, y 50 and an
    // extent of 80 by 20 it is (110, 140), and the rectangle runs from there to (100, 50).
    return drawTurned(dc, text, font, 900, draw, [&](platform::Size extent, platform::Point& at) {
        at = {x + extent.cy / 2, y + extent.cx + 10};
        return platform::Rect{at.x, at.y, x, y};
    });
}

platform::Rect DrawTextAngledUp(platform::DeviceContext* dc, std::string_view text,
                                const platform::LogicalFont& font, int x, int y, bool draw) {
    return drawTurned(dc, text, font, 400, draw, [&](platform::Size extent, platform::Point& at) {
        // The cosine is negative, so the start lies left of x. For an extent of 100 by 20 the
        // offsets are −66 and, from 74.51 + 10, 84.
        at = {x + truncated(cosineOf40 * extent.cx),
              y + truncated(sineOf40 * extent.cx + extent.cy / 2)};
        return platform::Rect{at.x, at.y, x, y};
    });
}

platform::Rect DrawTextAngledDown(platform::DeviceContext* dc, std::string_view text,
                                  const platform::LogicalFont& font, int x, int y, bool draw) {
    return drawTurned(dc, text, font, -400, draw, [&](platform::Size extent, platform::Point& at) {
        at = {x - extent.cy / 2, y + extent.cy / 2};
        // Negating the cosine makes d positive: a text 100 wide covers 66 units both ways from (x,
        // y).
        const int d = truncated(-cosineOf40 * extent.cx);
        return platform::Rect{x, y + d, x + d, y};
    });
}

long DrawTextBlock(platform::DeviceContext* dc, int x1, int x2, int y, std::string_view text,
                   bool draw, int alignment) {
    if (!dc) {
        return y;
    }
    platform::Rect rect{x1 + textBlockMargin, y + blockTopMargin, x2 - textBlockMargin,
                        y - blockTopMargin};
    const std::uint32_t format =
        platform::draw_text::wordBreak | (alignment == 2   ? platform::draw_text::center
                                          : alignment == 3 ? platform::draw_text::right
                                                           : platform::draw_text::left);
    // This pass only computes the rectangle; its bottom, set provisionally above, becomes the end
    // of the wrapped text.
    dc->drawText(text, rect, format | platform::draw_text::calculateRect);
    const long bottom = rect.bottom;
    if (draw) {
        dc->setBackgroundMode(platform::BackgroundMode::transparent);
        // Measuring may have changed the right edge to fit the text. Centred and right-aligned
        // text needs the full width again, or it would be aligned within the narrower box.
        rect.right = x2 - textBlockMargin;
        dc->drawText(text, rect, format);
    }
    return bottom;
}

CharFormat LogFontToCharFormat(const platform::LogicalFont& font,
                               const platform::DeviceContext* dc) {
    CharFormat format;
    // The mask marks which fields count, so an effect bit left at 0 switches that effect off
    // instead of leaving it open.
    format.mask = CharFormat::maskSize | CharFormat::maskColour | CharFormat::maskFace |
                  CharFormat::maskEffects;
    if (font.weight >= boldFrom) {
        format.effects |= CharFormat::bold;
    }
    if (font.italic == 1) {
        format.effects |= CharFormat::italic;
    }
    if (font.underline == 1) {
        format.effects |= CharFormat::underline;
    }
    if (font.strikeOut == 1) {
        format.effects |= CharFormat::strikeOut;
    }
    const std::int32_t pixelsPerInch = dc ? dc->capabilities().pixelsPerInch.cy : 0;
    // Uses the stored height, not the one scaled by DrawingFont. A height of 16 at 96 pixels per
    // inch gives 16 × 1440 / 96 = 240 twips, or 12 points. Without a usable resolution the height
    // is 0, which also avoids dividing by zero.
    format.height = pixelsPerInch > 0 ? font.height * twipsPerInch / pixelsPerInch : 0;
    format.faceName = font.faceName();
    return format;
}

std::optional<platform::Picture> LoadPictureFile(const std::filesystem::path& path) {
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    // The size is checked before reading, so an oversized file is never brought into memory.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size > pictureFileSizeLimit) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that could not be opened is in a failed state without having reached its end, and
    // gives no picture.
    if (!file && !file.eof()) {
        return std::nullopt;
    }
    return platform::pictureFromBytes(std::move(bytes));
}

platform::LogicalFont DrawingFont(const platform::LogicalFont& stored) {
    // Starting from a copy keeps weight, italic, underline, strike-out and face name as stored.
    platform::LogicalFont font = stored;
    font.height = stored.height * fontScale;
    font.width = 0;
    font.escapement = 0;
    font.orientation = 0;
    font.charSet = 0;
    font.outPrecision = 0;
    font.clipPrecision = 0;
    font.quality = 0;
    font.pitchAndFamily = 0;
    return font;
}
