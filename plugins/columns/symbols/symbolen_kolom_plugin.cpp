// Merkaro: per layer of a location the symbols of its legend units.
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/common/kolom_vensters.h"
#include "plugins/columns/symbols/symbolen_kolom_component.h"

#include "platform/components/plugin_entry.h"

namespace {

// The menu and the dialog are in Merkaro_ui.so, loaded the first time one shows.
const bool ui = [] {
    SetKolomMenuPresenter(&ToonVensterKolomMenu);
    kzlClass_SymbolenKolomWeergave::SetEigenschappenDialoog(
        [](kzlClass_SymbolenKolomWeergave& kolom) {
            ToonVenster<kzlClass_SymbolenKolomWeergave::EigenschappenDialoog>("eigenschappen",
                                                                              kolom);
        });
    return true;
}();

platform::Component* CreateSymbolenKolom() {
    return new SymbolenKolom;
}

const VarnholtComponentClass classes[] = {
    {SymbolenKolom::classId, SymbolenKolom::progId, SymbolenKolom::versieOnafhankelijkProgId,
     &CreateSymbolenKolom},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
