/*
 * A plug-in library for the loader tests with four classes: two that greet and two whose factories
 * fail, one by returning null and one by throwing. The table ties each factory to its class id and
 * ProgIDs, and the macro at the end exports it.
 */
#include "platform/components/tests/stubs/greeter.h"

#include <stdexcept>

#include "platform/components/plugin_entry.h"

namespace {

class Greeter : public StubGreeter {
public:
    explicit Greeter(std::string text) : text_(std::move(text)) {}
    std::string greeting() const override { return text_; }

private:
    std::string text_;
};

platform::Component* createDutch() {
    return new Greeter("Goedendag");
}
platform::Component* createEnglish() {
    return new Greeter("Good day");
}
platform::Component* createNothing() {
    return nullptr;
}
platform::Component* createThrowing() {
    throw std::runtime_error("geen geheugen");
}

const VarnholtComponentClass classes[] = {
    {dutchGreeterClsid, "Stub.Greeter.1", "Stub.Greeter", &createDutch},
    {englishGreeterClsid, "Stub.EnglishGreeter.2", nullptr, &createEnglish},
    {failingClsid, "Stub.Failing.1", "Stub.Failing", &createNothing},
    {throwingClsid, "Stub.Throwing.1", nullptr, &createThrowing},
};

} // namespace

// There is no start function here, unlike in the refusing stub, so nothing can turn the loader
// away.
VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
