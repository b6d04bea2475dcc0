// tlvtxtly: the texts of a location's attribute values.
#include "plugins/columns/text/tekst_kolom_component.h"

#include "plugins/columns/common/ui/qt_kolom_menu.h"
#include "plugins/columns/text/ui/tekst_eigenschappen.h"

#include "platform/components/plugin_entry.h"

namespace {

// The menu and the dialog of a program with windows, from the moment the library is loaded.
const bool ui = [] {
    SetKolomMenuPresenter(&ToonQtKolomMenu);
    kzlClass_TekstKolomWeergave::SetEigenschappenDialoog(&ToonTekstKolomEigenschappen);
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
