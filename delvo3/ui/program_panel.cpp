/*
 * Lays out pictures and texts in a grid: the large picture spans three rows on the left, with
 * name, credits and small pictures stacked on the right. An optional cover shares the large
 * picture's cell.
 */
#include "delvo3/ui/program_panel.h"

#include "delvo3/ui/program_pictures.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace delvo3 {

namespace {

// The label has no parent yet; the layout it is added to gives it one.
QLabel* Plaatje(DelvoPlaatje id) {
    auto* label = new QLabel;
    label->setPixmap(MaakPlaatje(id));
    return label;
}

} // namespace

cProgrammaPaneel::cProgrammaPaneel(QWidget* bedekking, QWidget* parent) : QWidget(parent) {
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->addWidget(Plaatje(IDB_BOORSTAAT), 0, 0, 3, 1, Qt::AlignTop);
    if (bedekking != nullptr) {
        // Same cell as the picture but added later, so it lies on top. The explicit hide keeps it
        // hidden when the panel itself is shown.
        raster->addWidget(bedekking, 0, 0, 3, 1, Qt::AlignTop);
        bedekking->hide();
    }
    auto* naam = new QLabel("Delvo 2007\n\nversie 3.52");
    QFont vet = naam->font();
    vet.setBold(true);
    // Scales with the font in use: 10 points become 14.
    vet.setPointSizeF(vet.pointSizeF() * 1.4);
    naam->setFont(vet);
    raster->addWidget(naam, 0, 1);
    auto* makers = new QLabel("Boorbeschrijvingen invoeren en controleren\n"
                              "volgens een beschrijvingsmethode.\n\n"
                              "Varnholt geotechniek en bodemkunde");
    raster->addWidget(makers, 1, 1);
    auto* klein = new QHBoxLayout;
    klein->addWidget(Plaatje(IDB_MONSTER));
    klein->addWidget(Plaatje(IDB_ICOON));
    klein->addWidget(Plaatje(IDB_PROFIEL));
    klein->addStretch();
    raster->addLayout(klein, 2, 1, Qt::AlignBottom);
    raster->setColumnStretch(1, 1);
}

} // namespace delvo3
