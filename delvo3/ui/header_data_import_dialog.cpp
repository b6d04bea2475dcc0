/*
 * Shows two lists side by side, marks the entries that have a counterpart and lets the user accept
 * or cancel. The constructor builds both lists in one loop, and SetLijsten fills them, replacing
 * what they held. The caller decides which entries match and passes that as a flag with each text;
 * the dialog compares nothing itself.
 */
#include "delvo3/ui/header_data_import_dialog.h"

#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace delvo3 {

namespace {

// The coordinates in Pijl are written for this size, so another value needs new numbers there.
constexpr int kIcoon = 16;

// A red arrow pointing left or right; none gives the blank icon.
QIcon Pijl(int richting) {
    QPixmap beeld(kIcoon, kIcoon);
    beeld.fill(Qt::transparent);
    // The blank icon has the same size as the arrows, which keeps the texts in a list aligned.
    if (richting != 0) {
        QPainter tekenaar(&beeld);
        tekenaar.setRenderHint(QPainter::Antialiasing);
        tekenaar.setPen(Qt::NoPen);
        tekenaar.setBrush(Qt::red);
        // Pointing right, the tip is at x 15, the head's base at 8 and the tail at 1; pointing
        // left, tip and tail change places.
        const int punt = richting > 0 ? 15 : 1;
        const int voet = kIcoon / 2;
        const int staart = richting > 0 ? 1 : 15;
        tekenaar.drawPolygon(QPolygon({QPoint(punt, 8), QPoint(voet, 2), QPoint(voet, 14)}));
        // A left arrow has its tail at 15, right of the base at 8, so min and max put the corners
        // in order: 8 to 15.
        tekenaar.drawRect(
            QRect(QPoint(std::min(staart, voet), 6), QPoint(std::max(staart, voet), 10)));
    }
    return QIcon(beeld);
}

void Vul(QListWidget& lijst, const cKopgegevensImportDlg::Lijst& teksten, int richting) {
    lijst.clear();
    for (const auto& [tekst, gevonden] : teksten) {
        lijst.addItem(
            new QListWidgetItem(Pijl(gevonden ? richting : 0), platform::ui::toQString(tekst)));
    }
}

} // namespace

cKopgegevensImportDlg::cKopgegevensImportDlg(QWidget* parent)
    : QDialog(parent), m_pBestand(new QListWidget), m_pImport(new QListWidget) {
    setWindowTitle("Kopgegevens importeren: Overzicht");
    auto* hoofd = new QVBoxLayout(this);
    auto* lijsten = new QHBoxLayout;
    for (auto [lijst, titel] :
         {std::pair{m_pBestand, "Objecten in Delvo"}, std::pair{m_pImport, "Objecten in import"}}) {
        auto* groep = new QGroupBox(titel);
        auto* layout = new QVBoxLayout(groep);
        // The lists sort by text, so the order in which the caller passes the entries is not kept.
        lijst->setSortingEnabled(true);
        lijst->setIconSize(QSize(kIcoon, kIcoon));
        lijst->setMinimumSize(platform::ui::DialogUnits().toPixels(QSize(110, 140)));
        layout->addWidget(lijst);
        lijsten->addWidget(groep);
    }
    hoofd->addLayout(lijsten, 1);
    auto* knoppen = new QHBoxLayout;
    auto* importeren = new QPushButton("&Importeren");
    auto* annuleren = new QPushButton("Annuleren");
    importeren->setDefault(true);
    knoppen->addStretch();
    knoppen->addWidget(importeren);
    knoppen->addWidget(annuleren);
    hoofd->addLayout(knoppen);
    connect(importeren, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
}

void cKopgegevensImportDlg::SetLijsten(const Lijst& bestand, const Lijst& import) {
    Vul(*m_pBestand, bestand, 1);
    Vul(*m_pImport, import, -1);
}

} // namespace delvo3
