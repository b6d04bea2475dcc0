/*
 * Keeps the entries of one header section in a vector and finds them by mnemonic for both public
 * lookups. The pointer Zoek returns points into that vector, so it holds only until the next Add.
 */
#include "plugins/templates/las/las_section.h"

#include "framework/helpers/text_helpers.h"

#include <utility>

void kzlClass_LASSectie::Add(std::string mnemonic, std::string value, std::string unit,
                             std::string description) {
    m_regels.push_back(
        {std::move(mnemonic), std::move(value), std::move(unit), std::move(description)});
}

const kzlClass_LASRegel* kzlClass_LASSectie::Zoek(std::string_view mnemonic) const {
    const auto key = ToUpper(TrimStr(mnemonic));
    for (auto regel = m_regels.rbegin(); regel != m_regels.rend(); ++regel)
        if (ToUpper(TrimStr(regel->mnemonic)) == key)
            return &*regel;
    return nullptr;
}

std::string kzlClass_LASSectie::ZoekWaarde(std::string_view mnemonic) const {
    const auto* regel = Zoek(mnemonic);
    // An entry that is there with an empty value gives the same result as no entry.
    return regel ? regel->value : std::string();
}

std::string kzlClass_LASSectie::ZoekEenheid(std::string_view mnemonic) const {
    const auto* regel = Zoek(mnemonic);
    return regel ? regel->unit : std::string();
}
