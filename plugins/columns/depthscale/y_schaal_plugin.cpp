// tlvyscl: the depth and height scale of a profile.
#include "plugins/columns/depthscale/y_schaal_component.h"

#include "platform/components/plugin_entry.h"

namespace {

platform::Component* CreateYSchaal() {
    return new YSchaalKolomInterface;
}

const VarnholtComponentClass classes[] = {
    {YSchaalKolomInterface::classId, YSchaalKolomInterface::progId,
     YSchaalKolomInterface::versieOnafhankelijkProgId, &CreateYSchaal},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
