#pragma once

#include <type_traits>

#include "framework/contracts/contract_constants.h"

// The objects behind setObj and getObj. Each contract header maps its tags to
// types in two tables, SetObjType<tag> (what the object argument points to)
// and GetObjType<tag> (what the cell holds), each entry giving Type. Both
// ends go through these helpers, so a tag and its type are paired in one
// place and the void pointer is cast only here.

// The object a setObj call with the tag passes; null when the caller gave none.
template <template <ContractTag> class Table, ContractTag Tag>
typename Table<Tag>::Type* SetObjObject(void* object) {
    return static_cast<typename Table<Tag>::Type*>(object);
}

// A copy of the value the object of that tag holds; the type's own default
// when the caller gave none.
template <template <ContractTag> class Table, ContractTag Tag>
std::remove_const_t<typename Table<Tag>::Type> SetObjValue(void* object) {
    const auto* value = SetObjObject<Table, Tag>(object);
    return value ? *value : std::remove_const_t<typename Table<Tag>::Type>();
}

// Writes a getObj answer into the caller's cell; a null cell takes nothing.
template <template <ContractTag> class Table, ContractTag Tag>
void SetGetObjAnswer(void* cell, typename Table<Tag>::Type answer) {
    if (cell)
        *static_cast<typename Table<Tag>::Type*>(cell) = answer;
}

// Calls setObj with the object of the tag's type.
template <template <ContractTag> class Table, ContractTag Tag, class Contract>
void SetObjTagged(Contract& component, typename Table<Tag>::Type* object) {
    component.setObj(Tag, const_cast<void*>(static_cast<const void*>(object)));
}
