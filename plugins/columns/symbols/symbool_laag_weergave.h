#pragma once

#include "framework/graphical_component.h"
#include "plugins/columns/common/gemeten_waarde.h"
#include "plugins/columns/symbols/eenheid_namen.h"

#include <cstdint>
#include <string>
#include <vector>

// One layer of the symbols column: the symbols of the legend units its text
// belongs to, written in rows from where it starts, with a separator line
// and a connector back to the layer's true upper boundary.
class kzlClass_SymboolLaagWeergave : public kzlClass_GrafischeComponent {
public:
    // Its element type in the column's list.
    static constexpr long elementType = 1001;
    // How far the symbols stand in from the column's left edge.
    static constexpr std::int32_t inspringing = 250;
    // The symbol fonts' heights are in points; drawn at 20 logical units each.
    static constexpr std::int32_t fontSchaal = 20;

    void Serialize(platform::Archive& archive) override;
    // The column draws its entries with the seven-argument Draw.
    void Draw(platform::DeviceContext*, const SelectionList*) override {}
    // Writes the symbols in rows from y down between left + 250 and right,
    // and the separator (mode 0 always, 1 never, 2 when the row was pushed
    // below its boundary) unless it is the first entry drawn. Answers the
    // lowest point reached: the next entry starts there at the latest.
    std::int32_t Draw(platform::DeviceContext* dc, const SelectionList* selection,
                      std::int32_t links, std::int32_t rechts, std::int32_t y,
                      std::int32_t scheidingModus, bool eerste);
    std::string GetOmschrijving() override { return m_Tekst.huidig; }

    // Finds the symbols of the unit name again in the engine's legend.
    void BouwSymbolen(const kzlClass_RorudozEngine* engine);

    void SetTekst(const std::string& tekst, bool gemeten) { m_Tekst.Set(tekst, gemeten); }
    void SetNiveau(std::int32_t niveau, bool gemeten) { m_Niveau.Set(niveau, gemeten); }
    void SetDikte(std::int32_t dikte, bool gemeten) { m_Dikte.Set(dikte, gemeten); }
    void SetEenheidNaam(const std::string& naam, bool gemeten) { m_EenheidNaam.Set(naam, gemeten); }
    void SetCode(std::int32_t code) { m_Code = code; }
    void SetZichtbaar(bool zichtbaar) { m_bZichtbaar = zichtbaar; }
    void SetLaagRect(const platform::Rect& rect) { m_LaagRect = rect; }
    // Moves the right edge to left + width.
    void SetBreedte(std::int32_t breedte);
    void SetScheidingStijl(std::int32_t stijl) { m_ScheidingStijl = stijl; }
    void SetScheidingDikte(std::int32_t dikte) { m_ScheidingDikte = dikte; }

    const std::string& GetTekst() const { return m_Tekst.huidig; }
    const std::string& GetGemetenTekst() const { return m_Tekst.gemeten; }
    std::int32_t GetNiveau() const { return m_Niveau.huidig; }
    std::int32_t GetGemetenNiveau() const { return m_Niveau.gemeten; }
    std::int32_t GetDikte() const { return m_Dikte.huidig; }
    const std::string& GetEenheidNaam() const { return m_EenheidNaam.huidig; }
    const std::string& GetGemetenEenheidNaam() const { return m_EenheidNaam.gemeten; }
    std::int32_t GetCode() const { return m_Code; }
    bool IsZichtbaar() const { return m_bZichtbaar; }
    const platform::Rect& GetLaagRect() const { return m_LaagRect; }
    const std::vector<eenheid_namen::Symbool>& GetSymbolen() const { return m_Symbolen; }
    std::int32_t GetScheidingStijl() const { return m_ScheidingStijl; }
    std::int32_t GetScheidingDikte() const { return m_ScheidingDikte; }

private:
    // Writes the symbols from (x0, y); answers the lowest point and the last row's top.
    std::int32_t TekenSymbolen(platform::DeviceContext& dc, std::int32_t rechts, std::int32_t y,
                               std::int32_t& rijTop) const;

    bool m_bToonPatroon = true;
    bool m_bZichtbaar = true;
    bool m_bVerborgen = false;
    platform::Rect m_LaagRect;
    std::vector<eenheid_namen::Symbool> m_Symbolen;
    GemetenWaarde<std::int32_t> m_Dikte;
    GemetenWaarde<std::string> m_Tekst;
    GemetenWaarde<std::int32_t> m_Niveau;
    std::int32_t m_Code = 0;
    GemetenWaarde<std::string> m_EenheidNaam;
    bool m_bDetailModus = false;
    std::int32_t m_Breedte = 800;
    std::int32_t m_ScheidingDikte = 1;
    std::int32_t m_ScheidingStijl = 1;
};
