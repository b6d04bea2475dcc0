// Sondix: the import template of cone-penetration tests from GEF files.
#include "platform/components/plugin_entry.h"
#include "plugins/templates/gef/sondix_template.h"
#include "plugins/templates/gef/ui/qt_sondix_user_interface.h"

namespace {

platform::Component* CreateSondix() {
    return new sondix::TalvenorTemplate(std::make_unique<QtSondixUserInterface>());
}

const VarnholtComponentClass classes[] = {
    {sondix::clsid, sondix::progId, sondix::versionIndependentProgId, &CreateSondix},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
