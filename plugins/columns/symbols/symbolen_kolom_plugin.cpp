// Merkaro: per layer of a location the symbols of its legend units.
#include "plugins/columns/symbols/symbolen_kolom_component.h"

#include "plugins/columns/bars_symbols_dialogs/ui/symbolen_kolom_eigenschappen.h"
#include "plugins/columns/common/ui/qt_kolom_menu.h"

#include "platform/components/plugin_entry.h"

namespace {

// The menu and the dialog of a program with windows, from the moment the library is loaded.
const bool ui = [] {
    SetKolomMenuPresenter(&ToonQtKolomMenu);
    kzlClass_SymbolenKolomWeergave::SetEigenschappenDialoog(&ToonSymbolenKolomEigenschappen);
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
