#pragma once

#include <memory>
#include <string>

#include "framework/object_list.h"
#include "talvenor/document/criterium_eenheid.h"

// A criterion by which the data of a layer are classified: its units, and the
// orientation that says how the conditions of its interpretations are read
// (1 expressions, 2 literal values).
class kzlClass_Criterium : public kzlClass_Object {
public:
    static constexpr long elementType = 30;

    kzlClass_Criterium();
    ~kzlClass_Criterium() override;

    // Units for their element type; a plain object for any other code.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    // Kept in upper case: lookups and interpretations name criteria by it.
    void SetNaam(const std::string& naam);
    void SetOmschrijving(std::string omschrijving) { m_Omschrijving = std::move(omschrijving); }
    void SetOrientatie(long orientatie) { m_Orientatie = orientatie; }
    void SetVersie(long versie) { m_Versie = versie; }
    std::string GetNaam() const { return m_Naam; }
    std::string GetOmschrijving() const { return m_Omschrijving; }
    long GetOrientatie() const { return m_Orientatie; }
    long GetVersie() const { return m_Versie; }

    // Owned; the loader adds them in ascending order of their code.
    kzlClass_ObjectLijst<kzlClass_CriteriumEenheid>& GetEenheden() { return m_Eenheden; }
    const kzlClass_ObjectLijst<kzlClass_CriteriumEenheid>& GetEenheden() const {
        return m_Eenheden;
    }
    // The first unit with exactly that code; null for an empty code.
    kzlClass_CriteriumEenheid* ZoekEenheid(const std::string& code) const;

private:
    long m_Orientatie = 0;
    kzlClass_ObjectLijst<kzlClass_CriteriumEenheid> m_Eenheden;
    std::string m_Naam;
    std::string m_Omschrijving;
    long m_Versie = 0;
};
