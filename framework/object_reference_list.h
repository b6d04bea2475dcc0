#pragma once

#include "framework/object_list_base.h"

#include <vector>

// A typed list of objects that belong to someone else: it numbers what is
// added to it like an owning list, but never deletes an element.
template <class Element>
class kzlClass_ObjectVerwijzingLijst final : public kzlClass_ObjectLijstBasis<Element> {
    using Basis = kzlClass_ObjectLijstBasis<Element>;

public:
    std::size_t GetCount() const override { return m_Elements.size(); }
    Element* GetAt(std::size_t index) const override { return m_Elements[index]; }

    // Appends the element; unless ids are kept it first receives the next id.
    // Null is ignored.
    void Add(Element* element) { InsertBefore(nullptr, element); }

    // As Add, but placed before the given element; appended when that is null
    // or not in the list.
    void InsertBefore(const Element* before, Element* element) {
        if (!element)
            return;
        Basis::Number(*element);
        m_Elements.insert(m_Elements.begin() + std::ptrdiff_t(Basis::IndexOf(before)), element);
    }

    // Appends an element read from a file with the id it was written with; the
    // next id then lies above it. An id that leaves no next id is a damaged
    // file: the element is then not added.
    void AddKeepingId(Element* element) {
        Basis::NoteIdRead(*element);
        m_Elements.push_back(element);
    }

    // Takes the element out; false when it is not in the list.
    bool Remove(const Element* element) {
        const std::size_t index = Basis::IndexOf(element);
        if (index >= m_Elements.size())
            return false;
        m_Elements.erase(m_Elements.begin() + std::ptrdiff_t(index));
        return true;
    }

    void RemoveAll() { m_Elements.clear(); }

private:
    std::vector<Element*> m_Elements;
};
