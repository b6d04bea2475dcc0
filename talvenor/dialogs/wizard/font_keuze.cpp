/*
 * Lets the user pick a font and translates between Qt's font and the logical font that is stored.
 * KiesFont shows the stored font through SchermFont and hands an accepted choice to NeemFontOver.
 * Both directions use the same screen resolution, so a size survives the round trip.
 */
#include "talvenor/dialogs/wizard/font_keuze.h"

#include <QFontDialog>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/ui/qt_text.h"

namespace {
constexpr int normaalGewicht = 400;
constexpr int vetGewicht = 700;
constexpr double standaardPunten = 10;
constexpr double puntenPerInch = 72;
constexpr double standaardDpi = 96;

// Without a primary screen the fallback avoids a null pointer and still gives a usable, non-zero
// divisor.
double SchermDpi() {
    const QScreen* scherm = QGuiApplication::primaryScreen();
    return scherm ? scherm->logicalDotsPerInchY() : standaardDpi;
}
} // namespace

// 10 points at 96 dpi is 13.33, stored as 13.
std::int32_t LogischeHoogte(double punten, double dpi) {
    return static_cast<std::int32_t>(std::lround(punten * dpi / puntenPerInch));
}

double Punten(std::int32_t hoogte, double dpi) {
    return std::abs(hoogte) * puntenPerInch / dpi;
}

// Rounding undoes the loss in whole pixels: 13 pixels at 96 dpi is 9.75 points and shows as 10.
// The lower bound of 1 matters for tiny heights, as Qt does not accept a point size of 0.
QFont SchermFont(const platform::LogicalFont& font) {
    QFont scherm(platform::ui::toQString(font.faceName()));
    // Whole points, as the font dialog offers them.
    scherm.setPointSizeF(font.height == 0
                             ? standaardPunten
                             : std::max(1.0, std::round(Punten(font.height, SchermDpi()))));
    scherm.setBold(font.weight >= vetGewicht);
    scherm.setItalic(font.italic != 0);
    scherm.setUnderline(font.underline != 0);
    scherm.setStrikeOut(font.strikeOut != 0);
    return scherm;
}

void NeemFontOver(const QFont& gekozen, double dpi, platform::LogicalFont& font) {
    font.setFaceName(platform::ui::fromQString(gekozen.family()));
    font.weight = gekozen.bold() ? vetGewicht : normaalGewicht;
    font.italic = gekozen.italic() ? 1 : 0;
    font.underline = gekozen.underline() ? 1 : 0;
    font.strikeOut = gekozen.strikeOut() ? 1 : 0;
    font.height = LogischeHoogte(gekozen.pointSizeF(), dpi);
}

bool KiesFont(QWidget* parent, platform::LogicalFont& font) {
    bool ok = false;
    // On Cancel getFont still returns a font, so only ok tells whether it was chosen.
    const QFont gekozen = QFontDialog::getFont(&ok, SchermFont(font), parent);
    if (ok)
        NeemFontOver(gekozen, SchermDpi(), font);
    return ok;
}
