// Merkaro: per layer of a location the symbols of its legend units.
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/symbols/symbolen_kolom_component.h"

#include "platform/components/plugin_entry.h"
#include "platform/components/plugin_ui.h"

namespace {

// The menu and the dialog are in Merkaro_ui.so, loaded the first time one shows.
const char anker = 0;

void ToonEigenschappen(kzlClass_SymbolenKolomWeergave& kolom) {
    if (const auto toon =
            platform::pluginUiFunction<kzlClass_SymbolenKolomWeergave::EigenschappenDialoog>(
                &anker, "eigenschappen"))
        toon(kolom);
}

const bool ui = [] {
    SetKolomMenuPresenter(&ToonVensterKolomMenu);
    kzlClass_SymbolenKolomWeergave::SetEigenschappenDialoog(&ToonEigenschappen);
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
