// TarvikSondering: the import template of one sounding of the Tarvik database.
#include "platform/components/plugin_entry.h"
#include "plugins/templates/tarvik-common/window_library_tarvik_user_interface.h"
#include "plugins/templates/tarvik-soundings/tarvik_sondering_template.h"
#include "velto/version.h"

namespace {

// The caller receives the only pointer to the new template, which in turn owns its user interface.
platform::Component* CreateTarvikSondering() {
    return new tarvik_sondering::TalvenorTemplate(
        std::make_unique<WindowLibraryTarvikUserInterface>());
}

const char* Start() {
    // Static, because the returned pointer looks into this text and must stay valid after the
    // call. The version is judged at the first call and the outcome kept.
    static const std::optional<std::string> weigering =
        tarvik_sondering::VersieWeigering(AfxGetVeltoInterfaceVersion());
    return weigering ? weigering->c_str() : nullptr;
}

const VarnholtComponentClass classes[] = {
    {tarvik_sondering::clsid, tarvik_sondering::progId, tarvik_sondering::versionIndependentProgId,
     &CreateTarvikSondering},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, &Start)
