/*
 * Holds a criterion's units and finds them by code, with the criterion name stored in upper case.
 */
#include "talvenor/document/criterium.h"

#include "framework/helpers/text_helpers.h"

kzlClass_Criterium::kzlClass_Criterium()
    : m_Eenheden(this, kzlClass_CriteriumEenheid::elementType) {}

kzlClass_Criterium::~kzlClass_Criterium() = default;

std::unique_ptr<kzlClass_Object> kzlClass_Criterium::CreateElement(long typeCode) {
    // The list in the constructor carries this same type code, so the two must stay in step.
    if (typeCode == kzlClass_CriteriumEenheid::elementType)
        return std::make_unique<kzlClass_CriteriumEenheid>();
    return std::make_unique<kzlClass_Object>();
}

void kzlClass_Criterium::SetNaam(const std::string& naam) {
    m_Naam = ToUpper(naam);
}

kzlClass_CriteriumEenheid* kzlClass_Criterium::ZoekEenheid(const std::string& code) const {
    // An empty code never matches, even if a unit has no code set.
    if (code.empty())
        return nullptr;
    for (kzlClass_CriteriumEenheid* eenheid : m_Eenheden)
        if (eenheid->GetCode() == code)
            return eenheid;
    return nullptr;
}
