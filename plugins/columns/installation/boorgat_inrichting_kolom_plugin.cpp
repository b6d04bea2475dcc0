// tlvbglr: what was built into a borehole, backfill and tubes.
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/common/kolom_vensters.h"
#include "plugins/columns/installation/boorgat_inrichting_kolom_component.h"

#include "platform/components/plugin_entry.h"

namespace {

// The menu and the dialog are in tlvbglr_ui.so, loaded the first time one shows.
const bool ui = [] {
    SetKolomMenuPresenter(&ToonVensterKolomMenu);
    kzlClass_BoorgatInrichtingKolomWeergave::SetEigenschappenDialoog(
        [](kzlClass_BoorgatInrichtingKolomWeergave& kolom) {
            ToonVenster<kzlClass_BoorgatInrichtingKolomWeergave::EigenschappenDialoog>(
                "eigenschappen", kolom);
        });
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
