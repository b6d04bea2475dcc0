#include "framework/display_pattern_component.h"

#include <mutex>

namespace {

struct Factory {
    std::mutex mutex;
    WeergavePatroonFactory make;
};

Factory& factory() {
    static Factory instance;
    return instance;
}

} // namespace

void SetWeergavePatroonFactory(WeergavePatroonFactory make) {
    const std::lock_guard lock(factory().mutex);
    factory().make = std::move(make);
}

std::unique_ptr<IWeergavePatroonInterface> CreateWeergavePatroonComponent(const std::string& progId) {
    WeergavePatroonFactory make;
    {
        const std::lock_guard lock(factory().mutex);
        make = factory().make;
    }
    return make ? make(progId) : nullptr;
}
