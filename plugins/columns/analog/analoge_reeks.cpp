/*
 * Turns the rows of a location's data into one measurement curve and draws it, with its scale, in
 * a column. Koppel takes ownership of the column data and has Herkoppel look up unit and pen;
 * LeesWaarden then fills m_Metingen, the depth and value pairs that the later steps work on.
 * ResetBereik derives start, factor and step from those readings and the bound rectangle, so it
 * has to run after both are set. TekenSchaal and TekenCurve draw from that state, and TekenCurve
 * joins lines along one direction before they reach the device. Serialize stores the readings as
 * records of the column data and rebuilds m_Metingen from them on loading.
 */
#include "plugins/columns/analog/analoge_reeks.h"

#include "framework/helpers/font_text.h"
#include "framework/helpers/text_helpers.h"
#include "framework/kolom_data.h"
#include "platform/archive.h"
#include "plugins/columns/analog/analoge_waarden.h"
#include "plugins/columns/common/archief_item.h"
#include "plugins/columns/common/rorudoz_sleutel.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/rorudoz_engine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view versieTekst = "VERSION=3";
// A font's height is kept in small units and multiplied by this for drawing: 6 becomes 120.
// Uitbreiden uses the same factor to reserve room for the scale.
constexpr std::int32_t fontSchaal = 20;
// Room in a scale band on top of two text heights. Uitbreiden and TekenSchaal both add it, so the
// reserved and the drawn band change together.
constexpr std::int32_t bandMarge = 125;
constexpr std::int32_t streepLengte = 100;
constexpr std::int32_t stipStraal = 10;
constexpr std::int32_t vastePenDikte = 10;
constexpr std::int32_t streepPenDikte = 5;

// Compares exactly, so the marker for a missing value has to be passed on unchanged and not
// calculated with.
bool HeeftWaarde(double waarde) {
    return waarde != analoge_waarden::ontbreekt;
}

// A record that holds something other than a double counts as missing; text is not parsed here.
double Waarde(const kzlClass_AttribuutWaarde& rij) {
    const double* waarde = std::get_if<double>(&rij.GetWaarde());
    return waarde ? *waarde : analoge_waarden::ontbreekt;
}

platform::LogicalFont StandaardFont() {
    platform::LogicalFont font;
    font.height = 6;
    font.weight = platform::LogicalFont::normalWeight;
    font.setFaceName("Arial");
    return font;
}

platform::LogicalFont TekenFont(const platform::LogicalFont& font) {
    platform::LogicalFont groot = font;
    groot.height = font.height * fontSchaal;
    return groot;
}

using archief_item::Flag;
using archief_item::Item;
// Moves an end outside the rectangle along the segment onto its edge.
platform::Point NaarRand(platform::Point binnen, platform::Point buiten, const platform::Rect& r) {
    // The part of the segment, from 0 at the inner point to 1 at the outer one, that stays. With
    // an inner x of 50, an outer x of 150 and the right edge at 100 it becomes 0.5, which puts the
    // end at x 100.
    double t = 1.0;
    const auto beperk = [&](double van, double naar, double grens) {
        // Avoids a division by zero on a segment that does not move in this direction.
        if (naar == van)
            return;
        const double s = (grens - van) / (naar - van);
        // The smallest fraction wins, so an end beyond two edges stops at the edge the segment
        // reaches first.
        if (s >= 0 && s < t)
            t = s;
    };
    if (buiten.x < r.left)
        beperk(binnen.x, buiten.x, r.left);
    if (buiten.x > r.right)
        beperk(binnen.x, buiten.x, r.right);
    if (buiten.y > r.top)
        beperk(binnen.y, buiten.y, r.top);
    if (buiten.y < r.bottom)
        beperk(binnen.y, buiten.y, r.bottom);
    return {static_cast<std::int32_t>(std::lround(binnen.x + (buiten.x - binnen.x) * t)),
            static_cast<std::int32_t>(std::lround(binnen.y + (buiten.y - binnen.y) * t))};
}

// Points on the edge count as inside. The top is the larger y, so the vertical test runs from
// bottom up to top.
bool Binnen(platform::Point p, const platform::Rect& r) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.bottom && p.y <= r.top;
}

// The line from a to b (a != b) with c on it stretched to hold c, when c is on
// it: the ink of a curve's lines back and forth along one line, many readings
// on one height drawn as one line. False when c lies off the line.
bool Verleng(platform::Point& a, platform::Point& b, platform::Point c) {
    // Widened before subtracting, because the difference of two 32-bit coordinates may not fit in
    // 32 bits.
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    const std::int64_t cx = std::int64_t{c.x} - a.x;
    const std::int64_t cy = std::int64_t{c.y} - a.y;
    // Keeps the products within 64 bits.
    constexpr std::int64_t grens = std::int64_t{1} << 31;
    for (const std::int64_t d : {dx, dy, cx, cy})
        if (d <= -grens || d >= grens)
            return false;
    // The cross product is zero only when c lies on the line through a and b. Integers make this
    // exact, so a joined line covers the same points as the separate ones.
    if (dx * cy != dy * cx)
        return false;
    // Tells where c falls along the line. For a at 0 and b at 10 on one height, c at 15 gives 150,
    // more than 100, and moves b; c at -5 gives -50 and moves a; c at 4 gives 40 and leaves both
    // ends.
    const std::int64_t langs = dx * cx + dy * cy;
    if (langs < 0)
        a = c;
    else if (langs > dx * dx + dy * dy)
        b = c;
    return true;
}

// Verleng for a line across and a point on its height: the same ends.
bool VerlengOpHoogte(std::int32_t& a, std::int32_t& b, std::int32_t c) {
    // The caller has checked that all three points share one height, so the cross product would be
    // zero and is not worked out.
    const std::int64_t dx = std::int64_t{b} - a;
    const std::int64_t cx = std::int64_t{c} - a;
    constexpr std::int64_t grens = std::int64_t{1} << 31;
    if (dx <= -grens || dx >= grens || cx <= -grens || cx >= grens)
        return false;
    const std::int64_t langs = dx * cx;
    if (langs < 0)
        a = c;
    else if (langs > dx * dx)
        b = c;
    return true;
}

// Dashes start anew with each line: only unstyled lines can be joined.
bool Doorlopend(platform::PenStyle stijl) {
    return stijl == platform::PenStyle::solid || stijl == platform::PenStyle::insideFrame ||
           stijl == platform::PenStyle::null;
}

} // namespace

kzlClass_AnalogeReeks::kzlClass_AnalogeReeks() : m_Font(StandaardFont()) {}
kzlClass_AnalogeReeks::~kzlClass_AnalogeReeks() = default;

std::unique_ptr<kzlClass_Object> kzlClass_AnalogeReeks::CreateElement(long) {
    return std::make_unique<kzlClass_Object>();
}

std::string kzlClass_AnalogeReeks::GetOmschrijving() {
    return m_pKolomData ? m_pKolomData->GetNaam() : "analoge reeks";
}

// When no pen can be made of the stored style, width and colour, a solid line of width 1 in the
// same colour takes its place.
platform::Pen kzlClass_AnalogeReeks::GetPen() const {
    return platform::Pen::create(m_PenStijl, m_PenDikte, m_PenKleur)
        .value_or(platform::Pen{platform::PenStyle::solid, 1, m_PenKleur});
}

// The code is set first because Herkoppel looks up both the unit and the display pattern by it.
// Readings come from the records already in the column data, not from the location's rows;
// LeesWaarden reads those.
void kzlClass_AnalogeReeks::Koppel(std::unique_ptr<kzlClass_KolomData> kolomData,
                                   kzlClass_RorudozEngine* engine, const std::string& code) {
    m_Code = code;
    m_pKolomData = std::move(kolomData);
    NeemRecordsOver();
    Herkoppel(engine);
}

// The unit is renewed on each call, but the pen changes only when the engine leads to a pattern
// for this code. Otherwise the pen set or loaded earlier stays.
void kzlClass_AnalogeReeks::Herkoppel(kzlClass_RorudozEngine* engine) {
    m_pEngine = engine;
    m_Eenheid =
        m_pKolomData ? analoge_waarden::Eenheid(m_pKolomData->GetKopgegevens(), m_Code) : "";
    const kzlClass_Rorudoz* rorudoz = engine ? GetEngineRorudoz(*engine) : nullptr;
    if (!rorudoz)
        return;
    const kzlClass_WeergavePatroon* patroon =
        rorudoz->ZoekWeergavePatroon(ZoekSleutelBijEenheid(*rorudoz, m_Code));
    if (!patroon)
        return;
    m_PenStijl = patroon->GetPenStyle();
    m_PenDikte = patroon->GetLijndikte();
    m_PenKleur = patroon->GetLijnkleur();
}

// Puts both vectors in one shared holder and keeps bare pointers to their contents. The holder
// must live as long as the pointers, which is why m_pHouder is copied along with them.
void kzlClass_AnalogeReeks::Metingen::Zet(std::vector<std::int32_t> diepten,
                                          std::vector<double> waarden) {
    struct Houder {
        std::vector<std::int32_t> diepten;
        std::vector<double> waarden;
    };
    // The pointers are taken after the vectors have moved into the holder, and the holder's
    // vectors are not resized afterwards; a resize could leave the pointers dangling.
    auto houder = std::make_shared<Houder>(Houder{std::move(diepten), std::move(waarden)});
    m_pDiepten = houder->diepten.data();
    m_pWaarden = houder->waarden.data();
    // With vectors of unequal length the surplus is ignored, so an index below m_Aantal is valid
    // in both.
    m_Aantal = std::min(houder->diepten.size(), houder->waarden.size());
    m_pHouder = std::move(houder);
}

// Points into the table's own arrays instead of copying them. Holding the table keeps them alive,
// also after the location lets go of it.
void kzlClass_AnalogeReeks::Metingen::Deel(std::shared_ptr<const MeetTabel> tabel,
                                           std::size_t curve) {
    m_pDiepten = tabel->GetDiepten().data();
    m_pWaarden = tabel->Waarden(curve);
    m_Aantal = tabel->GetAantal();
    // Moved last, since the lines above still read through the pointer.
    m_pHouder = std::move(tabel);
}

bool kzlClass_AnalogeReeks::Metingen::IsGelijk(const Metingen& ander) const {
    if (m_Aantal != ander.m_Aantal)
        return false;
    // Curves sharing the same table arrays are equal without comparing a single reading.
    if (m_pDiepten == ander.m_pDiepten && m_pWaarden == ander.m_pWaarden)
        return true;
    // Values are compared by their bits: a NaN then equals the same NaN, where an ordinary
    // comparison would call the readings changed each time and have the range found again.
    for (std::size_t i = 0; i < m_Aantal; ++i)
        if (m_pDiepten[i] != ander.m_pDiepten[i] ||
            std::bit_cast<std::uint64_t>(m_pWaarden[i]) !=
                std::bit_cast<std::uint64_t>(ander.m_pWaarden[i]))
            return false;
    return true;
}

// Replaces the readings by those of the given data, along one of three ways: shared with the
// measurement table, filled with missing values when the table lacks this name, or parsed from the
// rows' text by LeesTeksten.
void kzlClass_AnalogeReeks::LeesWaarden(const kzlClass_KolomData& bron) {
    if (!m_pKolomData)
        return;
    // Emptied first: a curve told to read its own column data is left without
    // values. The range found stays when the values read again are those held.
    m_pKolomData->RemoveAlleAttributen();
    Metingen gelezen;
    const std::string naam = TrimStr(m_pKolomData->GetNaam());
    // A computed curve skips the table, because its value is worked out from the text of each row.
    const std::shared_ptr<const MeetTabel> tabel = m_bBerekend ? nullptr : bron.GetMeetTabel();
    if (const std::optional<std::size_t> curve = tabel ? tabel->Zoek(naam) : std::nullopt)
        gelezen.Deel(tabel, *curve);
    else if (tabel)
        gelezen.Zet(tabel->GetDiepten(),
                    std::vector<double>(tabel->GetAantal(), analoge_waarden::ontbreekt));
    else
        gelezen = LeesTeksten(bron);
    // Has to come before the move below, while the old readings are still there to compare with.
    // Equal readings keep the range, which saves ResetBereik a pass over them.
    if (!gelezen.IsGelijk(m_Metingen))
        m_bDataBereikBekend = false;
    m_Metingen = std::move(gelezen);
}

kzlClass_AnalogeReeks::Metingen
kzlClass_AnalogeReeks::LeesTeksten(const kzlClass_KolomData& bron) const {
    // Engine, coupling and interpretation may each be absent. A computed curve is then read
    // straight from the text, as a measured one is.
    const kzlClass_InterpretatieKoppeling* koppeling =
        m_pEngine ? m_pEngine->GetInterpretatieKoppeling() : nullptr;
    const kzlClass_Datainterpretatie* interpretatie =
        koppeling ? koppeling->GetDatainterpretatie() : nullptr;
    const std::string naam = TrimStr(m_pKolomData->GetNaam());
    const kzlClass_AttribuutWaardeLijst& rijen = bron.GetAttribuutWaarden();
    std::vector<std::int32_t> diepten;
    std::vector<double> waarden;
    diepten.reserve(rijen.GetCount());
    waarden.reserve(rijen.GetCount());
    for (const kzlClass_AttribuutWaarde* rij : rijen) {
        // A row without text still yields a reading, parsed from an empty view, so each row keeps
        // its depth in the curve.
        const std::optional<std::string_view> tekst =
            rij->GetDataType() == "BSTR" ? rij->GetTekst() : std::nullopt;
        const std::string_view bijgesneden = TrimView(tekst.value_or(std::string_view()));
        double gelezen = 0;
        if (m_bBerekend && interpretatie) {
            std::string t = " " + std::string(bijgesneden);
            for (const kzlClass_DataCriteriumEenheid* voorwaarde :
                 interpretatie->GetVoorwaarden()) {
                // Only conditions for this curve's own code count, and only when the
                // interpretation gives no unit for that code. The outcome is written into the
                // working text, so a following condition with the same code is evaluated on the
                // changed text.
                const std::string code = voorwaarde->GetEenheidCode();
                if (code == naam && TrimStr(interpretatie->BepaalEenheid(code)).empty())
                    t = analoge_waarden::ZetWaarde(t, code,
                                                   static_cast<double>(voorwaarde->Evalueer(t)));
            }
            // Reads the computed value back by the curve's name, just as if it had stood in the
            // row.
            gelezen = analoge_waarden::LeesWaarde(t, naam);
        } else {
            // Read in place, without the copy that computing needs.
            gelezen = analoge_waarden::LeesWaarde(bijgesneden, naam);
        }
        diepten.push_back(rij->GetCode());
        waarden.push_back(gelezen);
    }
    Metingen metingen;
    metingen.Zet(std::move(diepten), std::move(waarden));
    return metingen;
}

// Makes records of the readings, for saving. Existing records are left alone, so whoever replaces
// m_Metingen must also empty the records, as LeesWaarden does, or the old values would be saved.
void kzlClass_AnalogeReeks::MaakRecords() {
    if (!m_pKolomData || m_pKolomData->GetAantalAttributen() > 0)
        return;
    m_pKolomData->ReserveAttributen(m_Metingen.size());
    for (std::size_t i = 0; i < m_Metingen.size(); ++i) {
        const Meting meting = m_Metingen[i];
        auto waarde = std::make_unique<kzlClass_AttribuutWaarde>(meting.diepte, meting.waarde);
        waarde->SetDataType(attribuut_type::real);
        m_pKolomData->AddAttribuut(std::move(waarde));
    }
}

// The way back from MaakRecords: rebuilds m_Metingen from the records, which stay in the column
// data. The range is marked unknown because it belonged to the readings replaced here.
void kzlClass_AnalogeReeks::NeemRecordsOver() {
    m_Metingen = {};
    m_bDataBereikBekend = false;
    if (!m_pKolomData)
        return;
    std::vector<std::int32_t> diepten;
    std::vector<double> waarden;
    diepten.reserve(m_pKolomData->GetAantalAttributen());
    waarden.reserve(m_pKolomData->GetAantalAttributen());
    for (const kzlClass_AttribuutWaarde* rij : m_pKolomData->GetAttribuutWaarden()) {
        diepten.push_back(rij->GetCode());
        waarden.push_back(Waarde(*rij));
    }
    m_Metingen.Zet(std::move(diepten), std::move(waarden));
}

// Only stores the start; m_Laagste takes it over at the next ResetBereik.
void kzlClass_AnalogeReeks::SetBegin(bool gegeven, double waarde) {
    m_bBeginGegeven = gegeven;
    m_BeginWaarde = waarde;
}

void kzlClass_AnalogeReeks::ResetBereik() {
    // A sounding gives a curve readings by the hundred thousand, and the
    // column updates its ranges more often than it reads: the range of the
    // readings is found once for each reading.
    if (!m_bDataBereikBekend) {
        m_DataBereik = BereikVanWaarden();
        m_bDataBereikBekend = true;
    }
    // The depth of the last row in row order, which need not be the deepest.
    if (!m_Metingen.empty())
        m_LaatsteDiepte = m_Metingen.back().diepte;
    // Without a usable value the previous bounds stay in force.
    if (m_DataBereik) {
        m_Laagste = m_DataBereik->laagste;
        m_Hoogste = m_DataBereik->hoogste;
    }
    // Comes after the data range so that a given start overrides the lowest reading.
    if (m_bBeginGegeven)
        m_Laagste = m_BeginWaarde;
    // Runs last of the steps that set m_Laagste, as the chosen scale may begin at another value
    // than the lowest reading. The relative factor below then works from the final start.
    if (m_bSchaalNaarData && m_bAbsoluut)
        SchaalNaarData(m_DataBereik.has_value());
    BerekenRelatieveFactor();
}

std::optional<analoge_bereik::Bereik> kzlClass_AnalogeReeks::BereikVanWaarden() const {
    // Keeps its memory between calls, one buffer for each thread, so that a long curve does not
    // allocate anew every time. The contents are overwritten on each call.
    thread_local std::vector<double> waarden;
    const std::size_t aantal = m_Metingen.size();
    waarden.resize(aantal);
    // Each value is put in its place, which only a kept one leaves behind.
    std::size_t gehouden = 0;
    // Packs the usable values together without a branch. For 3, missing, 5 the missing value lands
    // in place 1 and is overwritten there by 5, after which the buffer is cut to two values.
    for (std::size_t i = 0; i < aantal; ++i) {
        const double waarde = m_Metingen[i].waarde;
        waarden[gehouden] = waarde;
        // A missing value never seeds or widens the range.
        gehouden += HeeftWaarde(waarde) && std::isfinite(waarde) ? 1 : 0;
    }
    waarden.resize(gehouden);
    if (waarden.empty())
        return std::nullopt;
    // Fill values and a far reading stay out of the range; the curve draws
    // them at its edge and names them.
    return analoge_bereik::KernBereik(waarden);
}

void kzlClass_AnalogeReeks::SchaalNaarData(bool heeftWaarden) {
    // The absolute factor is a value per 100 units of width. A column 2000 wide counts as 20, so a
    // scale spanning 40 gets factor 2, and EindWaarde comes back to start plus 40.
    const double breedte = std::abs(m_BoundRect.right - m_BoundRect.left) * 0.01;
    // Without values m_DataBereik is empty and must not be dereferenced; without width the factor
    // below would divide by zero.
    if (!heeftWaarden || breedte == 0)
        return;
    const analoge_bereik::Schaal schaal =
        analoge_bereik::KiesSchaal(*m_DataBereik, m_bBeginGegeven ? &m_BeginWaarde : nullptr);
    m_Laagste = schaal.begin;
    m_Factor = schaal.breedte / breedte;
    m_Stapgrootte = schaal.stap;
}

// Works out how many drawing units one unit of value takes: 2000 wide with a range of 10 gives 200
// at 100 percent, and 100 at 200 percent. It depends on bounds, width and percentage, so the
// setters of those call it again.
void kzlClass_AnalogeReeks::BerekenRelatieveFactor() {
    if (m_BoundRect.left == m_BoundRect.right || !m_pKolomData)
        return;
    const double bereik = std::fabs(m_Hoogste - m_Laagste);
    // A curve with a single value has no range to divide by and gets the marker geenFactor
    // instead.
    if (bereik == 0) {
        m_RelatieveFactor = geenFactor;
        return;
    }
    m_RelatieveFactor =
        std::abs(m_BoundRect.left - m_BoundRect.right) / bereik / m_SchaalPercentage * 100;
}

void kzlClass_AnalogeReeks::SetVertikaal(double schaal, std::int32_t offset) {
    m_VertikaleSchaal = schaal;
    m_DiepteOffset = offset;
}

// Renews only the relative factor. The absolute factor fitted to the data also depends on the
// width, but changes at the next ResetBereik.
void kzlClass_AnalogeReeks::SetBoundRectReeks(const platform::Rect& rect) {
    m_BoundRect = rect;
    BerekenRelatieveFactor();
}

void kzlClass_AnalogeReeks::Move(platform::Size by) {
    kzlClass_GrafischeComponent::Move(by);
    BerekenRelatieveFactor();
}

// Keeps the left edge and moves the right one.
void kzlClass_AnalogeReeks::SetBreedte(std::int32_t breedte) {
    m_Breedte = breedte;
    if (m_BoundRect.right - m_BoundRect.left != breedte)
        SetBoundRectReeks(
            {m_BoundRect.left, m_BoundRect.top, m_BoundRect.left + breedte, m_BoundRect.bottom});
}

// Zero and negative percentages are ignored, because the relative factor divides by this number.
void kzlClass_AnalogeReeks::SetSchaalPercentage(std::int32_t percentage) {
    if (percentage <= 0)
        return;
    m_SchaalPercentage = percentage;
    BerekenRelatieveFactor();
}

void kzlClass_AnalogeReeks::SetFactor(double factor) {
    if (factor > 0)
        m_Factor = factor;
}

// Only a step above zero is accepted, since TekenSchaal divides by it to place its strokes.
void kzlClass_AnalogeReeks::SetStapgrootte(double stap) {
    if (stap > 0)
        m_Stapgrootte = stap;
}

// Clears width, rotation and the character set and quality fields, so that height, weight and face
// determine the text.
void kzlClass_AnalogeReeks::SetFont(const platform::LogicalFont& font) {
    m_Font = font;
    m_Font.width = m_Font.escapement = m_Font.orientation = 0;
    m_Font.charSet = m_Font.outPrecision = m_Font.clipPrecision = 0;
    m_Font.quality = m_Font.pitchAndFamily = 0;
}

// Applies one line of tab-separated cells, in fixed order. The added tabs let a short line read on
// as empty cells.
void kzlClass_AnalogeReeks::PasInstellingenToe(const std::string& regel) {
    std::string rest = regel + "\t\t\t\t\t\t\t";
    // The first cell is taken off without being used, so that the factor is the next one.
    sGetNextPart(rest, "\t");
    const auto cel = [&rest] { return sGetNextPart(rest, "\t"); };
    // A given factor ends the fitting to the data; otherwise ResetBereik would replace it. A cell
    // that yields no number above zero changes neither.
    if (const double factor = analoge_waarden::Getal(cel()); factor > 0) {
        SetFactor(factor);
        m_bSchaalNaarData = false;
    }
    // Unlike most cells, an empty one also has effect here: anything but LINKS gives 0.
    m_Orientatie = cel() == "LINKS" ? 1 : 0;
    const std::string begin = cel();
    // Whether a start is given depends on the text and not on the number, so "0" fixes the start
    // at zero while a blank cell gives it back to the data.
    SetBegin(!TrimStr(begin).empty(), analoge_waarden::Getal(begin));
    // A word other than these three, or an empty cell, leaves the connection as it was.
    const std::string verbinding = cel();
    if (verbinding == "ONDERKANT")
        m_Puntverbinding = opOvergang;
    else if (verbinding == "MIDDEN")
        m_Puntverbinding = halverwege;
    else if (verbinding == "BLOKVORM")
        m_Puntverbinding = blokvorm;
    const std::string weergave = cel();
    if (weergave == "BOVEN")
        m_SchaalWeergave = boven;
    else if (weergave == "ONDER")
        m_SchaalWeergave = onder;
    else if (weergave == "VERBERGEN")
        m_SchaalWeergave = verborgen;
    if (const std::string stap = cel(); !TrimStr(stap).empty())
        SetStapgrootte(analoge_waarden::Getal(stap));
    if (const std::string font = cel(); !TrimStr(font).empty()) {
        // Read into a copy, so that a cell that cannot be read leaves the present font whole.
        platform::LogicalFont gelezen = m_Font;
        if (analoge_waarden::LeesSchaalFont(font, gelezen))
            SetFont(gelezen);
    }
    // Blank keeps the setting; any text other than TRUE turns it off.
    if (const std::string hulp = TrimStr(cel()); !hulp.empty())
        m_bHulplijnen = hulp == "TRUE";
    if (const std::string verberg = TrimStr(cel()); !verberg.empty())
        m_bVerborgen = verberg == "TRUE";
}

double kzlClass_AnalogeReeks::EindWaarde() const {
    // A column 2000 wide with factor 0.5 ends 20 * 0.5 = 10 above the start.
    if (m_bAbsoluut)
        return m_Laagste + (m_BoundRect.right - m_BoundRect.left) * 0.01 * m_Factor;
    // The value the curve's own mapping puts at the far edge.
    return m_Laagste + (m_Hoogste - m_Laagste) * m_SchaalPercentage / 100.0;
}

// Reserves the band TekenSchaal will draw in, without needing a device to measure text. With font
// height 6 that is 2 * 120 + 125 = 365. A band below lowers bottom, as y grows upwards.
void kzlClass_AnalogeReeks::Uitbreiden(std::int32_t& top, std::int32_t& bottom) const {
    if (m_SchaalWeergave == verborgen || m_bVerborgen)
        return;
    const std::int32_t h = std::abs(m_Font.height * fontSchaal);
    if (m_SchaalWeergave == boven)
        top += 2 * h + bandMarge;
    else
        bottom -= 2 * h + bandMarge;
}

void kzlClass_AnalogeReeks::Stip(platform::Point p) {
    // Draws the pending line first, so the output keeps the order of the curve.
    TekenOpenLijn();
    const platform::Rect vierkant{p.x - stipStraal, p.y + stipStraal, p.x + stipStraal,
                                  p.y - stipStraal};
    if (m_bDXF)
        Ellipse(vierkant.left, vierkant.top, vierkant.right, vierkant.bottom);
    else
        FillEllipse(vierkant);
}

// The quick way for the commonest case in TekenCurve: stretches the open line without drawing. On
// false nothing has changed, and the caller has to go on with Lijn.
inline bool kzlClass_AnalogeReeks::Verlengd(platform::Point van, platform::Point naar,
                                            const platform::Rect& rect) {
    // The pen of an open line lies inside the rectangle.
    if (!m_bLijnOpen || van != m_LijnPen || m_LijnVan == m_LijnNaar || !Binnen(naar, rect))
        return false;
    // Most lines of a long curve run across on one height, as the open line.
    const bool verlengd = m_LijnVan.y == m_LijnNaar.y && naar.y == m_LijnVan.y
                              ? VerlengOpHoogte(m_LijnVan.x, m_LijnNaar.x, naar.x)
                              : Verleng(m_LijnVan, m_LijnNaar, naar);
    // The pen follows the curve even when the ends stay put, as on a line running back. The next
    // line must start here to be joined.
    if (verlengd)
        m_LijnPen = naar;
    return verlengd;
}

void kzlClass_AnalogeReeks::Lijn(platform::Point van, platform::Point naar,
                                 const platform::Rect& rect) {
    const bool vanBinnen = Binnen(van, rect);
    const bool naarBinnen = Binnen(naar, rect);
    // A line with both ends outside is left out whole. Past this point at most one end needs
    // clipping.
    if (!vanBinnen && !naarBinnen)
        return;
    // Only lines wholly inside are joined; a clipped end is rounded and may lie just off the
    // direction of the line.
    if (m_bSamenvoegen && vanBinnen && naarBinnen) {
        if (m_bLijnOpen && van == m_LijnPen) {
            // An open line that is still a single point has no direction yet, so it takes the new
            // end whatever its direction. Verleng then finds that end on the line and reports
            // success.
            if (m_LijnVan == m_LijnNaar)
                m_LijnNaar = naar;
            if (Verleng(m_LijnVan, m_LijnNaar, naar)) {
                m_LijnPen = naar;
                return;
            }
        }
        // The new line cannot be joined: the open one is drawn, and this one is held back until
        // something ends it.
        TekenOpenLijn();
        m_bLijnOpen = true;
        m_LijnVan = van;
        m_LijnNaar = naar;
        m_LijnPen = naar;
        return;
    }
    TekenOpenLijn();
    if (!vanBinnen)
        van = NaarRand(naar, van, rect);
    if (!naarBinnen)
        naar = NaarRand(van, naar, rect);
    MoveTo(van.x, van.y);
    LineTo(naar.x, naar.y);
}

// Draws the line held back by Lijn, if there is one. It has to run before other ink and before the
// pen is changed, or the line would come out in the wrong order or pen.
void kzlClass_AnalogeReeks::TekenOpenLijn() {
    if (!m_bLijnOpen)
        return;
    m_bLijnOpen = false;
    MoveTo(m_LijnVan.x, m_LijnVan.y);
    LineTo(m_LijnNaar.x, m_LijnNaar.y);
}

void kzlClass_AnalogeReeks::TekenCurve(platform::DeviceContext* dc,
                                       const SelectionList* selection) {
    if (m_bVerborgen || !m_pKolomData || !dc)
        return;
    SetTargetDC(dc);
    DefineSelectionState(selection);
    const platform::Pen pen = GetPen();
    const platform::Pen vorigePen = SelectPen(pen);
    // Lines are also joined for DXF, whatever the pen style.
    m_bSamenvoegen = m_bDXF || Doorlopend(pen.style);
    // Starts clean, so that nothing left from an earlier drawing is joined to this curve.
    m_bLijnOpen = false;
    // Y grows upwards: the top is the larger y.
    const platform::Rect rect{std::min(m_BoundRect.left, m_BoundRect.right),
                              std::max(m_BoundRect.top, m_BoundRect.bottom),
                              std::max(m_BoundRect.left, m_BoundRect.right),
                              std::min(m_BoundRect.top, m_BoundRect.bottom)};
    // Taken once: the lines drawn in between leave the curve as it is.
    const Metingen metingen = m_Metingen;
    const Plaats plaats = GetPlaats();
    const bool halverwegeVerbonden = m_Puntverbinding == halverwege;
    const std::size_t aantal = metingen.size();
    const bool blok = m_Puntverbinding == blokvorm;
    bool vorigeHeeft = false;
    platform::Point vorige;
    std::int32_t vorigeDiepte = 0;
    std::size_t getekend = 0;
    std::size_t buitenSchaal = 0;
    for (std::size_t n = 0; n < aantal; ++n) {
        const auto [diepte, waarde] = metingen[n];
        const bool heeft = HeeftWaarde(waarde);
        // The row's own height decides below whether the reading is shown, while y is where its
        // point goes. Connected halfway, depths 100 and 200 put the point at 150; the mean is
        // taken in double, which keeps halves and cannot overflow.
        const std::int32_t yRij = plaats.Y(diepte);
        std::int32_t y = yRij;
        // Halfway to the row before; the first row has none before it and
        // stands at its own depth: a sounding pre-drilled to some depth was
        // not measured above its first scan.
        if (halverwegeVerbonden && n > 0)
            y = plaats.YVanDiepte((double(diepte) + double(vorigeDiepte)) / 2.0 -
                                  plaats.diepteOffset);
        // A missing value gets x 0 as a filler. It is not drawn, because x of the previous point
        // is used only when vorigeHeeft is set.
        const Plaats::Positie positie =
            heeft ? plaats.PositieVan(waarde) : Plaats::Positie{0, false};
        const platform::Point punt{positie.x, y};
        // A reading outside the rectangle's height draws nothing and is not counted, but still
        // becomes the previous point. The line to the next visible reading therefore starts there
        // and is clipped by Lijn.
        if (heeft && yRij >= rect.bottom && yRij <= rect.top) {
            ++getekend;
            buitenSchaal += positie.buitenSchaal ? 1 : 0;
            // This is the first row, not the first value: when row 0 is missing, the first value
            // is handled by the branches below.
            if (n == 0) {
                // The first reading starts the curve with a dot, and so a
                // lone one is drawn as any other.
                if (blok)
                    Lijn(punt, {punt.x, rect.top}, rect);
                else
                    Stip(punt);
            } else if (vorigeHeeft && !blok) {
                if (!Verlengd(vorige, punt, rect))
                    Lijn(vorige, punt, rect);
            } else if (blok) {
                // Block form steps across at the previous row and then runs along the new value to
                // its own row. With 3 at depth 100 and 5 at depth 200 it goes from 3 to 5 at 100,
                // then down at 5 to 200. After a gap only the second line is drawn.
                if (vorigeHeeft)
                    Lijn(vorige, {punt.x, vorige.y}, rect);
                Lijn({punt.x, vorige.y}, punt, rect);
            } else if (n + 1 == aantal || !HeeftWaarde(metingen[n + 1].waarde)) {
                // A reading with a gap before it and nothing after it would have no line at all,
                // so it gets a dot. When a value does follow, the next line starts from it.
                Stip(punt);
            }
        }
        vorigeHeeft = heeft;
        vorige = punt;
        vorigeDiepte = diepte;
    }
    // The last line is still held back here and must be drawn while the curve's pen is selected.
    TekenOpenLijn();
    m_bSamenvoegen = false;
    SelectPen(vorigePen);
    // Readings beyond the scale are drawn at the edge, where they look like real values, so their
    // number is reported with the scale's bounds.
    if (buitenSchaal > 0)
        ReportDrawingProblem("Curve " + Titel() + ": " + std::to_string(buitenSchaal) + " van de " +
                             std::to_string(getekend) + " metingen liggen buiten de schaal (" +
                             analoge_waarden::Label(m_Laagste) + " tot " +
                             analoge_waarden::Label(EindWaarde()) +
                             ") en zijn op de rand van de kolom getekend");
}

std::string kzlClass_AnalogeReeks::Titel() const {
    std::string titel = m_pKolomData ? m_pKolomData->GetComponentNaam() : m_Code;
    if (!m_Eenheid.empty())
        titel += " (" + m_Eenheid + ")";
    return titel;
}

// Draws the scale in its own band and moves top or bottom past it, so the next curve's scale
// stacks outside this one.
void kzlClass_AnalogeReeks::TekenSchaal(platform::DeviceContext* dc, std::int32_t& top,
                                        std::int32_t& bottom, bool detail) {
    if (m_SchaalWeergave == verborgen || m_bVerborgen || !dc)
        return;
    SetTargetDC(dc);
    platform::DeviceContext* plain = PlainDC();
    const platform::BackgroundMode vorigeModus =
        plain->setBackgroundMode(platform::BackgroundMode::transparent);
    const platform::Pen vast{platform::PenStyle::solid, vastePenDikte, m_PenKleur};
    const platform::Pen gestreept{platform::PenStyle::dash, streepPenDikte, m_PenKleur};
    const platform::Pen vorigePen = SelectPen(vast);
    const platform::LogicalFont vorigeFont = DrawingDC()->selectFont(TekenFont(m_Font));
    const std::string titel = Titel();
    const platform::Size maat = plain->textExtent(titel);
    // Follows the same rule as Uitbreiden, but with the measured text height.
    const std::int32_t band = 2 * maat.cy + bandMarge;
    std::int32_t y0 = 0;
    // Above, y0 is the new top: with a band of 365, a top of 1000 becomes 1365. Below, the scale
    // hangs just under the old bottom.
    if (m_SchaalWeergave == boven) {
        y0 = top + band;
        top = y0;
    } else {
        y0 = bottom - 25;
        bottom -= band;
    }
    const std::int32_t links = m_BoundRect.left;
    const std::int32_t rechts = m_BoundRect.right;
    if (!m_bDXF)
        plain->fillSolidRect({links, y0, rechts, y0 - band}, platform::white);
    const std::int32_t as = y0 - 50;
    MoveTo(links, as);
    LineTo(links, as - streepLengte);
    MoveTo(links, as);
    LineTo(rechts, as);
    LineTo(rechts, as - streepLengte);
    TextOut((links + rechts) / 2 - maat.cx / 2, y0 - maat.cy - 100, titel);

    const double begin = m_Laagste;
    const double eind = EindWaarde();
    // With orientation 1 the scale starts at the left; otherwise the two labels change places.
    const std::string beginLabel = analoge_waarden::Label(m_Orientatie == 1 ? begin : eind);
    const std::string eindLabel = analoge_waarden::Label(m_Orientatie == 1 ? eind : begin);
    const std::int32_t labelY = y0 - 100;
    TextOut(links, labelY, beginLabel);
    const std::int32_t eindBreedte = plain->textExtent(eindLabel).cx;
    TextOut(rechts - eindBreedte, labelY, eindLabel);
    // Each label keeps a digit's width free on both sides.
    const std::int32_t cijfer = plain->textExtent("0").cx;
    // The end labels claim their room first, so that the labels of the steps give way to them.
    std::vector<std::pair<std::int32_t, std::int32_t>> bezet{
        {links - cijfer, links + plain->textExtent(beginLabel).cx + cijfer},
        {rechts - eindBreedte - cijfer, rechts + cijfer}};
    const auto vrij = [&bezet](std::int32_t van, std::int32_t tot) {
        return std::none_of(bezet.begin(), bezet.end(), [&](const auto& label) {
            return van < label.second && tot > label.first;
        });
    };

    const double s = m_Stapgrootte;
    // The first multiple of the step past the start. With step 5, a start of 0 gives 5 and a start
    // of -12 gives -10.
    const double eerste =
        begin >= 0 ? (std::trunc(begin / s) + 1) * s : -std::trunc(-begin / s) * s;
    // The last multiple within the end: with step 5, an end of 23 gives 20 and an end of -3 gives
    // -5.
    const double laatste = eind >= 0 ? std::trunc(eind / s) * s : (std::trunc(eind / s) - 1) * s;
    // The limit keeps a tiny step on a wide scale from drawing without end. Each stroke is worked
    // out from the first, so rounding errors do not add up.
    for (int n = 0; n < maxStrepen; ++n) {
        const double streep = eerste + n * s;
        // A stroke exactly at the end is skipped, as the axis already has its stroke and label
        // there.
        if (streep > laatste || (streep == laatste && streep == eind))
            break;
        const std::int32_t x = X(streep);
        MoveTo(x, as);
        LineTo(x, as - streepLengte);
        // The guide line needs the dashed pen; the solid one is put back at once for the next
        // stroke.
        if (m_bHulplijnen && detail) {
            const platform::Pen terug = SelectPen(gestreept);
            MoveTo(x, m_BoundRect.bottom);
            LineTo(x, m_BoundRect.top);
            SelectPen(terug);
        }
        const std::string label = analoge_waarden::Label(streep);
        const std::int32_t breedte = plain->textExtent(label).cx;
        const std::int32_t lx = x - breedte / 2;
        // A label that would touch an earlier one is left out, but its stroke remains.
        if (vrij(lx, lx + breedte)) {
            TextOut(lx, labelY, label);
            bezet.emplace_back(lx - cijfer, lx + breedte + cijfer);
        }
    }
    DrawingDC()->selectFont(vorigeFont);
    SelectPen(vorigePen);
    plain->setBackgroundMode(vorigeModus);
}

// Saving and loading run through the same lines, so the order of the items is the format of the
// archive. A new field belongs at the end, behind a higher version.
void kzlClass_AnalogeReeks::Serialize(platform::Archive& archive) {
    kzlClass_GrafischeComponent::Serialize(archive);
    Item(archive, m_Code);
    Item(archive, m_Markering);
    Item(archive, m_Orientatie);
    Item(archive, m_Laagste);
    Item(archive, m_Hoogste);
    Item(archive, m_RelatieveFactor);
    Item(archive, m_Puntverbinding);
    Item(archive, m_Index);
    Item(archive, m_LaatsteDiepte);
    Item(archive, m_IndexKopie);
    Item(archive, m_SchaalPercentage);
    Flag(archive, m_bBeginGegeven);
    Item(archive, m_BeginWaarde);
    Flag(archive, m_bAbsoluut);
    Item(archive, m_Factor);
    // The version travels in the same string as the unit, separated by a tab, which leaves the
    // sequence of items unchanged.
    std::string eenheidVersie = m_Eenheid + "\t" + std::string(versieTekst);
    Item(archive, eenheidVersie);
    // Saving writes all fields of version 3; loading replaces this by what the archive states.
    int versie = 3;
    if (archive.isLoading()) {
        // The added tabs give a string without a version an empty second part, which becomes
        // version 0 and skips the later fields.
        eenheidVersie += "\t\t\t";
        m_Eenheid = sGetNextPart(eenheidVersie, "\t");
        const std::string tekst = sGetNextPart(eenheidVersie, "\t");
        versie = tekst == "VERSION=1" ? 1 : tekst == "VERSION=2" ? 2 : tekst == "VERSION=3" ? 3 : 0;
    }
    Flag(archive, m_bBuitenTekenen);
    // Stands in the archive a second time; on loading this later value is the one that stays.
    Item(archive, m_Puntverbinding);
    if (versie >= 1) {
        Item(archive, m_SchaalWeergave);
        Item(archive, m_Stapgrootte);
        std::string font = LogFontToStr(m_Font);
        Item(archive, font);
        if (archive.isLoading())
            m_Font = StrToLogFont(font);
        Item(archive, m_PenStijl);
        Item(archive, m_PenDikte);
        Item(archive, m_PenKleur);
        Flag(archive, m_bHulplijnen);
    }
    // An older archive lacks this field and the next, and the members then keep the values they
    // had.
    if (versie >= 2)
        Flag(archive, m_bBerekend);
    if (versie >= 3)
        Flag(archive, m_bVerborgen);
    // Loading starts from new column data. Saving first makes records of the readings, because the
    // column data writes its records and not m_Metingen.
    if (archive.isLoading())
        m_pKolomData = std::make_unique<kzlClass_KolomData>();
    else
        MaakRecords();
    m_pKolomData->SetContexts(GetFirstContext(), GetSecondContext());
    m_pKolomData->Serialize(archive);
    // Only now are the records there to rebuild the readings from; the range is found again at the
    // next ResetBereik.
    if (archive.isLoading())
        NeemRecordsOver();
}
