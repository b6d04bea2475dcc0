// tlvanalr_ui: the window library of tlvanalr: its menu and its dialog.
#include "plugins/columns/analog/analoge_kolom_weergave.h"
#include "plugins/columns/analog/ui/kolom_data_instellen.h"
#include "plugins/columns/common/ui/qt_kolom_menu.h"

#include "platform/components/plugin_ui.h"

VARNHOLT_UI_FUNCTION(kolom_menu, KolomMenuVenster, ToonQtKolomMenu);
VARNHOLT_UI_FUNCTION(eigenschappen, kzlClass_AnalogeKolomWeergave::EigenschappenDialoog,
                     ToonKolomDataInstellen);
