// XML: the import template of boreholes from XML data files.
#include "platform/components/plugin_entry.h"
#include "plugins/templates/common/window_library_user_interface.h"
#include "plugins/templates/xml/xml_template.h"

namespace {

platform::Component* CreateXml() {
    return new xml_template::TalvenorTemplate(
        std::make_unique<WindowLibraryTemplateUserInterface>());
}

const VarnholtComponentClass classes[] = {
    {xml_template::clsid, xml_template::progId, xml_template::versionIndependentProgId, &CreateXml},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
