/*
 * A plug-in whose greeting comes from a separate window library, looked up by name when greeting()
 * is called.
 */
#include "platform/components/plugin_entry.h"
#include "platform/components/plugin_ui.h"
#include "platform/components/tests/stubs/greeter.h"

namespace {

// Only its address matters: it lies in this library and is handed to pluginUiFunction with the
// function's name.
const char anchor = 0;

// Greets through its window library; without it, without windows.
class Windowed : public StubGreeter {
public:
    std::string greeting() const override {
        const auto window = platform::pluginUiFunction<StubGreetingWindow>(&anchor, "greeting");
        return window ? window("venster") : "zonder vensters";
    }
};

platform::Component* createWindowed() {
    return new Windowed;
}

const VarnholtComponentClass classes[] = {
    {windowedClsid, "Stub.Windowed.1", "Stub.Windowed", &createWindowed},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
