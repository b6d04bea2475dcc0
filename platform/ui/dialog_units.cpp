#include "platform/ui/dialog_units.h"

#include <QApplication>
#include <QFontMetrics>
#include <cstdint>

namespace platform::ui {
namespace {

// The average width is measured over the 52 Latin letters, rounded as the
// platform did.
constexpr const char* measuredLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

int averageCharacterWidth(const QFontMetrics& metrics) {
    return (metrics.horizontalAdvance(QString::fromLatin1(measuredLetters)) / 26 + 1) / 2;
}

// value * numerator / denominator rounded half away from zero, in 64 bits.
int scaleRounded(int value, int numerator, int denominator) {
    const std::int64_t product = std::int64_t(value) * numerator;
    const std::int64_t half = denominator / 2;
    return int(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

} // namespace

DialogUnits::DialogUnits() : DialogUnits(QApplication::font()) {}

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    baseWidth_ = averageCharacterWidth(metrics);
    baseHeight_ = metrics.height();
}

int DialogUnits::horizontal(int units) const {
    return scaleRounded(units, baseWidth_, 4);
}

int DialogUnits::vertical(int units) const {
    return scaleRounded(units, baseHeight_, 8);
}

QPoint DialogUnits::toPixels(QPoint units) const {
    return {horizontal(units.x()), vertical(units.y())};
}

QSize DialogUnits::toPixels(QSize units) const {
    return {horizontal(units.width()), vertical(units.height())};
}

// Both edges are mapped, as the platform mapped a rectangle, so adjacent
// rectangles stay adjacent after rounding.
QRect DialogUnits::toPixels(const QRect& units) const {
    const QPoint topLeft = toPixels(units.topLeft());
    const QPoint bottomRight =
        toPixels(QPoint(units.x() + units.width(), units.y() + units.height()));
    return {topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())};
}

} // namespace platform::ui
