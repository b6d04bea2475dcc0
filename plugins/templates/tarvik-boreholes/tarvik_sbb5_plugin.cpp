// TarvikSBB5: the import template of the boreholes and soundings of a set of
// the Tarvik database.
#include "platform/components/plugin_entry.h"
#include "plugins/templates/tarvik-boreholes/tarvik_sbb5_template.h"
#include "plugins/templates/tarvik-common/window_library_tarvik_user_interface.h"
#include "velto/version.h"

namespace {

platform::Component* CreateTarvikSbb5() {
    return new tarvik_sbb5::TalvenorTemplate(std::make_unique<WindowLibraryTarvikUserInterface>());
}

const char* Start() {
    static const std::optional<std::string> weigering =
        tarvik_sbb5::VersieWeigering(AfxGetVeltoInterfaceVersion());
    return weigering ? weigering->c_str() : nullptr;
}

const VarnholtComponentClass classes[] = {
    {tarvik_sbb5::clsid, tarvik_sbb5::progId, tarvik_sbb5::versionIndependentProgId,
     &CreateTarvikSbb5},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, &Start)
