#pragma once

#include <memory>
#include <string>

#include "framework/object_list.h"
#include "talvenor/document/data_criterium_eenheid.h"

class kzlClass_Criterium;

// How the column data of one data definition are shown as a column: the
// column display component that draws it, the header and width of the
// column, and the conditions that classify each layer into a unit of the
// interpretation's criterion.
class kzlClass_Datainterpretatie : public kzlClass_Object {
public:
    static constexpr long elementType = 55;
    static constexpr long standaardKolomBreedte = 800;
    // The orientation without a criterion: its conditions never hold.
    static constexpr long geenCriteriumOrientatie = 4;

    kzlClass_Datainterpretatie();
    ~kzlClass_Datainterpretatie() override;

    // Conditions for their element type; a plain object for any other code.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    // Stores the name as entered and its upper-case key.
    void SetNaam(const std::string& naam);
    // The key (upper case): what documents store and lookups compare.
    std::string GetNaam() const { return m_Key; }
    // The name as entered, for lists and wizards.
    std::string GetWeergaveNaam() const { return m_Naam; }
    void SetOmschrijving(std::string omschrijving) { m_Omschrijving = std::move(omschrijving); }
    std::string GetOmschrijving() const { return m_Omschrijving; }
    void SetKolomKopTekst(std::string tekst) { m_KolomKopTekst = std::move(tekst); }
    std::string GetKolomKopTekst() const { return m_KolomKopTekst; }
    void SetKolomBreedte(long breedte) { m_KolomBreedte = breedte; }
    long GetKolomBreedte() const { return m_KolomBreedte; }
    void SetVersie(long versie) { m_Versie = versie; }
    long GetVersie() const { return m_Versie; }
    void SetCriterium(kzlClass_Criterium* criterium) { m_pCriterium = criterium; }
    kzlClass_Criterium* GetCriterium() const { return m_pCriterium; }

    // The column display component: its name and its ProgID text
    // ("ProgID" or "ProgID;parameters").
    void SetKolomWeergave(std::string componentNaam, std::string progIdTekst);
    std::string GetComponentNaam() const { return m_ComponentNaam; }
    std::string GetProgIdTekst() const { return m_ProgIdTekst; }

    // The criterion's orientation; without a criterion the one that never holds.
    long GetOrientatie() const;

    // Stamps the condition with the current orientation and appends it in
    // priority order; returns it, now owned here.
    kzlClass_DataCriteriumEenheid*
    AddVoorwaarde(std::unique_ptr<kzlClass_DataCriteriumEenheid> voorwaarde);
    const kzlClass_ObjectLijst<kzlClass_DataCriteriumEenheid>& GetVoorwaarden() const {
        return m_Voorwaarden;
    }

    // The unit code of the first condition that holds for the data text; "" when none.
    std::string BepaalEenheid(const std::string& dataTekst) const;

private:
    std::string m_ProgIdTekst;
    std::string m_ComponentNaam;
    kzlClass_ObjectLijst<kzlClass_DataCriteriumEenheid> m_Voorwaarden;
    kzlClass_Criterium* m_pCriterium = nullptr;
    std::string m_Key;
    std::string m_Naam;
    std::string m_Omschrijving;
    long m_Versie = 0;
    std::string m_KolomKopTekst;
    long m_KolomBreedte = standaardKolomBreedte;
};
