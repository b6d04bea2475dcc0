/*
 * Runs the context menus that the profile sheet asks for and carries out the choice. ViewVan finds
 * the view from the window handed in, Kies shows the commands over that view, and the calling
 * method acts on the number that comes back. Both menu methods return 0 only when the window
 * belongs to no profile view, and 1 even when the menu was dismissed.
 */
#include "talvenor/views/profiel/profiel_menus.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "platform/ui/dialog_result.h"
#include "talvenor/dialogs/profiellijn/locatie_record_eigenschappen.h"
#include "talvenor/document/kolom_weergave.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/views/profiel/talvenor_view.h"
#include "talvenor/views/profiel/view_selectie.h"

namespace {

// The view whose window (its viewport) the sheet hands in; null for another window.
CTalvenorView* ViewVan(void* venster) {
    // The pointer must have been a QWidget* before it became a void*. The window is a viewport, so
    // the view is its parent, and qobject_cast gives null for a parent of another class.
    auto* widget = static_cast<QWidget*>(venster);
    return widget ? qobject_cast<CTalvenorView*>(widget->parentWidget()) : nullptr;
}

// Runs a menu of these commands over the view; the command chosen, 0 for none.
int Kies(CTalvenorView& view, platform::Point apparaat,
         std::initializer_list<std::pair<int, const char*>> commandos) {
    QMenu menu(&view);
    for (const auto& [commando, tekst] : commandos)
        menu.addAction(QString::fromUtf8(tekst))->setData(commando);
    const QAction* gekozen = view.KiesUitMenu(menu, apparaat);
    // The number is read before the local menu and its actions are destroyed. As 0 means nothing
    // chosen, no command may have that number.
    return gekozen ? gekozen->data().toInt() : 0;
}

} // namespace

int ProfielMenus::LocatieRecordMenu(kzlClass_ProfielTekening&, kzlClass_LocatieRecord& record,
                                    platform::Point logisch, platform::Point apparaat, void* view) {
    CTalvenorView* profielView = ViewVan(view);
    if (!profielView)
        return 0;
    const int gekozen =
        Kies(*profielView, apparaat,
             {{kolommenCommando, "Kolommen"}, {recordEigenschappenCommando, "&Eigenschappen..."}});
    if (gekozen == recordEigenschappenCommando) {
        dlg_LocatieRecordEigenschappen eigenschappen(profielView);
        eigenschappen.SetLocatieRecord(&record);
        if (eigenschappen.DoModal() == platform::ui::DialogOk)
            profielView->viewport()->update();
        return 1;
    }
    if (gekozen != kolommenCommando)
        return 1;
    for (kzlClass_KolomWeergave* kolom : record.GetKolomLijst()) {
        // The first column under the point gets the menu and the search stops there.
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
    // The view marks the document when what its file stores changed.
    if (Kies(*profielView, apparaat, {{eigenschappenCommando, "Eigenschappen..."}}) ==
        eigenschappenCommando)
        tekening.OnEigenschappen();
    return 1;
}
