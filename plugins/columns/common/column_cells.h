#pragma once

#include <cstdint>
#include <string>

// What the cells of the column contract's setObj and getObj point to.
namespace kolom_cell {

// A 32-bit setting or status; 0 for a null pointer.
inline std::int32_t Long(const void* object) {
    return object ? *static_cast<const std::int32_t*>(object) : 0;
}

// A text setting; empty for a null pointer.
inline std::string Text(const void* object) {
    return object ? *static_cast<const std::string*>(object) : std::string();
}

// Writes an answer into a caller's cell of that type.
template <class Value> void Write(void* cell, const Value& value) {
    *static_cast<Value*>(cell) = value;
}

} // namespace kolom_cell
