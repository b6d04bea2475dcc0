// tlvyscl: the depth and height scale of a profile.
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/depthscale/y_schaal_component.h"

#include "platform/components/plugin_entry.h"
#include "platform/components/plugin_ui.h"

namespace {

// The menu and the dialog are in tlvyscl_ui.so, loaded the first time one shows.
const char anker = 0;

void ToonEigenschappen(kzlClass_YSchaalWeergave& kolom) {
    if (const auto toon =
            platform::pluginUiFunction<kzlClass_YSchaalWeergave::EigenschappenDialoog>(
                &anker, "eigenschappen"))
        toon(kolom);
}

const bool ui = [] {
    SetKolomMenuPresenter(&ToonVensterKolomMenu);
    kzlClass_YSchaalWeergave::SetEigenschappenDialoog(&ToonEigenschappen);
    return true;
}();

platform::Component* CreateYSchaal() {
    return new YSchaalKolomInterface;
}

const VarnholtComponentClass classes[] = {
    {YSchaalKolomInterface::classId, YSchaalKolomInterface::progId,
     YSchaalKolomInterface::versieOnafhankelijkProgId, &CreateYSchaal},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
