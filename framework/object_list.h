#pragma once

#include "framework/object_list_base.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A typed list that owns its objects, embedded by value in its container. It
// gives added elements the next id and writes them with their count and its
// name. On reading, the factory owner's CreateElement makes each element from
// the list's element type.
template <class Element>
class kzlClass_ObjectLijst final : public kzlClass_ObjectLijstBasis<Element> {
    using Basis = kzlClass_ObjectLijstBasis<Element>;

public:
    kzlClass_ObjectLijst(kzlClass_Object* factoryOwner, long elementType)
        : m_pFactoryOwner(factoryOwner), m_ElementType(elementType) {}

    // Deletes from the tail, as the elements were added.
    ~kzlClass_ObjectLijst() override { TruncateTo(0); }

    std::size_t GetCount() const override { return m_Elements.size(); }
    // noinline: else g++ 12 gives a false -Warray-bounds on a guessed devirtualised call.
    [[gnu::noinline]] Element* GetAt(std::size_t index) const override {
        return m_Elements[index].get();
    }

    // Takes the element over and appends it; unless ids are kept it first
    // receives the next id. Null is ignored. Returns the element.
    Element* Add(std::unique_ptr<Element> element) {
        return InsertBefore(nullptr, std::move(element));
    }

    // As Add, but placed before the given element; appended when that is null
    // or not in the list.
    Element* InsertBefore(const Element* before, std::unique_ptr<Element> element) {
        if (!element)
            return nullptr;
        Basis::Number(*element);
        Element* added = element.get();
        // Appending needs no search: the list never holds null.
        const std::size_t at = before ? Basis::IndexOf(before) : m_Elements.size();
        m_Elements.insert(m_Elements.begin() + std::ptrdiff_t(at), std::move(element));
        return added;
    }

    // Takes the element out and hands it back; null when it is not in the list.
    std::unique_ptr<Element> Release(const Element* element) {
        const std::size_t index = Basis::IndexOf(element);
        if (index >= m_Elements.size())
            return nullptr;
        std::unique_ptr<Element> released = std::move(m_Elements[index]);
        m_Elements.erase(m_Elements.begin() + std::ptrdiff_t(index));
        return released;
    }

    // Empties the list, deleting the elements from the tail.
    void RemoveAll() { TruncateTo(0); }
    // Makes room for that many elements, so that adding them moves none.
    void Reserve(std::size_t count) { m_Elements.reserve(count); }

    kzlClass_Object* GetFactoryOwner() const { return m_pFactoryOwner; }
    void SetFactoryOwner(kzlClass_Object* owner) { m_pFactoryOwner = owner; }
    long GetElementType() const { return m_ElementType; }
    void SetElementType(long type) { m_ElementType = type; }

    // The list's record: the count, every element's record, the name. Reading
    // appends; when it fails the list is left as it was and the error passes on.
    void Serialize(platform::Archive& archive) override {
        if (archive.isStoring())
            Basis::Store(archive);
        else
            Load(archive);
    }

private:
    void Load(platform::Archive& archive) {
        const std::size_t countBefore = m_Elements.size();
        const std::uint32_t nextIdBefore = Basis::GetNextId();
        try {
            std::uint32_t count = 0;
            archive >> count;
            for (std::uint32_t i = 0; i < count; ++i)
                LoadElement(archive);
            archive >> Basis::m_Naam;
        } catch (...) {
            TruncateTo(countBefore);
            Basis::SetNextId(nextIdBefore);
            throw;
        }
    }

    void LoadElement(platform::Archive& archive) {
        std::unique_ptr<Element> element = MakeElement();
        element->SetContexts(Basis::GetFirstContext(), Basis::GetSecondContext());
        element->Serialize(archive);
        Basis::NoteIdRead(*element);
        m_Elements.push_back(std::move(element));
    }

    // A type code the factory does not make into this list's element class is
    // a damaged file, not a plain object in a typed list.
    std::unique_ptr<Element> MakeElement() {
        std::unique_ptr<kzlClass_Object> made =
            m_pFactoryOwner ? m_pFactoryOwner->CreateElement(m_ElementType) : nullptr;
        if (auto* element = dynamic_cast<Element*>(made.get())) {
            made.release();
            return std::unique_ptr<Element>(element);
        }
        throw platform::ArchiveError(platform::ArchiveError::Cause::badData,
                                     "Onbekend objecttype " + std::to_string(m_ElementType) +
                                         " in het bestand");
    }

    void TruncateTo(std::size_t count) {
        while (m_Elements.size() > count)
            m_Elements.pop_back();
    }

    kzlClass_Object* m_pFactoryOwner;
    long m_ElementType;
    std::vector<std::unique_ptr<Element>> m_Elements;
};
