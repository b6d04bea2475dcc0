#pragma once

#include "framework/graphical_component.h"

#include <cstdint>
#include <string>

class kzlClass_TekstKolomWeergave;

// One entry of the text column: an attribute value's running number and its
// text as the linked text representation renders it, wrapped in the column.
class kzlClass_TekstLaagWeergave : public kzlClass_GrafischeComponent {
public:
    // Its element type in its owner's list.
    static constexpr long elementType = 1001;
    // The number stands in a strip of 10 mm; the text starts 1 mm after it.
    static constexpr std::int32_t nummerBreedte = 1000;
    static constexpr std::int32_t tekstInspringing = 1100;

    void Serialize(platform::Archive& archive) override;
    // The owner lays the entries out and draws them.
    void Draw(platform::DeviceContext*, const SelectionList*) override {}
    // Lays out (pass 0) or draws (pass 1) the entry from y down between left
    // and right; the lower edge of its text, y itself for an entry that
    // takes no room, 0 while only its selection marks are kept up.
    std::int32_t Draw(platform::DeviceContext* dc, const SelectionList* selection,
                      std::int32_t left, std::int32_t right, std::int32_t y, int pass,
                      const kzlClass_TekstKolomWeergave* owner);
    std::string GetOmschrijving() override { return m_WaardeTekst; }

    bool IsZichtbaar() const { return m_bZichtbaar; }
    void SetZichtbaar(bool zichtbaar) { m_bZichtbaar = zichtbaar; }
    bool GetRand() const { return m_bRand; }
    void SetRand(bool rand) { m_bRand = rand; }
    void SetAlleenSelectie(bool alleen) { m_bAlleenSelectie = alleen; }
    std::int32_t GetDikte() const { return m_Dikte; }
    void SetDikte(std::int32_t dikte) { m_Dikte = dikte; }
    const std::string& GetTekst() const { return m_Tekst; }
    void SetTekst(const std::string& tekst) { m_Tekst = tekst; }
    const std::string& GetWaardeTekst() const { return m_WaardeTekst; }
    void SetWaardeTekst(const std::string& tekst) { m_WaardeTekst = tekst; }
    std::int32_t GetNiveau() const { return m_Niveau; }
    void SetNiveau(std::int32_t niveau) { m_Niveau = niveau; }
    std::int32_t GetCode() const { return m_Code; }
    void SetCode(std::int32_t code) { m_Code = code; }
    const std::string& GetEenheidNaam() const { return m_EenheidNaam; }
    void SetEenheidNaam(const std::string& naam) { m_EenheidNaam = naam; }
    std::int32_t GetNummer() const { return m_Nummer; }
    void SetNummer(std::int32_t nummer) { m_Nummer = nummer; }

private:
    bool m_bZichtbaar = true;
    bool m_bRand = false;
    bool m_bAlleenSelectie = false;
    std::int32_t m_Dikte = 0;
    std::string m_Tekst;
    std::string m_WaardeTekst;
    std::int32_t m_Niveau = 0;
    std::int32_t m_Code = 0;
    std::string m_EenheidNaam;
    std::int32_t m_Nummer = 1;
    std::int32_t m_Reserve = 0;
};
