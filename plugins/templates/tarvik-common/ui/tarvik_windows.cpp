// The window library of the Tarvik templates: their user interface with Qt
// windows.
#include "plugins/templates/tarvik-common/ui/qt_tarvik_user_interface.h"
#include "plugins/templates/tarvik-common/window_library_tarvik_user_interface.h"

#include "platform/components/plugin_ui.h"

namespace {

TarvikUserInterface* MakeQtTarvikUserInterface() {
    return new QtTarvikUserInterface;
}

} // namespace

VARNHOLT_UI_FUNCTION(tarvik_user_interface, MakeTarvikUserInterface, MakeQtTarvikUserInterface);
