/*
 * Exports the window function that the windowed stub looks up as "greeting".
 */
#include "platform/components/plugin_ui.h"
#include "platform/components/tests/stubs/greeter.h"

namespace {

std::string greet(const std::string& name) {
    return "Goedendag, " + name;
}

} // namespace

VARNHOLT_UI_FUNCTION(greeting, StubGreetingWindow, greet);
