// tlvbglr: what was built into a borehole, backfill and tubes.
#include "plugins/columns/installation/boorgat_inrichting_kolom_component.h"

#include "plugins/columns/common/ui/qt_kolom_menu.h"
#include "plugins/columns/installation/ui/boorgat_kolom_eigenschappen.h"

#include "platform/components/plugin_entry.h"

namespace {

// The menu and the dialog of a program with windows, from the moment the library is loaded.
const bool ui = [] {
    SetKolomMenuPresenter(&ToonQtKolomMenu);
    kzlClass_BoorgatInrichtingKolomWeergave::SetEigenschappenDialoog(
        &ToonBoorgatKolomEigenschappen);
    return true;
}();

platform::Component* CreateBoorgatInrichtingKolom() {
    return new BoorgatInrichtingKolom;
}

const VarnholtComponentClass classes[] = {
    {BoorgatInrichtingKolom::classId, BoorgatInrichtingKolom::progId,
     BoorgatInrichtingKolom::versieOnafhankelijkProgId, &CreateBoorgatInrichtingKolom},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
