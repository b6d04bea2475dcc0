/*
 * Finds the curve names in the rows of the engine's column data, keeps those the legend has a
 * pattern for, and draws each as a curve with its own data and settings. An engine and a scale
 * must be set before LeesCurves can make curves; Bijwerken calls it as long as m_bGebouwd is
 * false, and later only renews values, ranges and vertical placing. m_LayoutRect is the place the
 * column was given, m_BoundRect that place as the curves stretch it. m_Curves owns the curves,
 * while the column's object list refers to them too, so the two are changed together.
 */
#include "plugins/columns/analog/analoge_kolom_weergave.h"

#include "framework/framework_messages.h"
#include "framework/helpers/text_helpers.h"
#include "framework/kolom_data.h"
#include "platform/archive.h"
#include "platform/run_together.h"
#include "plugins/columns/analog/analoge_curve_codes.h"
#include "plugins/columns/analog/analoge_waarden.h"
#include "plugins/columns/common/column_cells.h"
#include "plugins/columns/common/rorudoz_sleutel.h"
#include "talvenor/document/criterium.h"
#include "talvenor/document/criterium_eenheid.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/rorudoz_engine.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

constexpr const char* engineFout =
    "Er is een fout opgetreden in kzlClass_AnalogeKolomWeergave::setRorudozEngine (RorudozEngine) "
    "\n";
// Written behind the name and compared in full on loading. With another text here, files already
// saved would no longer match, and their detail flag and layout rectangle would stay unread in the
// archive.
constexpr std::string_view kolomVersieTekst = "VERSION=1";
constexpr long verticaleOrientatie = 2;
constexpr std::int32_t minimaleOffset = 1000;
// From this many rows on, the curves are read side by side and the rows
// searched for names, in no more than so many parts.
constexpr std::size_t rijenVoorSamen = 20000;
constexpr std::size_t meesteDelen = 4;

// Gives null when the engine or its coupling is missing, so callers test one pointer instead of
// three.
const kzlClass_Datainterpretatie* Interpretatie(const kzlClass_RorudozEngine* engine) {
    const kzlClass_InterpretatieKoppeling* koppeling =
        engine ? engine->GetInterpretatieKoppeling() : nullptr;
    return koppeling ? koppeling->GetDatainterpretatie() : nullptr;
}

// Booleans go into the archive as a 32-bit number, which readFlag takes back on loading.
std::int32_t Flag(bool value) {
    return value ? 1 : 0;
}

// Shared by all columns of the process. Null until the plugin sets it; the menu entry for the
// properties then does nothing.
kzlClass_AnalogeKolomWeergave::EigenschappenDialoog eigenschappenDialoog = nullptr;

} // namespace

void kzlClass_AnalogeKolomWeergave::SetEigenschappenDialoog(EigenschappenDialoog dialoog) {
    eigenschappenDialoog = dialoog;
}

// The chosen command has run by the time this returns. The result tells whether the menu was
// shown, not what was chosen.
int kzlClass_AnalogeKolomWeergave::ContextMenu(int, int, int x2, int y2, void* venster) {
    const KolomMenuKeuze keuze =
        ToonKolomMenu(venster, {x2, y2},
                      {{menuInlezen, "&Inlezen", "", false},
                       {menuWissen, "&Wissen", "", false},
                       {menuUpdate, "&Update", "", false},
                       {menuEigenschappen, "&Eigenschappen...", "", false}});
    VoerMenuOpdrachtUit(keuze.id);
    return keuze.getoond ? 1 : 0;
}

void kzlClass_AnalogeKolomWeergave::VoerMenuOpdrachtUit(int id) {
    switch (id) {
    case menuInlezen:
        // Has no effect while there are curves; to look for names again, the curves must be
        // cleared first.
        LeesCurves();
        break;
    case menuWissen:
        // m_bGebouwd keeps its value, so an update afterwards does not bring the curves back, but
        // reading them in does.
        WisCurves();
        break;
    case menuUpdate:
        Bijwerken(true);
        break;
    case menuEigenschappen:
        if (eigenschappenDialoog)
            eigenschappenDialoog(*this);
        break;
    default:
        break;
    }
}

kzlClass_AnalogeKolomWeergave::kzlClass_AnalogeKolomWeergave()
    : m_CurveRegels(analoge_curves::StandaardRegels()),
      m_Curves(this, kzlClass_AnalogeReeks::elementType) {}

kzlClass_AnalogeKolomWeergave::~kzlClass_AnalogeKolomWeergave() = default;

// Any type code but that of a curve gives a bare object, so the result is never null.
std::unique_ptr<kzlClass_Object> kzlClass_AnalogeKolomWeergave::CreateElement(long typeCode) {
    if (typeCode == kzlClass_AnalogeReeks::elementType)
        return std::make_unique<kzlClass_AnalogeReeks>();
    return std::make_unique<kzlClass_Object>();
}

// A setting that concerns the curves is kept in a member as well as passed on: the curves present
// take it at once, and VoegCurveToe gives it to those made later.
void kzlClass_AnalogeKolomWeergave::SetObj(ContractTag tag, void* object) {
    namespace set_tag = kolom_weergave::set_tag;
    switch (tag) {
    case set_tag::legendEngine:
        SetRorudozEngine(kolom_cell::Object<set_tag::legendEngine>(object));
        break;
    case set_tag::status:
        // Only the low byte counts, so 0x100 is false. True has the values read again, false
        // renews just the ranges and the placing.
        Bijwerken((kolom_cell::Value<set_tag::status>(object) & 0xFF) != 0);
        break;
    case set_tag::profile:
        SetProfiel(kolom_cell::Object<set_tag::profile>(object));
        break;
    case set_tag::width:
        // Only kept here: the rectangles and curves follow when LeesCurves hands it to SetBreedte.
        // The width setting below applies it at once.
        m_Breedte = kolom_cell::Value<set_tag::width>(object);
        break;
    case set_tag::widthSetting:
        SetBreedte(kolom_cell::Value<set_tag::widthSetting>(object));
        break;
    case set_tag::firstContext:
        SetContexts(kolom_cell::Object<set_tag::firstContext>(object), GetSecondContext());
        break;
    case set_tag::secondContext:
        m_pSerialisatieContext = kolom_cell::Object<set_tag::secondContext>(object);
        break;
    case set_tag::draftMode:
    case set_tag::detailMode:
        // Both tags end here: the detail tag sets the flag, the draft tag clears it.
        m_bDetail = tag == set_tag::detailMode;
        break;
    case set_tag::standAlone:
        // The tag alone sets the flag, without a look at the value. Draw then no longer reports a
        // missing profile.
        m_bZelfstandig = true;
        break;
    case orientatieInstelling:
        // Turned round on the way in: a setting of 0 is kept as 1, any other as 0.
        m_Orientatie = kolom_cell::Long<orientatieInstelling>(object) == 0 ? 1 : 0;
        for (kzlClass_AnalogeReeks* curve : m_Curves)
            curve->SetOrientatie(m_Orientatie);
        break;
    case schaalInstelling: {
        const std::int32_t percentage = kolom_cell::Long<schaalInstelling>(object);
        // A percentage at or below 0 would leave no scale.
        if (percentage <= 0)
            break;
        m_SchaalPercentage = percentage;
        for (kzlClass_AnalogeReeks* curve : m_Curves)
            curve->SetSchaalPercentage(m_SchaalPercentage);
        break;
    }
    case puntverbindingInstelling:
        // Kept one higher than the setting, so 2 becomes 3.
        m_Puntverbinding = kolom_cell::Long<puntverbindingInstelling>(object) + 1;
        for (kzlClass_AnalogeReeks* curve : m_Curves)
            curve->SetPuntverbinding(m_Puntverbinding);
        break;
    case buitenKolomInstelling:
        m_bBuitenTekenen = kolom_cell::Long<buitenKolomInstelling>(object) != 0;
        for (kzlClass_AnalogeReeks* curve : m_Curves)
            curve->SetBuitenTekenen(m_bBuitenTekenen);
        break;
    case absoluutInstelling:
        m_bAbsoluut = kolom_cell::Long<absoluutInstelling>(object) != 0;
        for (kzlClass_AnalogeReeks* curve : m_Curves)
            curve->SetAbsoluut(m_bAbsoluut);
        break;
    case curveInstellingen:
        SetCurveInstellingen(kolom_cell::Text<curveInstellingen>(object));
        break;
    default:
        break;
    }
}

// False means the tag has no answer here and the cell was not written.
bool kzlClass_AnalogeKolomWeergave::GetObj(ContractTag tag, void* cell) {
    namespace get_tag = kolom_weergave::get_tag;
    switch (tag) {
    case get_tag::currentData:
        kolom_cell::Write<get_tag::currentData>(cell, m_pEngine);
        return true;
    case get_tag::boundRect:
        kolom_cell::Write<get_tag::boundRect>(cell, m_BoundRect);
        return true;
    case get_tag::acceptsSeveralEngines:
        kolom_cell::Write<get_tag::acceptsSeveralEngines>(cell, 0);
        return true;
    case get_tag::profile:
        kolom_cell::Write<get_tag::profile>(cell, GetProfiel());
        return true;
    default:
        return false;
    }
}

// Compares addresses, not contents. The test for null keeps a curve without data from matching a
// null argument.
bool kzlClass_AnalogeKolomWeergave::ToontKolomData(const void* kolomData) const {
    for (const kzlClass_AnalogeReeks* curve : m_Curves)
        if (kolomData && curve->GetKolomData() == kolomData)
            return true;
    return false;
}

std::string kzlClass_AnalogeKolomWeergave::GetOmschrijving() {
    return m_pKolomData ? m_pKolomData->GetKolomKopTekst() : "Analogekolomweergave component";
}

// A missing engine, or one without column data, is reported and leaves the engine set before in
// place. An interpretation that is missing or not vertical clears both engine and data, so that
// nothing can be read from the earlier one.
void kzlClass_AnalogeKolomWeergave::SetRorudozEngine(kzlClass_RorudozEngine* engine) {
    if (!engine) {
        ShowFrameworkMessage(GetFrameworkServices(),
                             std::string(engineFout) + " RorudozEngine == NULL ");
        return;
    }
    const kzlClass_Datainterpretatie* interpretatie = Interpretatie(engine);
    if (!interpretatie || interpretatie->GetOrientatie() != verticaleOrientatie) {
        ShowFrameworkMessage(
            GetFrameworkServices(),
            "De opgegeven orientatie van de data-interpretatie en dit kolomweergave component "
            "(AnalogeKolom) komen niet overeen.\n(de analogekolom heeft een vertikale orientatie, "
            "gekozen data-interpretatie is " +
                (interpretatie ? interpretatie->GetNaam() : std::string()) + ")");
        m_pEngine = nullptr;
        m_pKolomData = nullptr;
        return;
    }
    if (!engine->GetKolomData()) {
        ShowFrameworkMessage(GetFrameworkServices(),
                             std::string(engineFout) + " RorudozEngine.getKolomData() == NULL ");
        return;
    }
    m_pEngine = engine;
    m_pKolomData = engine->GetKolomData();
}

// Codes are compared exactly, with case. VoegCurveToe relies on this to keep each code to one
// curve.
kzlClass_AnalogeReeks* kzlClass_AnalogeKolomWeergave::ZoekCurve(const std::string& code) const {
    for (kzlClass_AnalogeReeks* curve : m_Curves)
        if (curve->GetCode() == code)
            return curve;
    return nullptr;
}

// Goes from name to unit, from unit to legend key, and from key to pattern; a name without a
// pattern gives no curve. The label is written only on success, and may then be empty, for which
// VoegCurveToe puts the code.
bool kzlClass_AnalogeKolomWeergave::Herleid(const std::string& naam, std::string& label) const {
    const kzlClass_Datainterpretatie* interpretatie = Interpretatie(m_pEngine);
    const kzlClass_Rorudoz* rorudoz = m_pEngine ? GetEngineRorudoz(*m_pEngine) : nullptr;
    if (!interpretatie || !rorudoz)
        return false;
    const std::string sleutel = ZoekSleutelBijEenheid(*rorudoz, interpretatie->BepaalEenheid(naam));
    if (!rorudoz->ZoekWeergavePatroon(sleutel))
        return false;
    const kzlClass_Criterium* criterium = interpretatie->GetCriterium();
    const kzlClass_CriteriumEenheid* eenheid = criterium ? criterium->ZoekEenheid(naam) : nullptr;
    label = eenheid ? eenheid->GetNaam() : std::string();
    return true;
}

void kzlClass_AnalogeKolomWeergave::LeesCurves() {
    // Comes first because each new curve copies m_LayoutRect, which must have the right width by
    // then.
    SetBreedte(m_Breedte);
    // This return and those below leave m_bGebouwd as it was, so a column without a scale tries
    // again at the next update.
    if (!HeeftSchaal())
        return;
    if (!m_pKolomData || !m_Curves.IsEmpty())
        return;
    if (!m_pEngine->GetKolomData()) {
        ShowFrameworkMessage(GetFrameworkServices(),
                             std::string(engineFout) + " RorudozEngine.getKolomData() == NULL ");
        return;
    }
    std::string label;
    // Each name is looked up once, however many scans hold it, in the order
    // the rows first name them; the rows of a long log are searched in parts
    // side by side.
    std::vector<std::string> gezien;
    // The names may lie in the column data's table, held here while they are read.
    const std::shared_ptr<const MeetTabel> tabel = m_pKolomData->GetMeetTabel();
    // The parts follow the order of the rows, so going through them in turn keeps the order of
    // first naming: parts with A, B and B, C give A, B, C.
    for (const std::vector<std::string_view>& deel : NamenPerDeel(tabel.get()))
        for (const std::string_view naamDeel : deel) {
            if (std::find(gezien.begin(), gezien.end(), naamDeel) != gezien.end())
                continue;
            // Refers into the vector, which may move its strings at the next emplace_back; it is
            // used only within this turn.
            const std::string& naam = gezien.emplace_back(naamDeel);
            if (Herleid(naam, label))
                VoegCurveToe(naam, label, false);
        }
    const kzlClass_Datainterpretatie* interpretatie = Interpretatie(m_pEngine);
    // Conditions whose code has no unit in the interpretation become computed curves. They come
    // after the measured ones, so a code already found in the rows keeps its measured curve.
    for (const kzlClass_DataCriteriumEenheid* voorwaarde : interpretatie->GetVoorwaarden()) {
        const std::string naam = voorwaarde->GetEenheidCode();
        if (naam.empty() || !TrimStr(interpretatie->BepaalEenheid(naam)).empty())
            continue;
        if (Herleid(naam, label))
            VoegCurveToe(naam, label, true);
    }
    // Values are read after all curves exist, so that WerkCurvesBij can divide them over parallel
    // parts.
    WerkCurvesBij(true, true);
    m_bGebouwd = true;
}

// Returns views into the table or the rows' texts, not copies: they hold only as long as that data
// does. A name may occur in more than one part, and the caller removes the doubles.
std::vector<std::vector<std::string_view>>
kzlClass_AnalogeKolomWeergave::NamenPerDeel(const MeetTabel* tabel) const {
    // A table names its curves itself, so no row is searched. One without rows gives an empty list
    // and thus no curves.
    if (tabel) {
        std::vector<std::string_view> namen;
        if (tabel->GetAantal() > 0)
            for (const MeetTabel::Curve& curve : tabel->GetCurven())
                namen.push_back(curve.naam);
        return {namen};
    }
    const kzlClass_AttribuutWaardeLijst& rijen = m_pKolomData->GetAttribuutWaarden();
    const std::size_t aantal = rijen.GetCount();
    const std::size_t delen = aantal >= rijenVoorSamen ? meesteDelen : 1;
    std::vector<std::vector<std::string_view>> namenPerDeel(delen);
    platform::runTogether(delen, [&](std::size_t d) {
        // Each part writes only to its own element of a vector that has its full size beforehand,
        // so no lock is needed.
        std::vector<std::string_view>& gevonden = namenPerDeel[d];
        std::vector<std::string_view> namen;
        std::vector<std::string_view> vorigeNamen;
        // The end of one part is the begin of the next, so no row is missed or read twice: 20001
        // rows in 4 parts begin at 0, 5000, 10000 and 15000, and the last takes 5001.
        for (std::size_t i = aantal * d / delen; i < aantal * (d + 1) / delen; ++i) {
            const kzlClass_AttribuutWaarde& rij = *rijen.GetAt(i);
            const std::optional<std::string_view> tekst =
                rij.GetDataType() == "BSTR" ? rij.GetTekst() : std::nullopt;
            if (!tekst)
                continue;
            analoge_waarden::MeetNamen(*tekst, namen);
            // Scans mostly name what the scan before named: all seen already.
            if (namen == vorigeNamen)
                continue;
            // Exchanges the vectors instead of copying; from here on vorigeNamen holds the names
            // of this row.
            std::swap(namen, vorigeNamen);
            for (const std::string_view naam : vorigeNamen)
                if (std::find(gevonden.begin(), gevonden.end(), naam) == gevonden.end())
                    gevonden.push_back(naam);
        }
    });
    return namenPerDeel;
}

void kzlClass_AnalogeKolomWeergave::VoegCurveToe(const std::string& code, const std::string& label,
                                                 bool berekend) {
    if (ZoekCurve(code))
        return;
    auto data = std::make_unique<kzlClass_KolomData>(code, "double", false, std::string());
    data->SetDatadefinitie(m_pKolomData->GetDataDefinitie());
    // A label that is empty or only blanks gives way to the code, so the curve always gets a name
    // from one of the two.
    data->SetComponentNaam(TrimStr(label).empty() ? code : label);
    data->SetKolomKopTekst(m_pKolomData->GetKopgegevens());
    data->SetDataSoort(m_pKolomData->GetDataSoort());
    data->SetMaaiveld(m_pKolomData->GetMaaiveld());
    data->SetGeprojecteerdMaaiveld(m_pKolomData->GetGeprojecteerdMaaiveld());
    data->SetNaam(ToUpper(code));
    auto curve = std::make_unique<kzlClass_AnalogeReeks>();
    curve->Koppel(std::move(data), m_pEngine, code);
    curve->SetIndex(m_CurveTeller);
    curve->SetBoundRectReeks(m_LayoutRect);
    curve->SetPuntverbinding(m_Puntverbinding);
    curve->SetOrientatie(m_Orientatie);
    curve->SetSchaalPercentage(m_SchaalPercentage);
    curve->SetBuitenTekenen(m_bBuitenTekenen);
    curve->SetAbsoluut(m_bAbsoluut);
    curve->SetSchaalNaarData(true);
    // After the column-wide settings, so that the curve's own line is applied on top of them.
    PasRegelToe(*curve);
    curve->SetBerekend(berekend);
    // Before the move below, after which the pointer here would be null. m_Curves becomes the
    // owner.
    AddObject(curve.get());
    m_Curves.Add(std::move(curve));
    // Clearing does not set the counter back, and it is saved with the column: after index 4 the
    // next curve gets 5, even if the earlier ones are gone.
    ++m_CurveTeller;
}

// The first line with the curve's code decides, and later ones with the same code are ignored.
// Without a line the curve keeps the settings it has.
void kzlClass_AnalogeKolomWeergave::PasRegelToe(kzlClass_AnalogeReeks& curve) const {
    for (const std::string& regel : m_CurveRegels) {
        // A copy, because sGetNextPart takes the part off its argument and the curve needs the
        // whole line.
        std::string rest = regel;
        if (sGetNextPart(rest, "\t") == curve.GetCode()) {
            curve.PasInstellingenToe(regel);
            return;
        }
    }
}

void kzlClass_AnalogeKolomWeergave::SetCurveInstellingen(const std::string& lijst) {
    // Rows arrive separated by form feeds and cells by carriage returns; they become lines with
    // tabs, the form StandaardRegels gives. The line end added closes the last row, and empty
    // lines are dropped below.
    std::string tekst = ReplaceStr(ReplaceStr(lijst, "\f", "\n"), "\r", "\t") + "\n";
    m_CurveRegels.clear();
    while (!tekst.empty()) {
        const std::string regel = sGetNextPart(tekst, "\n");
        if (!regel.empty())
            m_CurveRegels.push_back(regel);
    }
    for (kzlClass_AnalogeReeks* curve : m_Curves)
        PasRegelToe(*curve);
    // False, because new settings change how values are shown and not the values, so reading them
    // again is not needed.
    Bijwerken(false);
}

std::int32_t kzlClass_AnalogeKolomWeergave::DiepsteRij() const {
    if (!m_pKolomData || m_pKolomData->GetAantalAttributen() == 0)
        return 0;
    if (const std::shared_ptr<const MeetTabel> tabel = m_pKolomData->GetMeetTabel())
        return *std::max_element(tabel->GetDiepten().begin(), tabel->GetDiepten().end());
    const kzlClass_AttribuutWaardeLijst& rijen = m_pKolomData->GetAttribuutWaarden();
    // Starting from the first row instead of 0 keeps the result right when all depths are
    // negative: -300 and -100 give -100.
    std::int32_t diepste = rijen.GetAt(0)->GetCode();
    for (const kzlClass_AttribuutWaarde* rij : rijen)
        diepste = std::max(diepste, rij->GetCode());
    return diepste;
}

// Gives the curve its paper length per unit of depth and the depth at which the column begins.
// With the surface level r at 0, a deepest row of 10000 and a scale that puts it 2000 further on
// paper than depth 0, the factor is 0.2.
void kzlClass_AnalogeKolomWeergave::ZetVertikaal(kzlClass_AnalogeReeks& curve,
                                                 std::int32_t diepste) const {
    const ProfielSchaal* schaal = Schaal();
    // With a deepest depth of 0 (or no rows) there is nothing to map.
    if (!schaal || !m_pKolomData || diepste == 0)
        return;
    // Row depths count from the surface and the scale's depths from its own zero, so r is taken
    // off going to the scale and added coming back.
    const std::int32_t r = m_pKolomData->GetGeprojecteerdMaaiveld();
    const double verticaal =
        double(schaal->DiepteNaarPapier(diepste - r) - schaal->DiepteNaarPapier(-r)) / diepste;
    const std::int32_t begin = schaal->PapierNaarDiepte(m_LayoutRect.top) + r;
    // A begin of less than 1000 counts as the surface: 999 becomes 0, while 1000 stays.
    curve.SetVertikaal(verticaal, begin >= minimaleOffset ? begin : 0);
}

void kzlClass_AnalogeKolomWeergave::Bijwerken(bool herlezen) {
    // Curves made here took their range from their values as they were made.
    const bool nieuw = !m_bGebouwd && m_Curves.IsEmpty();
    // Settled before LeesCurves can set m_bGebouwd, so that curves made in this call are not read
    // a second time.
    const bool herlees = m_bGebouwd && herlezen && m_pKolomData;
    if (!m_bGebouwd)
        LeesCurves();
    WerkCurvesBij(herlees, !nieuw);
    // Starts from the layout and not from m_BoundRect, so that the stretching of an earlier update
    // does not add up with this one.
    std::int32_t top = m_LayoutRect.top;
    std::int32_t bottom = m_LayoutRect.bottom;
    const std::int32_t diepste = m_Curves.IsEmpty() ? 0 : DiepsteRij();
    for (kzlClass_AnalogeReeks* curve : m_Curves) {
        curve->AttachGlobalPatern(m_pGlobalPattern);
        ZetVertikaal(*curve, diepste);
        curve->Uitbreiden(top, bottom);
    }
    m_BoundRect = {m_LayoutRect.left, top, m_LayoutRect.right, bottom};
}

// Reads the values, renews the ranges, or does both for all curves. Returns once every curve is
// done, so the caller can use the results straight away.
void kzlClass_AnalogeKolomWeergave::WerkCurvesBij(bool lezen, bool bereik) {
    if (!lezen && !bereik)
        return;
    const auto werk = [&](kzlClass_AnalogeReeks& curve) {
        // The values come first, because the range is taken from them. Reading needs m_pKolomData,
        // which both callers have checked before they ask for it.
        if (lezen)
            curve.LeesWaarden(*m_pKolomData);
        if (bereik)
            curve.ResetBereik();
    };
    // Each curve keeps its own values: those of a long log are read side by
    // side. A computed curve evaluates the legend's criteria, which are
    // shared: those are read here, one after the other.
    std::vector<kzlClass_AnalogeReeks*> samen;
    std::vector<kzlClass_AnalogeReeks*> hier;
    const bool lang = m_pKolomData && m_pKolomData->GetAantalAttributen() >= rijenVoorSamen;
    // A computed curve stays out of the parallel group only when its values are read; renewing its
    // range alone touches nothing shared.
    for (kzlClass_AnalogeReeks* curve : m_Curves)
        (lang && !(lezen && curve->IsBerekend()) ? samen : hier).push_back(curve);
    const std::size_t delen = std::min(samen.size(), meesteDelen);
    platform::runTogether(delen, [&](std::size_t deel) {
        // Part d takes curves d, d + delen and so on: of 6 curves in 4 parts, part 0 takes 0 and
        // 4, part 1 takes 1 and 5.
        for (std::size_t i = deel; i < samen.size(); i += delen)
            werk(*samen[i]);
    });
    for (kzlClass_AnalogeReeks* curve : hier)
        werk(*curve);
}

void kzlClass_AnalogeKolomWeergave::WisCurves() {
    // The object list must let go first: emptying m_Curves destroys the curves and would leave it
    // with dangling pointers.
    for (kzlClass_AnalogeReeks* curve : m_Curves)
        RemoveObject(curve);
    m_Curves.RemoveAll();
}

void kzlClass_AnalogeKolomWeergave::SetBoundRect(const platform::Rect& rect) {
    // Both rectangles become equal, which drops any stretching until the next Bijwerken.
    m_BoundRect = m_LayoutRect = rect;
    for (kzlClass_AnalogeReeks* curve : m_Curves)
        curve->SetBoundRectReeks(rect);
}

void kzlClass_AnalogeKolomWeergave::SetBreedte(std::int32_t breedte) {
    m_Breedte = breedte;
    for (kzlClass_AnalogeReeks* curve : m_Curves)
        curve->SetBreedte(breedte);
    // With the width unchanged the rectangles are left alone, so that the stretched m_BoundRect
    // survives repeated calls.
    if (m_BoundRect.right - m_BoundRect.left != breedte)
        SetBoundRect(
            {m_BoundRect.left, m_BoundRect.top, m_BoundRect.left + breedte, m_BoundRect.bottom});
}

void kzlClass_AnalogeKolomWeergave::Move(platform::Size by) {
    kzlClass_GrafischeComponent::Move(by);
    for (kzlClass_AnalogeReeks* curve : m_Curves)
        curve->Move(by);
}

void kzlClass_AnalogeKolomWeergave::Draw(platform::DeviceContext* dc,
                                         const SelectionList* selection) {
    SetTargetDC(dc);
    DefineSelectionState(selection);
    ExecuteSelectionActions(dc);
    // Comes after the selection handling, which therefore also happens for a column that is not
    // drawn.
    if (m_bTekenenOnderdrukt || !dc)
        return;
    const kzlClass_WeergavePatroon* patroon =
        m_bUseGlobal && m_pGlobalPattern ? m_pGlobalPattern : m_pLocalPattern.get();
    // Has to precede the curves, which it would otherwise paint over. DXF output gets no
    // background.
    if (!m_bDXF)
        PlainDC()->fillSolidRect(m_BoundRect, patroon->GetAchtergrondkleur());
    // Only reports; drawing goes on.
    if (!HeeftSchaal() && !m_bZelfstandig)
        ReportDrawingProblem("Het profiel moet geset zijn");
    std::int32_t top = m_LayoutRect.top;
    std::int32_t bottom = m_LayoutRect.bottom;
    for (kzlClass_AnalogeReeks* curve : m_Curves) {
        curve->AttachGlobalPatern(m_pGlobalPattern);
        curve->SetDXF(m_bDXF);
        // Without detail a curve shows just its scale.
        if (m_bDetail)
            curve->TekenCurve(dc, selection);
        curve->TekenSchaal(dc, top, bottom, m_bDetail);
    }
    // The frame follows the layout and not the stretched m_BoundRect, and comes last so that it
    // lies over the curves.
    MoveTo(m_LayoutRect.left, m_LayoutRect.top);
    LineTo(m_LayoutRect.right, m_LayoutRect.top);
    LineTo(m_LayoutRect.right, m_LayoutRect.bottom);
    LineTo(m_LayoutRect.left, m_LayoutRect.bottom);
    LineTo(m_LayoutRect.left, m_LayoutRect.top);
}

// Loading must read the fields in exactly the order in which storing writes them. The curves
// present are cleared first, so that they do not mix with those from the file.
void kzlClass_AnalogeKolomWeergave::Serialize(platform::Archive& archive) {
    if (archive.isLoading())
        WisCurves();
    kzlClass_GrafischeComponent::Serialize(archive);
    m_Curves.SetContexts(m_pSerialisatieContext, nullptr);
    m_Curves.Serialize(archive);
    if (archive.isStoring()) {
        archive << (m_Naam + "\t" + std::string(kolomVersieTekst)) << m_TweedeTekst << m_DerdeTekst
                << Flag(m_bZelfstandig) << m_CurveTeller;
        archive << Flag(m_bDetail) << m_LayoutRect;
    } else {
        std::string naamVersie;
        archive >> naamVersie;
        // The extra tabs let both parts be taken from a text without a version: the version is
        // then empty, and the detail flag and layout rectangle keep their values.
        naamVersie += "\t\t\t";
        m_Naam = sGetNextPart(naamVersie, "\t");
        const std::string versie = sGetNextPart(naamVersie, "\t");
        archive >> m_TweedeTekst >> m_DerdeTekst;
        m_bZelfstandig = archive.readFlag();
        archive >> m_CurveTeller;
        if (versie == kolomVersieTekst) {
            m_bDetail = archive.readFlag();
            archive >> m_LayoutRect;
        }
        // Curves from the file count as made, so the next update does not search the rows for
        // names.
        m_bGebouwd = true;
    }
    for (kzlClass_AnalogeReeks* curve : m_Curves) {
        curve->Herkoppel(m_pEngine);
        if (archive.isLoading()) {
            // The file does not hold it: a curve read scales to its readings
            // as it did when it was made, so that it draws and is written
            // back the same.
            curve->SetSchaalNaarData(!RegelGeeftFactor(curve->GetCode()));
            AddObject(curve);
        }
    }
}

// Like PasRegelToe, lets the first line with the code decide. The line for PLKL with 0.01 gives
// true; a factor of 0 or less counts as none, and so does a code without a line.
bool kzlClass_AnalogeKolomWeergave::RegelGeeftFactor(const std::string& code) const {
    for (const std::string& regel : m_CurveRegels) {
        // The added tabs make sure a line of only a code still yields a second, empty part.
        std::string rest = regel + "\t\t";
        if (sGetNextPart(rest, "\t") == code)
            return analoge_waarden::Getal(sGetNextPart(rest, "\t")) > 0;
    }
    return false;
}
