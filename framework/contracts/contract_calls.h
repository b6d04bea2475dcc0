#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/contracts/contract_constants.h"
#include "platform/components/component_loader.h"

// A new component of the class the name stands for, reached through its
// contract; null with the reason in error when the class is unknown, cannot
// be made, or does not implement the contract.
template <class Contract>
std::unique_ptr<Contract> CreateContractComponent(std::string_view name, std::string& error) {
    platform::CreatedComponent created = platform::ComponentLoader::forProcess().create(name);
    if (!created) {
        error = std::move(created.error);
        return nullptr;
    }
    auto* contract = dynamic_cast<Contract*>(created.component.get());
    if (!contract) {
        error = "Component \"" + std::string(name) + "\" heeft niet de verwachte interface.";
        return nullptr;
    }
    created.component.release();
    error.clear();
    return std::unique_ptr<Contract>(contract);
}

// Reading a document that names a component which cannot be made: the
// component's stored data follow without a length, so the rest of the
// archive cannot be found. Throws the archive error that stops the load,
// naming the component and why it could not be made.
[[noreturn]] void ThrowUnreadableComponent(const std::string& progId, const std::string& reason);

// A text answer of getObj: the component writes a pointer to a text of its
// own into the cell, which the host copies at once. The cell starts null, so
// a component that writes nothing gives no text.
template <class Contract>
std::optional<std::string> GetObjText(Contract& component, ContractTag tag) {
    const std::string* answer = nullptr;
    component.getObj(tag, &answer);
    if (!answer)
        return std::nullopt;
    return *answer;
}

// A number answer of getObj into a cell preset to the given value, which is
// also what a component that does not know the tag leaves.
template <class Value, class Contract>
Value GetObjValue(Contract& component, ContractTag tag, Value preset = Value()) {
    Value cell = preset;
    component.getObj(tag, &cell);
    return cell;
}
