#pragma once

#include "framework/object.h"
#include "platform/archive.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// A typed list of objects, embedded by value in its container. It owns its
// elements or only references them, gives added elements the next id, and
// writes them with their count and its name. On reading, the factory owner's
// CreateElement makes each element from the list's element type.
template <class Element> class kzlClass_ObjectLijst : public kzlClass_Object {
public:
    using Elements = std::vector<Element*>;

    kzlClass_ObjectLijst(bool ownsElements, kzlClass_Object* factoryOwner, long elementType)
        : m_bOwnsElements(ownsElements), m_pFactoryOwner(factoryOwner), m_ElementType(elementType) {
    }

    ~kzlClass_ObjectLijst() override { RemoveAll(); }

    // Appends a borrowed or, when the list owns its elements, handed-over
    // element; unless ids are kept it first receives the next id. Null is ignored.
    void Add(Element* element) {
        if (!element)
            return;
        if (!m_bKeepIds)
            element->SetObjectId(m_NextId++);
        m_Elements.push_back(element);
    }
    void Add(std::unique_ptr<Element> element) { Add(element.release()); }

    // Appends an element read from a file with the id it was written with; the
    // next id then lies above it, as after reading the list itself. An id that
    // leaves no next id is a damaged file: the element is then not added.
    void AddKeepingId(Element* element) {
        const std::uint32_t id = element->GetObjectId();
        if (id == std::numeric_limits<std::uint32_t>::max())
            throw platform::ArchiveError(platform::ArchiveError::Cause::badData,
                                         "Ongeldig object-id " + std::to_string(id) +
                                             " in het bestand");
        if (id >= m_NextId)
            m_NextId = id + 1;
        m_Elements.push_back(element);
    }

    // As Add, but placed before the given element; appended when that is null
    // or not in the list.
    void InsertBefore(Element* before, Element* element) {
        if (!element)
            return;
        if (!m_bKeepIds)
            element->SetObjectId(m_NextId++);
        m_Elements.insert(std::find(m_Elements.begin(), m_Elements.end(), before), element);
    }

    // Takes the element out without deleting it; false when it is not in the list.
    bool Remove(Element* element) {
        const auto found = std::find(m_Elements.begin(), m_Elements.end(), element);
        if (found == m_Elements.end())
            return false;
        m_Elements.erase(found);
        return true;
    }

    // Empties the list, deleting the elements (from the tail) when it owns them.
    void RemoveAll() { TruncateTo(0); }

    Element* Find(std::uint32_t id) const {
        const auto found = std::find_if(m_Elements.begin(), m_Elements.end(),
                                        [id](Element* e) { return e->GetObjectId() == id; });
        return found == m_Elements.end() ? nullptr : *found;
    }

    const Elements& GetElements() const { return m_Elements; }
    auto begin() const { return m_Elements.begin(); }
    auto end() const { return m_Elements.end(); }
    std::size_t GetCount() const { return m_Elements.size(); }
    bool IsEmpty() const { return m_Elements.empty(); }

    std::string GetNaam() const { return m_Naam; }
    void SetNaam(const std::string& naam) { m_Naam = naam; }

    bool GetOwnsElements() const { return m_bOwnsElements; }
    void SetOwnsElements(bool owns) { m_bOwnsElements = owns; }
    bool GetKeepIds() const { return m_bKeepIds; }
    void SetKeepIds(bool keep) { m_bKeepIds = keep; }
    std::uint32_t GetNextId() const { return m_NextId; }
    void SetNextId(std::uint32_t id) { m_NextId = id; }
    kzlClass_Object* GetFactoryOwner() const { return m_pFactoryOwner; }
    void SetFactoryOwner(kzlClass_Object* owner) { m_pFactoryOwner = owner; }
    long GetElementType() const { return m_ElementType; }
    void SetElementType(long type) { m_ElementType = type; }

    // The list's record: the count, every element's record, the name. Reading
    // appends; when it fails the list is left as it was and the error passes on.
    void Serialize(platform::Archive& archive) override {
        if (archive.isStoring())
            Store(archive);
        else
            Load(archive);
    }

private:
    void Store(platform::Archive& archive) {
        archive << std::uint32_t(m_Elements.size());
        for (Element* element : m_Elements) {
            element->SetContexts(GetFirstContext(), GetSecondContext());
            element->Serialize(archive);
        }
        archive << m_Naam;
    }

    void Load(platform::Archive& archive) {
        const std::size_t countBefore = m_Elements.size();
        const std::uint32_t nextIdBefore = m_NextId;
        try {
            std::uint32_t count = 0;
            archive >> count;
            for (std::uint32_t i = 0; i < count; ++i)
                LoadElement(archive);
            archive >> m_Naam;
        } catch (...) {
            // Elements read by a failed load belong to no one else yet.
            TruncateTo(countBefore, true);
            m_NextId = nextIdBefore;
            throw;
        }
    }

    void LoadElement(platform::Archive& archive) {
        std::unique_ptr<Element> element = MakeElement();
        element->SetContexts(GetFirstContext(), GetSecondContext());
        element->Serialize(archive);
        AddKeepingId(element.get());
        element.release();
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

    void TruncateTo(std::size_t count, bool deleteRemoved = false) {
        while (m_Elements.size() > count) {
            Element* last = m_Elements.back();
            m_Elements.pop_back();
            if (m_bOwnsElements || deleteRemoved)
                delete last;
        }
    }

    bool m_bOwnsElements;
    bool m_bKeepIds = false;
    kzlClass_Object* m_pFactoryOwner;
    long m_ElementType;
    std::string m_Naam;
    std::uint32_t m_NextId = 1;
    Elements m_Elements;
};
