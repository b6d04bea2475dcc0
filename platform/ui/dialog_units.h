#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform::ui {

// Dialog units of a dialog font, as dialog designs give positions and sizes:
// a horizontal unit is a quarter of the font's average character width, a
// vertical unit an eighth of its height.
class DialogUnits {
public:
    // The application's font when none is given.
    DialogUnits();
    explicit DialogUnits(const QFont& font);

    int baseWidth() const { return baseWidth_; }
    int baseHeight() const { return baseHeight_; }

    int horizontal(int units) const;
    int vertical(int units) const;
    QPoint toPixels(QPoint units) const;
    QSize toPixels(QSize units) const;
    QRect toPixels(const QRect& units) const;

private:
    int baseWidth_;
    int baseHeight_;
};

} // namespace platform::ui
