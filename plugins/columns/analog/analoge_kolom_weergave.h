#pragma once

#include "framework/object_list.h"
#include "plugins/columns/analog/analoge_reeks.h"
#include "plugins/columns/common/column_display.h"
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/common/profiel_houder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class kzlClass_KolomData;
class MeetTabel;
class kzlClass_RorudozEngine;

// The analog column: the measurement curves of one location (cone
// resistance, friction ratio, ...) side by side over depth, each with its
// scale above or below the column.
class kzlClass_AnalogeKolomWeergave : public kzlClass_KolomWeergaveObject, public ProfielHouder {
public:
    // Settings codes.
    static constexpr ContractTag orientatieInstelling = 2001;
    static constexpr ContractTag schaalInstelling = 2002;
    static constexpr ContractTag puntverbindingInstelling = 2003;
    static constexpr ContractTag buitenKolomInstelling = 2005;
    static constexpr ContractTag absoluutInstelling = 2006;
    static constexpr ContractTag curveInstellingen = 2007;

    kzlClass_AnalogeKolomWeergave();
    ~kzlClass_AnalogeKolomWeergave() override;

    void SetObj(ContractTag tag, void* object) override;
    bool GetObj(ContractTag tag, void* cell) override;
    bool ToontKolomData(const void* kolomData) const override;
    void SetBoundRect(const platform::Rect& rect) override;
    std::string GetOmschrijving() override;
    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    void Move(platform::Size by) override;
    void Serialize(platform::Archive& archive) override;
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    void SetRorudozEngine(kzlClass_RorudozEngine* engine);
    // Makes the curves from the location's data when the column has none.
    void LeesCurves();
    // Reads the curves on the first refresh, else rereads their values when
    // asked; then maps every curve vertically and widens the bound rectangle
    // by the scale bands.
    void Bijwerken(bool herlezen);
    // Removes every curve (the menu's "Wissen").
    void WisCurves();
    // Replaces the per-curve settings lines (form feeds or line feeds between
    // lines, carriage returns or tabs between cells), applies them to every
    // curve and refreshes without rereading.
    void SetCurveInstellingen(const std::string& lijst);
    void SetBreedte(std::int32_t breedte);

    // Menu 206: its commands.
    static constexpr int menuInlezen = 32768;
    static constexpr int menuWissen = 32769;
    static constexpr int menuUpdate = 32770;
    static constexpr int menuEigenschappen = 32775;
    // Shows the menu at the second point; non-zero when it could be shown.
    int ContextMenu(int x1, int y1, int x2, int y2, void* venster) override;
    void VoerMenuOpdrachtUit(int id);
    // The property dialog the plug-in opens for "&Eigenschappen..."; none in tests.
    using EigenschappenDialoog = void (*)(kzlClass_AnalogeKolomWeergave&);
    static void SetEigenschappenDialoog(EigenschappenDialoog dialoog);

    const kzlClass_ObjectLijst<kzlClass_AnalogeReeks>& GetCurves() const { return m_Curves; }
    kzlClass_AnalogeReeks* ZoekCurve(const std::string& code) const;
    const std::vector<std::string>& GetCurveRegels() const { return m_CurveRegels; }
    const platform::Rect& GetLayoutRect() const { return m_LayoutRect; }
    bool IsGebouwd() const { return m_bGebouwd; }
    kzlClass_KolomData* GetKolomData() const { return m_pKolomData; }

protected:
    const kzlClass_Profiel* KolomProfiel() const override { return GetProfiel(); }

private:
    // The names of the name=value pairs of the location's rows, for each
    // part of the rows in the order they first appear there; parts in row
    // order. Those of the table when the rows are held as one.
    std::vector<std::vector<std::string_view>> NamenPerDeel(const MeetTabel* tabel) const;
    void VoegCurveToe(const std::string& code, const std::string& label, bool berekend);
    // The criterion-unit code a name resolves to and whether the legend
    // draws it; the label is the name of the unit of that code.
    bool Herleid(const std::string& naam, std::string& label) const;
    void PasRegelToe(kzlClass_AnalogeReeks& curve) const;
    // Whether the column's rule for the curve of that code gives it a factor.
    bool RegelGeeftFactor(const std::string& code) const;
    // The deepest row of the location's data, wherever it stands: a log may
    // run upward. 0 without rows.
    std::int32_t DiepsteRij() const;
    void ZetVertikaal(kzlClass_AnalogeReeks& curve, std::int32_t diepste) const;
    // Reads every curve's values again from the location's data, finds
    // their ranges, or both.
    void WerkCurvesBij(bool lezen, bool bereik);

    std::string m_Naam;
    std::string m_TweedeTekst;
    std::string m_DerdeTekst;
    std::vector<std::string> m_CurveRegels;
    kzlClass_ObjectLijst<kzlClass_AnalogeReeks> m_Curves;
    std::int32_t m_CurveTeller = 0;
    std::int32_t m_Puntverbinding = kzlClass_AnalogeReeks::opOvergang;
    bool m_bBuitenTekenen = false;
    std::int32_t m_Orientatie = 1;
    std::int32_t m_SchaalPercentage = 100;
    bool m_bAbsoluut = true;
    std::int32_t m_Breedte = 2000;
    platform::Rect m_LayoutRect;
    bool m_bDetail = true;
    bool m_bGebouwd = false;
    bool m_bZelfstandig = false;
    kzlClass_RorudozEngine* m_pEngine = nullptr;
    kzlClass_KolomData* m_pKolomData = nullptr;
    kzlClass_Object* m_pSerialisatieContext = nullptr;
};
