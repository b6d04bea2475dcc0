// tlvanalr: measurement curves of a location over depth.
#include "plugins/columns/analog/analoge_kolom_component.h"
#include "plugins/columns/common/kolom_menu.h"

#include "platform/components/plugin_entry.h"
#include "platform/components/plugin_ui.h"

namespace {

// The menu and the dialog are in tlvanalr_ui.so, loaded the first time one shows.
const char anker = 0;

void ToonEigenschappen(kzlClass_AnalogeKolomWeergave& kolom) {
    if (const auto toon =
            platform::pluginUiFunction<kzlClass_AnalogeKolomWeergave::EigenschappenDialoog>(
                &anker, "eigenschappen"))
        toon(kolom);
}

const bool ui = [] {
    SetKolomMenuPresenter(&ToonVensterKolomMenu);
    kzlClass_AnalogeKolomWeergave::SetEigenschappenDialoog(&ToonEigenschappen);
    return true;
}();

platform::Component* CreateAnalogeKolom() {
    return new AnalogeKolom;
}

const VarnholtComponentClass classes[] = {
    {AnalogeKolom::classId, AnalogeKolom::progId, AnalogeKolom::versieOnafhankelijkProgId,
     &CreateAnalogeKolom},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
