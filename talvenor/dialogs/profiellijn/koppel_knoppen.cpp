/*
 * Builds the two link buttons without a parent: the widgets and the row belong to the caller until
 * the row goes into a dialog's layout, after which Qt gives the buttons that dialog as parent.
 */
#include "talvenor/dialogs/profiellijn/koppel_knoppen.h"

#include <QHBoxLayout>
#include <QPushButton>

KoppelKnoppen MaakKoppelKnoppen(int koppelId, int ontkoppelId) {
    KoppelKnoppen knoppen{new QPushButton("&Koppel"), new QPushButton("&Ontkoppel"),
                          new QHBoxLayout};
    knoppen.koppel->setObjectName(QString::number(koppelId));
    knoppen.ontkoppel->setObjectName(QString::number(ontkoppelId));
    for (QPushButton* knop : {knoppen.koppel, knoppen.ontkoppel})
        knop->setAutoDefault(false);
    knoppen.rij->addStretch();
    knoppen.rij->addWidget(knoppen.koppel);
    knoppen.rij->addWidget(knoppen.ontkoppel);
    return knoppen;
}
