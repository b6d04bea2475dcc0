// tlvnenwp_ui: the window library of tlvnenwp: its properties dialog.
#include "plugins/patterns/nen5104/properties_dialog.h"

#include "platform/components/plugin_ui.h"

VARNHOLT_UI_FUNCTION(eigenschappen, void (*)(), ShowRorudozEigenschappen);
