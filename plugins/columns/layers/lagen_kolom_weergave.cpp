/*
 * Builds, places, draws and stores a stack of layer rectangles made from the depth codes of one
 * column's data. SetObj brings in the engine, profile and settings; its status tag calls Herschik,
 * which goes through Initialiseer and BouwLagen the first time and afterwards moves the existing
 * layers. Building needs both column data and a scale, so the engine has to be accepted before it.
 * Paper y grows upward: a layer's top is the larger value and its bottom the smaller. Layers in
 * m_Lagen are also registered with AddObject, and WisLagen unregisters them before it deletes
 * them.
 */
#include "plugins/columns/layers/lagen_kolom_weergave.h"

#include "framework/framework_messages.h"
#include "framework/kolom_data.h"
#include "platform/archive.h"
#include "plugins/columns/common/archief_item.h"
#include "plugins/columns/common/column_cells.h"
#include "plugins/columns/common/rorudoz_sleutel.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/rorudoz_engine.h"

#include <algorithm>

namespace {

constexpr const char* engineFout = "Er is een fout opgetreden in de laagweergave component.\n";
constexpr long horizontaleOrientatie = 1;
constexpr std::int32_t volgnummerStrepen = 4;

// Shared by all columns in the library, not kept per column. While a pointer is null,
// VoerMenuOpdrachtUit skips that dialog.
kzlClass_LagenKolomWeergave::KolomDialoog kolomDialoog = nullptr;
kzlClass_LagenKolomWeergave::LaagDialoog laagDialoog = nullptr;

// TekenLagen measures the number strip with this font and TekenVolgnummer draws with it, so both
// must keep using the same one or the numbers no longer fit the strip.
platform::LogicalFont VolgnummerFont() {
    platform::LogicalFont font;
    font.height = 200;
    font.width = 100;
    font.weight = platform::LogicalFont::normalWeight;
    font.setFaceName("Arial");
    return font;
}

// Gives the text only for a value of type BSTR that has one; another type or an absent text
// becomes an empty string, so callers need no test.
std::string Tekst(const kzlClass_AttribuutWaarde& waarde) {
    const std::optional<std::string_view> tekst = waarde.GetTekst();
    return waarde.GetDataType() == "BSTR" && tekst ? std::string(*tekst) : std::string();
}

using archief_item::Flag;
using archief_item::Item;
} // namespace

void kzlClass_LagenKolomWeergave::SetDialogen(KolomDialoog kolom, LaagDialoog laag) {
    kolomDialoog = kolom;
    laagDialoog = laag;
}

kzlClass_LagenKolomWeergave::kzlClass_LagenKolomWeergave()
    : m_Lagen(this, kzlClass_LaagWeergave::elementType) {
    m_Kop.SetPartOf(this);
}

kzlClass_LagenKolomWeergave::~kzlClass_LagenKolomWeergave() = default;

// A layer comes back already made part of this column, as in BouwLagen. An unknown type code
// yields a plain kzlClass_Object instead of null.
std::unique_ptr<kzlClass_Object> kzlClass_LagenKolomWeergave::CreateElement(long typeCode) {
    if (typeCode == kzlClass_LaagWeergave::elementType) {
        auto laag = std::make_unique<kzlClass_LaagWeergave>();
        laag->SetPartOf(this);
        return laag;
    }
    return std::make_unique<kzlClass_Object>();
}

void kzlClass_LagenKolomWeergave::SetObj(ContractTag tag, void* object) {
    namespace set_tag = kolom_weergave::set_tag;
    switch (tag) {
    case set_tag::legendEngine:
        SetRorudozEngine(kolom_cell::Object<set_tag::legendEngine>(object));
        break;
    case set_tag::status:
        // Only the low byte decides whether the legend is asked again: 0x0101 gives true, 0x0100
        // gives false.
        Herschik((kolom_cell::Value<set_tag::status>(object) & 0xFF) != 0);
        break;
    case set_tag::profile:
        SetProfiel(kolom_cell::Object<set_tag::profile>(object));
        break;
    case set_tag::width:
        SetBreedte(kolom_cell::Value<set_tag::width>(object));
        break;
    case set_tag::widthSetting:
        SetBreedte(kolom_cell::Value<set_tag::widthSetting>(object));
        break;
    case set_tag::draftMode:
    case set_tag::detailMode:
        // Both tags set the same flag: detailMode turns it on and draftMode turns it off, whatever
        // the cell holds.
        m_bDetailModus = tag == set_tag::detailMode;
        break;
    case grenslijnenInstelling:
        m_bGrensElkeLaag = kolom_cell::Long<grenslijnenInstelling>(object) != 0;
        break;
    case volgnummersInstelling:
        m_bVolgnummers = kolom_cell::Long<volgnummersInstelling>(object) != 0;
        break;
    case grensStijlInstelling:
        SetGrensStijl(kolom_cell::Long<grensStijlInstelling>(object));
        break;
    case grensDikteInstelling:
        SetGrensDikte(kolom_cell::Long<grensDikteInstelling>(object));
        break;
    default:
        break;
    }
}

// True means that the cell was written. For an unknown tag it is left untouched and the result is
// false.
bool kzlClass_LagenKolomWeergave::GetObj(ContractTag tag, void* cell) {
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

bool kzlClass_LagenKolomWeergave::ToontKolomData(const void* kolomData) const {
    // The null test matters for a column without data: its own pointer is null too, and the
    // comparison alone would then report a match.
    return kolomData && kolomData == m_pKolomData;
}

std::string kzlClass_LagenKolomWeergave::GetOmschrijving() {
    return m_pKolomData ? m_pKolomData->GetKolomKopTekst() : "Lagenkolomweergave component";
}

// Engine and column data are replaced as a pair, so they belong together. A null engine or one
// without column data gives a message and leaves the previous pair in place, while a wrong
// orientation clears both. An engine without a coupling or interpretation skips the orientation
// test and can still be accepted.
void kzlClass_LagenKolomWeergave::SetRorudozEngine(kzlClass_RorudozEngine* engine) {
    if (!engine) {
        ShowFrameworkMessage(GetFrameworkServices(),
                             std::string(engineFout) + " RorudozEngine == NULL ");
        return;
    }
    const kzlClass_InterpretatieKoppeling* koppeling = engine->GetInterpretatieKoppeling();
    const kzlClass_Datainterpretatie* interpretatie =
        koppeling ? koppeling->GetDatainterpretatie() : nullptr;
    if (interpretatie && interpretatie->GetOrientatie() != horizontaleOrientatie) {
        ShowFrameworkMessage(
            GetFrameworkServices(),
            "De opgegeven orientatie van de data-interpretatie en dit kolomweergave component "
            "(LagenKolom) komen niet overeen.\n(de lagenkolom heeft een horizontale orientatie, "
            "gekozen data-interpretatie is " +
                interpretatie->GetNaam() + ")");
        m_pEngine = nullptr;
        m_pKolomData = nullptr;
        return;
    }
    if (!engine->GetKolomData()) {
        ShowFrameworkMessage(GetFrameworkServices(),
                             std::string(engineFout) + " RorudozEngine->getKolomData() == NULL ");
        return;
    }
    m_pEngine = engine;
    m_pKolomData = engine->GetKolomData();
}

// A null profile is reported and the one set before stays in use.
void kzlClass_LagenKolomWeergave::SetProfiel(kzlClass_Profiel* profiel) {
    if (!profiel) {
        ShowFrameworkMessage(GetFrameworkServices(),
                             "Er is een fout opgetreden in kzlClass_LagenKolomWeergave::setProfiel "
                             "(aProfiel) \n aProfiel == NULL ");
        return;
    }
    ProfielHouder::SetProfiel(profiel);
}

// The column data's projected level: the value every code is measured from.
std::int32_t kzlClass_LagenKolomWeergave::Referentie() const {
    return m_pKolomData ? m_pKolomData->GetGeprojecteerdMaaiveld() : 0;
}

void kzlClass_LagenKolomWeergave::SetBoundRect(const platform::Rect& rect) {
    m_BoundRect = rect;
    // The layers' area starts below the header strip: with a top of 5000 and a header height of
    // 600 its top is 4400. It is kept up to date even when the header is off, and TekenLagen
    // chooses between the two rectangles.
    m_LagenGebied = {rect.left, rect.top - m_KopHoogte, rect.right, rect.bottom};
}

// Stores the width and passes it to the existing layers; the column's own right edge takes it over
// in Initialiseer.
void kzlClass_LagenKolomWeergave::SetBreedte(std::int32_t breedte) {
    m_Breedte = breedte;
    for (kzlClass_LaagWeergave* laag : m_Lagen)
        laag->SetBreedte(breedte);
}

void kzlClass_LagenKolomWeergave::SetGrensStijl(std::int32_t stijl) {
    // The column keeps the value as well, because BouwLagen gives it to layers that are made
    // later.
    m_GrensStijl = stijl;
    for (kzlClass_LaagWeergave* laag : m_Lagen)
        laag->SetGrensStijl(stijl);
}

void kzlClass_LagenKolomWeergave::SetGrensDikte(std::int32_t dikte) {
    m_GrensDikte = dikte;
    for (kzlClass_LaagWeergave* laag : m_Lagen)
        laag->SetGrensDikte(dikte);
}

void kzlClass_LagenKolomWeergave::AttachGlobalPatern(kzlClass_WeergavePatroon* pattern) {
    kzlClass_GrafischeComponent::AttachGlobalPatern(pattern);
    m_Kop.AttachGlobalPatern(pattern);
    // Only the header is switched to the global pattern here; for the layers that call is made in
    // BouwLagen and KoppelPatronen.
    m_Kop.setPaternToGlobal();
    for (kzlClass_LaagWeergave* laag : m_Lagen)
        laag->AttachGlobalPatern(pattern);
}

// A direct layer ignores its own key and looks up sbb5Direct. Without an engine there is no legend
// to search and the result is null.
kzlClass_WeergavePatroon* kzlClass_LagenKolomWeergave::ZoekPatroon(const std::string& sleutel,
                                                                   bool direct) const {
    if (!m_pEngine)
        return nullptr;
    return GetWeergavePatroon(*m_pEngine, direct ? std::string(sbb5Direct) : sleutel);
}

void kzlClass_LagenKolomWeergave::BevraagLegenda(kzlClass_LaagWeergave& laag,
                                                 std::int32_t code) const {
    std::string eenheid;
    std::string sleutel;
    // Without an engine the query is skipped and both strings stay empty, so the layer's unit name
    // and key are overwritten with empty text and its direct flag becomes false.
    const bool direct = m_pEngine && GetRorudozEenheid(*m_pEngine, code, eenheid, sleutel);
    laag.SetEenheidNaam(eenheid, true);
    laag.SetSleutel(sleutel, true);
    laag.SetDirect(direct);
    laag.SetWeergavePatroon(ZoekPatroon(sleutel, direct));
}

void kzlClass_LagenKolomWeergave::PlaatsKop() {
    m_Kop.setBoundRect(
        {m_BoundRect.left, m_BoundRect.top - m_KopHoogte, m_BoundRect.right, m_BoundRect.top});
}

void kzlClass_LagenKolomWeergave::Plaats(kzlClass_LaagWeergave& laag, std::int32_t y0,
                                         std::int32_t y1) const {
    // A layer outside keeps its boundaries: the layer above it is drawn down to its top.
    if (y0 < m_BoundRect.bottom || y1 > m_BoundRect.top) {
        laag.SetZichtbaar(false);
        laag.setBoundRect({m_LagenGebied.left, y0, m_LagenGebied.right, y1});
        return;
    }
    laag.SetZichtbaar(true);
    laag.setBoundRect({m_LagenGebied.left, std::min(y0, m_BoundRect.top), m_LagenGebied.right,
                       std::max(y1, m_BoundRect.bottom)});
}

void kzlClass_LagenKolomWeergave::Initialiseer() {
    // The right edge has to be set first, since the layers' area and the header rectangle are both
    // derived from it.
    m_BoundRect.right = m_BoundRect.left + m_Breedte;
    m_LagenGebied = {m_BoundRect.left, m_BoundRect.top - m_KopHoogte, m_BoundRect.right,
                     m_BoundRect.bottom};
    PlaatsKop();
    m_Kop.AttachGlobalPatern(m_pGlobalPattern);
    m_Kop.setPaternToGlobal();
    // The header needs its column data before UpdateTekst, which makes the text.
    m_Kop.setKolomData(m_pKolomData);
    m_Kop.UpdateTekst();
    // Layers already in the list are kept and only get their patterns. With no layers and no scale
    // or column data the flag stays false, so the next Herschik can try again.
    if (!m_Lagen.IsEmpty()) {
        KoppelPatronen();
        m_bGeinitialiseerd = true;
    } else if (Schaal() && m_pKolomData) {
        BouwLagen();
        m_bGeinitialiseerd = true;
    }
}

// Requires a scale and column data, which Initialiseer has checked. Codes count down from zero and
// each marks the bottom of its layer: codes 100 and 250 give thicknesses 100 and 150. With a
// reference of 40 the levels are 60 and 210, and the first layer's top lies at level -40.
void kzlClass_LagenKolomWeergave::BouwLagen() {
    const ProfielSchaal& schaal = *Schaal();
    const std::int32_t referentie = Referentie();
    std::int32_t y0 = schaal.DiepteNaarPapier(-referentie);
    std::int32_t vorigeCode = 0;
    std::string vorigeSleutel;
    for (const kzlClass_AttribuutWaarde* waarde : m_pKolomData->GetAttribuutWaarden()) {
        const std::int32_t code = waarde->GetCode();
        const std::int32_t y1 = schaal.DiepteNaarPapier(code - referentie);
        auto laag = std::make_unique<kzlClass_LaagWeergave>();
        laag->SetPartOf(this);
        laag->AttachGlobalPatern(m_pGlobalPattern);
        laag->setPaternToGlobal();
        BevraagLegenda(*laag, code);
        laag->SetSleutelBoven(vorigeSleutel);
        // Read back after BevraagLegenda has set it, so that the next layer gets the key of the
        // layer above it. The first layer gets an empty one.
        vorigeSleutel = laag->GetSleutel();
        laag->SetNiveau(code - referentie, true);
        laag->SetCode(code);
        Plaats(*laag, y0, y1);
        laag->SetTekst(Tekst(*waarde), true);
        laag->SetDikte(code - vorigeCode, true);
        // A new layer draws its boundary as the column's settings say.
        laag->SetGrensStijl(m_GrensStijl);
        laag->SetGrensDikte(m_GrensDikte);
        // The list takes ownership and the returned pointer is what gets registered, so the layer
        // must be complete before the move.
        AddObject(m_Lagen.Add(std::move(laag)));
        y0 = y1;
        vorigeCode = code;
    }
}

void kzlClass_LagenKolomWeergave::KoppelPatronen() {
    for (kzlClass_LaagWeergave* laag : m_Lagen) {
        laag->AttachGlobalPatern(m_pGlobalPattern);
        laag->setPaternToGlobal();
        laag->SetWeergavePatroon(ZoekPatroon(laag->GetSleutel(), laag->IsDirect()));
    }
}

// Until the column is initialised the flag has no effect: Initialiseer queries the legend itself
// when it builds layers, and it runs only while the header's own second text is empty.
void kzlClass_LagenKolomWeergave::Herschik(bool herbevraag) {
    if (!m_bGeinitialiseerd) {
        if (m_Kop.GetEigenTekst2().empty())
            Initialiseer();
        return;
    }
    PlaatsKop();
    const ProfielSchaal* schaal = Schaal();
    if (!schaal || !m_pKolomData)
        return;
    const std::int32_t referentie = Referentie();
    std::int32_t y0 = schaal->DiepteNaarPapier(-referentie);
    const auto& waarden = m_pKolomData->GetAttribuutWaarden();
    // Values and layers are paired by position and the shorter list sets the limit: five values
    // and three layers update three layers.
    const std::size_t paren = std::min(waarden.GetCount(), m_Lagen.GetCount());
    for (std::size_t n = 0; n < paren; ++n) {
        kzlClass_LaagWeergave& laag = *m_Lagen.GetAt(n);
        const std::int32_t y1 = schaal->DiepteNaarPapier(laag.GetNiveau());
        // The level was derived from this same reference, so this is the layer's own code.
        if (herbevraag)
            BevraagLegenda(laag, laag.GetNiveau() + referentie);
        laag.SetTekst(Tekst(*waarden.GetAt(n)), true);
        Plaats(laag, y0, y1);
        // Each bottom becomes the next top, also for a hidden layer, so the stack has no gaps.
        y0 = y1;
    }
}

void kzlClass_LagenKolomWeergave::WisLagen() {
    for (kzlClass_LaagWeergave* laag : m_Lagen)
        RemoveObject(laag);
    m_Lagen.RemoveAll();
}

kzlClass_LaagWeergave*
kzlClass_LagenKolomWeergave::Volgende(const kzlClass_LaagWeergave* laag) const {
    // Written as n + 1 < count because the count is unsigned: count - 1 would wrap round for an
    // empty list. The last layer, an unknown one and null all end in null.
    for (std::size_t n = 0; n + 1 < m_Lagen.GetCount(); ++n)
        if (m_Lagen.GetAt(n) == laag)
            return m_Lagen.GetAt(n + 1);
    return nullptr;
}

kzlClass_LaagWeergave* kzlClass_LagenKolomWeergave::ZoekLaag(platform::Point punt) const {
    for (kzlClass_LaagWeergave* laag : m_Lagen) {
        platform::Rect rect = laag->getBoundRect();
        // Layer rectangles have their top above their bottom, so this copy is put in order before
        // the point test; the layer's own rectangle does not change.
        rect.normalize();
        if (rect.contains(punt))
            return laag;
    }
    return nullptr;
}

std::vector<KolomMenuItem> kzlClass_LagenKolomWeergave::MenuItems() const {
    return {
        {menuInlezen, "Inlezen", "", false},
        {menuWissen, "Wissen", "", false},
        {menuUpdate, "&Update", "", false},
        {menuEigenschappen, "&Eigenschappen...", "", false},
    };
}

int kzlClass_LagenKolomWeergave::ContextMenu(int x1, int y1, int x2, int y2, void* venster) {
    // Looked up before the menu opens and passed on with the choice. It is null when the point
    // hits no layer, and the commands for a single layer then do nothing.
    kzlClass_LaagWeergave* laag = ZoekLaag({x1, y1});
    const KolomMenuKeuze keuze = ToonKolomMenu(venster, {x2, y2}, MenuItems());
    VoerMenuOpdrachtUit(keuze.id, laag);
    return keuze.getoond ? 1 : 0;
}

void kzlClass_LagenKolomWeergave::VoerMenuOpdrachtUit(int id, kzlClass_LaagWeergave* laag) {
    switch (id) {
    case menuWissen:
        WisLagen();
        break;
    case menuInlezen:
    case menuUpdate:
        Herschik(true);
        break;
    case menuEigenschappen:
        if (kolomDialoog)
            kolomDialoog(*this);
        // Without a new legend query, because BevraagLegenda would overwrite the unit names and
        // keys that were just edited in the dialog.
        Herschik(false);
        break;
    case menuLaagEigenschappen:
        if (laag && laagDialoog)
            laagDialoog(*laag, Volgende(laag));
        break;
    case menuKolomGlobaal:
        setPaternToGlobal();
        break;
    case menuKolomLokaal:
        m_bUseGlobal = false;
        break;
    case menuLaagGlobaal:
        if (laag)
            laag->setPaternToGlobal();
        break;
    case menuLaagLokaal:
        if (laag)
            laag->SetLokaalPatroon();
        break;
    default:
        break;
    }
}

void kzlClass_LagenKolomWeergave::Move(platform::Size by) {
    kzlClass_GrafischeComponent::Move(by);
    // This area is a rectangle of its own beside m_BoundRect and must shift along, or the layers
    // would be drawn at the old place when the header is shown.
    m_LagenGebied.offset(by);
    for (kzlClass_LaagWeergave* laag : m_Lagen)
        laag->Move(by);
}

void kzlClass_LagenKolomWeergave::Draw(platform::DeviceContext* dc,
                                       const SelectionList* selection) {
    SetTargetDC(dc);
    DefineSelectionState(selection);
    ExecuteSelectionActions(dc);
    // With drawing suppressed the layers still get their Draw call, but marked as hidden for its
    // duration. The old flag is put back afterwards, so a layer the user hid stays hidden.
    if (m_bTekenenOnderdrukt) {
        for (kzlClass_LaagWeergave* laag : m_Lagen) {
            const bool verborgen = laag->IsVerborgen();
            laag->SetVerborgen(true);
            laag->Draw(dc, selection, laag->getBoundRect(), laag->getBoundRect().bottom, false);
            laag->SetVerborgen(verborgen);
        }
        return;
    }
    if (!dc)
        return;
    // The global pattern is used only when it is both chosen and present; otherwise the local one
    // supplies the background colour.
    const kzlClass_WeergavePatroon* patroon =
        m_bUseGlobal && m_pGlobalPattern ? m_pGlobalPattern : m_pLocalPattern.get();
    if (!m_bDXF)
        PlainDC()->fillSolidRect(m_BoundRect, patroon->GetAchtergrondkleur());
    if (m_bLagenZichtbaar && !m_Lagen.IsEmpty())
        TekenLagen(selection);
    if (m_bToonKop)
        m_Kop.Draw(dc, selection);
    // The frame is drawn last so that the background, layers and header do not cover it. It
    // follows the whole column, header strip included.
    platform::DeviceContext* plain = PlainDC();
    plain->moveTo({m_BoundRect.left, m_BoundRect.top});
    plain->lineTo({m_BoundRect.right, m_BoundRect.top});
    plain->lineTo({m_BoundRect.right, m_BoundRect.bottom});
    plain->lineTo({m_BoundRect.left, m_BoundRect.bottom});
    plain->lineTo({m_BoundRect.left, m_BoundRect.top});
}

void kzlClass_LagenKolomWeergave::TekenLagen(const SelectionList* selection) {
    platform::Rect rect = m_bToonKop ? m_LagenGebied : m_BoundRect;
    std::int32_t x = 0;
    // The numbers take a strip of four digit widths on the right, the first of which stays empty.
    // With a right edge of 800 and digits of 50 the layers end at 600 and the numbers start at
    // 650. In a column narrower than the strip the layers get no width and the numbers start one
    // digit from the left.
    if (m_bVolgnummers) {
        const platform::LogicalFont vorige = PlainDC()->selectFont(VolgnummerFont());
        const std::int32_t w0 = PlainDC()->textExtent("0").cx;
        PlainDC()->selectFont(vorige);
        const std::int32_t right = rect.right;
        rect.right = right - volgnummerStrepen * w0;
        x = right - (volgnummerStrepen - 1) * w0;
        if (rect.right < rect.left) {
            rect.right = rect.left;
            x = rect.left + w0;
        }
    }
    const auto teken = [&](kzlClass_LaagWeergave* laag, std::int32_t onderrand) {
        // A lower edge above the column's top means nothing of this layer falls inside, so it is
        // skipped.
        if (onderrand > m_BoundRect.top)
            return;
        laag->SetDXF(m_bDXF);
        laag->SetDetailModus(m_bDetailModus);
        laag->Draw(m_pDC, selection, rect, onderrand, false);
    };
    // The first layer of a run with equal unit names waits here until another name follows, and is
    // then drawn down to that layer's top. Names A, A, B give one A down to the top of B, then B
    // down to the last layer's bottom. With a boundary for each layer no runs are formed.
    kzlClass_LaagWeergave* hangend = nullptr;
    int nummer = 0;
    for (kzlClass_LaagWeergave* laag : m_Lagen) {
        // Numbering comes before the run test, so layers that are drawn as one still have their
        // own numbers.
        if (m_bVolgnummers)
            TekenVolgnummer(*laag, ++nummer, x);
        if (!m_bGrensElkeLaag && hangend && laag->GetEenheidNaam() == hangend->GetEenheidNaam())
            continue;
        if (hangend)
            teken(hangend, laag->getBoundRect().top);
        hangend = laag;
    }
    if (hangend)
        teken(hangend, m_Lagen.GetAt(m_Lagen.GetCount() - 1)->getBoundRect().bottom);
}

void kzlClass_LagenKolomWeergave::TekenVolgnummer(const kzlClass_LaagWeergave& laag, int nummer,
                                                  std::int32_t x) {
    platform::DeviceContext* dc = DrawingDC();
    const platform::LogicalFont vorigeFont = dc->selectFont(VolgnummerFont());
    const auto vorigeModus = dc->setBackgroundMode(platform::BackgroundMode::transparent);
    dc->setTextColour(platform::black);
    const std::string tekst = std::to_string(nummer);
    const std::int32_t hoogte = PlainDC()->textExtent(tekst).cy;
    const platform::Rect& r = laag.getBoundRect();
    // Halving before adding keeps the sum within range for large coordinates, at the cost of a
    // unit of rounding.
    const std::int32_t midden = r.top / 2 + r.bottom / 2;
    // A layer from 900 to 500 with text 40 high has its middle at 700, so y becomes 680 + 40 =
    // 720. The clamp keeps the number of a layer outside the column at its edge, and needs the
    // column's bottom not to exceed its top.
    const std::int32_t y =
        std::clamp(midden - hoogte / 2, m_BoundRect.bottom, m_BoundRect.top) + hoogte;
    TextOut(x, y, tekst);
    dc->setBackgroundMode(vorigeModus);
    dc->selectFont(vorigeFont);
}

// Loading and storing share this one sequence, so the order of the items is the archive format.
// Existing layers are cleared before loading, while they can still be unregistered.
void kzlClass_LagenKolomWeergave::Serialize(platform::Archive& archive) {
    if (archive.isLoading())
        WisLagen();
    kzlClass_GrafischeComponent::Serialize(archive);
    Item(archive, m_LagenGebied);
    Item(archive, m_KopHoogte);
    Flag(archive, m_bToonKop);
    Flag(archive, m_bLagenZichtbaar);
    Flag(archive, m_bGrensElkeLaag);
    Flag(archive, m_bDetailModus);
    Flag(archive, m_bTekenenOnderdrukt);
    Flag(archive, m_bVolgnummers);
    Flag(archive, m_bGeinitialiseerd);
    Item(archive, m_Breedte);
    m_Lagen.Serialize(archive);
    if (archive.isStoring())
        return;
    // Loaded layers still have to be registered, as BouwLagen does for new ones. The engine is not
    // in the archive; if none is set yet, ZoekPatroon gives null here.
    for (kzlClass_LaagWeergave* laag : m_Lagen) {
        AddObject(laag);
        laag->SetWeergavePatroon(ZoekPatroon(laag->GetSleutel(), laag->IsDirect()));
    }
}
