// tlvanalr: measurement curves of a location over depth.
#include "plugins/columns/analog/analoge_kolom_component.h"
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/common/kolom_vensters.h"

#include "platform/components/plugin_entry.h"

namespace {

// The menu and the dialog are in tlvanalr_ui.so, loaded the first time one shows.
const bool ui = [] {
    SetKolomMenuPresenter(&ToonVensterKolomMenu);
    kzlClass_AnalogeKolomWeergave::SetEigenschappenDialoog(
        [](kzlClass_AnalogeKolomWeergave& kolom) {
            ToonVenster<kzlClass_AnalogeKolomWeergave::EigenschappenDialoog>("eigenschappen",
                                                                             kolom);
        });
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
