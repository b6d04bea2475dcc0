#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/object.h"

// The type of a data object: a name and, for coded attributes, the permitted
// values with a description of each.
class kzlClass_DataType : public kzlClass_Object {
public:
    static constexpr long elementType = 260;

    ~kzlClass_DataType() override;

    // A data type has no lists of objects: a plain object for every code.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    void SetNaam(std::string naam) { m_Naam = std::move(naam); }
    void SetOmschrijving(std::string omschrijving) { m_Omschrijving = std::move(omschrijving); }
    std::string GetNaam() const { return m_Naam; }
    std::string GetOmschrijving() const { return m_Omschrijving; }

    void AddWaarde(const std::string& waarde, const std::string& omschrijving);
    bool HeeftWaarde(const std::string& waarde) const;
    bool HeeftWaarden() const { return !m_Waarden.empty(); }
    // The description of the first equal value (case-sensitive); "" when the
    // value is not in the list.
    std::string GetWaardeOmschrijving(const std::string& waarde) const;
    void WisWaarden();
    const std::vector<std::string>& GetWaarden() const { return m_Waarden; }
    const std::vector<std::string>& GetWaardeOmschrijvingen() const { return m_Omschrijvingen; }

private:
    std::string m_Naam;
    std::string m_Omschrijving;
    std::vector<std::string> m_Waarden;
    std::vector<std::string> m_Omschrijvingen;
};
