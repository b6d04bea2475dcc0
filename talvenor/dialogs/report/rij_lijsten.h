#pragma once

#include <QIcon>
#include <QStringList>
#include <QTreeWidget>

#include <array>
#include <string>
#include <vector>

#include "platform/ui/qt_text.h"

// The two row lists of the report settings' list pages as tree widgets:
// report style, several rows selectable, an icon and three texts per row.
namespace rij_lijsten {

QTreeWidget* MaakLijst(QWidget* ouder, int naamBreedte);
QIcon Icoon(int beeld);

// Shows the rows with their selection.
template <class Rij> void Toon(QTreeWidget& lijst, const std::vector<Rij>& rijen) {
    lijst.clear();
    for (const Rij& rij : rijen) {
        // The narrow first column shows the icon; its text is the tip.
        auto* item =
            new QTreeWidgetItem(&lijst, {QString(), platform::ui::toQString(rij.teksten[1]),
                                         platform::ui::toQString(rij.teksten[2])});
        item->setIcon(0, Icoon(rij.beeld));
        item->setToolTip(0, platform::ui::toQString(rij.teksten[0]));
        item->setSelected(rij.geselecteerd);
    }
}

// Takes the selection shown over into the rows.
template <class Rij> void LeesSelectie(const QTreeWidget& lijst, std::vector<Rij>& rijen) {
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        const QTreeWidgetItem* item = lijst.topLevelItem(static_cast<int>(i));
        rijen[i].geselecteerd = item && item->isSelected();
    }
}

} // namespace rij_lijsten
