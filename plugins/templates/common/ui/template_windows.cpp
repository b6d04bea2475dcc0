// The window library of the file templates (Sondix, LAS, XML): their user
// interface with Qt windows.
#include "plugins/templates/common/ui/qt_template_user_interface.h"
#include "plugins/templates/common/window_library_user_interface.h"

#include "platform/components/plugin_ui.h"

namespace {

TemplateUserInterface* MakeQtTemplateUserInterface() {
    return new QtTemplateUserInterface;
}

} // namespace

VARNHOLT_UI_FUNCTION(template_user_interface, MakeTemplateUserInterface,
                     MakeQtTemplateUserInterface);
