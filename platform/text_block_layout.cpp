/*
 * Breaks a text into lines, measures each one with the device context, and then either stores the
 * block's extent in the rectangle or writes the lines. Both uses share the line breaking and the
 * height sum, so a height measured first holds for a later draw with the same width, format and
 * font.
 */
#include "platform/text_block_layout.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {

namespace {

// The text split at line ends (CR LF, LF or CR).
std::vector<std::string_view> paragraphs(std::string_view text) {
    // Never empty: an empty text gives one empty paragraph, and a line end at the very end leaves
    // an empty last one, so "a\r\nb\n" gives "a", "b" and "". The views point into text.
    std::vector<std::string_view> result;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            result.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    result.push_back(text.substr(start));
    return result;
}

} // namespace

std::int32_t layOutTextBlock(DeviceContext& dc, std::string_view text, Rect& rect,
                             std::uint32_t format, bool draw) {
    const std::int32_t width = std::abs(rect.width());
    const bool singleLine = (format & draw_text::singleLine) != 0;
    // A single line wins over word breaking; its text is then not split at line ends either.
    const bool wordBreak = (format & draw_text::wordBreak) != 0 && !singleLine;

    std::vector<std::string> lines;
    const auto fits = [&](const std::string& line) { return dc.textExtent(line).cx <= width; };
    for (std::string_view paragraph :
         singleLine ? std::vector<std::string_view>{text} : paragraphs(text)) {
        if (!wordBreak) {
            lines.emplace_back(paragraph);
            continue;
        }
        std::string line;
        std::size_t position = 0;
        // Position may equal the size, so that an empty paragraph still yields one empty line and
        // a trailing space is kept as a last, empty word.
        while (position <= paragraph.size()) {
            std::size_t end = paragraph.find(' ', position);
            if (end == std::string_view::npos) {
                end = paragraph.size();
            }
            const std::string_view word = paragraph.substr(position, end - position);
            std::string candidate =
                line.empty() ? std::string(word) : line + " " + std::string(word);
            // A word too wide for the rectangle gets a line of its own and is not split. With
            // width 50, a line of 30 whose candidate measures 55 is closed and the word starts the
            // next line.
            if (!line.empty() && !fits(candidate)) {
                lines.push_back(std::move(line));
                line = std::string(word);
            } else {
                line = std::move(candidate);
            }
            position = end + 1;
        }
        lines.push_back(std::move(line));
    }

    // The y axis points up when exactly one of the two extents is negative. Then down is -1, and a
    // block 30 high with its top at 0 ends at -30.
    const bool yUp = (dc.viewportExtent().cy < 0) != (dc.windowExtent().cy < 0);
    const std::int32_t down = yUp ? -1 : 1;
    std::int32_t height = 0;
    std::int32_t widest = 0;
    std::vector<Size> extents;
    for (const std::string& line : lines) {
        // An empty line is measured as a space to get the font's height, but counts as 0 wide.
        Size extent = dc.textExtent(line.empty() ? std::string_view(" ") : std::string_view(line));
        if (line.empty()) {
            extent.cx = 0;
        }
        extents.push_back(extent);
        height += extent.cy;
        widest = std::max(widest, extent.cx);
    }

    if (!draw) {
        rect.bottom = rect.top + down * height;
        // With word breaking the width stays unless a single word is wider: width 100 and widest
        // 120 give 120. Otherwise the rectangle takes the widest line's width.
        rect.right = rect.left + (wordBreak ? std::max(width, widest) : widest);
        return height;
    }

    std::int32_t y = rect.top;
    if (singleLine && (format & draw_text::verticalCenter) != 0) {
        // In a rectangle 40 high a line of 16 moves down by 12.
        y += down * ((std::abs(rect.height()) - height) / 2);
    } else if (singleLine && (format & draw_text::bottom) != 0) {
        y += down * (std::abs(rect.height()) - height);
    }
    // The positions below are each line's top left corner, so the context must align to that; the
    // caller's alignment is put back at the end.
    const std::uint32_t previousAlign = dc.setTextAlign(text_align::left | text_align::top);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::int32_t x = rect.left;
        if ((format & draw_text::center) != 0) {
            x += (width - extents[i].cx) / 2;
        } else if ((format & draw_text::right) != 0) {
            x += width - extents[i].cx;
        }
        if (!lines[i].empty()) {
            dc.textOut({x, y}, lines[i]);
        }
        y += down * extents[i].cy;
    }
    dc.setTextAlign(previousAlign);
    return height;
}

} // namespace platform
