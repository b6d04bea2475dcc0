#pragma once

#include "framework/object_list.h"
#include "plugins/columns/common/column_display.h"
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/common/kopgegevens_weergave.h"
#include "plugins/columns/common/profiel_houder.h"
#include "plugins/columns/common/profiel_schaal.h"
#include "plugins/columns/text/tekst_laag_weergave.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class kzlClass_AttribuutWaarde;
class kzlClass_KolomData;
class kzlClass_Profiel;
class kzlClass_RorudozEngine;

// The text column: a location's attribute values as a numbered list of
// wrapped texts, each rendered by the text representation that the link
// text names for the column data's definition, under an optional header.
class kzlClass_TekstKolomWeergave : public kzlClass_KolomWeergaveObject, public ProfielHouder {
public:
    // Settings codes.
    static constexpr ContractTag grenslijnenInstelling = 2001;
    static constexpr ContractTag koppelingenInstelling = 2004;
    static constexpr std::int32_t standaardBreedte = 10000;
    // The legend units whose patterns give the fonts.
    static constexpr const char* standaardStijl = "Standaard";
    static constexpr const char* kopStijl = "Kop";

    kzlClass_TekstKolomWeergave();
    ~kzlClass_TekstKolomWeergave() override;

    void SetObj(ContractTag tag, void* object) override;
    bool GetObj(ContractTag tag, void* cell) override;
    bool ToontKolomData(const void* kolomData) const override;
    void SetBoundRect(const platform::Rect& rect) override;
    std::string GetOmschrijving() override;
    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    void Move(platform::Size by) override;
    void Serialize(platform::Archive& archive) override;
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;
    // Also gives the header (which uses it) and every entry the pattern.
    void AttachGlobalPatern(kzlClass_WeergavePatroon* pattern);

    void SetRorudozEngine(kzlClass_RorudozEngine* engine);
    void SetProfiel(kzlClass_Profiel* profiel);
    // Keeps at most the first 4095 characters.
    void ZetLinks(const std::string& koppelingen);
    // The entries from the column data, when it has none yet.
    void BouwLagen();
    // Places the header and the entries again; with the re-read flag the
    // texts are rendered again from the column data.
    void Ververs(bool herlees);
    void WisLagen();
    // The text representation linked to a definition key; empty for none.
    std::string ZoekTekstweergave(const std::string& sleutel) const;
    // The text an attribute value shows through the linked representation.
    std::string WeergaveTekst(const std::string& waardeTekst) const;

    // Menu 209: its commands.
    static constexpr int menuWissen = 32772;
    static constexpr int menuInlezen = 32774;
    static constexpr int menuEigenschappen = 32784;
    static constexpr int menuUpdate = 32787;
    int ContextMenu(int x1, int y1, int x2, int y2, void* venster) override;
    std::vector<KolomMenuItem> MenuItems() const;
    void VoerMenuOpdrachtUit(int id);
    // The first entry whose rectangle holds the point; null when none does.
    kzlClass_TekstLaagWeergave* ZoekLaag(platform::Point punt) const;
    // The property dialog the plug-in opens; none in tests.
    using EigenschappenDialoog = void (*)(kzlClass_TekstKolomWeergave&);
    static void SetEigenschappenDialoog(EigenschappenDialoog dialoog);

    const platform::LogicalFont& GetStandaardFont() const { return m_StandaardFont; }
    platform::Colour GetStandaardKleur() const { return m_StandaardKleur; }
    const kzlClass_ObjectLijst<kzlClass_TekstLaagWeergave>& GetLagen() const { return m_Lagen; }
    kzlClass_KopgegevensWeergave& GetKop() { return m_Kop; }
    kzlClass_KolomData* GetKolomData() const { return m_pKolomData; }
    kzlClass_RorudozEngine* GetEngine() const { return m_pEngine; }
    const std::string& GetKoppelingen() const { return m_Koppelingen; }
    const platform::Rect& GetVolledigRect() const { return m_VolledigRect; }
    bool GetToonKop() const { return m_bToonKop; }
    void SetToonKop(bool toon) { m_bToonKop = toon; }
    bool GetToonTeksten() const { return m_bToonTeksten; }
    void SetToonTeksten(bool toon) { m_bToonTeksten = toon; }
    bool GetGrenslijnen() const { return m_bGrenslijnen; }
    void SetGrenslijnen(bool grenslijnen) { m_bGrenslijnen = grenslijnen; }

protected:
    const kzlClass_Profiel* KolomProfiel() const override { return GetProfiel(); }

private:
    void PlaatsKop();
    // Font and colour of a style from its legend unit's pattern, or Arial.
    void MaakLettertype(const std::string& stijl, platform::LogicalFont& font,
                        platform::Colour& kleur) const;
    std::int32_t LayoutTeksten(std::int32_t left, std::int32_t right, int pass);
    void ZetTeksten(kzlClass_TekstLaagWeergave& laag, const kzlClass_AttribuutWaarde& waarde) const;

    std::int32_t m_KopHoogte = 600;
    bool m_bToonKop = false;
    bool m_bToonTeksten = true;
    bool m_bGrenslijnen = true;
    platform::LogicalFont m_StandaardFont;
    platform::Colour m_StandaardKleur = platform::black;
    platform::LogicalFont m_KopFont;
    platform::Colour m_KopKleur = platform::black;
    std::string m_Koppelingen;
    platform::Rect m_VolledigRect;
    kzlClass_ObjectLijst<kzlClass_TekstLaagWeergave> m_Lagen;
    kzlClass_RorudozEngine* m_pEngine = nullptr;
    kzlClass_KolomData* m_pKolomData = nullptr;
    kzlClass_KopgegevensWeergave m_Kop;
};
