/*
 * Routes a right click on the sheet to one child at most, then to the general menu when that gives
 * no answer.
 */
#include "talvenor/document/profiel_tekening_ui.h"

#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/talvenor_services.h"

ProfielTekeningMenus::~ProfielTekeningMenus() = default;

int kzlClass_ProfielTekeningUI::ContextMenu(int x1, int y1, int x2, int y2, void* window) {
    const platform::Point logisch{x1, y1};
    const platform::Point apparaat{x2, y2};
    ProfielTekeningMenus* menus = GetProfiel() ? GetProfiel()->GetServices().sheetMenus : nullptr;
    for (kzlClass_GrafischeComponent* kind : m_Objects) {
        platform::Rect rect = kind->getBoundRect();
        // Sheet rectangles can have top above bottom, so the edges are ordered before testing the
        // point.
        rect.normalize();
        if (!rect.contains(logisch)) {
            continue;
        }
        auto* record = dynamic_cast<kzlClass_LocatieRecord*>(kind);
        int antwoord = 0;
        if (!record) {
            antwoord = kind->ContextMenu(x1, y1, x2, y2, window);
        } else if (menus) {
            antwoord = menus->LocatieRecordMenu(*this, *record, logisch, apparaat, window);
        }
        if (antwoord != 0) {
            return antwoord;
        }
        // Only the first child under the point is asked; overlapping children behind it are not,
        // even when it answered 0.
        break;
    }
    return menus ? menus->AlgemeenMenu(*this, logisch, apparaat, window) : 0;
}
