#pragma once

#include <new>
#include <vector>

namespace delvo3 {

// Results of cLijst::Insert and cLijst::RemoveAt; the two families differ.
inline constexpr int kLijstGelukt = 0;
inline constexpr int kInsertOngeldigePositie = -1;
inline constexpr int kInsertGeenGeheugen = -2;
inline constexpr int kRemoveLegeLijst = -1;
inline constexpr int kRemoveOngeldigePositie = -2;

// The program's one container: element pointers addressed by a 1-based
// position in insertion order. The list never owns its elements.
template <class T> class cLijst {
public:
    cLijst() = default;
    cLijst(const cLijst&) = delete;
    cLijst& operator=(const cLijst&) = delete;

    int GetCount() const { return static_cast<int>(m_elementen.size()); }

    // A position outside 1..n gives the newest element; an empty list gives none.
    T* GetAt(int positie) const {
        if (m_elementen.empty()) {
            return nullptr;
        }
        if (positie < 1 || positie > GetCount()) {
            return m_elementen.back();
        }
        return m_elementen[positie - 1];
    }

    // Position 0 appends; 1..n inserts so that the element takes that position.
    int Insert(int positie, T* element) {
        if (positie < 0 || positie > GetCount()) {
            return kInsertOngeldigePositie;
        }
        try {
            auto plek = positie == 0 ? m_elementen.end() : m_elementen.begin() + (positie - 1);
            m_elementen.insert(plek, element);
        } catch (const std::bad_alloc&) {
            return kInsertGeenGeheugen;
        }
        return kLijstGelukt;
    }

    int RemoveAt(T*& element, int positie) {
        if (m_elementen.empty()) {
            return kRemoveLegeLijst;
        }
        if (positie < 1 || positie > GetCount()) {
            return kRemoveOngeldigePositie;
        }
        element = m_elementen[positie - 1];
        m_elementen.erase(m_elementen.begin() + (positie - 1));
        return kLijstGelukt;
    }

    void RemoveAll() { m_elementen.clear(); }

private:
    std::vector<T*> m_elementen;
};

// For an owner that holds the elements of its list: deletes them from the
// oldest end and leaves the list empty.
template <class T> void DeleteElements(cLijst<T>& lijst) {
    T* element = nullptr;
    while (lijst.RemoveAt(element, 1) == kLijstGelukt) {
        delete element;
    }
}

} // namespace delvo3
