// tlvlayer_ui: the window library of tlvlayer: its menu and its dialogs.
#include "plugins/columns/common/ui/qt_kolom_menu.h"
#include "plugins/columns/layers/lagen_kolom_weergave.h"
#include "plugins/columns/layers/ui/kolom_eigenschappen.h"
#include "plugins/columns/layers/ui/laag_eigenschappen.h"

#include "platform/components/plugin_ui.h"

VARNHOLT_UI_FUNCTION(kolom_menu, KolomMenuVenster, ToonQtKolomMenu);
// ToonVenster in lagen_kolom_plugin.cpp asks for this window by the same name, as a string, and
// with the same function type, so a change here has to be made there too.
VARNHOLT_UI_FUNCTION(kolom_eigenschappen, kzlClass_LagenKolomWeergave::KolomDialoog,
                     ToonKolomEigenschappen);
VARNHOLT_UI_FUNCTION(laag_eigenschappen, kzlClass_LagenKolomWeergave::LaagDialoog,
                     ToonLaagEigenschappen);
