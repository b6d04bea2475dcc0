// tlvtxtly: the texts of a location's attribute values.
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/common/kolom_vensters.h"
#include "plugins/columns/text/tekst_kolom_component.h"

#include "platform/components/plugin_entry.h"

namespace {

// The menu and the dialog are in tlvtxtly_ui.so, loaded the first time one shows.
const bool ui = [] {
    SetKolomMenuPresenter(&ToonVensterKolomMenu);
    kzlClass_TekstKolomWeergave::SetEigenschappenDialoog([](kzlClass_TekstKolomWeergave& kolom) {
        ToonVenster<kzlClass_TekstKolomWeergave::EigenschappenDialoog>("eigenschappen", kolom);
    });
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
