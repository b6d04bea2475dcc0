#pragma once

#include "framework/object.h"
#include "platform/archive.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

// What owning lists and reference lists share: the elements in order, found
// by id, numbered as they are added, and written with their count and the
// list's name. Readers that only look at the elements take this type, so they
// accept either kind.
template <class Element> class kzlClass_ObjectLijstBasis : public kzlClass_Object {
public:
    // Walks the elements as plain pointers, whichever way the list holds them.
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Element*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Element*;

        Iterator() = default;
        Iterator(const kzlClass_ObjectLijstBasis* list, difference_type index)
            : m_pList(list), m_Index(index) {}
        Element* operator*() const { return m_pList->GetAt(std::size_t(m_Index)); }
        Element* operator[](difference_type n) const { return *(*this + n); }
        Iterator& operator+=(difference_type n) {
            m_Index += n;
            return *this;
        }
        Iterator& operator-=(difference_type n) { return *this += -n; }
        Iterator& operator++() { return *this += 1; }
        Iterator& operator--() { return *this -= 1; }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        Iterator operator--(int) {
            Iterator before = *this;
            --*this;
            return before;
        }
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) {
            return a.m_Index - b.m_Index;
        }
        bool operator==(const Iterator& other) const { return m_Index == other.m_Index; }
        auto operator<=>(const Iterator& other) const { return m_Index <=> other.m_Index; }

    private:
        const kzlClass_ObjectLijstBasis* m_pList = nullptr;
        difference_type m_Index = 0;
    };

    virtual std::size_t GetCount() const = 0;
    virtual Element* GetAt(std::size_t index) const = 0;

    bool IsEmpty() const { return GetCount() == 0; }
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, std::ptrdiff_t(GetCount())); }

    // A copy of the element pointers in list order.
    std::vector<Element*> GetElements() const { return std::vector<Element*>(begin(), end()); }

    Element* Find(std::uint32_t id) const {
        for (Element* element : *this)
            if (element->GetObjectId() == id)
                return element;
        return nullptr;
    }
    bool Contains(const Element* element) const { return IndexOf(element) < GetCount(); }

    std::string GetNaam() const { return m_Naam; }
    void SetNaam(const std::string& naam) { m_Naam = naam; }
    bool GetKeepIds() const { return m_bKeepIds; }
    void SetKeepIds(bool keep) { m_bKeepIds = keep; }
    std::uint32_t GetNextId() const { return m_NextId; }
    void SetNextId(std::uint32_t id) { m_NextId = id; }

protected:
    // The position of the element; the count when it is not in the list.
    std::size_t IndexOf(const Element* element) const {
        std::size_t index = 0;
        while (index < GetCount() && GetAt(index) != element)
            ++index;
        return index;
    }

    // An element being added receives the next id, unless the list keeps ids.
    void Number(Element& element) {
        if (!m_bKeepIds)
            element.SetObjectId(m_NextId++);
    }

    // An element read from a file keeps the id it was written with; the next
    // id then lies above it. An id that leaves no next id is a damaged file.
    void NoteIdRead(const Element& element) {
        const std::uint32_t id = element.GetObjectId();
        if (id == std::numeric_limits<std::uint32_t>::max())
            throw platform::ArchiveError(platform::ArchiveError::Cause::badData,
                                         "Ongeldig object-id " + std::to_string(id) +
                                             " in het bestand");
        if (id >= m_NextId)
            m_NextId = id + 1;
    }

    // The list's record: the count, every element's record, the name.
    void Store(platform::Archive& archive) {
        archive << std::uint32_t(GetCount());
        for (Element* element : *this) {
            element->SetContexts(GetFirstContext(), GetSecondContext());
            element->Serialize(archive);
        }
        archive << m_Naam;
    }

    std::string m_Naam;

private:
    bool m_bKeepIds = false;
    std::uint32_t m_NextId = 1;
};
