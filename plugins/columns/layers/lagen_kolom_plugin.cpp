// tlvlayer: the layer sequence of a borehole.
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/layers/lagen_kolom_component.h"

#include "platform/components/plugin_entry.h"
#include "platform/components/plugin_ui.h"

namespace {

// The menu and the dialogs are in tlvlayer_ui.so, loaded the first time one shows.
const char anker = 0;

void ToonKolomEigenschappen(kzlClass_LagenKolomWeergave& kolom) {
    if (const auto toon = platform::pluginUiFunction<kzlClass_LagenKolomWeergave::KolomDialoog>(
            &anker, "kolom_eigenschappen"))
        toon(kolom);
}

void ToonLaagEigenschappen(kzlClass_LaagWeergave& laag, kzlClass_LaagWeergave* volgende) {
    if (const auto toon = platform::pluginUiFunction<kzlClass_LagenKolomWeergave::LaagDialoog>(
            &anker, "laag_eigenschappen"))
        toon(laag, volgende);
}

const bool ui = [] {
    SetKolomMenuPresenter(&ToonVensterKolomMenu);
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
