#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Archive;
}

// The root of every persistent class of the framework and the profile model:
// an identity that survives writing and reading, two context pointers that
// the owning list or object hands down before every write and read, and the
// element factory that typed lists call while reading.
class kzlClass_Object {
public:
    kzlClass_Object() = default;
    kzlClass_Object(const kzlClass_Object&) = delete;
    kzlClass_Object& operator=(const kzlClass_Object&) = delete;
    virtual ~kzlClass_Object();

    // The root part of every record: "VERSION=1" and the id. The version text
    // read is not examined.
    virtual void Serialize(platform::Archive& archive);

    // A new object for a type code, owned by the caller; null in the root.
    // Containers override it for the element types of their lists.
    virtual std::unique_ptr<kzlClass_Object> CreateElement(long typeCode);

    std::uint32_t GetObjectId() const { return m_ObjectId; }
    void SetObjectId(std::uint32_t id) { m_ObjectId = id; }

    kzlClass_Object* GetFirstContext() const { return m_pFirstContext; }
    kzlClass_Object* GetSecondContext() const { return m_pSecondContext; }
    void SetContexts(kzlClass_Object* first, kzlClass_Object* second) {
        m_pFirstContext = first;
        m_pSecondContext = second;
    }

    // The version record that every class writes before its own fields.
    static std::string VersionRecord(int version);

private:
    std::uint32_t m_ObjectId = 0;
    kzlClass_Object* m_pFirstContext = nullptr;
    kzlClass_Object* m_pSecondContext = nullptr;
};
