#pragma once

#include "framework/graphical_component.h"
#include "plugins/columns/common/gemeten_waarde.h"

#include <cstdint>
#include <string>

// One bar of the bars column: a depth range of an attribute value, drawn as
// a rectangle in its lane, filled with the pattern of its legend unit (in
// detail mode) and outlined with the boundary pen.
class kzlClass_StaafWeergave : public kzlClass_GrafischeComponent {
public:
    // Its element type in the column's list.
    static constexpr long elementType = 1001;

    void Serialize(platform::Archive& archive) override;
    // Draws the bar inside its own rectangle; a hidden bar only keeps its
    // selection marks.
    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    std::string GetOmschrijving() override { return m_Tekst.huidig; }

    void SetTekst(const std::string& tekst, bool gemeten) { m_Tekst.Set(tekst, gemeten); }
    void SetNiveau(std::int32_t niveau, bool gemeten) { m_Niveau.Set(niveau, gemeten); }
    void SetEenheidNaam(const std::string& naam, bool gemeten) { m_EenheidNaam.Set(naam, gemeten); }
    void SetSleutel(const std::string& sleutel, bool gemeten) { m_Sleutel.Set(sleutel, gemeten); }
    void SetSleutelBoven(const std::string& sleutel) { m_SleutelBoven = sleutel; }
    void SetCode(std::int32_t code) { m_Code = code; }
    void SetWeergavePatroon(kzlClass_WeergavePatroon* patroon) { m_pPatroon = patroon; }
    void SetZichtbaar(bool zichtbaar) { m_bZichtbaar = zichtbaar; }
    void SetVerborgen(bool verborgen) { m_bVerborgen = verborgen; }
    void SetDetailModus(bool detail) { m_bDetailModus = detail; }
    void SetGrenslijn(bool grenslijn) { m_bGrenslijn = grenslijn; }
    void SetGrensStijl(std::int32_t stijl) { m_GrensStijl = stijl; }
    void SetGrensDikte(std::int32_t dikte) { m_GrensDikte = dikte; }
    void SetBaan(std::int32_t baan) { m_Baan = baan; }

    const std::string& GetTekst() const { return m_Tekst.huidig; }
    const std::string& GetGemetenTekst() const { return m_Tekst.gemeten; }
    std::int32_t GetNiveau() const { return m_Niveau.huidig; }
    std::int32_t GetGemetenNiveau() const { return m_Niveau.gemeten; }
    const std::string& GetEenheidNaam() const { return m_EenheidNaam.huidig; }
    const std::string& GetGemetenEenheidNaam() const { return m_EenheidNaam.gemeten; }
    const std::string& GetSleutel() const { return m_Sleutel.huidig; }
    const std::string& GetGemetenSleutel() const { return m_Sleutel.gemeten; }
    const std::string& GetSleutelBoven() const { return m_SleutelBoven; }
    std::int32_t GetCode() const { return m_Code; }
    kzlClass_WeergavePatroon* GetWeergavePatroon() const { return m_pPatroon; }
    bool IsZichtbaar() const { return m_bZichtbaar; }
    bool IsVerborgen() const { return m_bVerborgen; }
    bool HeeftGrenslijn() const { return m_bGrenslijn; }
    std::int32_t GetGrensStijl() const { return m_GrensStijl; }
    std::int32_t GetGrensDikte() const { return m_GrensDikte; }
    std::int32_t GetBaan() const { return m_Baan; }
    const platform::Rect& GetKolomRect() const { return m_KolomRect; }

private:
    void TekenPatroon();
    void TekenOmtrek();

    bool m_bToonPatroon = true;
    bool m_bZichtbaar = true;
    // Neither stored nor set by the column: a bar shows its outline.
    bool m_bGrenslijn = true;
    bool m_bVerborgen = false;
    kzlClass_WeergavePatroon* m_pPatroon = nullptr;
    platform::Rect m_KolomRect;
    GemetenWaarde<std::int32_t> m_Dikte;
    GemetenWaarde<std::string> m_Tekst;
    GemetenWaarde<std::int32_t> m_Niveau;
    std::int32_t m_Code = 0;
    GemetenWaarde<std::string> m_EenheidNaam;
    GemetenWaarde<std::string> m_Sleutel;
    std::string m_SleutelBoven;
    bool m_bDetailModus = false;
    std::int32_t m_Breedte = 800;
    std::int32_t m_GrensDikte = 1;
    std::int32_t m_GrensStijl = 1;
    std::int32_t m_Baan = 0;
};
