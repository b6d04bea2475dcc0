/*
 * Reads a name in the field order of StoreName and drops the id.
 */
#include "talvenor/document/stored_name.h"

StoredName LoadName(platform::Archive& archive) {
    StoredName name;
    std::uint32_t id = 0;
    archive >> name.key >> id >> name.version;
    return name;
}
