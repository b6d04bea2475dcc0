/*
 * Turns a logical font into a QFont sized in device pixels. The family is chosen first, because a
 * cell height can only be converted by measuring that family, and the stretch comes last, because
 * it depends on the finished font's own width.
 */
#include "platform/painter/font_mapping.h"

#include "platform/text.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// Keys must be in capitals, since familyFor compares them with the upper-cased face name as a
// whole.
constexpr std::array<std::pair<std::string_view, const char*>, 6> faces{{
    {"ARIAL", "Liberation Sans"},
    {"HELVETICA", "Liberation Sans"},
    {"MS SANS SERIF", "Liberation Sans"},
    {"TIMES NEW ROMAN", "Liberation Serif"},
    {"COURIER NEW", "Liberation Mono"},
    {"ARIAL NARROW", "Liberation Sans Narrow"},
}};
constexpr int defaultPointSize = 10;
constexpr double referencePixels = 100.0;

} // namespace

QString familyFor(std::string_view faceName) {
    const std::string upper = toUpper(faceName);
    for (const auto& [face, family] : faces) {
        if (upper == face) {
            return QString::fromLatin1(family);
        }
    }
    if (faceName.empty()) {
        return QStringLiteral("Liberation Sans");
    }
    return QString::fromStdString(windows1252ToUtf8(faceName));
}

QFont qtFont(const LogicalFont& font, int deviceHeight, int deviceWidth, int pixelsPerInch) {
    QFont result(familyFor(font.faceName()));
    result.setStyleStrategy(QFont::PreferOutline);
    int pixels = std::abs(deviceHeight);
    if (deviceHeight > 0) {
        // A cell height: the character height is the part of it the em takes.
        QFont reference = result;
        // Measured at a fixed size to get the ratio of em to cell. If 100 pixels give a cell of
        // 115, a cell height of 23 becomes 23 * 100 / 115 = 20 pixels.
        reference.setPixelSize(static_cast<int>(referencePixels));
        const QFontMetricsF metrics(reference);
        const double cell = metrics.ascent() + metrics.descent();
        pixels =
            static_cast<int>(std::lround(deviceHeight * referencePixels / std::max(cell, 1.0)));
    } else if (deviceHeight == 0) {
        pixels = defaultPointSize * pixelsPerInch / 72;
    }
    // Qt accepts only pixel sizes above 0.
    result.setPixelSize(std::max(pixels, 1));
    const int weight = font.weight == 0 ? LogicalFont::normalWeight : font.weight;
    result.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    result.setItalic(font.italic != 0);
    result.setUnderline(font.underline != 0);
    result.setStrikeOut(font.strikeOut != 0);
    if (deviceWidth > 0) {
        // Stretch is a percentage of the natural width: an average of 10 pixels and a wanted width
        // of 12 give 120. A width of 0 keeps the natural one.
        const double average = QFontMetricsF(result).averageCharWidth();
        if (average > 0) {
            result.setStretch(
                std::clamp(static_cast<int>(std::lround(100.0 * deviceWidth / average)), 1, 4000));
        }
    }
    return result;
}

} // namespace platform
