#pragma once

#include "framework/object_list.h"
#include "plugins/columns/common/column_display.h"
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/common/kopgegevens_weergave.h"
#include "plugins/columns/common/laag_weergave.h"
#include "plugins/columns/common/profiel_houder.h"
#include "plugins/columns/common/profiel_schaal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class kzlClass_AttribuutWaarde;
class kzlClass_KolomData;
class kzlClass_Profiel;
class kzlClass_RorudozEngine;

// The layers column: one location's layer sequence as stacked rectangles,
// each filled with the display pattern of its legend unit, with boundary
// lines, optional sequence numbers and a header with the borehole number.
class kzlClass_LagenKolomWeergave : public kzlClass_KolomWeergaveObject, public ProfielHouder {
public:
    // Settings codes.
    static constexpr ContractTag grenslijnenInstelling = 2001;
    static constexpr ContractTag volgnummersInstelling = 2002;
    static constexpr ContractTag grensStijlInstelling = 2004;
    static constexpr ContractTag grensDikteInstelling = 2005;
    static constexpr std::int32_t standaardBreedte = 800;

    kzlClass_LagenKolomWeergave();
    ~kzlClass_LagenKolomWeergave() override;

    void SetObj(ContractTag tag, void* object) override;
    bool GetObj(ContractTag tag, void* cell) override;
    bool ToontKolomData(const void* kolomData) const override;
    void SetBoundRect(const platform::Rect& rect) override;
    std::string GetOmschrijving() override;
    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    void Move(platform::Size by) override;
    void Serialize(platform::Archive& archive) override;
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;
    // Also gives the header and every layer the pattern.
    void AttachGlobalPatern(kzlClass_WeergavePatroon* pattern);

    void SetRorudozEngine(kzlClass_RorudozEngine* engine);
    void SetProfiel(kzlClass_Profiel* profiel);
    // Builds the layers on the first call; afterwards places them again and,
    // with the re-query flag, asks the legend again for unit, key and pattern.
    void Herschik(bool herbevraag);
    // Deletes every layer; the column stays initialised.
    void WisLagen();
    void SetBreedte(std::int32_t breedte);
    void SetGrensStijl(std::int32_t stijl);
    void SetGrensDikte(std::int32_t dikte);
    // Unit name, key and direct flag of the layer from the legend for the
    // code, with the pattern that goes with them.
    void BevraagLegenda(kzlClass_LaagWeergave& laag, std::int32_t code) const;
    // The pattern of the key in the legend ("SBB5_DIRECT" for a direct layer).
    kzlClass_WeergavePatroon* ZoekPatroon(const std::string& sleutel, bool direct) const;

    // Menu 209: its commands.
    static constexpr int menuWissen = 32772;
    static constexpr int menuInlezen = 32774;
    static constexpr int menuKolomGlobaal = 32776;
    static constexpr int menuKolomLokaal = 32777;
    static constexpr int menuLaagGlobaal = 32781;
    static constexpr int menuLaagLokaal = 32782;
    static constexpr int menuEigenschappen = 32784;
    static constexpr int menuLaagEigenschappen = 32785;
    static constexpr int menuUpdate = 32787;
    // Shows the menu at the second point for the layer under the first;
    // non-zero when it could be shown.
    int ContextMenu(int x1, int y1, int x2, int y2, void* venster) override;
    std::vector<KolomMenuItem> MenuItems() const;
    void VoerMenuOpdrachtUit(int id, kzlClass_LaagWeergave* laag);
    // The first layer whose rectangle holds the point; null when none does.
    kzlClass_LaagWeergave* ZoekLaag(platform::Point punt) const;

    // The dialogs the plug-in opens from the menu; none in tests.
    using KolomDialoog = void (*)(kzlClass_LagenKolomWeergave&);
    using LaagDialoog = void (*)(kzlClass_LaagWeergave&, kzlClass_LaagWeergave* volgende);
    static void SetDialogen(KolomDialoog kolom, LaagDialoog laag);

    const kzlClass_ObjectLijst<kzlClass_LaagWeergave>& GetLagen() const { return m_Lagen; }
    // The layer after this one; null for the last.
    kzlClass_LaagWeergave* Volgende(const kzlClass_LaagWeergave* laag) const;
    kzlClass_KopgegevensWeergave& GetKop() { return m_Kop; }
    kzlClass_KolomData* GetKolomData() const { return m_pKolomData; }
    kzlClass_RorudozEngine* GetEngine() const { return m_pEngine; }
    const platform::Rect& GetLagenGebied() const { return m_LagenGebied; }
    bool IsGeinitialiseerd() const { return m_bGeinitialiseerd; }
    bool GetToonKop() const { return m_bToonKop; }
    void SetToonKop(bool toon) { m_bToonKop = toon; }
    bool GetLagenZichtbaar() const { return m_bLagenZichtbaar; }
    void SetLagenZichtbaar(bool zichtbaar) { m_bLagenZichtbaar = zichtbaar; }
    bool GetGrensElkeLaag() const { return m_bGrensElkeLaag; }
    void SetGrensElkeLaag(bool elke) { m_bGrensElkeLaag = elke; }
    bool GetVolgnummers() const { return m_bVolgnummers; }
    void SetVolgnummers(bool volgnummers) { m_bVolgnummers = volgnummers; }
    bool GetDetailModus() const { return m_bDetailModus; }
    std::int32_t GetGrensStijl() const { return m_GrensStijl; }
    std::int32_t GetGrensDikte() const { return m_GrensDikte; }
    std::int32_t GetBreedte() const { return m_Breedte; }

protected:
    const kzlClass_Profiel* KolomProfiel() const override { return GetProfiel(); }

private:
    void Initialiseer();
    void BouwLagen();
    void PlaatsKop();
    // Visible with the rectangle between the two boundaries clipped to the
    // column, or not visible when it lies wholly outside.
    void Plaats(kzlClass_LaagWeergave& laag, std::int32_t y0, std::int32_t y1) const;
    void KoppelPatronen();
    void TekenLagen(const SelectionList* selection);
    void TekenVolgnummer(const kzlClass_LaagWeergave& laag, int nummer, std::int32_t x);
    std::int32_t Referentie() const;

    std::int32_t m_KopHoogte = 600;
    bool m_bToonKop = false;
    bool m_bLagenZichtbaar = true;
    bool m_bGrensElkeLaag = true;
    bool m_bVolgnummers = false;
    bool m_bGeinitialiseerd = false;
    std::int32_t m_Breedte = standaardBreedte;
    platform::Rect m_LagenGebied;
    kzlClass_ObjectLijst<kzlClass_LaagWeergave> m_Lagen;
    kzlClass_RorudozEngine* m_pEngine = nullptr;
    kzlClass_KolomData* m_pKolomData = nullptr;
    kzlClass_KopgegevensWeergave m_Kop;
    bool m_bDetailModus = false;
    std::int32_t m_GrensDikte = 1;
    std::int32_t m_GrensStijl = 1;
};
