// Pilarix_ui: the window library of Pilarix: its menu and its dialog.
#include "plugins/columns/bars/staven_kolom_weergave.h"
#include "plugins/columns/bars_symbols_dialogs/ui/staven_kolom_eigenschappen.h"
#include "plugins/columns/common/ui/qt_kolom_menu.h"

#include "platform/components/plugin_ui.h"

VARNHOLT_UI_FUNCTION(kolom_menu, KolomMenuVenster, ToonQtKolomMenu);
VARNHOLT_UI_FUNCTION(eigenschappen, kzlClass_StavenKolomWeergave::EigenschappenDialoog,
                     ToonStavenKolomEigenschappen);
