// tlvanalr: measurement curves of a location over depth.
#include "plugins/columns/analog/analoge_kolom_component.h"

#include "platform/components/plugin_entry.h"

namespace {

platform::Component* CreateAnalogeKolom() {
    return new AnalogeKolom;
}

const VarnholtComponentClass classes[] = {
    {AnalogeKolom::classId, AnalogeKolom::progId, AnalogeKolom::versieOnafhankelijkProgId,
     &CreateAnalogeKolom},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
