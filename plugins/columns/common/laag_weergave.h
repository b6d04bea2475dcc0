#pragma once

#include "framework/graphical_component.h"

#include <cstdint>
#include <string>

// One layer of a layered column: a rectangle from its own top down to the
// next layer, with its text, legend unit, key and display pattern. Text,
// level, thickness, unit name and key are kept twice, as current value and
// as the value first read from the data (the measured value).
class kzlClass_LaagWeergave : public kzlClass_GrafischeComponent {
public:
    // Its element type in its owner's list.
    static constexpr long elementType = 1001;

    // Stores its record after the graphical component's.
    void Serialize(platform::Archive& archive) override;
    // The owner draws a layer with the eight-argument Draw.
    void Draw(platform::DeviceContext*, const SelectionList*) override {}
    // Draws the layer inside the column rectangle down to the lower edge
    // (cut off at the column's bottom); the first layer has no boundary line.
    void Draw(platform::DeviceContext* dc, const SelectionList* selection, platform::Rect kolomRect,
              std::int32_t onderrand, bool eerste);
    std::string GetOmschrijving() override { return m_Tekst; }

    void SetTekst(const std::string& tekst, bool gemeten);
    void SetNiveau(std::int32_t niveau, bool gemeten);
    void SetDikte(std::int32_t dikte, bool gemeten);
    void SetEenheidNaam(const std::string& naam, bool gemeten);
    void SetSleutel(const std::string& sleutel, bool gemeten);
    void SetCode(std::int32_t code) { m_Code = code; }
    void SetDirect(bool direct) { m_bDirect = direct; }
    void SetSleutelBoven(const std::string& sleutel) { m_SleutelBoven = sleutel; }
    void SetWeergavePatroon(kzlClass_WeergavePatroon* patroon) { m_pPatroon = patroon; }
    void SetDetailModus(bool detail) { m_bDetailModus = detail; }
    void SetVerborgen(bool verborgen) { m_bVerborgen = verborgen; }
    // Draws with its own pattern instead of the global one.
    void SetLokaalPatroon() { m_bUseGlobal = false; }
    void SetZichtbaar(bool zichtbaar) { m_bZichtbaar = zichtbaar; }
    void SetToonPatroon(bool toon) { m_bToonPatroon = toon; }
    void SetGrenslijn(bool grenslijn) { m_bGrenslijn = grenslijn; }
    void SetGrensStijl(std::int32_t stijl) { m_GrensStijl = stijl; }
    void SetGrensDikte(std::int32_t dikte) { m_GrensDikte = dikte; }
    // Moves the right edge to left + width.
    void SetBreedte(std::int32_t breedte);

    const std::string& GetTekst() const { return m_Tekst; }
    const std::string& GetGemetenTekst() const { return m_GemetenTekst; }
    std::int32_t GetNiveau() const { return m_Niveau; }
    std::int32_t GetGemetenNiveau() const { return m_GemetenNiveau; }
    std::int32_t GetDikte() const { return m_Dikte; }
    std::int32_t GetGemetenDikte() const { return m_GemetenDikte; }
    const std::string& GetEenheidNaam() const { return m_EenheidNaam; }
    const std::string& GetGemetenEenheidNaam() const { return m_GemetenEenheidNaam; }
    const std::string& GetSleutel() const { return m_Sleutel; }
    const std::string& GetGemetenSleutel() const { return m_GemetenSleutel; }
    const std::string& GetSleutelBoven() const { return m_SleutelBoven; }
    std::int32_t GetCode() const { return m_Code; }
    bool IsDirect() const { return m_bDirect; }
    bool IsVerborgen() const { return m_bVerborgen; }
    bool IsZichtbaar() const { return m_bZichtbaar; }
    bool GetToonPatroon() const { return m_bToonPatroon; }
    bool GetGrenslijn() const { return m_bGrenslijn; }
    bool IsDetailModus() const { return m_bDetailModus; }
    kzlClass_WeergavePatroon* GetWeergavePatroon() const { return m_pPatroon; }
    std::int32_t GetGrensStijl() const { return m_GrensStijl; }
    std::int32_t GetGrensDikte() const { return m_GrensDikte; }
    std::int32_t GetBreedte() const { return m_Breedte; }

private:
    void TekenInhoud(const platform::Rect& kolomRect, std::int32_t onderrand, bool grens,
                     const platform::Pen& grensPen);

    bool m_bToonPatroon = true;
    bool m_bZichtbaar = true;
    bool m_bGrenslijn = true;
    bool m_bVerborgen = false;
    kzlClass_WeergavePatroon* m_pPatroon = nullptr;
    std::int32_t m_Dikte = 0;
    std::string m_Tekst;
    std::int32_t m_Niveau = 0;
    std::int32_t m_Code = 0;
    std::string m_EenheidNaam;
    bool m_bDirect = false;
    std::string m_Sleutel;
    std::string m_SleutelBoven;
    std::int32_t m_GemetenDikte = 0;
    std::string m_GemetenTekst;
    std::int32_t m_GemetenNiveau = 0;
    std::string m_GemetenEenheidNaam;
    std::string m_GemetenSleutel;
    bool m_bDetailModus = false;
    std::int32_t m_Breedte = 800;
    std::int32_t m_GrensStijl = 1;
    std::int32_t m_GrensDikte = 1;
};
