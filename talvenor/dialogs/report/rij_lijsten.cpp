/*
 * Builds the tree widget that the row lists share and turns a row's image number into a standard
 * icon of the application's style.
 */
#include "talvenor/dialogs/report/rij_lijsten.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>

namespace rij_lijsten {

// Sorting and header clicks stay off because LeesSelectie pairs item i with row i; a reordered
// view would give selections to the wrong rows.
QTreeWidget* MaakLijst(QWidget* ouder, int naamBreedte) {
    auto* lijst = new QTreeWidget(ouder);
    lijst->setRootIsDecorated(false);
    lijst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lijst->setSelectionBehavior(QAbstractItemView::SelectRows);
    lijst->setSortingEnabled(false);
    lijst->header()->setSectionsClickable(false);
    lijst->setHeaderLabels(
        {QStringLiteral("ID"), QStringLiteral("Naam"), QStringLiteral("Omschrijving")});
    lijst->setColumnWidth(0, 28);
    lijst->setColumnWidth(1, naamBreedte);
    lijst->setColumnWidth(2, 200);
    return lijst;
}

QIcon Icoon(int beeld) {
    static constexpr std::array<QStyle::StandardPixmap, 4> iconen = {
        QStyle::SP_ArrowDown, QStyle::SP_FileDialogContentsView, QStyle::SP_FileIcon,
        QStyle::SP_DirIcon};
    // Only 0 to 3 have an icon; other numbers give an empty one.
    if (beeld < 0 || beeld >= static_cast<int>(iconen.size()))
        return {};
    return QApplication::style()->standardIcon(iconen[std::size_t(beeld)]);
}

} // namespace rij_lijsten
