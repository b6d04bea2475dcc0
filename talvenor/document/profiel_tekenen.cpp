// The profile on paper: conversions between world and paper positions, the
// ranges of the content, drawing, and the selection reported to the main window.
#include "talvenor/document/profiel.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "framework/contracts/contract_calls.h"
#include "framework/display_pattern.h"
#include "framework/graphic_primitives.h"
#include "framework/kolom_data.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/gridlijn_weergave.h"
#include "talvenor/document/kolom_weergave.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/main_window_messages.h"
#include "talvenor/document/objectnummer_indeling.h"
#include "talvenor/document/posities_langs_lijn.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiel_maten.h"
#include "talvenor/document/profiel_tekening.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/talvenor_services.h"

namespace {

// The x-scale choice (801) that subtracts parameter 610 from distances.
constexpr std::int32_t minBreedteKeuze = 2;

// The least room between a location's name and its neighbours' texts.
constexpr std::int32_t objectnummerTussenruimte = 100;

// Component parameter line that sets a column's width.
constexpr const char* breedteRegel = "\t4001\tLONG\t";

// World distances from far-apart coordinates pass the 32-bit range: they saturate.
std::int32_t Afgekapt(double waarde) {
    // The clamp comes before the cast because converting a double outside the target range is
    // undefined behaviour. Fractions drop toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<std::int32_t>(
        std::clamp(std::trunc(waarde), double(INT32_MIN), double(INT32_MAX)));
}

} // namespace

// Keeps two cases apart for its callers. No column data at all gives nullopt, on which
// DiepteNaarPapier and YNaarDiepte do without a scale. Data that is empty, or whose first value is
// not a 32-bit integer, gives a scale of 0.
std::optional<std::int32_t> kzlClass_Profiel::GetYSchaalWaarde() const {
    const kzlClass_KolomData* data = ZoekKolomData(ySchaalNaam);
    if (!data)
        return std::nullopt;
    const auto& waarden = data->GetAttribuutWaarden();
    if (waarden.IsEmpty())
        return 0;
    const std::int32_t* waarde =
        std::get_if<std::int32_t>(&waarden.GetElements().front()->GetWaarde());
    return waarde ? *waarde : 0;
}

std::int32_t kzlClass_Profiel::GetTekeningTop() const {
    return m_pTekening ? m_pTekening->getBoundRect().top : 0;
}

// Works the positions out afresh from the current locations and records. Single queries fall back
// on this when m_pPosities is not set.
PositiesLangsLijn kzlClass_Profiel::MaakPosities() const {
    return PositiesLangsLijn(m_pProfiellijn->GetProfielLocaties().GetElements(), *m_pLocatieRecords,
                             GetParameter(INI_X_AS_DISTURBANCE) != 0);
}

// The first value is the distance along the line, the second simply a minus r. With 3 steps and
// 250 of widths the distance is 3 * 1000 + 250 = 3250; under x-scale choice 2 with INI_MIN_WIDTH
// at 500 it becomes 2750.
std::pair<std::int32_t, std::int32_t> kzlClass_Profiel::AfstandLangsLijn(std::int32_t x,
                                                                         std::int32_t y,
                                                                         std::int32_t a,
                                                                         std::int32_t r) const {
    const PositiesLangsLijn::Afstand tot =
        m_pPosities ? m_pPosities->Tot(x, y) : MaakPosities().Tot(x, y);
    double afstand = tot.stappen * 1000 + tot.breedtes;
    if (GetParameter(INI_WIZ_XSCHAALINSTELLING_KEUZE) == minBreedteKeuze)
        afstand -= GetParameter(INI_MIN_WIDTH);
    return {Afgekapt(afstand), profiel_maten::NaarInt(std::int64_t(a) - r)};
}

std::int32_t kzlClass_Profiel::GetXSchaal() const {
    const std::int32_t schaal = GetParameter(INI_X_AS_SCALE);
    // A scale of 0 would make PapierXNaarWereld turn every paper position into 0, so it counts as
    // 1.
    return schaal == 0 ? 1 : schaal;
}

std::int32_t kzlClass_Profiel::RecordBreedteTot(std::int32_t x) const {
    return profiel_maten::NaarInt(m_pPosities ? m_pPosities->RecordBreedteTot(x)
                                              : MaakPosities().RecordBreedteTot(x));
}

// The paper-side counterpart of RecordBreedteTot: adds up how much of each record lies left of px.
// For a record from 100 to 300, px 250 counts 150, px 400 counts the full 200, and px 50 gives
// -50, which is raised to 0. Without the disturbance setting records take no room on the x axis.
std::int32_t kzlClass_Profiel::RecordBreedteLinksVan(std::int32_t px) const {
    if (GetParameter(INI_X_AS_DISTURBANCE) == 0)
        return 0;
    std::int64_t breedtes = 0;
    for (const kzlClass_LocatieRecord* record : *m_pLocatieRecords) {
        const platform::Rect rect = record->getBoundRect();
        breedtes += std::max<std::int64_t>(0, std::int64_t(std::min(rect.right, px)) - rect.left);
    }
    return profiel_maten::NaarInt(breedtes);
}

std::int32_t kzlClass_Profiel::WereldXNaarPapier(std::int32_t x) const {
    return profiel_maten::NaarInt(std::int64_t(m_XOorsprong) + RecordBreedteTot(x) +
                                  profiel_maten::OpPapier(x, GetXSchaal()));
}

// Takes off the origin and the record widths before scaling, the reverse of WereldXNaarPapier.
// With the origin at 1000, no record widths and a scale of 50, px 3000 gives 2000 * 50 / 100 =
// 1000. Multiplying before dividing keeps the precision.
std::int32_t kzlClass_Profiel::PapierXNaarWereld(std::int32_t px) const {
    const std::int64_t papier = std::int64_t(px) - m_XOorsprong - RecordBreedteLinksVan(px);
    return profiel_maten::NaarInt(papier * GetXSchaal() / 100);
}

// The settings come from a file and may be anything: sums saturate.
std::int32_t kzlClass_Profiel::DiepteNaarPapier(std::int32_t diepte) const {
    // Depth 0 lands on this level. Greater depths are subtracted from it, so paper y grows upward
    // while depth grows downward. Without scale data every depth ends up on this level.
    const std::int64_t nulniveau = std::int64_t(GetTekeningTop()) + m_Referentieniveau;
    const std::optional<std::int32_t> schaal = GetYSchaalWaarde();
    if (!schaal)
        return profiel_maten::NaarInt(nulniveau);
    return profiel_maten::NaarInt(nulniveau - profiel_maten::OpPapier(diepte, *schaal));
}

std::int32_t kzlClass_Profiel::YNaarDiepte(std::int32_t py) const {
    // The division comes before the scale, so the result moves in whole steps of the scale. With
    // the sheet top at 0 and the reference level at 5000, py 3000 gives 20, and a scale of 10
    // makes that 200.
    const std::int64_t honderdsten =
        (std::int64_t(GetTekeningTop()) + m_Referentieniveau - py) / 100;
    const std::optional<std::int32_t> schaal = GetYSchaalWaarde();
    return profiel_maten::NaarInt(schaal ? honderdsten * *schaal : honderdsten);
}

// Fills in papier in both cases; the result only tells whether the point falls on the background.
// Positions exactly on an edge count as inside. The rectangle is normalized first because its top
// may be the larger number.
bool kzlClass_Profiel::WereldNaarPapier(std::int32_t x, std::int32_t diepte,
                                        platform::Point& papier) const {
    papier = {WereldXNaarPapier(x), DiepteNaarPapier(diepte)};
    platform::Rect achtergrond = GetAchtergrondRect();
    achtergrond.normalize();
    return papier.x >= achtergrond.left && papier.x <= achtergrond.right &&
           papier.y >= achtergrond.top && papier.y <= achtergrond.bottom;
}

std::pair<std::int32_t, std::int32_t> kzlClass_Profiel::PapierNaarWereld(std::int32_t px,
                                                                         std::int32_t py) const {
    return {PapierXNaarWereld(px), YNaarDiepte(py)};
}

// Scales from the document setting and measures from the top of the background, where
// DiepteNaarPapier uses the column data and the reference level. With that top at 0 and a scale of
// 50, depth 300 gives -600, and depth -200, which is above zero level, gives 400.
std::int32_t kzlClass_Profiel::DiepteNaarPapierOpSchaal(std::int64_t diepte) const {
    std::int32_t schaal = GetParameter(INI_Y_AS_SCALE);
    // As the Y-scale column data does with it.
    if (schaal == 0)
        schaal = ySchaalStandaardWaarde;
    return profiel_maten::NaarInt(GetAchtergrondRect().top - std::int64_t(diepte) * 100 / schaal);
}

// Returns the shallowest and the deepest depth over all locations, counted downward, so heights
// change sign. A location with ground level 500 and data down to 2000 below it reaches depth 1500.
// With no locations it returns the grid line heights that BerekenInhoudRect stored.
std::pair<std::int32_t, std::int32_t> kzlClass_Profiel::GetDiepteBereik() const {
    const auto& punten = m_pProfiellijn->GetProfielLocaties().GetElements();
    if (punten.empty())
        return {m_LaagsteHoogte, m_HoogsteHoogte};
    // From the top of the data, which is the ground level or above it.
    // Summed in 64 bits: a document may hold any depth and ground level.
    const auto bovenVan = [](const kzlClass_ProfielLocatie& punt) {
        return -std::int64_t(profiel_maten::HoogsteBovenkant(punt));
    };
    const auto onderVan = [](const kzlClass_ProfielLocatie& punt) {
        return std::int64_t(profiel_maten::DiepsteOnderdiepte(punt)) - punt.GetMaaiveld();
    };
    std::int64_t boven = bovenVan(*punten.front());
    std::int64_t onder = onderVan(*punten.front());
    for (const kzlClass_ProfielLocatie* punt : std::span(punten).subspan(1)) {
        boven = std::min(boven, bovenVan(*punt));
        onder = std::max(onder, onderVan(*punt));
    }
    return {profiel_maten::NaarInt(boven), profiel_maten::NaarInt(onder)};
}

// Takes the first and last location as the ends without comparing distances, so it relies on the
// list running in order along the line. The two zeros passed on only affect the second value,
// which is not used here.
std::pair<std::int32_t, std::int32_t> kzlClass_Profiel::GetXBereik() const {
    const auto& punten = m_pProfiellijn->GetProfielLocaties().GetElements();
    if (punten.empty())
        return {0, 0};
    const kzlClass_ProfielLocatie& eerste = *punten.front();
    const kzlClass_ProfielLocatie& laatste = *punten.back();
    return {AfstandLangsLijn(eerste.GetX(), eerste.GetY(), 0, 0).first,
            AfstandLangsLijn(laatste.GetX(), laatste.GetY(), 0, 0).first};
}

// Does more than calculate: it puts the sheet and background back on their template rectangles,
// renews the global pattern and refreshes the stored heights and reference level. These also
// happen for a profile without locations, which then gets an empty rectangle.
platform::Rect kzlClass_Profiel::BerekenInhoudRect() {
    if (m_pTekening)
        m_pTekening->setBoundRect(GetTemplateRect(INI_PROFILE_OUTER_RECT));
    m_pAchtergrond->setBoundRect(GetTemplateRect(INI_PROFILE_INNER_RECT));
    SetGlobaalPatroon(std::make_unique<kzlClass_WeergavePatroon>());
    // Both grid lines have to be attached again here, since the pattern was just replaced by a new
    // one.
    for (kzlClass_GridlijnWeergave* gridlijn : {m_pGridlijn1.get(), m_pGridlijn2.get()}) {
        gridlijn->AttachGlobalPatern(m_pGlobaalPatroon.get());
        gridlijn->setPaternToGlobal();
    }
    m_LaagsteHoogte = m_pGridlijn1->GetLowestHeight();
    m_HoogsteHoogte = m_pGridlijn1->GetHighestHeight();
    BerekenReferentieniveau();

    const auto& punten = m_pProfiellijn->GetProfielLocaties().GetElements();
    if (punten.empty())
        return {};
    std::int32_t links = 0;
    std::int32_t boven = 0;
    std::int32_t onder = 0;
    std::int32_t bovenWereld = 0;
    std::int32_t onderWereld = 0;
    std::int32_t afstand = 0;
    // AfstandLangsLijn and RecordBreedteTot use m_pPosities when it is set. Otherwise each call in
    // the loop below would build its own positions from all locations.
    PositiesInGebruik posities(m_pPosities, MaakPosities());
    posities->Bevries(m_pLocatieRecords->GetCount());
    for (std::size_t i = 0; i < punten.size(); ++i) {
        const kzlClass_ProfielLocatie& punt = *punten[i];
        const std::int32_t puntBoven = -profiel_maten::HoogsteBovenkant(punt);
        const std::int32_t puntOnder = profiel_maten::DiepsteOnderdiepte(punt) - punt.GetMaaiveld();
        // Keeps its value after the loop: the distance of the last location decides the right
        // edge.
        afstand = AfstandLangsLijn(punt.GetX(), punt.GetY(), 0, 0).first;
        const std::int32_t papierBoven = DiepteNaarPapierOpSchaal(puntBoven);
        const std::int32_t papierOnder = DiepteNaarPapierOpSchaal(puntOnder);
        // The first location sets the starting values. Starting from 0 instead would pull the
        // range toward 0 when all content lies on one side of it.
        if (i == 0) {
            links = WereldXNaarPapier(afstand);
            boven = papierBoven;
            onder = papierOnder;
            bovenWereld = puntBoven;
            onderWereld = puntOnder;
            continue;
        }
        // Paper y grows upward, so the top is the largest value and the bottom the smallest. The
        // world depths are kept along with them because InhoudOnderkant needs both pairs.
        if (papierBoven > boven) {
            boven = papierBoven;
            bovenWereld = puntBoven;
        }
        if (papierOnder < onder) {
            onder = papierOnder;
            onderWereld = puntOnder;
        }
    }
    onder = profiel_maten::InhoudOnderkant(boven, onder, bovenWereld, onderWereld);
    const std::int32_t rechts = std::max(links, GetInhoudRechts(afstand));
    const std::int32_t keuze = GetParameter(INI_WIZ_YSCHAALINSTELLING_KEUZE);
    // With fixed depths the settings replace the top and bottom found from the data, while left
    // and right stay as calculated. The settings are heights, hence the minus sign, taken in 64
    // bits so that even the lowest 32-bit value can be negated.
    if (keuze == vasteDieptenKeuze1 || keuze == vasteDieptenKeuze2) {
        boven = DiepteNaarPapierOpSchaal(-std::int64_t(GetParameter(INI_MIN_DEPTH)));
        onder = DiepteNaarPapierOpSchaal(-std::int64_t(GetParameter(INI_MAX_DEPTH)));
    }
    // The left edge is that of the background; the position of the first location only served as a
    // lower limit for the right edge.
    return {GetAchtergrondRect().left, boven, rechts + GetParameter(INI_RIGHT_X_DISTANCE), onder};
}

// Sets up a temporary column and asks its component for the width, so what the component makes of
// its settings is what counts. Settings go in from general to specific: the definitions, the
// document, then the width of this link. A link width of 300 is passed as the fields 4001, LONG
// and 300. Without a component the width is 0.
std::int32_t kzlClass_Profiel::GetKolomBreedte(const kzlClass_InterpretatieKoppeling& koppeling,
                                               const std::string& componentNaam,
                                               const std::string& progId) const {
    kzlClass_KolomWeergave kolom(platform::Rect{}, progId, GetFrameworkServices());
    if (const auto* lijst =
            m_pDefinities ? m_pDefinities->ZoekComponentParameterLijst(componentNaam) : nullptr)
        kolom.SetInstellingen(*lijst);
    if (const auto* lijst = m_pDocIni->ZoekComponentParameterLijst(componentNaam))
        kolom.SetInstellingen(*lijst);
    kolom.SetInstellingen(
        {std::string(breedteRegel) + std::to_string(koppeling.GetKolomBreedte()) + "\t"});
    IKolomWeergave* component = kolom.GetComponent();
    return component ? GetObjValue<std::int32_t>(*component, kolom_weergave::get_tag::width) : 0;
}

// Compares by address and returns the first match, or null when the definition has no link;
// KolomBreedtes skips such data.
const kzlClass_DefinitieKoppeling*
kzlClass_Profiel::ZoekKoppeling(const kzlClass_Datadefinitie* definitie) const {
    for (const kzlClass_DefinitieKoppeling* koppeling : *m_pKoppelingen) {
        if (koppeling->GetDataDefinitie() == definitie)
            return koppeling;
    }
    return nullptr;
}

// Adds the widths of all columns at one location. Links for which GetRorudoz is false, or that
// have no interpretation, add nothing. Each remaining link builds a temporary column in
// GetKolomBreedte, so this is not a cheap lookup.
std::int32_t kzlClass_Profiel::KolomBreedtes(const kzlClass_ProfielLocatie& punt) const {
    std::int32_t som = 0;
    for (const kzlClass_Locatie* locatie : punt.GetLocaties()) {
        for (const kzlClass_KolomData* data : locatie->GetKolomDataLijst()) {
            const kzlClass_DefinitieKoppeling* koppeling = ZoekKoppeling(data->GetDataDefinitie());
            if (!koppeling)
                continue;
            for (const kzlClass_InterpretatieKoppeling* link :
                 koppeling->GetInterpretatieKoppelingen()) {
                const kzlClass_Datainterpretatie* interpretatie = link->GetDatainterpretatie();
                if (link->GetRorudoz() && interpretatie)
                    som += GetKolomBreedte(*link, interpretatie->GetComponentNaam(),
                                           interpretatie->GetProgIdTekst());
            }
        }
    }
    return som;
}

std::int32_t kzlClass_Profiel::GetInhoudRechts(std::int32_t x) const {
    const auto& punten = m_pProfiellijn->GetProfielLocaties().GetElements();
    std::int32_t som = 0;
    if (!punten.empty()) {
        // With the disturbance setting on, the columns of every location push the content to the
        // right; with it off only those of the last one stick out past the line. For widths 100,
        // 200 and 300 the sum is 600 or 300.
        const auto eerste =
            GetParameter(INI_X_AS_DISTURBANCE) != 0 ? punten.begin() : punten.end() - 1;
        for (auto punt = eerste; punt != punten.end(); ++punt)
            som += KolomBreedtes(**punt);
    }
    return m_XOorsprong + som + profiel_maten::OpPapier(x, GetXSchaal());
}

// Every part gets the current mode and DXF flag just before it draws, which lets TekenAlles serve
// for both wiping and normal drawing.
void kzlClass_Profiel::TekenDeel(kzlClass_GrafischeComponent& deel, platform::DeviceContext* dc,
                                 const SelectionList* selection) {
    deel.SetROP2Modus(m_TekenModus);
    deel.SetDXF(m_pTekenDoel != nullptr);
    deel.Draw(dc, selection);
}

// Measures the texts of all records first, because a shift can only be chosen with the neighbours
// known, and then gives each record its own. The DXF flag is set before measuring so that it
// matches the one used for drawing.
void kzlClass_Profiel::DeelObjectnummersIn(platform::DeviceContext* dc) {
    std::vector<ObjectnummerTekst> teksten;
    for (kzlClass_LocatieRecord* record : *m_pLocatieRecords) {
        record->SetDXF(m_pTekenDoel != nullptr);
        teksten.push_back(record->MeetTeksten(dc));
    }
    const platform::Rect achtergrond = GetAchtergrondRect();
    const platform::Rect blad = m_pTekening ? m_pTekening->getBoundRect() : achtergrond;
    // The edges may be stored in either order, so the smaller and larger are picked here. The
    // larger y is the upper edge of the sheet, or of the background when there is no sheet.
    const ObjectnummerRuimte ruimte{std::min(achtergrond.left, achtergrond.right),
                                    std::max(achtergrond.left, achtergrond.right),
                                    std::max(blad.top, blad.bottom)};
    const std::vector<platform::Size> verschuiving =
        ObjectnummersIndelen(teksten, objectnummerTussenruimte, ruimte);
    const std::vector<kzlClass_LocatieRecord*> records = m_pLocatieRecords->GetElements();
    // Shifts and records are matched by index, so the record list must keep its order between
    // measuring and this loop.
    for (std::size_t i = 0; i < verschuiving.size(); ++i)
        records[i]->SetObjectnummerVerschuiving(verschuiving[i]);
}

// The order decides what covers what: the background goes first and the records come after the
// grid lines. The object numbers must be arranged before the records draw, since the shifts are
// stored in the records.
void kzlClass_Profiel::TekenAlles(platform::DeviceContext* dc, const SelectionList* selection) {
    TekenDeel(*m_pAchtergrond, dc, selection);
    for (kzlClass_KolomWeergave* kolom : *m_pLosseKolommen)
        TekenDeel(*kolom, dc, selection);
    if (m_pReferentielijn)
        TekenDeel(*m_pReferentielijn, dc, selection);
    TekenDeel(*m_pGridlijn1, dc, selection);
    TekenDeel(*m_pGridlijn2, dc, selection);
    for (kzlClass_GridlijnWeergave* gridlijn : *m_pGridlijnen)
        TekenDeel(*gridlijn, dc, selection);
    DeelObjectnummersIn(dc);
    for (kzlClass_LocatieRecord* record : *m_pLocatieRecords) {
        record->SetParentRect(m_ZichtbaarRect);
        TekenDeel(*record, dc, selection);
    }
    // Once more with the components silent: their selection marks come on top.
    for (kzlClass_KolomWeergave* kolom : *m_pLosseKolommen) {
        kolom->SetVlag6888702(true);
        TekenDeel(*kolom, dc, selection);
        // Lowered again straight away, otherwise the component would stay silent in the first loop
        // of the next drawing.
        kolom->SetVlag6888702(false);
    }
}

void kzlClass_Profiel::Draw(platform::DeviceContext* dc, const SelectionList* selection) {
    if (m_pGlobaalPatroon)
        m_pGlobaalPatroon->BeginDraw(dc, selection);
    // The first drawing is preceded by one pass in wipe mode, without selection marks. The flag is
    // cleared up front so this happens once, and the mode goes back to normal before the real
    // pass.
    if (m_bEersteWissen) {
        m_bEersteWissen = false;
        m_TekenModus = tekenModusWissen;
        TekenAlles(dc, nullptr);
        m_TekenModus = tekenModusNormaal;
    }
    TekenAlles(dc, selection);
    if (m_pGlobaalPatroon)
        m_pGlobaalPatroon->EndDraw(dc, selection);
}

// Location and object selections exclude each other, so the last call wins. With two or more loose
// columns the record of the second is selected; otherwise location 1 of the first profile
// location, if it exists. If neither applies, the profile location itself stays selected.
void kzlClass_Profiel::SelecteerEerste() {
    const auto& punten = m_pProfiellijn->GetProfielLocaties().GetElements();
    if (!punten.empty())
        SelecteerLocatie(punten.front(), false);
    if (m_pLosseKolommen->GetCount() >= 2) {
        SelecteerObject(m_pLosseKolommen->GetElements()[1]->GetLocatieRecord(), false);
        return;
    }
    if (!punten.empty()) {
        if (kzlClass_Locatie* locatie = punten.front()->GetLocatie(1))
            SelecteerObject(locatie, false);
    }
}

// Clears the object selection even when the location is unchanged, but posts a message only on a
// change. The forceer argument does not get past that check; it only adds a code to the message.
void kzlClass_Profiel::SelecteerLocatie(kzlClass_ProfielLocatie* locatie, bool forceer) {
    m_pGeselecteerdObject = nullptr;
    if (locatie == m_pGeselecteerdeLocatie)
        return;
    m_pGeselecteerdeLocatie = locatie;
    PostToMainWindow(m_Services.mainWindow, main_window_message::selectieGewijzigd,
                     reinterpret_cast<std::uintptr_t>(this),
                     selectie_code::locatie + (forceer ? selectie_code::geforceerd : 0));
}

// The mirror image of SelecteerLocatie. Clearing the location here means that choosing the same
// location again later counts as a change and is reported.
void kzlClass_Profiel::SelecteerObject(kzlClass_Object* object, bool forceer) {
    m_pGeselecteerdeLocatie = nullptr;
    if (object == m_pGeselecteerdObject)
        return;
    m_pGeselecteerdObject = object;
    PostToMainWindow(m_Services.mainWindow, main_window_message::selectieGewijzigd,
                     reinterpret_cast<std::uintptr_t>(this),
                     selectie_code::object + (forceer ? selectie_code::geforceerd : 0));
}
