#pragma once

#include <string>
#include <string_view>
#include <vector>

// One header line of a LAS file: MNEM.UNIT DATA : DESCRIPTION.
struct kzlClass_LASRegel {
    std::string mnemonic;
    std::string value;
    std::string unit;
    std::string description;

    const std::string& GetName() const { return mnemonic; }
    const std::string& GetValue() const { return value; }
    const std::string& GetEenheid() const { return unit; }
    const std::string& GetOmschrijving() const { return description; }
};

// The entries of one header section (~V, ~W, ~C or ~P) in file order.
class kzlClass_LASSectie {
public:
    void Add(std::string mnemonic, std::string value, std::string unit,
             std::string description = {});

    // The value and unit of the entry whose mnemonic equals the given one,
    // both trimmed and compared in upper case; the last such entry wins.
    // Empty when there is none.
    std::string ZoekWaarde(std::string_view mnemonic) const;
    std::string ZoekEenheid(std::string_view mnemonic) const;

    int GetAantal() const { return static_cast<int>(m_regels.size()); }
    const std::vector<kzlClass_LASRegel>& GetRegels() const { return m_regels; }

private:
    const kzlClass_LASRegel* Zoek(std::string_view mnemonic) const;

    std::vector<kzlClass_LASRegel> m_regels;
};
