#pragma once

#include <vector>

#include "framework/graphical_component.h"
#include "framework/selection_list.h"
#include "platform/geometry.h"

// The hit test and the selection of a profile view. Lists are searched from
// their tail, so the object drawn last is found first; an object is hit when
// its normalised bound rectangle holds the logical point. Repeated searches
// at one spot descend one level of children each time and stay on the
// deepest object; a search elsewhere in the parent finds a sibling.
class ViewSelectie {
public:
    using Lijst = std::vector<kzlClass_GrafischeComponent*>;

    // The object the search finds in the drawing list, which becomes the
    // current object; null when nothing is hit. A search started while one
    // runs finds nothing.
    kzlClass_GrafischeComponent* ZoekObject(const Lijst& tekenlijst, platform::Point logisch);
    // The deepest object under the point, the current object unchanged.
    static kzlClass_GrafischeComponent* ZoekDiepsteObject(const Lijst& tekenlijst,
                                                          platform::Point logisch);
    static bool Raakt(const kzlClass_GrafischeComponent& object, platform::Point logisch);

    // The selected objects, handed to every Draw; borrowed.
    SelectionList& GetSelectie() { return m_selectie; }
    const SelectionList& GetSelectie() const { return m_selectie; }
    kzlClass_GrafischeComponent* GetHuidigObject() const { return m_pHuidigObject; }
    kzlClass_GrafischeComponent* GetOuderObject() const { return m_pOuderObject; }
    // Whether the object is still part of the drawing (the list or a child
    // of one of its objects).
    static bool IsLevend(const Lijst& tekenlijst, const kzlClass_Object* object);
    // Forgets the objects that are no longer part of the drawing: a rebuilt
    // profile deletes the objects it drew before.
    void Controleer(const Lijst& tekenlijst);
    // Forgets the selection, the current object and its parent.
    void Leeg();

private:
    kzlClass_GrafischeComponent* Zoek(const Lijst& tekenlijst, platform::Point logisch,
                                      bool genest);

    kzlClass_GrafischeComponent* m_pHuidigObject = nullptr;
    kzlClass_GrafischeComponent* m_pOuderObject = nullptr;
    SelectionList m_selectie;
    bool m_bZoekBezig = false;
};
