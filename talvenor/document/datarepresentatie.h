#pragma once

#include <memory>
#include <string>

#include "framework/object_list.h"
#include "talvenor/document/data_template.h"

// A way of turning a location's data text into readable text: conditional
// templates, tried in priority order.
class kzlClass_Datarepresentatie : public kzlClass_Object {
public:
    static constexpr long elementType = 290;

    kzlClass_Datarepresentatie();
    ~kzlClass_Datarepresentatie() override;

    // Templates for their element type; a plain object for any other code.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    void SetNaam(std::string naam) { m_Naam = std::move(naam); }
    void SetOmschrijving(std::string omschrijving) { m_Omschrijving = std::move(omschrijving); }
    void SetVersie(long versie) { m_Versie = versie; }
    std::string GetNaam() const { return m_Naam; }
    std::string GetOmschrijving() const { return m_Omschrijving; }
    long GetVersie() const { return m_Versie; }

    // Appends in priority order; returns the template, now owned here.
    kzlClass_DataTemplate* AddDataTemplate(std::unique_ptr<kzlClass_DataTemplate> dataTemplate);
    const kzlClass_ObjectLijst<kzlClass_DataTemplate>& GetDataTemplates() const {
        return m_DataTemplates;
    }
    // The first template with exactly that condition.
    kzlClass_DataTemplate* ZoekDataTemplate(const std::string& voorwaarde) const;
    // The first template whose condition holds for the data text.
    kzlClass_DataTemplate* ZoekPassendeTemplate(const std::string& dataTekst) const;

private:
    std::string m_Naam;
    std::string m_Omschrijving;
    long m_Versie = 0;
    kzlClass_ObjectLijst<kzlClass_DataTemplate> m_DataTemplates;
};
