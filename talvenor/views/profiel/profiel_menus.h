#pragma once

#include "talvenor/document/profiel_tekening_ui.h"

// The context menus of the profile sheet in the profile views: menu 142 of a
// location record ("Kolommen", "&Eigenschappen...") and menu 147 of the sheet
// ("Eigenschappen..."), run over the view whose window the sheet hands in.
// The commands act on the record or sheet the menu was made for.
class ProfielMenus : public ProfielTekeningMenus {
public:
    static constexpr int kolommenCommando = 32786;
    // Menu 142's "&Eigenschappen...": the record's properties dialog.
    static constexpr int recordEigenschappenCommando = 32792;

    int LocatieRecordMenu(kzlClass_ProfielTekening& tekening, kzlClass_LocatieRecord& record,
                          platform::Point logisch, platform::Point apparaat, void* view) override;
    int AlgemeenMenu(kzlClass_ProfielTekening& tekening, platform::Point logisch,
                     platform::Point apparaat, void* view) override;
};
