/*
 * Keeps the permitted values and their descriptions in two vectors that share an index, so every
 * change must touch both.
 */
#include "talvenor/document/data_type.h"

#include <algorithm>

kzlClass_DataType::~kzlClass_DataType() {
    WisWaarden();
}

std::unique_ptr<kzlClass_Object> kzlClass_DataType::CreateElement(long) {
    return std::make_unique<kzlClass_Object>();
}

// Duplicates are not refused; a lookup then finds the first one added.
void kzlClass_DataType::AddWaarde(const std::string& waarde, const std::string& omschrijving) {
    m_Waarden.push_back(waarde);
    m_Omschrijvingen.push_back(omschrijving);
}

bool kzlClass_DataType::HeeftWaarde(const std::string& waarde) const {
    return std::find(m_Waarden.begin(), m_Waarden.end(), waarde) != m_Waarden.end();
}

std::string kzlClass_DataType::GetWaardeOmschrijving(const std::string& waarde) const {
    const auto found = std::find(m_Waarden.begin(), m_Waarden.end(), waarde);
    if (found == m_Waarden.end())
        return {};
    // The position of the value is the position of its description.
    return m_Omschrijvingen[std::size_t(found - m_Waarden.begin())];
}

void kzlClass_DataType::WisWaarden() {
    m_Waarden.clear();
    m_Omschrijvingen.clear();
}
