#include "plugins/columns/common/kolom_vensters.h"

#include "platform/components/plugin_ui.h"

namespace {

// An address inside the plug-in this code is compiled into.
const char anker = 0;

} // namespace

const void* KolomVensterSymbool(const char* naam) {
    return platform::pluginUiSymbol(&anker, naam);
}
