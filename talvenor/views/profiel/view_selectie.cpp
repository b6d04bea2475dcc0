/*
 * Finds the object under a point and remembers it, so that the next search can go on from there.
 * ZoekObject guards Zoek, which tries the children of the current object, then those of its
 * parent, then the drawing list itself. The current object, its parent and the selection are
 * borrowed pointers into the drawing. After the drawing is rebuilt, Controleer has to run before
 * they are used again, as it drops those that the new drawing no longer holds.
 */
#include "talvenor/views/profiel/view_selectie.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Copies the range into a vector so that it can be walked backwards whatever iterators the range
// has. Null entries are skipped.
template <class Range>
kzlClass_GrafischeComponent* EersteTreffer(const Range& lijst, platform::Point logisch) {
    const std::vector<kzlClass_GrafischeComponent*> objecten(lijst.begin(), lijst.end());
    const auto treffer = std::find_if(objecten.rbegin(), objecten.rend(), [&](auto* object) {
        return object && ViewSelectie::Raakt(*object, logisch);
    });
    return treffer == objecten.rend() ? nullptr : *treffer;
}

// Looks one level down only; an object without a child list gives null.
kzlClass_GrafischeComponent* EersteKind(kzlClass_GrafischeComponent& ouder,
                                        platform::Point logisch) {
    kzlClass_GrafischeComponentLijst* kinderen = ouder.GetObjectList();
    return kinderen ? EersteTreffer(*kinderen, logisch) : nullptr;
}

} // namespace

// Works on a copy of the rectangle, whose edges are put in order first because they may be
// swapped.
bool ViewSelectie::Raakt(const kzlClass_GrafischeComponent& object, platform::Point logisch) {
    platform::Rect rect = object.getBoundRect();
    rect.normalize();
    return rect.contains(logisch);
}

kzlClass_GrafischeComponent* ViewSelectie::ZoekObject(const Lijst& tekenlijst,
                                                      platform::Point logisch) {
    // One thread only: a search that finds another one running would wait forever.
    if (m_bZoekBezig)
        return nullptr;
    m_bZoekBezig = true;
    kzlClass_GrafischeComponent* gevonden = Zoek(tekenlijst, logisch, false);
    m_bZoekBezig = false;
    return gevonden;
}

// With A in the list, B in A and C in B, all under the point, the first search makes A current and
// returns B through the nested call. The second returns C with B as parent, and the third finds C
// again among the children of B.
kzlClass_GrafischeComponent* ViewSelectie::Zoek(const Lijst& tekenlijst, platform::Point logisch,
                                                bool genest) {
    if (m_pHuidigObject) {
        if (kzlClass_GrafischeComponent* kind = EersteKind(*m_pHuidigObject, logisch)) {
            m_pOuderObject = m_pHuidigObject;
            m_pHuidigObject = kind;
            return kind;
        }
    }
    if (m_pOuderObject) {
        if (kzlClass_GrafischeComponent* kind = EersteKind(*m_pOuderObject, logisch)) {
            m_pHuidigObject = kind;
            return kind;
        }
    }
    // The point lies outside the children of both remembered objects, so the search starts again
    // from the drawing list.
    m_pOuderObject = nullptr;
    kzlClass_GrafischeComponent* treffer = EersteTreffer(tekenlijst, logisch);
    if (!treffer) {
        m_pHuidigObject = nullptr;
        return nullptr;
    }
    // When the hit is already the current object, its children were tried above. The flag genest
    // keeps the nested call from starting another one.
    if (treffer != m_pHuidigObject && !genest) {
        m_pHuidigObject = treffer;
        if (kzlClass_GrafischeComponent* dieper = Zoek(tekenlijst, logisch, true)) {
            m_pHuidigObject = dieper;
            return dieper;
        }
    }
    m_pHuidigObject = treffer;
    return treffer;
}

// Follows the first hit on each level and does not go back to try an object lying behind it.
kzlClass_GrafischeComponent* ViewSelectie::ZoekDiepsteObject(const Lijst& tekenlijst,
                                                             platform::Point logisch) {
    kzlClass_GrafischeComponent* object = EersteTreffer(tekenlijst, logisch);
    while (object) {
        kzlClass_GrafischeComponent* kind = EersteKind(*object, logisch);
        if (!kind)
            break;
        object = kind;
    }
    return object;
}

namespace {

// The insert doubles as the visited test: an object reached twice is walked once, so even a cycle
// of children ends.
void VoegToe(kzlClass_GrafischeComponent* object,
             std::unordered_set<const kzlClass_Object*>& levend) {
    if (!object || !levend.insert(object).second)
        return;
    if (kzlClass_GrafischeComponentLijst* kinderen = object->GetObjectList())
        for (kzlClass_GrafischeComponent* kind : *kinderen)
            VoegToe(kind, levend);
}

std::unordered_set<const kzlClass_Object*> Levend(const ViewSelectie::Lijst& tekenlijst) {
    std::unordered_set<const kzlClass_Object*> levend;
    for (kzlClass_GrafischeComponent* object : tekenlijst)
        VoegToe(object, levend);
    return levend;
}

} // namespace

// Only compares the address and does not read through the pointer, so an object that was already
// deleted may be asked about.
bool ViewSelectie::IsLevend(const Lijst& tekenlijst, const kzlClass_Object* object) {
    return object && Levend(tekenlijst).contains(object);
}

// The set never holds null, so null entries in the selection are removed as well.
void ViewSelectie::Controleer(const Lijst& tekenlijst) {
    const std::unordered_set<const kzlClass_Object*> levend = Levend(tekenlijst);
    if (!levend.contains(m_pHuidigObject))
        m_pHuidigObject = nullptr;
    if (!levend.contains(m_pOuderObject))
        m_pOuderObject = nullptr;
    std::erase_if(m_selectie,
                  [&](const kzlClass_Object* object) { return !levend.contains(object); });
}

void ViewSelectie::Leeg() {
    m_pHuidigObject = nullptr;
    m_pOuderObject = nullptr;
    m_selectie.clear();
}
