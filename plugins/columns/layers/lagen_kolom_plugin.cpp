// tlvlayer: the layer sequence of a borehole.
#include "plugins/columns/layers/lagen_kolom_component.h"

#include "plugins/columns/common/ui/qt_kolom_menu.h"
#include "plugins/columns/layers/ui/kolom_eigenschappen.h"
#include "plugins/columns/layers/ui/laag_eigenschappen.h"

#include "platform/components/plugin_entry.h"

namespace {

// The menu and the dialogs of a program with windows, from the moment the library is loaded.
const bool ui = [] {
    SetKolomMenuPresenter(&ToonQtKolomMenu);
    kzlClass_LagenKolomWeergave::SetDialogen(&ToonKolomEigenschappen, &ToonLaagEigenschappen);
    return true;
}();

platform::Component* CreateLagenKolom() {
    return new LagenKolom;
}

const VarnholtComponentClass classes[] = {
    {LagenKolom::classId, LagenKolom::progId, LagenKolom::versieOnafhankelijkProgId,
     &CreateLagenKolom},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
