// Pilarix: depth ranges of a location as bars, side by side where they overlap.
#include "plugins/columns/bars/staven_kolom_component.h"
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/common/kolom_vensters.h"

#include "platform/components/plugin_entry.h"

namespace {

// The menu and the dialog are in Pilarix_ui.so, loaded the first time one shows.
const bool ui = [] {
    SetKolomMenuPresenter(&ToonVensterKolomMenu);
    kzlClass_StavenKolomWeergave::SetEigenschappenDialoog([](kzlClass_StavenKolomWeergave& kolom) {
        ToonVenster<kzlClass_StavenKolomWeergave::EigenschappenDialoog>("eigenschappen", kolom);
    });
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
