#pragma once

#include "plugins/columns/common/column_display.h"
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/common/profiel_houder.h"
#include "plugins/columns/depthscale/y_schaal_streep.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class kzlClass_KolomData;
class kzlClass_RorudozEngine;

// The vertical scale of a profile: ticks and labels of depth or height in
// mm, cm, dm or m on the left of the drawing, optionally also on the right,
// with optional cross lines. It belongs to the profile, which hands it the
// "Y-SCALE" column data (the depth-scale segments) through a legend engine.
class kzlClass_YSchaalWeergave : public kzlClass_KolomWeergaveObject, public ProfielHouder {
public:
    // Settings codes.
    static constexpr ContractTag schaalWeergeven = 2001;
    static constexpr ContractTag hoogteOfDiepte = 2002;
    static constexpr ContractTag eenheidInstelling = 2003;
    static constexpr ContractTag eenheidWeergeven = 2004;
    static constexpr ContractTag stapKeuzeInstelling = 2005;
    static constexpr ContractTag stapgrootte = 2006;
    static constexpr ContractTag beideZijden = 2007;
    static constexpr ContractTag dwarslijnen = 2008;

    // The scale's width on each side and the margin around the axis text.
    static constexpr std::int32_t schaalBreedte = 1500;
    static constexpr std::int32_t tekstMarge = 150;
    static constexpr platform::Colour dwarslijnKleur = platform::rgb(200, 200, 255);

    kzlClass_YSchaalWeergave();
    ~kzlClass_YSchaalWeergave() override;

    void SetObj(ContractTag tag, void* object) override;
    bool GetObj(ContractTag tag, void* cell) override;
    bool ToontKolomData(const void* kolomData) const override;
    std::string GetOmschrijving() override { return "Y schaal"; }
    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    void Move(platform::Size by) override;
    void Serialize(platform::Archive& archive) override;

    void SetRorudozEngine(kzlClass_RorudozEngine* engine);
    void SetLayoutRect(const platform::Rect& rect) { m_LayoutRect = rect; }
    // Builds the step list and the ticks again.
    void BouwOp();

    // Menu 205: its commands.
    static constexpr int menuEigenschappen = 32768;
    static constexpr int menuWissen = 32769;
    static constexpr int menuUpdate = 32770;
    static constexpr int menuLokaal = 32771;
    static constexpr int menuGlobaal = 32772;
    static constexpr int menuWeergave = 32773;
    // Shows the menu at the second point; non-zero when it could be shown.
    int ContextMenu(int x1, int y1, int x2, int y2, void* venster) override;
    std::vector<KolomMenuItem> MenuItems() const;
    void VoerMenuOpdrachtUit(int id);
    // The property dialog the plug-in opens for "Eigenschappen"; none in tests.
    using EigenschappenDialoog = void (*)(kzlClass_YSchaalWeergave&);
    static void SetEigenschappenDialoog(EigenschappenDialoog dialoog);

    // The settings, as the property dialog reads and writes them.
    struct Instellingen {
        bool schaalWeergeven = true;
        bool eenheidWeergeven = true;
        std::string eenheid = "cm";
        std::int32_t stapKeuze = 0; // 0 true step, 1 paper step
        std::int32_t wareStap = 200000;
        std::int32_t papierStap = 120000;
        bool hoogte = true;
        bool linksUitgelijnd = true;
        bool beideZijden = true;
        bool dwarslijnen = true;
    };
    const Instellingen& GetInstellingen() const { return m_Instellingen; }
    // Takes the settings (steps raised to the smallest usable) and rebuilds.
    void SetInstellingen(const Instellingen& instellingen);

    const std::vector<std::unique_ptr<kzlClass_YSchaalStreep>>& GetStrepen() const {
        return m_Strepen;
    }
    const std::vector<std::int32_t>& GetStappen() const { return m_Stappen; }

protected:
    const kzlClass_Profiel* KolomProfiel() const override { return GetProfiel(); }

private:
    void VoegPapierStappenToe();
    void VoegAutomatischeStapToe(std::int32_t begin, std::int32_t eind);
    std::int64_t PapierAfstand(std::int64_t stap, std::int32_t begin) const;
    std::int64_t LeesbareStap(std::int64_t stap, std::int32_t begin) const;
    std::int64_t FijnereStap(std::int64_t stap) const;
    void MaakStrepen(std::int32_t begin, std::int32_t eind);
    // The ticks again for the scale's range, once it is known.
    void MaakStrepenOpnieuw();
    // Whether a tick's y lies inside the scale's range.
    bool BinnenBereik(std::int32_t y) const;
    void TekenSchaal(bool links, platform::Size eenheidMaat, std::int32_t hoogte);

    Instellingen m_Instellingen;
    std::int32_t m_Referentiediepte = 0;
    std::vector<std::unique_ptr<kzlClass_YSchaalStreep>> m_Strepen;
    std::vector<std::int32_t> m_Stappen;
    kzlClass_RorudozEngine* m_pEngine = nullptr;
    kzlClass_KolomData* m_pKolomData = nullptr;
    platform::Rect m_LayoutRect;
    // The depths the ticks were made for.
    std::int32_t m_StrepenBegin = 0;
    std::int32_t m_StrepenEind = 0;
};
