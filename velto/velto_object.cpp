/*
 * Archives the id narrowed to 32 bits, and supplies a null default factory, which a loading list
 * reports as badData.
 */
#include "velto/velto_object.h"

#include <cstdint>

#include "platform/archive.h"

void kzlClass_VeltoObject::Serialize(platform::Archive& archive) {
    if (archive.isStoring()) {
        archive << std::uint32_t(storeAndLoadId_);
    } else {
        std::uint32_t id = 0;
        archive >> id;
        storeAndLoadId_ = id;
    }
}

kzlClass_VeltoObject* kzlClass_VeltoObject::CreateNewAggregate(int) {
    return nullptr;
}
