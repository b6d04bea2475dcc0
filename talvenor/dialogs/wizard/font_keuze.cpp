#include "talvenor/dialogs/wizard/font_keuze.h"

#include <QFontDialog>
#include <cstdlib>

#include "platform/ui/qt_text.h"

namespace {
constexpr int normaalGewicht = 400;
constexpr int vetGewicht = 700;
constexpr int standaardPunten = 10;
} // namespace

QFont SchermFont(const platform::LogicalFont& font) {
    QFont scherm(platform::ui::toQString(font.faceName()));
    const int hoogte = std::abs(font.height);
    scherm.setPointSize(hoogte > 0 ? hoogte : standaardPunten);
    scherm.setBold(font.weight >= vetGewicht);
    scherm.setItalic(font.italic != 0);
    scherm.setUnderline(font.underline != 0);
    scherm.setStrikeOut(font.strikeOut != 0);
    return scherm;
}

bool KiesFont(QWidget* parent, platform::LogicalFont& font) {
    bool ok = false;
    const QFont gekozen = QFontDialog::getFont(&ok, SchermFont(font), parent);
    if (!ok)
        return false;
    font.setFaceName(platform::ui::fromQString(gekozen.family()));
    font.weight = gekozen.bold() ? vetGewicht : normaalGewicht;
    font.italic = gekozen.italic() ? 1 : 0;
    font.underline = gekozen.underline() ? 1 : 0;
    font.strikeOut = gekozen.strikeOut() ? 1 : 0;
    font.height = gekozen.pointSize();
    return true;
}
