#pragma once

#include "framework/object_list.h"
#include "framework/object_reference_list.h"
#include "plugins/columns/common/column_display.h"
#include "plugins/columns/common/kopgegevens_weergave.h"
#include "plugins/columns/common/profiel_houder.h"
#include "plugins/columns/common/profiel_schaal.h"
#include "plugins/columns/installation/buis_kolom.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class kzlClass_BoorgatCommandoVenster;
class kzlClass_KolomData;
class kzlClass_Profiel;
class kzlClass_RorudozEngine;

// The borehole-installation column: the backfill around a borehole as
// full-width layers, and one narrow tube per tube engine, each a stack of
// segments as wide as their diameter allows, with slanted reducers between
// segments of different width. It takes several legend engines: one per
// tube, and one for the backfill (data definition "OMSTORTING").
class kzlClass_BoorgatInrichtingKolomWeergave : public kzlClass_KolomWeergaveObject,
                                                public ProfielHouder {
public:
    using Engines = kzlClass_ObjectVerwijzingLijst<kzlClass_RorudozEngine>;

    // Settings codes.
    static constexpr ContractTag grenslijnenInstelling = 2001;
    static constexpr std::int32_t standaardSlotBreedte = 200;
    static constexpr std::int32_t standaardKopHoogte = 600;
    // The unit name of a reducer segment.
    static constexpr const char* verloopEenheid = "VS";
    // The data definition of the backfill.
    static constexpr const char* omstortingDefinitie = "OMSTORTING";

    kzlClass_BoorgatInrichtingKolomWeergave();
    ~kzlClass_BoorgatInrichtingKolomWeergave() override;

    void SetObj(ContractTag tag, void* object) override;
    bool GetObj(ContractTag tag, void* cell) override;
    bool ToontKolomData(const void* kolomData) const override;
    std::string GetOmschrijving() override;
    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    void Move(platform::Size by) override;
    void Serialize(platform::Archive& archive) override;
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;
    int ContextMenu(int x1, int y1, int x2, int y2, void* venster) override;
    // Keeps the pattern and hands it to the header, the backfill and every segment.
    void AttachGlobalPatern(kzlClass_WeergavePatroon* patroon);

    // A tube engine, or the backfill engine when its data definition is "OMSTORTING".
    void SetRorudozEngine(kzlClass_RorudozEngine* engine);
    // Forgets an engine the host takes back, with its tube or the backfill layers.
    void VerwijderRorudozEngine(const kzlClass_RorudozEngine* engine);
    void SetProfiel(kzlClass_Profiel* profiel);
    // Lays the column out and builds the backfill and the tubes that are missing.
    void Initialiseer();
    // Lays the backfill and the tubes out again from their levels, asking the
    // legend again when asked; builds them when there are no tubes yet.
    void Herschik(bool herbevragen);
    // Deletes every tube; the backfill stays.
    void WisBuizen();
    // The column's width: a slot per visible tube and one more.
    std::int32_t GetKolomBreedte() const;
    // The column's boundary lines, and the boundary line of every tube segment.
    void SetGrenslijnen(bool grenslijnen);
    // The column's boundary lines as its dialog sets them: with them every
    // segment gets one; without, a segment that continues the pattern of the
    // segment above loses its own and the others keep theirs.
    void PasGrenslijnenToe(bool grenslijnen);
    void SetSlotBreedte(std::int32_t breedte) { m_SlotBreedte = breedte; }
    // Moves the tube (and its engine) one place up or down; false when it cannot.
    bool VerplaatsBuis(std::size_t positie, bool omhoog);
    // Draws with the global pattern, or with its own.
    void GebruikGlobaalPatroon(bool globaal) { m_bUseGlobal = globaal; }

    // Menu 209: its commands.
    static constexpr int menuWissen = 32772;
    static constexpr int menuInlezen = 32774;
    static constexpr int menuEigenschappen = 32784;
    static constexpr int menuUpdate = 32787;
    // The property dialog the plug-in opens for "Eigenschappen..."; none in tests.
    using EigenschappenDialoog = void (*)(kzlClass_BoorgatInrichtingKolomWeergave&);
    static void SetEigenschappenDialoog(EigenschappenDialoog dialoog);
    static void ToonEigenschappen(kzlClass_BoorgatInrichtingKolomWeergave& kolom);

    const kzlClass_ObjectLijst<kzlClass_BuisKolom>& GetBuizen() const { return m_Buizen; }
    const Engines& GetBuisEngines() const { return m_BuisEngines; }
    kzlClass_BuisKolom* GetOmstorting() const { return m_pOmstorting.get(); }
    kzlClass_RorudozEngine* GetOmstortingEngine() const { return m_pOmstortingEngine; }
    kzlClass_KolomData* GetKolomData() const { return m_pKolomData; }
    kzlClass_KopgegevensWeergave& GetKop() { return m_Kop; }
    kzlClass_BoorgatCommandoVenster* GetCommandoVenster() const { return m_pCommandoVenster.get(); }
    const platform::Rect& GetLagenGebied() const { return m_LagenGebied; }
    bool IsZichtbaar() const { return m_bZichtbaar; }
    void SetZichtbaar(bool zichtbaar) { m_bZichtbaar = zichtbaar; }
    bool GetGrenslijnen() const { return m_bGrenslijnen; }
    bool GetToonKop() const { return m_bToonKop; }
    void SetToonKop(bool toon) { m_bToonKop = toon; }
    bool IsDetailModus() const { return m_bDetailModus; }
    std::int32_t GetSlotBreedte() const { return m_SlotBreedte; }

protected:
    const kzlClass_Profiel* KolomProfiel() const override { return GetProfiel(); }

private:
    void PlaatsKop();
    std::unique_ptr<kzlClass_BuisKolom> BouwLagen(const kzlClass_RorudozEngine& engine,
                                                  bool buis) const;
    // Lays the layers out from their levels; the paper y of the first one's top.
    std::int32_t Herleg(kzlClass_BuisKolom& kolom, const kzlClass_RorudozEngine& engine, bool buis,
                        bool herbevragen);
    // The profile's drawing area (y up); none without a profile or area.
    std::optional<platform::Rect> Tekengebied() const;
    void Plaats(kzlClass_BoorgatLaagWeergave& laag, std::int32_t y0, std::int32_t y1) const;
    void KoppelEngines(platform::Archive& archive);
    void TekenInrichting(const SelectionList* selection);
    void TekenBuis(kzlClass_BuisKolom& buis, std::int32_t links, std::int32_t rechts,
                   std::int32_t grootsteDiameter, const SelectionList* selection);
    void TekenVerloop(const kzlClass_BoorgatLaagWeergave& verloop,
                      const platform::Point (&punten)[5]);

    std::int32_t m_KopHoogte = standaardKopHoogte;
    bool m_bToonKop = false;
    bool m_bZichtbaar = true;
    bool m_bGrenslijnen = true;
    std::unique_ptr<kzlClass_BoorgatCommandoVenster> m_pCommandoVenster;
    platform::Rect m_LagenGebied;
    kzlClass_ObjectLijst<kzlClass_BuisKolom> m_Buizen;
    Engines m_BuisEngines;
    std::unique_ptr<kzlClass_BuisKolom> m_pOmstorting;
    kzlClass_RorudozEngine* m_pOmstortingEngine = nullptr;
    kzlClass_KolomData* m_pKolomData = nullptr;
    kzlClass_KopgegevensWeergave m_Kop;
    bool m_bDetailModus = false;
    std::int32_t m_SlotBreedte = standaardSlotBreedte;
    const kzlClass_ObjectLijstBasis<kzlClass_RorudozEngine>* m_pEigenaarEngines = nullptr;
};
