#pragma once

#include "framework/contracts/kolom_weergave_interface.h"

#include <cstdint>
#include <string>

// The column contract's setObj objects and getObj cells, typed by its tag
// tables: a column plug-in goes through these, never casts them itself.
namespace kolom_cell {

// The object of a setObj tag; null when the caller gave none.
template <ContractTag Tag> auto* Object(void* object) {
    return SetObjObject<kolom_weergave::SetObjType, Tag>(object);
}

// The value of a setObj tag; the type's default for a null object.
template <ContractTag Tag> auto Value(void* object) {
    return SetObjValue<kolom_weergave::SetObjType, Tag>(object);
}

// A number setting of the component's settings table; 0 for a null object.
template <ContractTag Tag> std::int32_t Long(void* object) {
    return SetObjValue<kolom_weergave::NumberSetting, Tag>(object);
}

// A text setting of the component's settings table; empty for a null object.
template <ContractTag Tag> std::string Text(void* object) {
    return SetObjValue<kolom_weergave::TextSetting, Tag>(object);
}

// Writes the answer of a getObj tag into the caller's cell.
template <ContractTag Tag>
void Write(void* cell, typename kolom_weergave::GetObjType<Tag>::Type answer) {
    SetGetObjAnswer<kolom_weergave::GetObjType, Tag>(cell, answer);
}

} // namespace kolom_cell
