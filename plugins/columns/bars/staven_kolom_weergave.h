#pragma once

#include "framework/object_list.h"
#include "plugins/columns/bars/staaf_banen.h"
#include "plugins/columns/bars/staaf_weergave.h"
#include "plugins/columns/common/column_display.h"
#include "plugins/columns/common/profiel_schaal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class kzlClass_AttribuutWaarde;
class kzlClass_KolomData;
class kzlClass_Profiel;
class kzlClass_RorudozEngine;

// The bars column: every attribute value of a location (a "BDO" top and an
// "LDO" bottom position) as a vertical bar, coloured by its legend unit;
// overlapping bars stand side by side in lanes.
class kzlClass_StavenKolomWeergave : public kzlClass_KolomWeergaveObject {
public:
    // Settings codes.
    static constexpr ContractTag randenInstelling = 2001;
    static constexpr ContractTag linkermargeInstelling = 2002;
    static constexpr ContractTag staafbreedteInstelling = 2003;
    static constexpr ContractTag staafmargeInstelling = 2004;

    kzlClass_StavenKolomWeergave();
    ~kzlClass_StavenKolomWeergave() override;

    void SetObj(ContractTag tag, void* object) override;
    bool GetObj(ContractTag tag, void* cell) override;
    bool ToontKolomData(const void* kolomData) const override;
    void SetBoundRect(const platform::Rect& rect) override;
    std::string GetOmschrijving() override;
    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    void Move(platform::Size by) override;
    void Serialize(platform::Archive& archive) override;
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;
    void AttachGlobalPatern(kzlClass_WeergavePatroon* pattern);

    void SetRorudozEngine(kzlClass_RorudozEngine* engine);
    void SetProfiel(kzlClass_Profiel* profiel);
    // Conversions of its own in place of the profile's (tests, previews).
    void SetProfielSchaal(const ProfielSchaal* schaal) { m_pSchaal = schaal; }
    // Builds the bars on the first refresh; later re-places them, with the
    // flag reading unit names, keys and patterns again.
    void Ververs(bool herlezen);
    void SetBreedte(std::int32_t breedte);
    // Sets every bar's lane again and places the bars.
    void VerdeelBanen();
    // Places the bars horizontally by their lanes.
    void PlaatsBanen();

    // Menu 209: its commands.
    static constexpr int menuUpdate = 32787;
    static constexpr int menuEigenschappen = 32784;
    int ContextMenu(int x1, int y1, int x2, int y2, void* venster) override;
    void VoerMenuOpdrachtUit(int id);
    // The property dialog the plug-in opens for "&Eigenschappen..."; none in tests.
    using EigenschappenDialoog = void (*)(kzlClass_StavenKolomWeergave&);
    static void SetEigenschappenDialoog(EigenschappenDialoog dialoog);

    const kzlClass_ObjectLijst<kzlClass_StaafWeergave>& GetStaven() const { return m_Staven; }
    kzlClass_RorudozEngine* GetRorudozEngine() const { return m_pEngine; }
    kzlClass_KolomData* GetKolomData() const { return m_pKolomData; }
    bool IsInhoudZichtbaar() const { return m_bToonInhoud; }
    void SetInhoudZichtbaar(bool zichtbaar) { m_bToonInhoud = zichtbaar; }
    bool HeeftRanden() const { return m_bRanden; }
    void SetRanden(bool randen) { m_bRanden = randen; }
    std::int32_t GetLinkermarge() const { return m_Linkermarge; }
    std::int32_t GetStaafmarge() const { return m_Staafmarge; }
    std::int32_t GetStaafbreedte() const { return m_Staafbreedte; }
    void SetLinkermarge(std::int32_t marge) { m_Linkermarge = marge; }
    void SetStaafmarge(std::int32_t marge) { m_Staafmarge = marge; }
    void SetStaafbreedte(std::int32_t breedte) { m_Staafbreedte = breedte; }
    bool IsGebouwd() const { return m_bGebouwd; }
    bool IsDetailModus() const { return m_bDetailModus; }

protected:
    const kzlClass_Profiel* KolomProfiel() const override { return m_pProfiel; }

private:
    void BouwLagen();
    // Positions, texts and (when asked) unit, key and pattern of a bar from its value.
    void LeesStaaf(kzlClass_StaafWeergave& staaf, const kzlClass_AttribuutWaarde& waarde,
                   bool herlezen, const std::string& sleutelBoven);
    void WisLagen();
    std::vector<kzlClass_StaafWeergave*> Staven() const;
    staaf_banen::BaanMaten Maten() const;
    const ProfielSchaal* Schaal() const;

    std::int32_t m_GereserveerdeHoogte = 600;
    bool m_bToonInhoud = true;
    bool m_bRanden = true;
    std::int32_t m_Linkermarge = 100;
    std::int32_t m_Staafmarge = 100;
    std::int32_t m_Staafbreedte = 200;
    bool m_bGebouwd = false;
    std::int32_t m_Breedte = 800;
    kzlClass_ObjectLijst<kzlClass_StaafWeergave> m_Staven;
    kzlClass_Profiel* m_pProfiel = nullptr;
    std::unique_ptr<ProfielSchaal> m_pProfielSchaal;
    const ProfielSchaal* m_pSchaal = nullptr;
    kzlClass_RorudozEngine* m_pEngine = nullptr;
    kzlClass_KolomData* m_pKolomData = nullptr;
    bool m_bDetailModus = false;
};
