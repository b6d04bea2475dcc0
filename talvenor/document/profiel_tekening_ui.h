#pragma once

#include "platform/geometry.h"
#include "talvenor/document/profiel_tekening.h"

// The context menus of the profile sheet, shown by the profile views. The
// program hands them in its TalvenorServices; without them no menu is shown
// and a right click is not handled.
class ProfielTekeningMenus {
public:
    // Menu 142 ("Kolommen", "&Eigenschappen...") of a location record.
    static constexpr int locatieRecordMenu = 142;
    // Menu 147 ("Eigenschappen...") of the sheet; its one command.
    static constexpr int algemeenMenu = 147;
    static constexpr int eigenschappenCommando = 32793;

    virtual ~ProfielTekeningMenus();
    // Pops the menu up at the device point of the view window; what the
    // pop-up answers.
    virtual int LocatieRecordMenu(kzlClass_ProfielTekening& tekening,
                                  kzlClass_LocatieRecord& record, platform::Point logisch,
                                  platform::Point apparaat, void* view) = 0;
    virtual int AlgemeenMenu(kzlClass_ProfielTekening& tekening, platform::Point logisch,
                             platform::Point apparaat, void* view) = 0;
};

// The sheet the profile root creates: a right click asks the child under
// the point, and shows the general menu when none answered.
class kzlClass_ProfielTekeningUI : public kzlClass_ProfielTekening {
public:
    using kzlClass_ProfielTekening::kzlClass_ProfielTekening;

    // (x1, y1) the logical point, (x2, y2) the device point.
    int ContextMenu(int x1, int y1, int x2, int y2, void* window) override;
};
