/*
 * Builds, places and draws a borehole column of backfill with tubes over it. Engines arrive
 * through SetObj; Initialiseer turns the codes of each into layers with a level, key and pattern,
 * Herschik places those layers again, and Draw paints them. Tubes and tube engines are two lists
 * joined only by position, so a change of order in one must be made in the other. Layers can be
 * built or placed only once the profile supplies a scale, and reading an archive needs the owner's
 * engine list first. Paper y grows upward, so a top is larger than a bottom.
 */
#include "plugins/columns/installation/boorgat_inrichting_kolom_weergave.h"

#include "framework/framework_messages.h"
#include "framework/helpers/text_helpers.h"
#include "framework/kolom_data.h"
#include "platform/archive.h"
#include "plugins/columns/common/archief_item.h"
#include "plugins/columns/common/column_cells.h"
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/common/patroon_keuze.h"
#include "plugins/columns/common/rorudoz_sleutel.h"
#include "plugins/columns/installation/boorgat_commando_venster.h"
#include "plugins/columns/installation/boorgat_patroon.h"
#include "plugins/columns/installation/buis_maten.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/rorudoz_engine.h"

#include <algorithm>

namespace {

constexpr const char* laagFout = "Er is een fout opgetreden in de laagweergave component.\n";
constexpr long horizontaleOrientatie = 1;
constexpr std::int32_t naamAfstand = 50;
constexpr std::int32_t verloopRand = 6;

// One function shared by all columns of this type. While it is null, ToonEigenschappen does
// nothing.
kzlClass_BoorgatInrichtingKolomWeergave::EigenschappenDialoog eigenschappenDialoog = nullptr;

const kzlClass_Datainterpretatie* Interpretatie(const kzlClass_RorudozEngine& engine) {
    const kzlClass_InterpretatieKoppeling* koppeling = engine.GetInterpretatieKoppeling();
    return koppeling ? koppeling->GetDatainterpretatie() : nullptr;
}

// Backfill is told from a tube by the name of its data definition, compared in upper case. The
// column data is used without a test, so the caller must have checked it, as SetRorudozEngine
// does.
bool IsOmstorting(const kzlClass_RorudozEngine& engine) {
    const kzlClass_Datadefinitie* definitie = engine.GetKolomData()->GetDataDefinitie();
    return definitie && ToUpper(definitie->GetNaam()) ==
                            kzlClass_BoorgatInrichtingKolomWeergave::omstortingDefinitie;
}

// A value of another data type counts as empty text, and its layer is then looked up with that
// empty text.
std::string BstrTekst(const kzlClass_AttribuutWaarde& waarde) {
    return waarde.GetDataType() == "BSTR" ? waarde.GetWaardeTekst() : std::string();
}

// A reducer has no type of its own: it is an ordinary segment known by its unit name, whatever its
// case or surrounding spaces. TekenBuis relies on this to draw it as a slanted piece.
bool IsVerloop(const kzlClass_BoorgatLaagWeergave& segment) {
    return TrimStr(ToUpper(segment.GetEenheidNaam())) ==
           kzlClass_BoorgatInrichtingKolomWeergave::verloopEenheid;
}

// Unit name, key and pattern of a layer's data text, with their measured values.
void Bevraag(kzlClass_BoorgatLaagWeergave& laag, const kzlClass_RorudozEngine& engine,
             const std::string& tekst) {
    std::string eenheid;
    std::string sleutel;
    // Fills both strings from the engine and the text. The key found here also selects the pattern
    // below, so the lookup has to come first.
    BepaalSleutel(engine, tekst, eenheid, sleutel);
    laag.SetEenheidNaam(eenheid, true);
    laag.SetSleutel(sleutel, true);
    laag.SetWeergavePatroon(BoorgatPatroon(engine, sleutel));
}

// Level zero of a column data's codes: the backfill hangs from its second
// setting, a tube from its first.
std::int32_t Referentie(const kzlClass_KolomData& data, bool buis) {
    return buis ? data.GetMaaiveld() : data.GetGeprojecteerdMaaiveld();
}

using archief_item::Flag;
} // namespace

void kzlClass_BoorgatInrichtingKolomWeergave::SetEigenschappenDialoog(
    EigenschappenDialoog dialoog) {
    eigenschappenDialoog = dialoog;
}

void kzlClass_BoorgatInrichtingKolomWeergave::ToonEigenschappen(
    kzlClass_BoorgatInrichtingKolomWeergave& kolom) {
    if (eigenschappenDialoog)
        eigenschappenDialoog(kolom);
}

kzlClass_BoorgatInrichtingKolomWeergave::kzlClass_BoorgatInrichtingKolomWeergave()
    : m_Buizen(this, kzlClass_BuisKolom::elementType) {
    m_Kop.SetPartOf(this);
    // The engines belong to the host's location record: their ids are its own.
    m_BuisEngines.SetKeepIds(true);
}

kzlClass_BoorgatInrichtingKolomWeergave::~kzlClass_BoorgatInrichtingKolomWeergave() = default;

// The tube list was constructed with this same type code. Other codes give a bare object, so the
// result is never null.
std::unique_ptr<kzlClass_Object>
kzlClass_BoorgatInrichtingKolomWeergave::CreateElement(long typeCode) {
    if (typeCode == kzlClass_BuisKolom::elementType)
        return std::make_unique<kzlClass_BuisKolom>();
    return std::make_unique<kzlClass_Object>();
}

void kzlClass_BoorgatInrichtingKolomWeergave::SetObj(ContractTag tag, void* object) {
    namespace set_tag = kolom_weergave::set_tag;
    switch (tag) {
    case set_tag::legendEngine:
        SetRorudozEngine(kolom_cell::Object<set_tag::legendEngine>(object));
        break;
    case set_tag::status:
        // Only the low byte counts: 1 asks for a new lookup of the patterns, while 0 or 0x100 only
        // places the layers again.
        Herschik((kolom_cell::Value<set_tag::status>(object) & 0xFF) != 0);
        break;
    case set_tag::profile:
        SetProfiel(kolom_cell::Object<set_tag::profile>(object));
        break;
    case set_tag::width:
        // This tag only stores the width; the layout follows with a later call. The width setting
        // below lays the column out at once, but only when the value differs.
        m_SlotBreedte = kolom_cell::Value<set_tag::width>(object);
        break;
    case set_tag::widthSetting:
        if (const std::int32_t breedte = kolom_cell::Value<set_tag::widthSetting>(object);
            breedte != m_SlotBreedte) {
            m_SlotBreedte = breedte;
            Initialiseer();
        }
        break;
    case set_tag::removeLegendEngine:
        VerwijderRorudozEngine(kolom_cell::Object<set_tag::removeLegendEngine>(object));
        break;
    case set_tag::firstContext:
        // An object of another type becomes null through the cast, and KoppelEngines then finds no
        // engines. The list must therefore be set before an archive is read.
        m_pEigenaarEngines = dynamic_cast<const kzlClass_ObjectLijstBasis<kzlClass_RorudozEngine>*>(
            kolom_cell::Object<set_tag::firstContext>(object));
        break;
    case set_tag::draftMode:
    case set_tag::detailMode:
        // The tag itself carries the choice between the two modes; the object passed with it is
        // not read.
        m_bDetailModus = tag == set_tag::detailMode;
        break;
    case grenslijnenInstelling:
        SetGrenslijnen(kolom_cell::Long<grenslijnenInstelling>(object) != 0);
        break;
    default:
        break;
    }
}

bool kzlClass_BoorgatInrichtingKolomWeergave::GetObj(ContractTag tag, void* cell) {
    namespace get_tag = kolom_weergave::get_tag;
    switch (tag) {
    case get_tag::currentData:
        kolom_cell::Write<get_tag::currentData>(
            cell, m_BuisEngines.IsEmpty() ? nullptr : m_BuisEngines.GetAt(0));
        return true;
    case get_tag::width:
        kolom_cell::Write<get_tag::width>(cell, GetKolomBreedte());
        return true;
    case get_tag::boundRect:
        kolom_cell::Write<get_tag::boundRect>(cell, m_BoundRect);
        return true;
    case get_tag::acceptsSeveralEngines:
        kolom_cell::Write<get_tag::acceptsSeveralEngines>(cell, 1);
        return true;
    case get_tag::profile:
        kolom_cell::Write<get_tag::profile>(cell, GetProfiel());
        return true;
    default:
        return false;
    }
}

bool kzlClass_BoorgatInrichtingKolomWeergave::ToontKolomData(const void* kolomData) const {
    // Compares identity, and only with the tube engine that m_pKolomData follows. Data of the
    // backfill or of an earlier tube does not match.
    return kolomData && kolomData == m_pKolomData;
}

std::string kzlClass_BoorgatInrichtingKolomWeergave::GetOmschrijving() {
    return m_pKolomData ? m_pKolomData->GetKolomKopTekst()
                        : "BoorgatInrichtingKolomweergave component";
}

// The width is one slot per tube plus one. Built tubes count only when visible: with a slot of
// 1000 and three tubes, one of them hidden, the result is 1000 * (2 + 1) = 3000. Before the tubes
// are built the engines are counted instead, and without those a single slot remains.
std::int32_t kzlClass_BoorgatInrichtingKolomWeergave::GetKolomBreedte() const {
    if (!m_Buizen.IsEmpty()) {
        const auto zichtbaar =
            std::count_if(m_Buizen.begin(), m_Buizen.end(),
                          [](const kzlClass_BuisKolom* b) { return b->IsZichtbaar(); });
        return m_SlotBreedte * std::int32_t(zichtbaar + 1);
    }
    if (!m_BuisEngines.IsEmpty() && m_pKolomData)
        return m_SlotBreedte * std::int32_t(m_BuisEngines.GetCount() + 1);
    return m_SlotBreedte;
}

// Accepts an engine only when it has a horizontal interpretation and column data; otherwise it
// reports the reason and changes nothing. Backfill has one place, which a later backfill engine
// takes over, while tube engines are appended in the order they arrive.
void kzlClass_BoorgatInrichtingKolomWeergave::SetRorudozEngine(kzlClass_RorudozEngine* engine) {
    if (!engine) {
        ShowFrameworkMessage(GetFrameworkServices(),
                             std::string(laagFout) + " RorudozEngine == NULL ");
        return;
    }
    const kzlClass_Datainterpretatie* interpretatie = Interpretatie(*engine);
    if (!interpretatie || interpretatie->GetOrientatie() != horizontaleOrientatie) {
        ShowFrameworkMessage(
            GetFrameworkServices(),
            "De opgegeven orientatie van de data-interpretatie en dit kolomweergave component "
            "(BoorgatInrichtingKolom) komen niet overeen.\n(de BoorgatInrichtingKolom heeft een "
            "horizontale orientatie, gekozen data-interpretatie is " +
                (interpretatie ? interpretatie->GetNaam() : std::string()) + ")");
        return;
    }
    if (!engine->GetKolomData()) {
        ShowFrameworkMessage(GetFrameworkServices(),
                             std::string(laagFout) + " RorudozEngine->getKolomData() == NULL ");
        return;
    }
    // The host hands an engine over again after reading a document.
    if (engine == m_pOmstortingEngine || m_BuisEngines.Contains(engine))
        return;
    if (IsOmstorting(*engine)) {
        m_pOmstortingEngine = engine;
    } else {
        m_BuisEngines.Add(engine);
        // The header text, the description and ToontKolomData follow the tube engine added last.
        m_pKolomData = engine->GetKolomData();
        // While no tubes exist, the engine is only stored, so several can arrive before
        // Initialiseer builds them together.
        if (m_Buizen.IsEmpty())
            return;
    }
    // Initialiseer builds tubes only when the list is empty and otherwise just renews patterns.
    // Emptying the list is what gives the new engine its tube and keeps the positions of both
    // lists equal.
    m_Buizen.RemoveAll();
    m_pOmstorting.reset();
    Initialiseer();
}

void kzlClass_BoorgatInrichtingKolomWeergave::VerwijderRorudozEngine(
    const kzlClass_RorudozEngine* engine) {
    if (!engine)
        return;
    if (engine == m_pOmstortingEngine) {
        m_pOmstortingEngine = nullptr;
        m_pOmstorting.reset();
    }
    // Tubes pair with engines by position: the engine's tube goes with it.
    const auto& engines = m_BuisEngines.GetElements();
    // The position must be found before the engine leaves its list, because afterwards nothing
    // links the tube to it. A backfill engine that is not among the tube engines ends at the test
    // below.
    const auto positie =
        std::size_t(std::find(engines.begin(), engines.end(), engine) - engines.begin());
    if (positie >= engines.size())
        return;
    m_BuisEngines.Remove(engine);
    // Release hands over ownership and the result is dropped, which destroys the tube. Without
    // built tubes there is nothing to release.
    if (positie < m_Buizen.GetCount())
        m_Buizen.Release(m_Buizen.GetAt(positie));
    // The last remaining engine takes over as the source of the column data. The header gets the
    // new pointer straight away, so it does not keep the data of the removed engine.
    m_pKolomData = m_BuisEngines.IsEmpty()
                       ? nullptr
                       : m_BuisEngines.GetAt(m_BuisEngines.GetCount() - 1)->GetKolomData();
    m_Kop.setKolomData(m_pKolomData);
}

void kzlClass_BoorgatInrichtingKolomWeergave::SetProfiel(kzlClass_Profiel* profiel) {
    // A null profile is reported but still passed on to the holder.
    if (!profiel)
        ShowFrameworkMessage(GetFrameworkServices(),
                             "Er is een fout opgetreden in "
                             "kzlClass_BoorgatInrichtingKolomWeergave::setProfiel (aProfiel) \n "
                             "aProfiel == NULL ");
    ProfielHouder::SetProfiel(profiel);
}

void kzlClass_BoorgatInrichtingKolomWeergave::PlaatsKop() {
    m_Kop.setBoundRect(
        {m_BoundRect.left, m_BoundRect.top - m_KopHoogte, m_BoundRect.right, m_BoundRect.top});
    m_Kop.AttachGlobalPatern(m_pGlobalPattern);
    m_Kop.setPaternToGlobal();
    m_Kop.setKolomData(m_pKolomData);
    // The text is updated last, when the header has its rectangle, pattern and column data.
    m_Kop.UpdateTekst();
}

// Sets the column's width and header, then builds the layers or, when tubes already exist, only
// couples their patterns again. The width counts engines, so hidden tubes have a slot here too.
// Without a scale it stops after the header, and a later call has to build the layers.
void kzlClass_BoorgatInrichtingKolomWeergave::Initialiseer() {
    m_BoundRect.right =
        m_BoundRect.left + m_SlotBreedte * std::int32_t(1 + m_BuisEngines.GetCount());
    m_LagenGebied = {m_BoundRect.left, m_BoundRect.top - m_KopHoogte, m_BoundRect.right,
                     m_BoundRect.bottom};
    PlaatsKop();
    if (!Schaal())
        return;
    // Remembered before the loop below adds tubes. Testing the list inside the loop would send the
    // second engine down the branch for existing tubes, and it would get none.
    const bool hadBuizen = !m_Buizen.IsEmpty();
    if (m_pOmstortingEngine) {
        // Existing backfill is kept only together with existing tubes; in the other cases it is
        // built anew from its codes.
        if (m_pOmstorting && hadBuizen)
            m_pOmstorting->KoppelPatronen(m_pOmstortingEngine);
        else
            m_pOmstorting = BouwLagen(*m_pOmstortingEngine, false);
    }
    std::size_t positie = 0;
    for (const kzlClass_RorudozEngine* engine : m_BuisEngines) {
        if (!hadBuizen)
            m_Buizen.Add(BouwLagen(*engine, true));
        else if (positie < m_Buizen.GetCount())
            m_Buizen.GetAt(positie)->KoppelPatronen(engine);
        ++positie;
    }
}

// Every code is the depth of its layer's lower boundary below the reference,
// so a layer is as thick as its code minus the code above it.
std::unique_ptr<kzlClass_BuisKolom>
kzlClass_BoorgatInrichtingKolomWeergave::BouwLagen(const kzlClass_RorudozEngine& engine,
                                                   bool buis) const {
    auto kolom = std::make_unique<kzlClass_BuisKolom>();
    const kzlClass_KolomData* data = engine.GetKolomData();
    const ProfielSchaal* schaal = Schaal();
    // Returns an empty column rather than null, so the caller can still add it and the tubes stay
    // in step with their engines.
    if (!data || !schaal)
        return kolom;
    // With a reference of 500 and codes 300 and 800, the start lies at level -500 and the layers
    // end at levels -200 and 300. Their thicknesses are 300 - 0 = 300 and 800 - 300 = 500,
    // independent of the reference.
    const std::int32_t referentie = Referentie(*data, buis);
    std::int32_t y0 = schaal->DiepteNaarPapier(-referentie);
    std::int32_t vorigeCode = 0;
    std::string vorigeSleutel;
    for (const kzlClass_AttribuutWaarde* waarde : data->GetAttribuutWaarden()) {
        const std::int32_t code = waarde->GetCode();
        const std::int32_t niveau = code - referentie;
        const std::int32_t y1 = schaal->DiepteNaarPapier(niveau);
        auto laag = std::make_unique<kzlClass_BoorgatLaagWeergave>();
        laag->SetPartOf(this);
        laag->AttachGlobalPatern(m_pGlobalPattern);
        laag->setPaternToGlobal();
        // Codes may repeat, so a layer reads its own text, never the first of its code.
        const std::string tekst = BstrTekst(*waarde);
        Bevraag(*laag, engine, tekst);
        // The top layer gets an empty key here, since nothing lies above it. PasGrenslijnenToe
        // tests for that empty key.
        laag->SetSleutelBoven(vorigeSleutel);
        vorigeSleutel = laag->GetSleutel();
        laag->SetNiveau(niveau, true);
        laag->SetCode(code);
        laag->SetTekst(tekst, true);
        laag->SetDikte(code - vorigeCode, true);
        Plaats(*laag, y0, y1);
        kolom->GetLagen().Add(std::move(laag));
        // The bottom of this layer is the top of the next, so the layers join without a gap.
        y0 = y1;
        vorigeCode = code;
    }
    return kolom;
}

std::optional<platform::Rect> kzlClass_BoorgatInrichtingKolomWeergave::Tekengebied() const {
    const ProfielSchaal* schaal = Schaal();
    if (!schaal)
        return std::nullopt;
    const platform::Rect gebied = schaal->Tekengebied();
    // An area without height, or one that is upside down, counts as none and switches the clipping
    // off. The test also protects std::clamp in Plaats, which requires its lower limit not to
    // exceed the upper one.
    if (gebied.top <= gebied.bottom)
        return std::nullopt;
    return gebied;
}

// A segment is cut to the profile's drawing area: a tube top above ground
// shows up to the area's top, never over the headings or the sheet's frame.
void kzlClass_BoorgatInrichtingKolomWeergave::Plaats(kzlClass_BoorgatLaagWeergave& laag,
                                                     std::int32_t y0, std::int32_t y1) const {
    bool binnen = true;
    if (const std::optional<platform::Rect> gebied = Tekengebied()) {
        // Tested before the clipping, because afterwards a segment outside the area lies on its
        // edge and can no longer be told apart. With the area's top at 1000, a segment from 1500
        // to 800 is cut to 1000 and 800 and stays, while one from 1500 to 1200 is hidden.
        binnen = y1 <= gebied->top && y0 >= gebied->bottom;
        y0 = std::clamp(y0, gebied->bottom, gebied->top);
        y1 = std::clamp(y1, gebied->bottom, gebied->top);
    }
    // The column's own bounds hide a segment only when it lies wholly above or below them; one
    // that sticks out partly remains visible.
    laag.SetZichtbaar(binnen && !(y0 < m_BoundRect.bottom || y1 > m_BoundRect.top));
    laag.setBoundRect({m_LagenGebied.left, y0, m_LagenGebied.right, y1});
}

// Places existing layers on the current scale and, when herbevragen is true, first takes their
// unit, key and pattern from the engines again. The column's frame may grow to hold the tubes but
// does not shrink.
void kzlClass_BoorgatInrichtingKolomWeergave::Herschik(bool herbevragen) {
    // The header and the layers' area follow the column wherever its record
    // put it, as those of a column built there do.
    m_LagenGebied = {m_BoundRect.left, m_BoundRect.top - m_KopHoogte, m_BoundRect.right,
                     m_BoundRect.bottom};
    PlaatsKop();
    // Without tubes, the column is built only if the header has no own second text after
    // PlaatsKop. In both cases there is nothing left to place here.
    if (m_Buizen.IsEmpty()) {
        if (m_Kop.GetEigenTekst2().empty())
            Initialiseer();
        return;
    }
    if (!Schaal())
        return;
    if (m_pOmstorting && m_pOmstortingEngine)
        Herleg(*m_pOmstorting, *m_pOmstortingEngine, false, herbevragen);
    // The new frame is collected in a copy, because Plaats tests visibility against m_BoundRect
    // while the tubes are being placed. Changing the member halfway would judge later tubes by
    // other limits than earlier ones.
    platform::Rect rand = m_BoundRect;
    const std::size_t aantal = std::min(m_Buizen.GetCount(), m_BuisEngines.GetCount());
    for (std::size_t i = 0; i < aantal; ++i) {
        kzlClass_BuisKolom& buis = *m_Buizen.GetAt(i);
        const std::int32_t begin = Herleg(buis, *m_BuisEngines.GetAt(i), true, herbevragen);
        const std::optional<platform::Rect> gebied = Tekengebied();
        // Herleg returns the unclipped start, so it is limited here. With a frame top of 0, a tube
        // starting at 400 and an area top of 250, the frame rises to 250.
        rand.top = std::max(rand.top, gebied ? std::min(begin, gebied->top) : begin);
        for (const kzlClass_BoorgatLaagWeergave* segment : buis.GetLagen())
            rand.bottom = std::min(rand.bottom, segment->getBoundRect().bottom);
    }
    m_BoundRect = rand;
}

// Places the layers of one engine from top to bottom and returns the paper height of its start,
// also when the engine has no column data. The scale is used without a test, so Herschik must have
// checked it.
std::int32_t kzlClass_BoorgatInrichtingKolomWeergave::Herleg(kzlClass_BuisKolom& kolom,
                                                             const kzlClass_RorudozEngine& engine,
                                                             bool buis, bool herbevragen) {
    const kzlClass_KolomData* data = engine.GetKolomData();
    const ProfielSchaal* schaal = Schaal();
    const std::int32_t referentie = data ? Referentie(*data, buis) : 0;
    const std::int32_t begin = schaal->DiepteNaarPapier(-referentie);
    if (!data)
        return begin;
    std::int32_t y0 = begin;
    const auto& waarden = data->GetAttribuutWaarden();
    // Layers and values are matched by position. When their numbers differ, only the shared
    // positions are handled and the rest keep what they had.
    const std::size_t aantal = std::min(kolom.GetLagen().GetCount(), waarden.GetCount());
    for (std::size_t i = 0; i < aantal; ++i) {
        kzlClass_BoorgatLaagWeergave& laag = *kolom.GetLagen().GetAt(i);
        const std::string tekst = BstrTekst(*waarden.GetAt(i));
        if (herbevragen)
            Bevraag(laag, engine, tekst);
        laag.SetTekst(tekst, true);
        // Uses the level stored in the layer, not the code in the data. A new placing thus follows
        // a changed scale, but not a changed code.
        const std::int32_t y1 = schaal->DiepteNaarPapier(laag.GetNiveau());
        Plaats(laag, y0, y1);
        y0 = y1;
    }
    return begin;
}

void kzlClass_BoorgatInrichtingKolomWeergave::WisBuizen() {
    // The engines and the backfill stay. GetKolomBreedte then counts engines again, including
    // those whose tubes were hidden.
    m_Buizen.RemoveAll();
}

// Sets the flag for the column and for the tube segments; backfill layers are not touched.
void kzlClass_BoorgatInrichtingKolomWeergave::SetGrenslijnen(bool grenslijnen) {
    m_bGrenslijnen = grenslijnen;
    for (kzlClass_BuisKolom* buis : m_Buizen)
        for (kzlClass_BoorgatLaagWeergave* segment : buis->GetLagen())
            segment->SetGrenslijn(grenslijnen);
}

// Switching on applies to the tube segments without exception. Switching off removes a line only
// where a segment has the same pattern as the one above it, so boundaries between different
// patterns remain.
void kzlClass_BoorgatInrichtingKolomWeergave::PasGrenslijnenToe(bool grenslijnen) {
    if (grenslijnen) {
        SetGrenslijnen(true);
        return;
    }
    m_bGrenslijnen = false;
    if (m_BuisEngines.IsEmpty())
        return;
    // The first tube engine supplies the patterns for the comparison in all tubes.
    const kzlClass_RorudozEngine& engine = *m_BuisEngines.GetAt(0);
    const kzlClass_Rorudoz* rorudoz = GetEngineRorudoz(engine);
    for (kzlClass_BuisKolom* buis : m_Buizen) {
        const kzlClass_WeergavePatroon* vorige = nullptr;
        for (kzlClass_BoorgatLaagWeergave* segment : buis->GetLagen()) {
            const kzlClass_WeergavePatroon* patroon =
                rorudoz ? GetWeergavePatroon(
                              engine, rorudoz->ZoekSleutelBijEenheid(segment->GetEenheidNaam()))
                        : nullptr;
            // Patterns are compared by address, and a segment without a pattern keeps its setting.
            // For patterns A, A, B only the second segment loses its line: the first has no key
            // above it and the third differs from its neighbour.
            if (!segment->GetSleutelBoven().empty() && patroon && patroon == vorige)
                segment->SetGrenslijn(false);
            vorige = patroon;
        }
    }
}

bool kzlClass_BoorgatInrichtingKolomWeergave::VerplaatsBuis(std::size_t positie, bool omhoog) {
    if (omhoog && positie == 0)
        return false;
    // Moving up and moving down are the same exchange of two neighbours. Position 2 moved up
    // exchanges 1 and 2; moved down it exchanges 2 and 3.
    const std::size_t boven = omhoog ? positie - 1 : positie;
    const std::size_t onder = boven + 1;
    // Both lists are checked before either is changed, so a refused move leaves tubes and engines
    // paired.
    if (onder >= m_BuisEngines.GetCount()) {
        ShowFrameworkMessage(GetFrameworkServices(), "Kolomdata object in locatie niet gevonden!");
        return false;
    }
    if (onder >= m_Buizen.GetCount()) {
        ShowFrameworkMessage(GetFrameworkServices(), "Lagenlijst object niet gevonden!");
        return false;
    }
    // The lower of the two goes before the upper one.
    kzlClass_RorudozEngine* engine = m_BuisEngines.GetAt(onder);
    // Taking out the lower one leaves the index of the upper one unchanged, so boven can still be
    // used in the next line. The same holds for the tubes below.
    m_BuisEngines.Remove(engine);
    m_BuisEngines.InsertBefore(m_BuisEngines.GetAt(boven), engine);
    std::unique_ptr<kzlClass_BuisKolom> buis = m_Buizen.Release(m_Buizen.GetAt(onder));
    m_Buizen.InsertBefore(m_Buizen.GetAt(boven), std::move(buis));
    // No new layout is needed for the order to show: TekenInrichting assigns the slots by list
    // position on each draw.
    return true;
}

// Header, backfill and tubes each keep their own link to the global pattern, so a new one has to
// be handed to them as well.
void kzlClass_BoorgatInrichtingKolomWeergave::AttachGlobalPatern(
    kzlClass_WeergavePatroon* patroon) {
    kzlClass_GrafischeComponent::AttachGlobalPatern(patroon);
    m_Kop.AttachGlobalPatern(patroon);
    m_Kop.setPaternToGlobal();
    if (m_pOmstorting)
        m_pOmstorting->AttachGlobalPatern(patroon);
    for (kzlClass_BuisKolom* buis : m_Buizen)
        buis->AttachGlobalPatern(patroon);
}

void kzlClass_BoorgatInrichtingKolomWeergave::Move(platform::Size by) {
    kzlClass_GrafischeComponent::Move(by);
    // The layers' area and the layers hold their own paper coordinates and have to shift by the
    // same amount as the frame.
    m_LagenGebied.offset(by);
    if (m_pOmstorting)
        m_pOmstorting->Move(by);
    for (kzlClass_BuisKolom* buis : m_Buizen)
        buis->Move(by);
}

int kzlClass_BoorgatInrichtingKolomWeergave::ContextMenu(int x1, int y1, int x2, int y2,
                                                         void* venster) {
    const platform::Point punt{x1, y1};
    const auto geraakt = [&punt](const kzlClass_BoorgatLaagWeergave* laag) {
        // Works on a normalized copy, because the stored rectangle has its top above its bottom in
        // upward y and the hit test needs ordered sides.
        platform::Rect rect = laag->getBoundRect();
        rect.normalize();
        return rect.contains(punt);
    };
    kzlClass_BoorgatLaagWeergave* laag = nullptr;
    for (kzlClass_BuisKolom* buis : m_Buizen)
        for (kzlClass_BoorgatLaagWeergave* segment : buis->GetLagen())
            if (!laag && geraakt(segment))
                laag = segment;
    // Backfill lies behind the tubes, so it is considered only when no tube segment was hit. In
    // both searches the first hit wins.
    if (!laag && m_pOmstorting)
        for (kzlClass_BoorgatLaagWeergave* omstorting : m_pOmstorting->GetLagen())
            if (!laag && geraakt(omstorting))
                laag = omstorting;
    m_pCommandoVenster =
        std::make_unique<kzlClass_BoorgatCommandoVenster>(laag, *this, m_pKolomData);
    const KolomMenuKeuze keuze =
        ToonKolomMenu(venster, {x2, y2}, kzlClass_BoorgatCommandoVenster::MenuItems());
    // Runs after the menu has closed. An id that OnCommand does not know changes nothing, so the
    // call needs no test for a choice.
    m_pCommandoVenster->OnCommand(keuze.id);
    return keuze.getoond ? 1 : 0;
}

// Writing and reading must keep the same order of fields. Engines are stored only by object id,
// since they belong to the owner; the backfill and the tubes are stored in full.
void kzlClass_BoorgatInrichtingKolomWeergave::Serialize(platform::Archive& archive) {
    kzlClass_GrafischeComponent::Serialize(archive);
    if (archive.isStoring()) {
        archive << m_LagenGebied << m_KopHoogte;
    } else {
        archive >> m_LagenGebied >> m_KopHoogte;
    }
    Flag(archive, m_bToonKop);
    Flag(archive, m_bZichtbaar);
    Flag(archive, m_bGrenslijnen);
    Flag(archive, m_bDetailModus);
    m_Kop.Serialize(archive);
    if (archive.isStoring()) {
        // A 1 announces that an id follows, a 0 that none does. KoppelEngines reads the id only
        // after a non-zero value.
        if (m_pOmstortingEngine)
            archive << std::uint32_t(1) << m_pOmstortingEngine->GetObjectId();
        else
            archive << std::uint32_t(0);
        archive << std::uint32_t(m_pOmstorting ? 1 : 0);
        if (m_pOmstorting)
            m_pOmstorting->Serialize(archive);
        archive << std::uint32_t(m_BuisEngines.GetCount());
        for (const kzlClass_RorudozEngine* engine : m_BuisEngines)
            archive << engine->GetObjectId();
        m_Buizen.Serialize(archive);
        return;
    }
    KoppelEngines(archive);
}

// Reading: the engines are the owner's, found by id; the layers take their
// patterns from them again.
void kzlClass_BoorgatInrichtingKolomWeergave::KoppelEngines(platform::Archive& archive) {
    // Without the owner's list, or with an id that is not in it, the result is null.
    const auto zoek = [this](std::uint32_t id) {
        return m_pEigenaarEngines ? m_pEigenaarEngines->Find(id) : nullptr;
    };
    std::uint32_t heeft = 0;
    archive >> heeft;
    m_pOmstortingEngine = nullptr;
    if (heeft) {
        std::uint32_t id = 0;
        // The id is read from the archive before it is looked up, so an unknown engine does not
        // shift the fields that follow.
        archive >> id;
        m_pOmstortingEngine = zoek(id);
    }
    archive >> heeft;
    m_pOmstorting.reset();
    if (heeft) {
        auto omstorting = std::make_unique<kzlClass_BuisKolom>();
        omstorting->Serialize(archive);
        // Assigned only after reading has finished, so an exception while reading leaves no
        // half-filled backfill behind.
        m_pOmstorting = std::move(omstorting);
        m_pOmstorting->KoppelPatronen(m_pOmstortingEngine);
    }
    std::uint32_t aantal = 0;
    archive >> aantal;
    m_BuisEngines.RemoveAll();
    for (std::uint32_t i = 0; i < aantal; ++i) {
        std::uint32_t id = 0;
        archive >> id;
        if (kzlClass_RorudozEngine* engine = zoek(id))
            m_BuisEngines.Add(engine);
    }
    m_pKolomData = m_BuisEngines.IsEmpty()
                       ? nullptr
                       : m_BuisEngines.GetAt(m_BuisEngines.GetCount() - 1)->GetKolomData();
    m_Buizen.RemoveAll();
    m_Buizen.Serialize(archive);
    // Runs after both lists are filled, because the pairing goes by position. A tube beyond the
    // last engine is coupled to null.
    for (std::size_t i = 0; i < m_Buizen.GetCount(); ++i)
        m_Buizen.GetAt(i)->KoppelPatronen(i < m_BuisEngines.GetCount() ? m_BuisEngines.GetAt(i)
                                                                       : nullptr);
    m_Kop.setKolomData(m_pKolomData);
}

void kzlClass_BoorgatInrichtingKolomWeergave::Draw(platform::DeviceContext* dc,
                                                   const SelectionList* selection) {
    SetTargetDC(dc);
    // Selection is handled before the test for suppressed drawing, so its state and actions are
    // kept up even when nothing is painted.
    DefineSelectionState(selection);
    ExecuteSelectionActions(dc);
    if (m_bTekenenOnderdrukt || !dc)
        return;
    kzlClass_WeergavePatroon* patroon = m_bUseGlobal ? m_pGlobalPattern : m_pLocalPattern.get();
    // Being a named local, this object exists until the method returns and so spans the drawing of
    // both the installation and the header.
    const PatroonInGebruik inGebruik(
        patroon, m_bUseGlobal, "kzlClass_BoorgatInrichtingKolomWeergave", *this, dc, selection);
    if (m_bZichtbaar)
        TekenInrichting(selection);
    if (m_bToonKop) {
        m_Kop.SetDXF(m_bDXF);
        m_Kop.Draw(dc, selection);
    }
}

void kzlClass_BoorgatInrichtingKolomWeergave::TekenInrichting(const SelectionList* selection) {
    const auto zichtbaar =
        std::count_if(m_Buizen.begin(), m_Buizen.end(),
                      [](const kzlClass_BuisKolom* b) { return b->IsZichtbaar(); });
    // The number of slots: one for each visible tube and one extra, the same count GetKolomBreedte
    // uses for built tubes.
    const auto g = std::int32_t(zichtbaar + 1);
    platform::LogicalFont font;
    font.setFaceName("Arial");
    font.height = 100;
    font.width = 50;
    font.weight = platform::LogicalFont::normalWeight;
    platform::DeviceContext* doel = DrawingDC();
    const platform::LogicalFont vorigeFont = doel->selectFont(font);

    // Drawn before the tubes so that they come out on top. The backfill gets the full column as
    // its bounds, and its last layer is marked as such.
    if (m_pOmstorting) {
        const auto& lagen = m_pOmstorting->GetLagen();
        for (std::size_t i = 0; i < lagen.GetCount(); ++i) {
            kzlClass_BoorgatLaagWeergave& laag = *lagen.GetAt(i);
            laag.SetDXF(m_bDXF);
            laag.SetDetailModus(m_bDetailModus);
            laag.Draw(GetTargetDC(), selection, m_BoundRect, i + 1 == lagen.GetCount());
        }
    }

    // The largest diameter is taken over all tubes, hidden ones included. Tubes are thus drawn to
    // one common measure, and hiding one does not change the widths of the others within their
    // slots.
    std::int32_t grootste = 0;
    for (const kzlClass_BuisKolom* buis : m_Buizen)
        for (const kzlClass_BoorgatLaagWeergave* segment : buis->GetLagen())
            grootste = std::max(grootste, buis_maten::Diameter(segment->GetGemetenTekst()));

    const std::int32_t breedte = m_BoundRect.right - m_BoundRect.left;
    std::int32_t k = 0;
    for (std::size_t i = 0; i < m_Buizen.GetCount(); ++i) {
        kzlClass_BuisKolom& buis = *m_Buizen.GetAt(i);
        if (!buis.IsZichtbaar())
            continue;
        // The slot number k advances only for visible tubes, so a hidden one leaves no gap, while
        // the engine is still found by list position i. With the middle one of three tubes hidden,
        // g is 3 and the third tube gets k = 2.
        const buis_maten::Bereik slot = buis_maten::Slot(m_BoundRect.left, breedte, g, ++k);
        const kzlClass_RorudozEngine* engine =
            i < m_BuisEngines.GetCount() ? m_BuisEngines.GetAt(i) : nullptr;
        if (engine && engine->GetKolomData()) {
            const std::string naam = engine->GetKolomData()->GetNaam();
            const platform::BackgroundMode modus =
                doel->setBackgroundMode(platform::BackgroundMode::transparent);
            // Just inside the column's top: above it the record writes the
            // column headings.
            TextOut(slot.links, m_BoundRect.top - naamAfstand, naam);
            doel->setBackgroundMode(modus);
        }
        TekenBuis(buis, slot.links, slot.rechts, grootste, selection);
    }
    // Puts back the font that was selected before this method, so the header drawn next does not
    // inherit it.
    doel->selectFont(vorigeFont);
}

// Draws one tube from top to bottom within its slot. A reducer is held back until the following
// segment is reached, because its shape needs that segment's width and top. At the very top or
// bottom of a tube it lacks a neighbour and nothing is drawn for it.
void kzlClass_BoorgatInrichtingKolomWeergave::TekenBuis(kzlClass_BuisKolom& buis,
                                                        std::int32_t links, std::int32_t rechts,
                                                        std::int32_t grootsteDiameter,
                                                        const SelectionList* selection) {
    const auto& segmenten = buis.GetLagen();
    // The last segment drawn as a rectangle and the reducer after it.
    std::optional<buis_maten::Bereik> vorige;
    std::int32_t vorigeOnder = 0;
    const kzlClass_BoorgatLaagWeergave* verloop = nullptr;
    for (std::size_t i = 0; i < segmenten.GetCount(); ++i) {
        kzlClass_BoorgatLaagWeergave& segment = *segmenten.GetAt(i);
        const buis_maten::Bereik bereik = buis_maten::Versmald(
            {links, rechts}, buis_maten::Diameter(segment.GetGemetenTekst()), grootsteDiameter);
        const platform::Rect rect = segment.getBoundRect();
        if (verloop && vorige) {
            // If the upper segment spans 100 to 200 and ends at -500, and the next spans 120 to
            // 180 from -700, the corners are (100,-500), (200,-500), (180,-700) and (120,-700).
            // The fifth point repeats the first to close the outline.
            const platform::Point punten[5] = {{vorige->links, vorigeOnder},
                                               {vorige->rechts, vorigeOnder},
                                               {bereik.rechts, rect.top},
                                               {bereik.links, rect.top},
                                               {vorige->links, vorigeOnder}};
            TekenVerloop(*verloop, punten);
        }
        if (IsVerloop(segment)) {
            verloop = &segment;
            // Skips the update of vorige and vorigeOnder, which must keep describing the segment
            // above the reducer.
            continue;
        }
        verloop = nullptr;
        if (m_bToonKop)
            ReportDrawingProblem("Dit component ondersteunt (nog) geen kopgegevens!!");
        segment.SetDXF(m_bDXF);
        segment.SetDetailModus(m_bDetailModus);
        // Only left and right are narrowed to the diameter; the vertical bounds are those of the
        // whole column.
        segment.Draw(GetTargetDC(), selection,
                     {bereik.links, m_BoundRect.top, bereik.rechts, m_BoundRect.bottom},
                     i + 1 == segmenten.GetCount());
        vorige = bereik;
        vorigeOnder = rect.bottom;
    }
}

// The slanted piece between the segments around a reducer: filled in detail
// mode with the reducer's pattern, framed in black, and to DXF as lines.
void kzlClass_BoorgatInrichtingKolomWeergave::TekenVerloop(
    const kzlClass_BoorgatLaagWeergave& verloop, const platform::Point (&punten)[5]) {
    platform::DeviceContext* plain = PlainDC();
    const kzlClass_WeergavePatroon* patroon = verloop.GetWeergavePatroon();
    // Pen, brush and background changes for the filling are undone by restoreState, before the
    // frame selects its own pen.
    const int staat = plain->saveState();
    if (m_bDetailModus && patroon) {
        std::optional<platform::Brush> brush;
        // A hatch is drawn in the line colour over an opaque background colour. Without a hatch
        // the brush stays empty and the fill falls back to the plain background colour.
        if (patroon->GetBrush() != kzlClass_WeergavePatroon::noHatch) {
            brush = platform::Brush::hatched(patroon->GetBrush(), patroon->GetLijnkleur());
            plain->setBackgroundColour(patroon->GetAchtergrondkleur());
            plain->setBackgroundMode(platform::BackgroundMode::opaque);
        }
        // The null pen keeps the polygon from drawing an outline of its own; the frame follows
        // separately below, also when there is no filling.
        plain->selectPen({platform::PenStyle::null, 0, platform::black});
        plain->selectBrush(brush.value_or(platform::Brush::solid(patroon->GetAchtergrondkleur())));
        plain->polygon(punten);
    }
    plain->restoreState(staat);
    const platform::Pen vorigePen =
        SelectPen({platform::PenStyle::solid, verloopRand, platform::black});
    MoveTo(punten[0].x, punten[0].y);
    // Starts at 1 because the pen already stands on the first point. The last step returns there
    // and closes the frame.
    for (std::size_t i = 1; i < std::size(punten); ++i)
        LineTo(punten[i].x, punten[i].y);
    SelectPen(vorigePen);
}
