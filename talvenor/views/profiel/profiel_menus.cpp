#include "talvenor/views/profiel/profiel_menus.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "talvenor/document/kolom_weergave.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/views/profiel/talvenor_view.h"
#include "talvenor/views/profiel/view_selectie.h"

namespace {

// The view whose window (its viewport) the sheet hands in; null for another window.
CTalvenorView* ViewVan(void* venster) {
    auto* widget = static_cast<QWidget*>(venster);
    return widget ? qobject_cast<CTalvenorView*>(widget->parentWidget()) : nullptr;
}

// Runs a menu of one command over the view; the command chosen, 0 for none.
int KiesEen(CTalvenorView& view, platform::Point apparaat, int commando, const char* tekst) {
    QMenu menu(&view);
    menu.addAction(QString::fromUtf8(tekst))->setData(commando);
    const QAction* gekozen = view.KiesUitMenu(menu, apparaat);
    return gekozen ? gekozen->data().toInt() : 0;
}

} // namespace

int ProfielMenus::LocatieRecordMenu(kzlClass_ProfielTekening&, kzlClass_LocatieRecord& record,
                                    platform::Point logisch, platform::Point apparaat, void* view) {
    CTalvenorView* profielView = ViewVan(view);
    if (!profielView)
        return 0;
    if (KiesEen(*profielView, apparaat, kolommenCommando, "Kolommen") != kolommenCommando)
        return 1;
    for (kzlClass_KolomWeergave* kolom : record.GetKolomLijst()) {
        if (kolom && ViewSelectie::Raakt(*kolom, logisch)) {
            kolom->ContextMenu(logisch.x, logisch.y, apparaat.x, apparaat.y, view);
            break;
        }
    }
    return 1;
}

int ProfielMenus::AlgemeenMenu(kzlClass_ProfielTekening& tekening, platform::Point,
                               platform::Point apparaat, void* view) {
    CTalvenorView* profielView = ViewVan(view);
    if (!profielView)
        return 0;
    if (KiesEen(*profielView, apparaat, eigenschappenCommando, "Eigenschappen...") ==
        eigenschappenCommando)
        tekening.OnEigenschappen();
    return 1;
}
