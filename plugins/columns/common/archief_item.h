#pragma once

#include "platform/archive.h"

// One item of a record, written or read as the archive goes.
namespace archief_item {

// A flag as a DWORD.
inline void Flag(platform::Archive& archive, bool& value) {
    if (archive.isStoring())
        archive << platform::archivedFlag(value);
    else
        value = archive.readFlag();
}

// A DWORD, a text or a rectangle.
template <class Value> void Item(platform::Archive& archive, Value& value) {
    if (archive.isStoring())
        archive << value;
    else
        archive >> value;
}

} // namespace archief_item
