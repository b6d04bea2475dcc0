#include "platform/components/plugin_entry.h"
#include "platform/components/tests/stubs/greeter.h"

namespace {

class Silent : public StubGreeter {
public:
    std::string greeting() const override { return {}; }
};

platform::Component* createSilent() {
    return new Silent;
}

// Like a library that needs another version of a library it links.
const char* start() {
    return refusal;
}

const VarnholtComponentClass classes[] = {
    {refusingClsid, "Stub.Refusing.1", "Stub.Refusing", &createSilent},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, &start)
