// tlvtxtly_ui: the window library of tlvtxtly: its menu and its dialog.
#include "plugins/columns/common/ui/qt_kolom_menu.h"
#include "plugins/columns/text/tekst_kolom_weergave.h"
#include "plugins/columns/text/ui/tekst_eigenschappen.h"

#include "platform/components/plugin_ui.h"

VARNHOLT_UI_FUNCTION(kolom_menu, KolomMenuVenster, ToonQtKolomMenu);
VARNHOLT_UI_FUNCTION(eigenschappen, kzlClass_TekstKolomWeergave::EigenschappenDialoog,
                     ToonTekstKolomEigenschappen);
