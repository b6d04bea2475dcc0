#pragma once

#include "framework/graphical_component.h"
#include "framework/meet_tabel.h"
#include "platform/logical_font.h"
#include "plugins/columns/analog/analoge_bereik.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class kzlClass_KolomData;
class kzlClass_RorudozEngine;

// One curve of the analog column: a measured or computed quantity of a
// location (cone resistance, friction ratio) with its own copy of the values
// as a column data (code = depth in mm, value a double, -99999 missing), its
// scaling and its scale with tick labels. A sounding gives a curve values by
// the hundred thousand: the curve holds them as depths and values, shared
// with the table of the location's column data when that holds them, and
// its column data holds them as records only as it is stored or was read.
class kzlClass_AnalogeReeks : public kzlClass_GrafischeComponent {
public:
    // Its element type in the analog column's curve list.
    static constexpr long elementType = 2050;
    static constexpr double geenFactor = 100000000.0;
    static constexpr int maxStrepen = 10000;

    enum Puntverbinding : std::int32_t { opOvergang = 1, halverwege = 2, blokvorm = 3 };
    enum SchaalWeergave : std::int32_t { boven = 1, onder = 2, verborgen = 3 };

    kzlClass_AnalogeReeks();
    ~kzlClass_AnalogeReeks() override;

    void Serialize(platform::Archive& archive) override;
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;
    void Draw(platform::DeviceContext*, const SelectionList*) override {}
    void Move(platform::Size by) override;
    std::string GetOmschrijving() override;

    // Takes the curve's own column data (owned), the column's engine and its
    // code; the unit comes from the header's unit list, the pen from the
    // legend unit of that code.
    void Koppel(std::unique_ptr<kzlClass_KolomData> kolomData, kzlClass_RorudozEngine* engine,
                const std::string& code);
    // Re-links a loaded curve to the column's engine.
    void Herkoppel(kzlClass_RorudozEngine* engine);
    // A value as the curve draws it: the depth of its row in millimetres and
    // the reading, analoge_waarden::ontbreekt where there is none.
    struct Meting {
        std::int32_t diepte;
        double waarde;
    };
    // The values of a curve: depths and readings side by side, its own or
    // those of a curve of a table, which they keep.
    class Metingen {
    public:
        std::size_t size() const { return m_Aantal; }
        bool empty() const { return m_Aantal == 0; }
        Meting operator[](std::size_t i) const { return {m_pDiepten[i], m_pWaarden[i]}; }
        Meting back() const { return (*this)[m_Aantal - 1]; }
        void Zet(std::vector<std::int32_t> diepten, std::vector<double> waarden);
        void Deel(std::shared_ptr<const MeetTabel> tabel, std::size_t curve);
        // Whether both hold the same depths and the same bits of each value.
        bool IsGelijk(const Metingen& ander) const;

    private:
        std::shared_ptr<const void> m_pHouder;
        const std::int32_t* m_pDiepten = nullptr;
        const double* m_pWaarden = nullptr;
        std::size_t m_Aantal = 0;
    };

    // Replaces the values by those of the location's column data; the column
    // data holds no records of them until it is stored.
    void LeesWaarden(const kzlClass_KolomData& bron);
    // Highest, lowest and last depth from the values, then the relative factor;
    // a curve scaled to its data takes a scale of whole steps that holds them.
    void ResetBereik();
    void SetVertikaal(double schaal, std::int32_t offset);
    // Widens the column's top or bottom by the scale band.
    void Uitbreiden(std::int32_t& top, std::int32_t& bottom) const;
    void SetBoundRectReeks(const platform::Rect& rect);
    void SetBreedte(std::int32_t breedte);
    // Settings at or below 0 are refused: they would leave no scale.
    void SetSchaalPercentage(std::int32_t percentage);
    void SetFactor(double factor);
    void SetStapgrootte(double stap);
    void SetFont(const platform::LogicalFont& font);
    // The cells of a per-curve settings line after the code.
    void PasInstellingenToe(const std::string& regel);

    void TekenCurve(platform::DeviceContext* dc, const SelectionList* selection);
    void TekenSchaal(platform::DeviceContext* dc, std::int32_t& top, std::int32_t& bottom,
                     bool detail);

    // Positions of a value and of a row's depth.
    std::int32_t X(double waarde) const { return GetPlaats().X(waarde); }
    std::int32_t Y(std::int32_t diepte) const { return GetPlaats().Y(diepte); }
    // The position of a depth given from the column's depth offset.
    std::int32_t YVanDiepte(double vanafOffset) const {
        return GetPlaats().YVanDiepte(vanafOffset);
    }
    // The scale and place that position values and depths, taken at once
    // for a whole curve.
    struct Plaats {
        double laagste;
        double factor;
        double relatieveFactor;
        bool absoluut;
        std::int32_t orientatie;
        std::int32_t left;
        std::int32_t right;
        std::int32_t top;
        bool buitenTekenen;
        double vertikaleSchaal;
        std::int32_t diepteOffset;

        std::int32_t X(double waarde) const { return XOpAfstand(Afstand(waarde)); }
        // X of a value, and whether X puts it on the column's edge, beyond
        // which it lies.
        struct Positie {
            std::int32_t x;
            bool buitenSchaal;
        };
        Positie PositieVan(double waarde) const;
        std::int32_t Y(std::int32_t diepte) const;
        std::int32_t YVanDiepte(double vanafOffset) const;

    private:
        // How far from the scale's begin the value lies, in logical units.
        double Afstand(double waarde) const;
        std::int32_t XOpAfstand(double afstand) const;
    };
    Plaats GetPlaats() const {
        return {m_Laagste,        m_Factor,          m_RelatieveFactor, m_bAbsoluut,
                m_Orientatie,     m_BoundRect.left,  m_BoundRect.right, m_BoundRect.top,
                m_bBuitenTekenen, m_VertikaleSchaal, m_DiepteOffset};
    }
    // The value at the far edge of the scale.
    double EindWaarde() const;

    const std::string& GetCode() const { return m_Code; }
    kzlClass_KolomData* GetKolomData() const { return m_pKolomData.get(); }
    const Metingen& GetMetingen() const { return m_Metingen; }
    const std::string& GetEenheid() const { return m_Eenheid; }
    double GetHoogste() const { return m_Hoogste; }
    double GetLaagste() const { return m_Laagste; }
    double GetRelatieveFactor() const { return m_RelatieveFactor; }
    double GetFactor() const { return m_Factor; }
    double GetBeginWaarde() const { return m_BeginWaarde; }
    bool IsBeginGegeven() const { return m_bBeginGegeven; }
    std::int32_t GetLaatsteDiepte() const { return m_LaatsteDiepte; }
    std::int32_t GetSchaalPercentage() const { return m_SchaalPercentage; }
    std::int32_t GetOrientatie() const { return m_Orientatie; }
    std::int32_t GetPuntverbinding() const { return m_Puntverbinding; }
    std::int32_t GetSchaalWeergave() const { return m_SchaalWeergave; }
    double GetStapgrootte() const { return m_Stapgrootte; }
    const platform::LogicalFont& GetFont() const { return m_Font; }
    bool IsVerborgen() const { return m_bVerborgen; }
    bool IsBerekend() const { return m_bBerekend; }
    bool IsAbsoluut() const { return m_bAbsoluut; }
    bool IsBuitenTekenen() const { return m_bBuitenTekenen; }
    bool HeeftHulplijnen() const { return m_bHulplijnen; }
    std::int32_t GetIndex() const { return m_Index; }
    platform::Pen GetPen() const;

    void SetOrientatie(std::int32_t orientatie) { m_Orientatie = orientatie; }
    void SetPuntverbinding(std::int32_t verbinding) { m_Puntverbinding = verbinding; }
    void SetSchaalWeergave(std::int32_t weergave) { m_SchaalWeergave = weergave; }
    void SetAbsoluut(bool absoluut) { m_bAbsoluut = absoluut; }
    void SetBuitenTekenen(bool buiten) { m_bBuitenTekenen = buiten; }
    void SetVerborgen(bool verborgen) { m_bVerborgen = verborgen; }
    void SetBerekend(bool berekend) { m_bBerekend = berekend; }
    void SetHulplijnen(bool hulplijnen) { m_bHulplijnen = hulplijnen; }
    void SetIndex(std::int32_t index) { m_Index = m_IndexKopie = index; }
    void SetBegin(bool gegeven, double waarde);
    // Scaled to its data until a settings line gives it a factor.
    void SetSchaalNaarData(bool naarData) { m_bSchaalNaarData = naarData; }
    bool IsSchaalNaarData() const { return m_bSchaalNaarData; }

private:
    // The values as records of the column data, when it holds none.
    void MaakRecords();
    // The values from the records the column data holds.
    void NeemRecordsOver();
    // The values of a location's column data as its records' texts give them.
    Metingen LeesTeksten(const kzlClass_KolomData& bron) const;
    // The bulk of the readings; none when no value is given.
    std::optional<analoge_bereik::Bereik> BereikVanWaarden() const;
    void BerekenRelatieveFactor();
    void SchaalNaarData(bool heeftWaarden);
    std::string Titel() const;
    void Lijn(platform::Point van, platform::Point naar, const platform::Rect& rect);
    // Whether the line goes on along the open line inside the rectangle,
    // which then holds it: most of a long curve's lines, which Lijn would
    // join as well.
    bool Verlengd(platform::Point van, platform::Point naar, const platform::Rect& rect);
    // Draws the line held back for the lines that continue it.
    void TekenOpenLijn();
    void Stip(platform::Point punt);

    std::string m_Code;
    bool m_bBeginGegeven = false;
    std::int32_t m_Markering = 1;
    std::int32_t m_LaatsteDiepte = 0;
    std::int32_t m_IndexKopie = 0;
    std::int32_t m_SchaalPercentage = 100;
    std::unique_ptr<kzlClass_KolomData> m_pKolomData;
    Metingen m_Metingen;
    // The bulk of the readings, kept until they are read again.
    std::optional<analoge_bereik::Bereik> m_DataBereik;
    bool m_bDataBereikBekend = false;
    kzlClass_RorudozEngine* m_pEngine = nullptr;
    std::int32_t m_Orientatie = 1;
    std::int32_t m_Index = 0;
    double m_Hoogste = 0;
    double m_Laagste = 0;
    double m_BeginWaarde = 0;
    bool m_bAbsoluut = false;
    double m_RelatieveFactor = 0;
    double m_Factor = 1.0;
    bool m_bSchaalNaarData = false;
    std::int32_t m_Breedte = 2000;
    std::string m_Eenheid;
    bool m_bBuitenTekenen = false;
    bool m_bBerekend = false;
    std::int32_t m_Puntverbinding = opOvergang;
    bool m_bVerborgen = false;
    double m_VertikaleSchaal = 1.0;
    std::int32_t m_DiepteOffset = 0;
    std::int32_t m_SchaalWeergave = onder;
    double m_Stapgrootte = 10.0;
    platform::LogicalFont m_Font;
    bool m_bHulplijnen = false;
    std::int32_t m_PenStijl = 0;
    std::int32_t m_PenDikte = 1;
    platform::Colour m_PenKleur = platform::black;
    // While drawing a curve: a line inside the rectangle that goes on from
    // where the last one ended (the pen) along the open line, either way,
    // stretches that line instead of being drawn, so a curve's lines back and
    // forth on one height are drawn once, as the ink they make.
    bool m_bSamenvoegen = false;
    bool m_bLijnOpen = false;
    platform::Point m_LijnVan;
    platform::Point m_LijnNaar;
    platform::Point m_LijnPen;
};

// Inline: a curve places each of its readings with them.
inline double kzlClass_AnalogeReeks::Plaats::Afstand(double waarde) const {
    const double o = waarde - laagste;
    return absoluut ? o / factor * 100 : o * relatieveFactor;
}

inline std::int32_t kzlClass_AnalogeReeks::Plaats::XOpAfstand(double o) const {
    const double x = orientatie == 1 ? left + o : right - o;
    const double links = std::min(left, right);
    const double rechts = std::max(left, right);
    const double geklemd = buitenTekenen ? x : std::clamp(x, links, rechts);
    return static_cast<std::int32_t>(std::clamp(geklemd, -2e9, 2e9));
}

inline kzlClass_AnalogeReeks::Plaats::Positie
kzlClass_AnalogeReeks::Plaats::PositieVan(double waarde) const {
    const double o = Afstand(waarde);
    // Half a unit either way is a rounding of the edge itself.
    return {XOpAfstand(o), !buitenTekenen && (o < -0.5 || o > std::abs(right - left) + 0.5)};
}

inline std::int32_t kzlClass_AnalogeReeks::Plaats::Y(std::int32_t diepte) const {
    return YVanDiepte(double(diepte) - diepteOffset);
}

inline std::int32_t kzlClass_AnalogeReeks::Plaats::YVanDiepte(double vanafOffset) const {
    // Clamped as X is: a depth far out of the column stays a whole number.
    const double diep = vanafOffset * vertikaleSchaal;
    constexpr double grens = 2e9;
    if (std::fabs(diep) < grens) {
        // The whole part of nearly every depth fits: added in integers.
        const std::int64_t y = std::int64_t{top} + static_cast<std::int64_t>(diep);
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(y, -std::int64_t(grens), std::int64_t(grens)));
    }
    const double y = top + std::trunc(diep);
    return static_cast<std::int32_t>(std::clamp(y, -grens, grens));
}
