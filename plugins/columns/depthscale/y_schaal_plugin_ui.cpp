// tlvyscl_ui: the window library of tlvyscl: its menu and its dialog.
#include "plugins/columns/common/ui/qt_kolom_menu.h"
#include "plugins/columns/depthscale/ui/y_schaal_eigenschappen.h"
#include "plugins/columns/depthscale/y_schaal_weergave.h"

#include "platform/components/plugin_ui.h"

VARNHOLT_UI_FUNCTION(kolom_menu, KolomMenuVenster, ToonQtKolomMenu);
VARNHOLT_UI_FUNCTION(eigenschappen, kzlClass_YSchaalWeergave::EigenschappenDialoog,
                     ToonYSchaalEigenschappen);
