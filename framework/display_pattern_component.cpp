/*
 * Makes pattern components through one replaceable factory shared by the whole process, or through
 * CreateContractComponent when none is set.
 */
#include "framework/display_pattern_component.h"

#include "framework/contracts/contract_calls.h"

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

std::unique_ptr<IWeergavePatroonInterface> CreateWeergavePatroonComponent(const std::string& progId,
                                                                          std::string& error) {
    WeergavePatroonFactory make;
    {
        // Only the copy is made under the lock; the factory runs after its release, so it may
        // itself call SetWeergavePatroonFactory without a deadlock.
        const std::lock_guard lock(factory().mutex);
        make = factory().make;
    }
    if (!make)
        return CreateContractComponent<IWeergavePatroonInterface>(progId, error);
    auto component = make(progId);
    error = component ? "" : "Component \"" + progId + "\" kon niet gemaakt worden.";
    return component;
}
