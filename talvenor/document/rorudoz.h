#pragma once

#include "framework/object.h"
#include "framework/object_list.h"
#include "talvenor/document/rorudoz_eenheid_weergave.h"

#include <memory>
#include <string>

class kzlClass_Criterium;
class kzlClass_WeergavePatroon;

// A legend as the program database defines it: a named set of units, each
// tying a criterion unit's key to a display pattern. Legends live in the
// registry and are found by their key, the upper-case name. Its record is
// the root part only: documents name legends, they never hold them.
class kzlClass_Rorudoz : public kzlClass_Object {
public:
    // Its element type in the registry's legend list.
    static constexpr long elementType = 110;

    kzlClass_Rorudoz();
    ~kzlClass_Rorudoz() override;

    // 120 makes a unit display, any other code a plain object.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    // Keeps the name and its upper-case key.
    void SetNaam(const std::string& naam);
    // The key: the upper-case name.
    std::string GetNaam() const { return m_Sleutel; }
    // The name as entered, for lists and dialogs.
    const std::string& GetWeergaveNaam() const { return m_Naam; }

    const std::string& GetOmschrijving() const { return m_Omschrijving; }
    void SetOmschrijving(const std::string& omschrijving) { m_Omschrijving = omschrijving; }
    long GetVersie() const { return m_Versie; }
    void SetVersie(long versie) { m_Versie = versie; }
    kzlClass_Criterium* GetCriterium() const { return m_pCriterium; }
    void SetCriterium(kzlClass_Criterium* criterium) { m_pCriterium = criterium; }

    // The units in the order the loader added them; the legend owns them.
    kzlClass_RorudozEenheidWeergaveLijst& GetEenheidWeergaven() { return m_EenheidWeergaven; }
    const kzlClass_RorudozEenheidWeergaveLijst& GetEenheidWeergaven() const {
        return m_EenheidWeergaven;
    }

    // The display pattern of the first unit with exactly this key; null for
    // an empty key or when no unit has it.
    kzlClass_WeergavePatroon* ZoekWeergavePatroon(const std::string& sleutel) const;
    // The key of the first unit whose criterion unit (the legend's criterion's
    // unit of that key) has exactly this name; empty when none has.
    std::string ZoekSleutelBijEenheid(const std::string& eenheidNaam) const;

private:
    std::string m_Sleutel;
    std::string m_Naam;
    std::string m_Omschrijving;
    long m_Versie = 0;
    kzlClass_RorudozEenheidWeergaveLijst m_EenheidWeergaven;
    kzlClass_Criterium* m_pCriterium = nullptr;
};

using kzlClass_RorudozLijst = kzlClass_ObjectLijst<kzlClass_Rorudoz>;
