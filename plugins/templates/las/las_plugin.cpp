// LAS: the import template of well logs from LAS files.
#include "platform/components/plugin_entry.h"
#include "plugins/templates/common/window_library_user_interface.h"
#include "plugins/templates/las/las_template.h"

namespace {

platform::Component* CreateLas() {
    return new las::TalvenorTemplate(std::make_unique<WindowLibraryTemplateUserInterface>());
}

const VarnholtComponentClass classes[] = {
    {las::clsid, las::progId, las::versionIndependentProgId, &CreateLas},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
