/*
 * Classifies the data text of a layer into a unit by trying the interpretation's conditions in
 * list order. The orientation comes from the criterion and is copied into a condition when it is
 * added, so set the criterion before adding conditions.
 */
#include "talvenor/document/datainterpretatie.h"

#include "framework/helpers/text_helpers.h"
#include "talvenor/document/criterium.h"

kzlClass_Datainterpretatie::kzlClass_Datainterpretatie()
    : m_Voorwaarden(this, kzlClass_DataCriteriumEenheid::elementType) {}

kzlClass_Datainterpretatie::~kzlClass_Datainterpretatie() = default;

std::unique_ptr<kzlClass_Object> kzlClass_Datainterpretatie::CreateElement(long typeCode) {
    if (typeCode == kzlClass_DataCriteriumEenheid::elementType)
        return std::make_unique<kzlClass_DataCriteriumEenheid>();
    return std::make_unique<kzlClass_Object>();
}

void kzlClass_Datainterpretatie::SetNaam(const std::string& naam) {
    m_Naam = naam;
    // Both forms are set together, so the key that lookups compare can't drift from the name that
    // is shown.
    m_Key = ToUpper(naam);
}

void kzlClass_Datainterpretatie::SetKolomWeergave(std::string componentNaam,
                                                  std::string progIdTekst) {
    m_ComponentNaam = std::move(componentNaam);
    m_ProgIdTekst = std::move(progIdTekst);
}

long kzlClass_Datainterpretatie::GetOrientatie() const {
    return m_pCriterium ? m_pCriterium->GetOrientatie() : geenCriteriumOrientatie;
}

kzlClass_DataCriteriumEenheid* kzlClass_Datainterpretatie::AddVoorwaarde(
    std::unique_ptr<kzlClass_DataCriteriumEenheid> voorwaarde) {
    if (!voorwaarde)
        return nullptr;
    // A condition added while there is no criterion gets orientation 4 and keeps it when
    // SetCriterium is called later.
    voorwaarde->SetOrientatie(GetOrientatie());
    kzlClass_DataCriteriumEenheid* added = voorwaarde.get();
    m_Voorwaarden.Add(std::move(voorwaarde));
    return added;
}

std::string kzlClass_Datainterpretatie::BepaalEenheid(const std::string& dataTekst) const {
    // The first hit wins, so a narrow condition must be added before a broader one.
    for (const kzlClass_DataCriteriumEenheid* voorwaarde : m_Voorwaarden)
        if (voorwaarde->IsVoldaan(dataTekst))
            return voorwaarde->GetEenheidCode();
    return {};
}
