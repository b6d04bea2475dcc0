#pragma once

#include <memory>
#include <string>

#include "framework/object.h"

// One conditional template of a data representation: when its condition
// holds for a data text, its template is the format that text is shown in.
class kzlClass_DataTemplate : public kzlClass_Object {
public:
    static constexpr long elementType = 280;

    // A template has no lists: a plain object for every code.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    void SetVoorwaarde(std::string voorwaarde) { m_Voorwaarde = std::move(voorwaarde); }
    void SetTemplate(std::string tekst) { m_Template = std::move(tekst); }
    std::string GetVoorwaarde() const { return m_Voorwaarde; }
    std::string GetTemplate() const { return m_Template; }

    // The condition, with the data text's values filled in, is a valid
    // expression whose value is not 0.
    bool IsVoldaan(const std::string& dataTekst) const;

private:
    std::string m_Voorwaarde;
    std::string m_Template;
};
