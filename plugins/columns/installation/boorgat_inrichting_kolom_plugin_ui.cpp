// tlvbglr_ui: the window library of tlvbglr: its menu and its dialog.
#include "plugins/columns/common/ui/qt_kolom_menu.h"
#include "plugins/columns/installation/boorgat_inrichting_kolom_weergave.h"
#include "plugins/columns/installation/ui/boorgat_kolom_eigenschappen.h"

#include "platform/components/plugin_ui.h"

VARNHOLT_UI_FUNCTION(kolom_menu, KolomMenuVenster, ToonQtKolomMenu);
VARNHOLT_UI_FUNCTION(eigenschappen, kzlClass_BoorgatInrichtingKolomWeergave::EigenschappenDialoog,
                     ToonBoorgatKolomEigenschappen);
