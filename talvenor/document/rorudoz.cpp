/*
 * Searches a legend's units in list order, from key to display pattern or from criterion unit name
 * back to key, and compares the texts exactly, without folding case.
 */
#include "talvenor/document/rorudoz.h"

#include "framework/helpers/text_helpers.h"
#include "talvenor/document/criterium.h"

kzlClass_Rorudoz::kzlClass_Rorudoz()
    : m_EenheidWeergaven(this, kzlClass_RorudozEenheidWeergave::elementType) {}

kzlClass_Rorudoz::~kzlClass_Rorudoz() = default;

std::unique_ptr<kzlClass_Object> kzlClass_Rorudoz::CreateElement(long typeCode) {
    if (typeCode == kzlClass_RorudozEenheidWeergave::elementType)
        return std::make_unique<kzlClass_RorudozEenheidWeergave>();
    return std::make_unique<kzlClass_Object>();
}

void kzlClass_Rorudoz::SetNaam(const std::string& naam) {
    // Name and key change together; GetNaam gives the key, so callers that compare names compare
    // upper case.
    m_Naam = naam;
    m_Sleutel = ToUpper(naam);
}

kzlClass_WeergavePatroon* kzlClass_Rorudoz::ZoekWeergavePatroon(const std::string& sleutel) const {
    if (sleutel.empty())
        return nullptr;
    for (const kzlClass_RorudozEenheidWeergave* eenheid : m_EenheidWeergaven)
        if (eenheid->GetSleutel() == sleutel)
            return eenheid->GetWeergavePatroon();
    return nullptr;
}

std::string kzlClass_Rorudoz::ZoekSleutelBijEenheid(const std::string& eenheidNaam) const {
    for (const kzlClass_RorudozEenheidWeergave* eenheid : m_EenheidWeergaven) {
        const kzlClass_CriteriumEenheid* criteriumEenheid = eenheid->GetEenheid();
        // A unit without a criterion unit is passed over and the search goes on.
        if (criteriumEenheid && criteriumEenheid->GetNaam() == eenheidNaam)
            return eenheid->GetSleutel();
    }
    return {};
}
