// Sondix: the import template of cone-penetration tests from GEF files.
#include "platform/components/plugin_entry.h"
#include "plugins/templates/common/window_library_user_interface.h"
#include "plugins/templates/gef/sondix_template.h"

namespace {

platform::Component* CreateSondix() {
    return new sondix::TalvenorTemplate(std::make_unique<WindowLibraryTemplateUserInterface>());
}

const VarnholtComponentClass classes[] = {
    {sondix::clsid, sondix::progId, sondix::versionIndependentProgId, &CreateSondix},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
