#pragma once

#include <type_traits>

// A plug-in keeps its windows in a library of its own beside it,
// "<plug-in>_ui.so", so that a process that only makes components (a silent
// run, a loader without windows) never loads the window toolkit. The plug-in
// asks for a window function by name the first time it shows that window.

namespace platform {

// Where the exported function NAME (VARNHOLT_UI_FUNCTION) of the window
// library of the library holding ADDRESS is kept; the window library is
// loaded on the first call and stays. Null without such a library or name;
// a window library that does not load is reported once on standard error.
const void* pluginUiSymbol(const void* address, const char* name);

// The window function NAME of type FUNCTION (a function pointer type), or
// null. ADDRESS is any address inside the asking plug-in.
template <class Function> Function pluginUiFunction(const void* address, const char* name) {
    const void* symbol = pluginUiSymbol(address, name);
    return symbol ? *static_cast<const Function*>(symbol) : nullptr;
}

} // namespace platform

// Exports FUNCTION from a window library as NAME, checked against TYPE, the
// function pointer type the plug-in asks for.
#define VARNHOLT_UI_FUNCTION(NAME, TYPE, FUNCTION)                                                 \
    extern "C" {                                                                                   \
    extern __attribute__((visibility("default"))) const std::type_identity_t<TYPE>                 \
        varnholt_ui_##NAME;                                                                        \
    }                                                                                              \
    const std::type_identity_t<TYPE> varnholt_ui_##NAME = &(FUNCTION)
