// tlvtxtly: the texts of a location's attribute values.
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/text/tekst_kolom_component.h"

#include "platform/components/plugin_entry.h"
#include "platform/components/plugin_ui.h"

namespace {

// The menu and the dialog are in tlvtxtly_ui.so, loaded the first time one shows.
const char anker = 0;

void ToonEigenschappen(kzlClass_TekstKolomWeergave& kolom) {
    if (const auto toon =
            platform::pluginUiFunction<kzlClass_TekstKolomWeergave::EigenschappenDialoog>(
                &anker, "eigenschappen"))
        toon(kolom);
}

const bool ui = [] {
    SetKolomMenuPresenter(&ToonVensterKolomMenu);
    kzlClass_TekstKolomWeergave::SetEigenschappenDialoog(&ToonEigenschappen);
    return true;
}();

platform::Component* CreateTekstKolom() {
    return new TekstKolom;
}

const VarnholtComponentClass classes[] = {
    {TekstKolom::classId, TekstKolom::progId, TekstKolom::versieOnafhankelijkProgId,
     &CreateTekstKolom},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
