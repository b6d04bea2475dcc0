#pragma once

#include <QPixmap>

namespace delvo3 {

// Delvo3's pictures, drawn rather than stored: 128 the program's icon, 147
// the large borehole log of the information and splash dialogs, 140 and 162
// the small field pictures beside it, 173 the drill rig hidden behind 147.
enum DelvoPlaatje : int {
    IDB_ICOON = 128,
    IDB_BOORSTAAT = 147,
    IDB_MONSTER = 140,
    IDB_PROFIEL = 162,
    IDB_BOORTOREN = 173,
};

QPixmap MaakPlaatje(DelvoPlaatje plaatje);

} // namespace delvo3
