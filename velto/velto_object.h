#pragma once

namespace platform {
class Archive;
}

// Base of every library class: a store-and-load id that survives archiving, a
// context pointer handed from a list to the elements it loads, and a factory
// through which a list creates its elements when it is loaded.
class kzlClass_VeltoObject {
public:
    kzlClass_VeltoObject() = default;
    virtual ~kzlClass_VeltoObject() = default;

    void set_store_and_load_id(unsigned long id) { storeAndLoadId_ = id; }
    unsigned long get_store_and_load_id() const { return storeAndLoadId_; }
    void set_store_and_load_pointer(kzlClass_VeltoObject* pointer) {
        storeAndLoadPointer_ = pointer;
    }
    kzlClass_VeltoObject* get_store_and_load_pointer() const { return storeAndLoadPointer_; }

    // Stores or loads the id as four little-endian bytes; derived classes
    // write their own fields after it.
    virtual void Serialize(platform::Archive& archive);
    // The numbering of classId belongs to the overriding class.
    virtual kzlClass_VeltoObject* CreateNewAggregate(int classId);

private:
    unsigned long storeAndLoadId_ = 0;
    kzlClass_VeltoObject* storeAndLoadPointer_ = nullptr;
};
