// Pilarix: depth ranges of a location as bars, side by side where they overlap.
#include "plugins/columns/bars/staven_kolom_component.h"

#include "plugins/columns/bars_symbols_dialogs/ui/staven_kolom_eigenschappen.h"
#include "plugins/columns/common/ui/qt_kolom_menu.h"

#include "platform/components/plugin_entry.h"

namespace {

// The menu and the dialog of a program with windows, from the moment the library is loaded.
const bool ui = [] {
    SetKolomMenuPresenter(&ToonQtKolomMenu);
    kzlClass_StavenKolomWeergave::SetEigenschappenDialoog(&ToonStavenKolomEigenschappen);
    return true;
}();

platform::Component* CreateStavenKolom() {
    return new StavenKolom;
}

const VarnholtComponentClass classes[] = {
    {StavenKolom::classId, StavenKolom::progId, StavenKolom::versieOnafhankelijkProgId,
     &CreateStavenKolom},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
