#include "plugins/templates/common/window_library_object.h"

#include "platform/components/plugin_ui.h"

namespace {

// An address inside the plug-in this code is compiled into.
const char anchor = 0;

} // namespace

const void* TemplateWindowSymbol(const char* name) {
    return platform::pluginUiSymbol(&anchor, name);
}
