/*
 * Writes and reads the leading part of an object's record, a version text followed by the id; on
 * reading, the text is taken only to reach the id behind it.
 */
#include "framework/object.h"

#include "framework/helpers/conversion_helpers.h"
#include "platform/archive.h"

namespace {
constexpr int rootVersion = 1;
}

kzlClass_Object::~kzlClass_Object() = default;

void kzlClass_Object::Serialize(platform::Archive& archive) {
    if (archive.isStoring()) {
        archive << VersionRecord(rootVersion) << m_ObjectId;
    } else {
        std::string version;
        archive >> version >> m_ObjectId;
    }
}

std::unique_ptr<kzlClass_Object> kzlClass_Object::CreateElement(long) {
    return nullptr;
}

std::string kzlClass_Object::VersionRecord(int version) {
    return "VERSION=" + IntToStr(version);
}
