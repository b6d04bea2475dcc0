/*
 * Builds and draws the depth or height scale of a profile column. Settings, engine, profile and
 * layout rectangle come in through SetObj, mostly just to be stored; BouwOp turns them into steps
 * in m_Stappen and ticks in m_Strepen, and Draw paints the ticks that exist. A new layout
 * rectangle remakes the ticks over the depth range BouwOp kept. m_Strepen owns the ticks and
 * m_Objects refers to the same ones, so both are emptied and filled together. Depths are in mm and
 * paper y grows upwards: a laid-out rectangle has its top above its bottom in value.
 */
#include "plugins/columns/depthscale/y_schaal_weergave.h"

#include "framework/framework_messages.h"
#include "framework/kolom_data.h"
#include "platform/archive.h"
#include "plugins/columns/common/column_cells.h"
#include "plugins/columns/common/patroon_keuze.h"
#include "plugins/columns/depthscale/y_schaal_stap.h"
#include "talvenor/document/rorudoz_engine.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr const char* foutTekst = "Er is een fout opgetreden in het Y schaal weergave component.\n";
// Extra depth in mm for which ticks are made beyond both ends of the drawing area; drawing leaves
// out those outside the layout rectangle.
constexpr std::int32_t bereikMarge = 1000;
constexpr std::int32_t lijnDikte = 2;
// Labels a short range gets at least along its depth, where a finer step allows.
constexpr std::int64_t minsteLabels = 4;

platform::LogicalFont SchaalFont() {
    platform::LogicalFont font;
    font.height = 200;
    font.width = 100;
    font.weight = platform::LogicalFont::normalWeight;
    font.setFaceName("Arial");
    return font;
}

std::int32_t Flag(bool value) {
    return value ? 1 : 0;
}

// Shared by all scales in the library. While it is null, the properties command does nothing.
kzlClass_YSchaalWeergave::EigenschappenDialoog eigenschappenDialoog = nullptr;

} // namespace

void kzlClass_YSchaalWeergave::SetEigenschappenDialoog(EigenschappenDialoog dialoog) {
    eigenschappenDialoog = dialoog;
}

std::vector<KolomMenuItem> kzlClass_YSchaalWeergave::MenuItems() const {
    const std::string popup = "Y Schaal";
    return {
        {menuWissen, "Wissen", "", false},
        {menuUpdate, "Update", "", false},
        {menuGlobaal, "Globale weergave", popup, m_bUseGlobal},
        {menuLokaal, "Locale weergave", popup, !m_bUseGlobal},
        {menuWeergave, "Weergave instellen ...", popup, false},
        {menuEigenschappen, "Eigenschappen", "", false},
    };
}

// The result tells whether a menu was shown, not whether an item was chosen.
int kzlClass_YSchaalWeergave::ContextMenu(int, int, int x2, int y2, void* venster) {
    const KolomMenuKeuze keuze = ToonKolomMenu(venster, {x2, y2}, MenuItems());
    VoerMenuOpdrachtUit(keuze.id);
    return keuze.getoond ? 1 : 0;
}

void kzlClass_YSchaalWeergave::VoerMenuOpdrachtUit(int id) {
    switch (id) {
    case menuGlobaal:
        setPaternToGlobal();
        break;
    case menuLokaal:
        m_bUseGlobal = false;
        break;
    case menuEigenschappen:
        if (eigenschappenDialoog)
            eigenschappenDialoog(*this);
        break;
    default:
        break;
    }
}

kzlClass_YSchaalWeergave::kzlClass_YSchaalWeergave() = default;
kzlClass_YSchaalWeergave::~kzlClass_YSchaalWeergave() = default;

// Apart from the layout rectangle, a new value does not touch the ticks: the status tag must
// follow for BouwOp to take in changed settings, engine or profile.
void kzlClass_YSchaalWeergave::SetObj(ContractTag tag, void* object) {
    namespace set_tag = kolom_weergave::set_tag;
    Instellingen& in = m_Instellingen;
    switch (tag) {
    case set_tag::legendEngine:
        SetRorudozEngine(kolom_cell::Object<set_tag::legendEngine>(object));
        break;
    case set_tag::status:
        BouwOp();
        break;
    case set_tag::profile:
        SetProfiel(kolom_cell::Object<set_tag::profile>(object));
        break;
    case set_tag::scaleRect:
        // A null or unchanged rectangle costs no rebuild. A changed one does, as the ticks hold
        // its left and right and the choice of step looks at its top and bottom.
        if (const platform::Rect* rect = kolom_cell::Object<set_tag::scaleRect>(object);
            rect && !(*rect == m_LayoutRect)) {
            m_LayoutRect = *rect;
            MaakStrepenOpnieuw();
        }
        break;
    case schaalWeergeven:
        in.schaalWeergeven = kolom_cell::Long<schaalWeergeven>(object) != 0;
        break;
    case hoogteOfDiepte:
        in.hoogte = kolom_cell::Long<hoogteOfDiepte>(object) != 0;
        break;
    case eenheidInstelling:
        in.eenheid = kolom_cell::Text<eenheidInstelling>(object);
        break;
    case eenheidWeergeven:
        in.eenheidWeergeven = kolom_cell::Long<eenheidWeergeven>(object) != 0;
        break;
    case stapKeuzeInstelling:
        in.stapKeuze = kolom_cell::Long<stapKeuzeInstelling>(object);
        break;
    case stapgrootte:
        // One incoming value fills both steps; stapKeuze decides later which of them counts.
        in.wareStap = in.papierStap = y_schaal::GeldigeStap(kolom_cell::Long<stapgrootte>(object));
        break;
    case beideZijden:
        in.beideZijden = kolom_cell::Long<beideZijden>(object) != 0;
        break;
    case dwarslijnen:
        in.dwarslijnen = kolom_cell::Long<dwarslijnen>(object) != 0;
        break;
    default:
        break;
    }
}

// False means the tag is not answered here and the cell was not written.
bool kzlClass_YSchaalWeergave::GetObj(ContractTag tag, void* cell) {
    if (tag == kolom_weergave::get_tag::currentData) {
        kolom_cell::Write<kolom_weergave::get_tag::currentData>(cell, m_pEngine);
        return true;
    }
    if (tag == kolom_weergave::get_tag::profile) {
        kolom_cell::Write<kolom_weergave::get_tag::profile>(cell, GetProfiel());
        return true;
    }
    return false;
}

bool kzlClass_YSchaalWeergave::ToontKolomData(const void* kolomData) const {
    return kolomData && kolomData == m_pKolomData;
}

// Both checks come before the assignments, so a refused engine leaves the former engine and column
// data in place. The column data pointer is read from the engine here and kept for
// VoegPapierStappenToe and ToontKolomData.
void kzlClass_YSchaalWeergave::SetRorudozEngine(kzlClass_RorudozEngine* engine) {
    if (!engine) {
        ShowFrameworkMessage(GetFrameworkServices(),
                             std::string(foutTekst) + " RorudozEngine == NULL ");
        return;
    }
    if (!engine->GetKolomData()) {
        ShowFrameworkMessage(GetFrameworkServices(),
                             std::string(foutTekst) + " RorudozEngine->getKolomData() == NULL ");
        return;
    }
    m_pEngine = engine;
    m_pKolomData = engine->GetKolomData();
}

void kzlClass_YSchaalWeergave::SetInstellingen(const Instellingen& instellingen) {
    m_Instellingen = instellingen;
    m_Instellingen.wareStap = y_schaal::GeldigeStap(instellingen.wareStap);
    m_Instellingen.papierStap = y_schaal::GeldigeStap(instellingen.papierStap);
    BouwOp();
}

// Starts from nothing, so it may be called again at any time. The order matters: steps first, then
// the depth range, then the ticks that need both. Without a profile scale it ends with no ticks.
void kzlClass_YSchaalWeergave::BouwOp() {
    // m_Objects goes first, because it refers to ticks that clearing m_Strepen destroys.
    m_Objects.RemoveAll();
    m_Strepen.clear();
    m_Stappen.clear();
    if (m_Instellingen.stapKeuze == 0)
        m_Stappen.push_back(y_schaal::GeldigeStap(m_Instellingen.wareStap) / 100);
    else
        VoegPapierStappenToe();
    const ProfielSchaal* schaal = Schaal();
    if (!schaal)
        return;
    const platform::Rect gebied = schaal->Tekengebied();
    // Held within the 32-bit range at the extremes of a scale.
    const auto metMarge = [](std::int32_t diepte, std::int64_t marge) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(diepte + marge, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()));
    };
    // With the area running from 0 to 10000 mm, the ticks cover -1000 to 11000.
    const std::int32_t begin = metMarge(schaal->PapierNaarDiepte(gebied.top), -bereikMarge);
    const std::int32_t eind = metMarge(schaal->PapierNaarDiepte(gebied.bottom), bereikMarge);
    // Added last on purpose: MaakStrepen uses the first step, so this one counts only when the
    // paper steps yielded none.
    VoegAutomatischeStapToe(begin, eind);
    m_StrepenBegin = begin;
    m_StrepenEind = eind;
    MaakStrepen(begin, eind);
}

// Reuses the steps and range of the last BouwOp. Without ticks there is nothing to remake, so a
// rectangle that arrives before the first build only gets stored.
void kzlClass_YSchaalWeergave::MaakStrepenOpnieuw() {
    if (m_Strepen.empty() || !Schaal())
        return;
    m_Objects.RemoveAll();
    m_Strepen.clear();
    MaakStrepen(m_StrepenBegin, m_StrepenEind);
}

// Derives a tick distance for each segment below the layout top: the number of paper steps from
// the top down to it, divided into its depth from the reference. With a paper distance of 2000, a
// segment 5000 lower on paper and 7000 mm from the reference gives n = 2 and x = 3500, which
// PapierStapAfstand brings down to 2500.
void kzlClass_YSchaalWeergave::VoegPapierStappenToe() {
    const ProfielSchaal* schaal = Schaal();
    if (!schaal || !m_pKolomData)
        return;
    const std::int64_t papierAfstand = y_schaal::GeldigeStap(m_Instellingen.papierStap) / 100;
    for (const kzlClass_AttribuutWaarde* segment : m_pKolomData->GetAttribuutWaarden()) {
        const std::int32_t z = segment->GetCode();
        const std::int32_t y = schaal->DiepteNaarPapier(z);
        if (y >= m_LayoutRect.top)
            continue;
        std::int64_t n = std::llabs(std::int64_t(m_LayoutRect.top) - y) / papierAfstand;
        // A segment less than one paper step below the top counts as one step; n would otherwise
        // be 0 in the division below.
        if (n < 1)
            n = 1;
        const std::int64_t x = std::llabs(std::int64_t(m_Referentiediepte) - z) / n;
        // A segment whose depth per paper step comes out 0 gives no step.
        if (const auto stap = y_schaal::PapierStapAfstand(static_cast<std::int32_t>(x)))
            m_Stappen.push_back(*stap);
    }
}

// Needs a profile scale, which BouwOp has checked. It aims at two thousand paper units between
// ticks: an area 20000 high showing 12000 mm gives h = 20 and 12000 / 20 × 2 = 1200, for which
// AutomatischeStap returns 1000.
void kzlClass_YSchaalWeergave::VoegAutomatischeStapToe(std::int32_t begin, std::int32_t eind) {
    const platform::Rect gebied = Schaal()->Tekengebied();
    const std::int64_t h = std::llabs(std::int64_t(gebied.bottom) - gebied.top) / 1000;
    const std::int64_t bereik = std::int64_t(eind) - begin;
    // h = 0 would divide by zero, and a range smaller than h would give a step of 0.
    if (h == 0 || bereik < h)
        return;
    m_Stappen.push_back(y_schaal::AutomatischeStap(static_cast<std::int32_t>(bereik / h * 2)));
}

// The paper distance a step covers, measured from begin through the profile's own scale. The scale
// must exist.
std::int64_t kzlClass_YSchaalWeergave::PapierAfstand(std::int64_t stap, std::int32_t begin) const {
    const ProfielSchaal& schaal = *Schaal();
    return std::llabs(
        std::int64_t(schaal.DiepteNaarPapier(static_cast<std::int32_t>(begin + stap))) -
        schaal.DiepteNaarPapier(begin));
}

// The step times 1, 2, 5, 10, 20 ... : the first that puts ticks a label's
// height apart on paper, so that a long log at a small paper scale keeps its
// numbers and its cross lines stay apart.
std::int64_t kzlClass_YSchaalWeergave::LeesbareStap(std::int64_t stap, std::int32_t begin) const {
    constexpr std::int64_t grootste = std::numeric_limits<std::int32_t>::max() / 4;
    // Candidates rise, so the first that fits is the finest readable one. If 2000 mm takes 50
    // paper units, 2000 and 4000 (100 units) are too tight and 10000 (250 units) is chosen. When
    // none fits, the step comes back unchanged.
    for (std::int64_t decade = stap; decade <= grootste; decade *= 10)
        for (const std::int64_t factor : {1, 2, 5})
            if (decade * factor <= grootste &&
                PapierAfstand(decade * factor, begin) >= kzlClass_YSchaalStreep::labelAfstand)
                return decade * factor;
    return stap;
}

// A scale whose range holds fewer than four ticks of the step (a log not
// much longer than the step) gets the largest 1-2-5 step below it that
// puts four ticks on it, or else the finest whose labels stay apart. A longer
// range keeps its step, and so does an area not laid out yet.
std::int64_t kzlClass_YSchaalWeergave::FijnereStap(std::int64_t stap) const {
    platform::Rect gebied = Schaal()->Tekengebied();
    if (gebied.top <= gebied.bottom)
        return stap;
    // Only the ticks within the scale's own range carry labels: a short
    // sounding's column ends well above the drawing area's bottom.
    if (const std::int32_t top = std::min(gebied.top, m_LayoutRect.top),
        bottom = std::max(gebied.bottom, m_LayoutRect.bottom);
        m_LayoutRect.top > m_LayoutRect.bottom && top > bottom) {
        gebied.top = top;
        gebied.bottom = bottom;
    }
    const std::int64_t van = Schaal()->PapierNaarDiepte(gebied.top);
    const std::int64_t tot = Schaal()->PapierNaarDiepte(gebied.bottom);
    // Counts the multiples of s between the two depths, both ends included, whichever depth is
    // larger. From -500 to 2500 with s = 1000 it is 2 + 0 + 1 = 3: the ticks at 0, 1000 and 2000.
    const auto aantal = [&](std::int64_t s) {
        // Rounds down for negative values too, where plain division would round towards zero: -500
        // / 1000 has to be -1 for the count to hold.
        const auto omlaag = [s](std::int64_t z) { return z >= 0 ? z / s : -((-z + s - 1) / s); };
        return omlaag(std::max(van, tot)) + omlaag(-std::min(van, tot)) + 1;
    };
    if (aantal(stap) >= minsteLabels)
        return stap;
    std::vector<std::int64_t> kleiner;
    for (std::int64_t decade = 1; decade < stap; decade *= 10)
        for (const std::int64_t factor : {1, 2, 5})
            if (decade * factor < stap)
                kleiner.push_back(decade * factor);
    std::int64_t gekozen = stap;
    // The list was filled in rising order, so this walks from the largest step down. With a step
    // of 2000 over 0 to 1500 mm, 1000 gives two ticks and 500 gives four, so 500 is taken if it
    // covers at least 200 paper units. The first step that is too tight ends the search and the
    // previous choice stands.
    for (auto s = kleiner.rbegin(); s != kleiner.rend(); ++s) {
        if (PapierAfstand(*s, static_cast<std::int32_t>(van)) <
            kzlClass_YSchaalStreep::labelAfstand)
            break;
        gekozen = *s;
        if (aantal(gekozen) >= minsteLabels)
            break;
    }
    return gekozen;
}

void kzlClass_YSchaalWeergave::MaakStrepen(std::int32_t begin, std::int32_t eind) {
    if (m_Stappen.empty() || m_Stappen.front() < 1)
        return;
    // The first call coarsens a step whose labels would collide, the second refines one that
    // leaves too few ticks; the usual step passes through both unchanged.
    const std::int64_t s = FijnereStap(LeesbareStap(m_Stappen.front(), begin));
    const ProfielSchaal& schaal = *Schaal();
    kzlClass_YSchaalStreep* vorige = nullptr;
    // Starting on a multiple of s keeps the ticks on round depths: begin = -3000 with s = 2000
    // starts at -2000. z is 64 bits wide, so the last addition cannot wrap when eind is near the
    // 32-bit limit.
    for (std::int64_t z = s * (begin / s); z <= eind; z += s) {
        const auto diepte = static_cast<std::int32_t>(z);
        auto streep = std::make_unique<kzlClass_YSchaalStreep>(
            m_LayoutRect.left, m_LayoutRect.right, schaal.DiepteNaarPapier(diepte),
            m_Instellingen.linksUitgelijnd,
            y_schaal::Label(diepte, m_Instellingen.eenheid, m_Instellingen.hoogte,
                            static_cast<std::int32_t>(s)));
        // Ticks are linked downwards so that one can drop its label when the next is too close.
        // The last tick has no successor and keeps its label.
        if (vorige)
            vorige->SetVolgende(streep.get());
        vorige = streep.get();
        // Registered by plain pointer; moving the unique_ptr into m_Strepen afterwards does not
        // change the tick's address.
        AddObject(streep.get());
        m_Strepen.push_back(std::move(streep));
    }
}

// The ticks have rectangles of their own and are shifted by the same amount.
void kzlClass_YSchaalWeergave::Move(platform::Size by) {
    kzlClass_GrafischeComponent::Move(by);
    for (const auto& streep : m_Strepen)
        streep->Move(by);
}

// The selection is handled before the early return, so that also happens when drawing is
// suppressed or there is no device context.
void kzlClass_YSchaalWeergave::Draw(platform::DeviceContext* dc, const SelectionList* selection) {
    SetTargetDC(dc);
    DefineSelectionState(selection);
    ExecuteSelectionActions(dc);
    if (m_bTekenenOnderdrukt || !dc)
        return;
    kzlClass_WeergavePatroon* patroon = m_bUseGlobal ? m_pGlobalPattern : m_pLocalPattern.get();
    const PatroonInGebruik inGebruik(patroon, m_bUseGlobal, "kzlClass_YSchaalWeergave", *this, dc,
                                     selection);
    kzlClass_WeergavePatroon& lokaal = *m_pLocalPattern;
    // Changes the pen between the end of one drawing pass of the local pattern and the start of
    // the next. The scale's lines use the local pattern even when the global one is in use.
    const auto startLokaal = [&](platform::Colour kleur, std::int32_t dikte) {
        lokaal.EndDraw(dc, selection);
        lokaal.SetLijnkleur(kleur);
        lokaal.SetLijndikte(dikte);
        lokaal.BeginDraw(dc, selection);
    };
    startLokaal(platform::black, lijnDikte);

    if (m_Instellingen.schaalWeergeven) {
        // Must precede the measuring of the unit text, whose size depends on the selected font;
        // the old font is put back at the end of this block.
        const platform::LogicalFont vorigeFont = DrawingDC()->selectFont(SchaalFont());
        const std::string eenheidTekst = "(" + m_Instellingen.eenheid + ")";
        const platform::Size maat = PlainDC()->textExtent(eenheidTekst);
        TekenSchaal(true, maat, maat.cy);
        if (m_Instellingen.beideZijden)
            TekenSchaal(false, maat, maat.cy);
        // The cross lines run from the left axis to the right one and use just the y of a tick, so
        // it does not matter which side the ticks were last set to.
        if (m_Instellingen.dwarslijnen) {
            startLokaal(dwarslijnKleur, 1);
            for (const auto& streep : m_Strepen) {
                if (!BinnenBereik(streep->GetY()))
                    continue;
                MoveTo(m_LayoutRect.left + schaalBreedte, streep->GetY());
                LineTo(m_LayoutRect.right - schaalBreedte, streep->GetY());
            }
        }
        DrawingDC()->selectFont(vorigeFont);
    }
    // Ends the local pattern that startLokaal began. If it is itself the pattern in use, it was
    // handed to inGebruik and is not ended here.
    if (patroon != &lokaal)
        lokaal.EndDraw(dc, selection);
}

bool kzlClass_YSchaalWeergave::BinnenBereik(std::int32_t y) const {
    return y >= m_LayoutRect.bottom && y <= m_LayoutRect.top;
}

// Draws one side: unit text above the axis, the axis, then the ticks outwards to the column's
// edge. SetZijde replaces the side a tick got when it was made, so the two sides can be drawn one
// after the other with the same ticks.
void kzlClass_YSchaalWeergave::TekenSchaal(bool links, platform::Size eenheidMaat,
                                           std::int32_t hoogte) {
    const platform::Rect& r = m_LayoutRect;
    const std::int32_t as = links ? r.left + schaalBreedte : r.right - schaalBreedte;
    // On the left the text ends at the axis, on the right it starts there.
    if (m_Instellingen.eenheidWeergeven)
        TextOut(links ? as - eenheidMaat.cx : as, r.top + hoogte + tekstMarge,
                "(" + m_Instellingen.eenheid + ")");
    MoveTo(as, r.top + tekstMarge - hoogte / 2);
    LineTo(as, r.bottom);
    for (const auto& streep : m_Strepen) {
        if (!BinnenBereik(streep->GetY()))
            continue;
        if (links)
            streep->SetZijde(r.left, as, true);
        else
            streep->SetZijde(as, r.right, false);
        streep->SetDXF(m_bDXF);
        streep->TekenStreep(m_pDC);
    }
}

// Reading must follow the order of writing exactly, with the local pattern last in both
// directions. Loading makes no ticks; they appear with the next BouwOp.
void kzlClass_YSchaalWeergave::Serialize(platform::Archive& archive) {
    kzlClass_Object::Serialize(archive);
    Instellingen& in = m_Instellingen;
    if (archive.isStoring()) {
        archive << m_BoundRect << Flag(m_bUseGlobal) << Flag(in.schaalWeergeven)
                << Flag(in.eenheidWeergeven) << in.eenheid << in.wareStap << in.papierStap
                << Flag(in.hoogte) << Flag(in.linksUitgelijnd) << m_Referentiediepte
                << Flag(in.beideZijden) << Flag(in.dwarslijnen);
    } else {
        archive >> m_BoundRect;
        m_bUseGlobal = archive.readFlag();
        in.schaalWeergeven = archive.readFlag();
        in.eenheidWeergeven = archive.readFlag();
        archive >> in.eenheid >> in.wareStap >> in.papierStap;
        in.hoogte = archive.readFlag();
        in.linksUitgelijnd = archive.readFlag();
        archive >> m_Referentiediepte;
        in.beideZijden = archive.readFlag();
        in.dwarslijnen = archive.readFlag();
        // Holds loaded steps to the same minimum of 100 as steps that come in through SetObj or
        // SetInstellingen.
        in.wareStap = y_schaal::GeldigeStap(in.wareStap);
        in.papierStap = y_schaal::GeldigeStap(in.papierStap);
    }
    m_pLocalPattern->Serialize(archive);
}
