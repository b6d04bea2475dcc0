/*
 * Keeps element pointers in a doubly linked chain of heap nodes and gives each insertion a fresh
 * id unless told to keep ids. Insertions pass through stamp, which numbers, and link, which
 * splices and counts; removals end in RemoveAt, which undoes the splice. Loading skips stamp so
 * that archived ids survive, and needs SetCreator and SetClsid called first. Positions are node
 * pointers, so one stays usable until its own node is removed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/archive.h"
#include "velto/velto_object.h"

// A place in a kzlClass_VeltoAggregatie; null past either end.
struct VeltoListNode {
    kzlClass_VeltoObject* element = nullptr;
    VeltoListNode* previous = nullptr;
    VeltoListNode* next = nullptr;
};
using VeltoPosition = VeltoListNode*;

// A list of library objects that numbers every element put into it. Removing
// only unlinks; a by-value list deletes what it still holds when destroyed.
// Head and tail of an empty list are null.
template <class T> class kzlClass_VeltoAggregatie : public kzlClass_VeltoObject {
public:
    kzlClass_VeltoAggregatie() = default;
    kzlClass_VeltoAggregatie(const kzlClass_VeltoAggregatie&) = delete;
    kzlClass_VeltoAggregatie& operator=(const kzlClass_VeltoAggregatie&) = delete;
    ~kzlClass_VeltoAggregatie() override {
        if (byValue_) {
            // Elements go first, while the nodes still lead to them; RemoveAll then frees the
            // nodes. A by-value list must not hold the same pointer twice, or it would be deleted
            // twice.
            for (VeltoPosition node = head_; node; node = node->next)
                delete node->element;
        }
        RemoveAll();
    }

    void setByValue() { byValue_ = 1, byReference_ = 0; }
    void setByReference() { byValue_ = 0, byReference_ = 1; }
    int ByValue() const { return byValue_; }
    int ByReference() const { return byReference_; }
    void SetClsid(int classId) { classId_ = classId; }
    void SetCreator(kzlClass_VeltoObject* creator) { creator_ = creator; }
    // Elements then enter with the id they carry, and inserting no longer advances nextId_.
    void DoNotChangeStoreAndLoadIDs() { keepIds_ = 1; }
    unsigned long GetNextStoreAndLoadId() const { return nextId_; }

    VeltoPosition AddHead(T* element) { return link(stamp(element), nullptr, head_); }
    VeltoPosition AddTail(T* element) { return link(stamp(element), tail_, nullptr); }
    VeltoPosition InsertBefore(VeltoPosition position, T* element) {
        return position ? link(stamp(element), position->previous, position) : AddHead(element);
    }
    VeltoPosition InsertAfter(VeltoPosition position, T* element) {
        return position ? link(stamp(element), position, position->next) : AddTail(element);
    }
    // The replaced element is neither returned nor deleted.
    void SetAt(VeltoPosition position, T* element) { position->element = stamp(element); }

    T* GetHead() const { return cast(head_); }
    T* GetTail() const { return cast(tail_); }
    // Steps the caller's position after reading it, so a loop starts at GetHeadPosition and runs
    // until position is null; a null position must not be passed in.
    T* GetNext(VeltoPosition& position) const {
        T* element = cast(position);
        position = position->next;
        return element;
    }
    T* GetPrev(VeltoPosition& position) const {
        T* element = cast(position);
        position = position->previous;
        return element;
    }
    T* GetAt(VeltoPosition position) const { return cast(position); }
    VeltoPosition GetHeadPosition() const { return head_; }
    VeltoPosition GetTailPosition() const { return tail_; }
    int IsEmpty() const { return count_ == 0 ? 1 : 0; }
    long GetCount() const { return count_; }

    // Passing the last hit as after finds the next occurrence of the same pointer, since the
    // search starts one node beyond it.
    VeltoPosition Find(T* element, VeltoPosition after = nullptr) const {
        for (VeltoPosition node = after ? after->next : head_; node; node = node->next) {
            if (node->element == element)
                return node;
        }
        return nullptr;
    }
    // Counts down from the head: with three elements, index 2 gives the tail and index 3 runs off
    // the end to null.
    VeltoPosition FindIndex(int index) const {
        if (index < 0)
            return nullptr;
        VeltoPosition node = head_;
        for (; node && index > 0; --index)
            node = node->next;
        return node;
    }

    T* RemoveHead() {
        // Read before RemoveAt frees the node; on an empty list both calls accept null.
        T* element = cast(head_);
        RemoveAt(head_);
        return element;
    }
    T* RemoveTail() {
        T* element = cast(tail_);
        RemoveAt(tail_);
        return element;
    }
    // A missing neighbour means the node was head or tail, so that end moves instead. The element
    // itself is left alone, and nextId_ is not wound back.
    void RemoveAt(VeltoPosition position) {
        if (!position)
            return;
        (position->previous ? position->previous->next : head_) = position->next;
        (position->next ? position->next->previous : tail_) = position->previous;
        delete position;
        --count_;
    }
    void RemoveAll() {
        while (head_)
            RemoveAt(head_);
    }

    kzlClass_VeltoObject* GetElementWithStoreAndLoadId(unsigned long id) const {
        for (VeltoPosition node = head_; node; node = node->next) {
            if (node->element && node->element->get_store_and_load_id() == id)
                return node->element;
        }
        return nullptr;
    }

    // The count as four bytes, then each element as it serialises itself; the
    // list's own id is not written. Loading appends to what the list holds,
    // keeping the loaded ids and numbering new elements after the highest.
    void Serialize(platform::Archive& archive) override {
        if (archive.isStoring()) {
            archive << std::uint32_t(count_);
            for (VeltoPosition node = head_; node; node = node->next)
                node->element->Serialize(archive);
            return;
        }
        std::int32_t count = 0;
        archive >> count;
        for (std::int32_t loaded = 0; loaded < count; ++loaded) {
            kzlClass_VeltoObject* created =
                creator_ ? creator_->CreateNewAggregate(classId_) : nullptr;
            if (!created)
                throw platform::ArchiveError(platform::ArchiveError::Cause::badData,
                                             "no element class " + std::to_string(classId_));
            // Owns the element until it is linked, so a throw while reading frees it; elements
            // linked earlier stay in the list. The cast is unchecked: the creator must return a T
            // for classId_.
            std::unique_ptr<T> element(static_cast<T*>(created));
            element->set_store_and_load_pointer(get_store_and_load_pointer());
            element->Serialize(archive);
            // In a fresh list, loaded ids 3, 7 and 5 move nextId_ to 4, then 8, and leave it
            // there, so the next insertion gets 8.
            if (element->get_store_and_load_id() >= nextId_)
                nextId_ = element->get_store_and_load_id() + 1;
            link(element.release(), tail_, nullptr);
        }
    }

private:
    static T* cast(VeltoPosition position) {
        return position ? static_cast<T*>(position->element) : nullptr;
    }

    T* stamp(T* element) {
        if (!keepIds_)
            element->set_store_and_load_id(nextId_++);
        return element;
    }

    // With both neighbours null, as on an empty list, the new node becomes head and tail at once.
    VeltoPosition link(T* element, VeltoPosition previous, VeltoPosition next) {
        auto* node = new VeltoListNode{element, previous, next};
        (previous ? previous->next : head_) = node;
        (next ? next->previous : tail_) = node;
        ++count_;
        return node;
    }

    // Both flags start at 0, so the list deletes no elements until setByValue is called.
    int byValue_ = 0;
    int byReference_ = 0;
    int keepIds_ = 0;
    kzlClass_VeltoObject* creator_ = nullptr;
    int classId_ = 0;
    unsigned long nextId_ = 1;
    VeltoPosition head_ = nullptr;
    VeltoPosition tail_ = nullptr;
    long count_ = 0;
};
