// tlvyscl: the depth and height scale of a profile.
#include "plugins/columns/depthscale/y_schaal_component.h"

#include "plugins/columns/common/ui/qt_kolom_menu.h"
#include "plugins/columns/depthscale/ui/y_schaal_eigenschappen.h"

#include "platform/components/plugin_entry.h"

namespace {

// The menu and the dialog of a program with windows, from the moment the library is loaded.
const bool ui = [] {
    SetKolomMenuPresenter(&ToonQtKolomMenu);
    kzlClass_YSchaalWeergave::SetEigenschappenDialoog(&ToonYSchaalEigenschappen);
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
