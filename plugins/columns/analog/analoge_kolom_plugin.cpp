// tlvanalr: measurement curves of a location over depth.
#include "plugins/columns/analog/analoge_kolom_component.h"

#include "plugins/columns/analog/ui/kolom_data_instellen.h"
#include "plugins/columns/common/ui/qt_kolom_menu.h"

#include "platform/components/plugin_entry.h"

namespace {

// The menu and the dialog of a program with windows, from the moment the library is loaded.
const bool ui = [] {
    SetKolomMenuPresenter(&ToonQtKolomMenu);
    kzlClass_AnalogeKolomWeergave::SetEigenschappenDialoog(&ToonKolomDataInstellen);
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
