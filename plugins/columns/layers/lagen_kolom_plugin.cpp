// tlvlayer: the layer sequence of a borehole.
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/common/kolom_vensters.h"
#include "plugins/columns/layers/lagen_kolom_component.h"

#include "platform/components/plugin_entry.h"

namespace {

// The menu and the dialogs are in tlvlayer_ui.so, loaded the first time one shows.
const bool ui = [] {
    SetKolomMenuPresenter(&ToonVensterKolomMenu);
    kzlClass_LagenKolomWeergave::SetDialogen(
        [](kzlClass_LagenKolomWeergave& kolom) {
            ToonVenster<kzlClass_LagenKolomWeergave::KolomDialoog>("kolom_eigenschappen", kolom);
        },
        [](kzlClass_LaagWeergave& laag, kzlClass_LaagWeergave* volgende) {
            ToonVenster<kzlClass_LagenKolomWeergave::LaagDialoog>("laag_eigenschappen", laag,
                                                                  volgende);
        });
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
