// tlvyscl: the depth and height scale of a profile.
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/common/kolom_vensters.h"
#include "plugins/columns/depthscale/y_schaal_component.h"

#include "platform/components/plugin_entry.h"

namespace {

// The menu and the dialog are in tlvyscl_ui.so, loaded the first time one shows.
const bool ui = [] {
    SetKolomMenuPresenter(&ToonVensterKolomMenu);
    kzlClass_YSchaalWeergave::SetEigenschappenDialoog([](kzlClass_YSchaalWeergave& kolom) {
        ToonVenster<kzlClass_YSchaalWeergave::EigenschappenDialoog>("eigenschappen", kolom);
    });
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
