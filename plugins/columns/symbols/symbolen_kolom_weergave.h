#pragma once

#include "framework/object_list.h"
#include "plugins/columns/common/column_display.h"
#include "plugins/columns/common/profiel_schaal.h"
#include "plugins/columns/symbols/symbool_laag_weergave.h"

#include <cstdint>
#include <memory>
#include <string>

class kzlClass_KolomData;
class kzlClass_Profiel;
class kzlClass_RorudozEngine;

// The symbols column: beside the layers column, per layer a row of the
// symbols of the legend units its text belongs to, stacked from the top down.
class kzlClass_SymbolenKolomWeergave : public kzlClass_KolomWeergaveObject {
public:
    // Settings codes; the separator style and width are not in the settings table.
    static constexpr ContractTag scheidingInstelling = 2001;
    static constexpr ContractTag scheidingStijlTag = 2004;
    static constexpr ContractTag scheidingDikteTag = 2005;
    // Separator modes.
    static constexpr std::int32_t scheidingAltijd = 0;
    static constexpr std::int32_t scheidingNooit = 1;
    static constexpr std::int32_t scheidingIndienNodig = 2;

    kzlClass_SymbolenKolomWeergave();
    ~kzlClass_SymbolenKolomWeergave() override;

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
    // Builds the entries on the first refresh; later places them again,
    // with the flag reading unit names and symbols again.
    void Ververs(bool herlezen);
    void SetBreedte(std::int32_t breedte);

    // Menu 209: its commands.
    static constexpr int menuUpdate = 32787;
    static constexpr int menuEigenschappen = 32784;
    int ContextMenu(int x1, int y1, int x2, int y2, void* venster) override;
    void VoerMenuOpdrachtUit(int id);
    // The property dialog the plug-in opens for "&Eigenschappen..."; none in tests.
    using EigenschappenDialoog = void (*)(kzlClass_SymbolenKolomWeergave&);
    static void SetEigenschappenDialoog(EigenschappenDialoog dialoog);

    const kzlClass_ObjectLijst<kzlClass_SymboolLaagWeergave>& GetLagen() const { return m_Lagen; }
    kzlClass_RorudozEngine* GetRorudozEngine() const { return m_pEngine; }
    kzlClass_KolomData* GetKolomData() const { return m_pKolomData; }
    bool IsInhoudZichtbaar() const { return m_bToonInhoud; }
    void SetInhoudZichtbaar(bool zichtbaar) { m_bToonInhoud = zichtbaar; }
    std::int32_t GetScheidingModus() const { return m_ScheidingModus; }
    void SetScheidingModus(std::int32_t modus) { m_ScheidingModus = modus; }
    bool IsGebouwd() const { return m_bGebouwd; }
    const platform::Rect& GetVolledigRect() const { return m_VolledigRect; }

protected:
    const kzlClass_Profiel* KolomProfiel() const override { return m_pProfiel; }

private:
    void BouwLagen();
    // Visibility and rectangles of an entry between the boundaries y0 and y.
    void Plaats(kzlClass_SymboolLaagWeergave& laag, std::int32_t y0, std::int32_t y) const;
    void WisLagen();
    const ProfielSchaal* Schaal() const;

    std::int32_t m_GereserveerdeHoogte = 600;
    bool m_bToonInhoud = true;
    std::int32_t m_ScheidingModus = scheidingIndienNodig;
    bool m_bGebouwd = false;
    std::int32_t m_Breedte = 800;
    platform::Rect m_VolledigRect;
    platform::Rect m_InhoudRect;
    kzlClass_ObjectLijst<kzlClass_SymboolLaagWeergave> m_Lagen;
    kzlClass_Profiel* m_pProfiel = nullptr;
    std::unique_ptr<ProfielSchaal> m_pProfielSchaal;
    const ProfielSchaal* m_pSchaal = nullptr;
    kzlClass_RorudozEngine* m_pEngine = nullptr;
    kzlClass_KolomData* m_pKolomData = nullptr;
    bool m_bDetailModus = false;
};
