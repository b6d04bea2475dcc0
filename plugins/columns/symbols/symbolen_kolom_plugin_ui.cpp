// Merkaro_ui: the window library of Merkaro: its menu and its dialog.
#include "plugins/columns/bars_symbols_dialogs/ui/symbolen_kolom_eigenschappen.h"
#include "plugins/columns/common/ui/qt_kolom_menu.h"
#include "plugins/columns/symbols/symbolen_kolom_weergave.h"

#include "platform/components/plugin_ui.h"

VARNHOLT_UI_FUNCTION(kolom_menu, KolomMenuVenster, ToonQtKolomMenu);
VARNHOLT_UI_FUNCTION(eigenschappen, kzlClass_SymbolenKolomWeergave::EigenschappenDialoog,
                     ToonSymbolenKolomEigenschappen);
