/*
 * Displays a column of layers with the symbols of their units. The host passes engine, profile and
 * width in through SetObj, and a status tag starts Ververs, which builds the layers the first time
 * and updates them later. BouwLagen makes one layer per attribute value and Plaats clips it to the
 * column; Draw then goes through the layers from top to bottom. Paper y grows upwards here, so a
 * top is larger than a bottom. m_Lagen owns the layers, while the base class also knows them
 * through AddObject, so the two must be kept in step.
 */
#include "plugins/columns/symbols/symbolen_kolom_weergave.h"

#include "framework/framework_messages.h"
#include "framework/kolom_data.h"
#include "plugins/columns/common/archief_item.h"
#include "plugins/columns/common/column_cells.h"
#include "plugins/columns/common/horizontale_engine.h"
#include "plugins/columns/common/kolom_menu.h"
#include "talvenor/document/rorudoz_engine.h"

#include <algorithm>

namespace {

constexpr const char* foutTekst = "Er is een fout opgetreden in de laagweergave component.\n";

// One pointer for all columns in the process. It is initialised with a constant, so a value set
// during the start-up of another source file is not overwritten afterwards.
kzlClass_SymbolenKolomWeergave::EigenschappenDialoog eigenschappenDialoog = nullptr;

// Gives an empty string for another data type or a missing text, and otherwise a copy that no
// longer depends on the attribute value.
std::string BstrTekst(const kzlClass_AttribuutWaarde& waarde) {
    const std::optional<std::string_view> tekst = waarde.GetTekst();
    return waarde.GetDataType() == "BSTR" && tekst ? std::string(*tekst) : std::string();
}

} // namespace

void kzlClass_SymbolenKolomWeergave::SetEigenschappenDialoog(EigenschappenDialoog dialoog) {
    eigenschappenDialoog = dialoog;
}

kzlClass_SymbolenKolomWeergave::kzlClass_SymbolenKolomWeergave()
    : m_Lagen(this, kzlClass_SymboolLaagWeergave::elementType) {}

// Takes the layers out of the base class while they still exist; m_Lagen is destroyed before the
// base class is.
kzlClass_SymbolenKolomWeergave::~kzlClass_SymbolenKolomWeergave() {
    WisLagen();
}

std::unique_ptr<kzlClass_Object> kzlClass_SymbolenKolomWeergave::CreateElement(long typeCode) {
    if (typeCode == kzlClass_SymboolLaagWeergave::elementType)
        return std::make_unique<kzlClass_SymboolLaagWeergave>();
    // An unknown type code still gives an object, so the result is not null.
    return std::make_unique<kzlClass_Object>();
}

void kzlClass_SymbolenKolomWeergave::SetObj(ContractTag tag, void* object) {
    namespace set_tag = kolom_weergave::set_tag;
    switch (tag) {
    case set_tag::legendEngine:
        SetRorudozEngine(kolom_cell::Object<set_tag::legendEngine>(object));
        break;
    case set_tag::status:
        // Only the low byte counts as the flag: 0x101 is true and 0x100 is false.
        Ververs((kolom_cell::Value<set_tag::status>(object) & 0xFF) != 0);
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
        // The tag itself carries the answer for both cases; the object passed with it is not read.
        m_bDetailModus = tag == set_tag::detailMode;
        break;
    case scheidingInstelling:
        m_ScheidingModus = kolom_cell::Long<scheidingInstelling>(object);
        break;
    case scheidingStijlTag:
        // Goes to the layers that exist at this moment; the column itself keeps no copy of the
        // style, nor of the thickness below.
        for (kzlClass_SymboolLaagWeergave* laag : m_Lagen)
            laag->SetScheidingStijl(kolom_cell::Long<scheidingStijlTag>(object));
        break;
    case scheidingDikteTag:
        for (kzlClass_SymboolLaagWeergave* laag : m_Lagen)
            laag->SetScheidingDikte(kolom_cell::Long<scheidingDikteTag>(object));
        break;
    default:
        break;
    }
}

bool kzlClass_SymbolenKolomWeergave::GetObj(ContractTag tag, void* cell) {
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
        kolom_cell::Write<get_tag::profile>(cell, m_pProfiel);
        return true;
    default:
        // False tells the caller that the tag is unknown and that nothing was written to the cell.
        return false;
    }
}

bool kzlClass_SymbolenKolomWeergave::ToontKolomData(const void* kolomData) const {
    // Compares addresses, not contents. The first test keeps a null argument from matching a
    // column that has no data yet.
    return kolomData && kolomData == m_pKolomData;
}

std::string kzlClass_SymbolenKolomWeergave::GetOmschrijving() {
    return m_pKolomData ? m_pKolomData->GetKolomKopTekst() : "Lagenkolomweergave component";
}

void kzlClass_SymbolenKolomWeergave::AttachGlobalPatern(kzlClass_WeergavePatroon* pattern) {
    kzlClass_GrafischeComponent::AttachGlobalPatern(pattern);
    for (kzlClass_SymboolLaagWeergave* laag : m_Lagen)
        laag->AttachGlobalPatern(pattern);
}

// A rejected engine clears only m_pEngine, and any other verdict but goed leaves everything as it
// was. Column data can thus be present without an engine, which is why BouwLagen and Ververs test
// the engine separately.
void kzlClass_SymbolenKolomWeergave::SetRorudozEngine(kzlClass_RorudozEngine* engine) {
    switch (KeurHorizontaleEngine(GetFrameworkServices(), engine, foutTekst, "LagenKolom")) {
    case EngineKeuze::verkeerd:
        m_pEngine = nullptr;
        break;
    case EngineKeuze::goed:
        m_pEngine = engine;
        m_pKolomData = engine->GetKolomData();
        break;
    default:
        break;
    }
}

void kzlClass_SymbolenKolomWeergave::SetProfiel(kzlClass_Profiel* profiel) {
    if (!profiel) {
        ShowFrameworkMessage(GetFrameworkServices(),
                             "Er is een fout opgetreden in "
                             "kzlClass_SymbolenKolomWeergave::setProfiel (aProfiel) \n aProfiel "
                             "== NULL ");
        // The previous profile and its scale stay in use.
        return;
    }
    m_pProfiel = profiel;
    m_pProfielSchaal = MaakProfielSchaal(profiel);
}

// A scale set in m_pSchaal goes before the one made from the profile. With neither the result is
// null, so callers test it before converting depths.
const ProfielSchaal* kzlClass_SymbolenKolomWeergave::Schaal() const {
    return m_pSchaal ? m_pSchaal : m_pProfielSchaal.get();
}

void kzlClass_SymbolenKolomWeergave::SetBoundRect(const platform::Rect& rect) {
    // Both start equal, but Draw can lower the bottom of m_BoundRect later, while it uses
    // m_InhoudRect as the limit for starting a layer.
    m_BoundRect = m_InhoudRect = rect;
    m_VolledigRect = {rect.left, rect.top - m_GereserveerdeHoogte, rect.right, rect.bottom};
}

void kzlClass_SymbolenKolomWeergave::SetBreedte(std::int32_t breedte) {
    m_Breedte = breedte;
    for (kzlClass_SymboolLaagWeergave* laag : m_Lagen)
        laag->SetBreedte(breedte);
    m_BoundRect.right = m_BoundRect.left + breedte;
}

// y0 is the upper edge and y the lower. With a column from 0 down to -1000, a layer from 200 to
// -300 is cut to 0 to -300, and one that starts at -1200 is hidden. A hidden layer keeps its
// earlier rectangles.
void kzlClass_SymbolenKolomWeergave::Plaats(kzlClass_SymboolLaagWeergave& laag, std::int32_t y0,
                                            std::int32_t y) const {
    if (y0 < m_BoundRect.bottom || y > m_BoundRect.top) {
        laag.SetZichtbaar(false);
        return;
    }
    const platform::Rect rect{m_VolledigRect.left, std::min(y0, m_BoundRect.top),
                              m_VolledigRect.right, std::max(y, m_BoundRect.bottom)};
    laag.SetZichtbaar(true);
    laag.setBoundRect(rect);
    laag.SetLaagRect(rect);
}

void kzlClass_SymbolenKolomWeergave::BouwLagen() {
    m_BoundRect.right = m_BoundRect.left + m_Breedte;
    // Layers that are already there, for instance from an archive, are kept and only get their
    // symbols again.
    if (!m_Lagen.IsEmpty()) {
        for (kzlClass_SymboolLaagWeergave* laag : m_Lagen)
            laag->BouwSymbolen(m_pEngine);
        m_bGebouwd = true;
        return;
    }
    // Returns without setting m_bGebouwd, so the next Ververs tries to build again once scale and
    // data are there.
    if (!Schaal() || !m_pKolomData)
        return;
    // Codes count from 0 at the top of the first layer, and levels are codes minus r. With r 500,
    // codes 800 and 1500 give levels 300 and 1000 and thicknesses 800 and 700; the first layer
    // starts at level -500.
    const std::int32_t r = m_pKolomData->GetGeprojecteerdMaaiveld();
    std::int32_t y0 = Schaal()->DiepteNaarPapier(-r);
    std::int32_t vorigeCode = 0;
    for (const kzlClass_AttribuutWaarde* waarde : m_pKolomData->GetAttribuutWaarden()) {
        const std::int32_t k = waarde->GetCode();
        const std::int32_t y = Schaal()->DiepteNaarPapier(k - r);
        auto laag = std::make_unique<kzlClass_SymboolLaagWeergave>();
        laag->AttachGlobalPatern(m_pGlobalPattern);
        laag->setPaternToGlobal();
        laag->SetEenheidNaam(m_pEngine ? eenheid_namen::GetEenheidNaam(*m_pEngine, k) : "", true);
        laag->BouwSymbolen(m_pEngine);
        laag->SetNiveau(k - r, true);
        laag->SetCode(k);
        Plaats(*laag, y0, y);
        laag->SetTekst(BstrTekst(*waarde), true);
        laag->SetDikte(k - vorigeCode, true);
        // Must come before the move below, which leaves laag empty. AddObject gets a plain
        // pointer; ownership goes to m_Lagen.
        AddObject(laag.get());
        m_Lagen.Add(std::move(laag));
        // The lower edge becomes the next upper edge, also when this layer is hidden, so the
        // layers join up.
        y0 = y;
        vorigeCode = k;
    }
    m_bGebouwd = true;
}

void kzlClass_SymbolenKolomWeergave::Ververs(bool herlezen) {
    if (!m_bGebouwd) {
        BouwLagen();
        return;
    }
    if (!Schaal() || !m_pKolomData)
        return;
    const std::int32_t r = m_pKolomData->GetGeprojecteerdMaaiveld();
    std::int32_t y0 = Schaal()->DiepteNaarPapier(-r);
    const auto& waarden = m_pKolomData->GetAttribuutWaarden();
    // Values and layers are paired by index, and the smaller count keeps both within bounds.
    // Values added since the build get no layer here.
    const std::size_t aantal = std::min(waarden.GetCount(), m_Lagen.GetCount());
    for (std::size_t n = 0; n < aantal; ++n) {
        kzlClass_SymboolLaagWeergave& laag = *m_Lagen.GetAt(n);
        const std::int32_t y = Schaal()->DiepteNaarPapier(laag.GetNiveau());
        if (herlezen) {
            laag.SetEenheidNaam(
                m_pEngine ? eenheid_namen::GetEenheidNaam(*m_pEngine, laag.GetNiveau() + r) : "",
                true);
            laag.BouwSymbolen(m_pEngine);
        }
        laag.SetTekst(BstrTekst(*waarden.GetAt(n)), true);
        Plaats(laag, y0, y);
        y0 = y;
    }
}

void kzlClass_SymbolenKolomWeergave::WisLagen() {
    // The base class has to let go of the layers before RemoveAll gives them up, or it would keep
    // pointers to removed objects.
    for (kzlClass_SymboolLaagWeergave* laag : m_Lagen)
        RemoveObject(laag);
    m_Lagen.RemoveAll();
}

void kzlClass_SymbolenKolomWeergave::Move(platform::Size by) {
    kzlClass_GrafischeComponent::Move(by);
    m_VolledigRect.offset(by);
    for (kzlClass_SymboolLaagWeergave* laag : m_Lagen)
        laag->Move(by);
}

void kzlClass_SymbolenKolomWeergave::Draw(platform::DeviceContext* dc,
                                          const SelectionList* selection) {
    // The selection is handled before the test below, so it is updated even when drawing is
    // suppressed.
    SetTargetDC(dc);
    DefineSelectionState(selection);
    ExecuteSelectionActions(dc);
    if (m_bTekenenOnderdrukt || !dc)
        return;
    const kzlClass_WeergavePatroon* patroon =
        m_bUseGlobal ? m_pGlobalPattern : m_pLocalPattern.get();
    if (!m_bDXF && patroon)
        FillSolidRect(m_BoundRect, patroon->GetAchtergrondkleur());
    if (m_bToonInhoud) {
        std::int32_t y = m_BoundRect.top;
        bool eerste = true;
        for (kzlClass_SymboolLaagWeergave* laag : m_Lagen) {
            // Starts a layer at its own top or, if the previous one ended lower, at that end. If
            // one ends at -400 and the next has its top at -300, the next is drawn from -400, so
            // tall content pushes later layers down.
            y = std::min(y, laag->GetLaagRect().top);
            if (y < m_InhoudRect.bottom)
                break;
            laag->SetDXF(m_bDXF);
            y = laag->Draw(dc, nullptr, m_BoundRect.left, m_BoundRect.right, y, m_ScheidingModus,
                           eerste);
            eerste = false;
        }
        // Stretches the column when the layers ended below its bottom, and never shrinks it. The
        // frame is drawn after this so that it encloses the stretched part.
        m_BoundRect.bottom = std::min(m_BoundRect.bottom, y);
    }
    const platform::Rect& r = m_BoundRect;
    dc->moveTo({r.left, r.top});
    dc->lineTo({r.right, r.top});
    dc->lineTo({r.right, r.bottom});
    dc->lineTo({r.left, r.bottom});
    dc->lineTo({r.left, r.top});
}

int kzlClass_SymbolenKolomWeergave::ContextMenu(int, int, int x2, int y2, void* venster) {
    const KolomMenuKeuze keuze = ToonKolomMenu(
        venster, {x2, y2},
        {{menuUpdate, "&Update", "", false}, {menuEigenschappen, "&Eigenschappen...", "", false}});
    // Called even when nothing was chosen; an id that is not in the menu does nothing there. The
    // result tells whether the menu was shown, not whether an item was picked.
    VoerMenuOpdrachtUit(keuze.id);
    return keuze.getoond ? 1 : 0;
}

void kzlClass_SymbolenKolomWeergave::VoerMenuOpdrachtUit(int id) {
    switch (id) {
    case menuUpdate:
        Ververs(true);
        break;
    case menuEigenschappen:
        // Without a registered dialog the menu item has no effect.
        if (eigenschappenDialoog)
            eigenschappenDialoog(*this);
        break;
    default:
        break;
    }
}

void kzlClass_SymbolenKolomWeergave::Serialize(platform::Archive& archive) {
    using archief_item::Flag;
    using archief_item::Item;
    // The old layers must be unhooked from the base class before the archive fills m_Lagen again.
    if (archive.isLoading())
        WisLagen();
    kzlClass_GrafischeComponent::Serialize(archive);
    // The same calls read and write, so their order is the storage format. Moving, adding or
    // removing one makes existing archives unreadable.
    Item(archive, m_VolledigRect);
    Item(archive, m_GereserveerdeHoogte);
    Flag(archive, m_bToonInhoud);
    Item(archive, m_ScheidingModus);
    Flag(archive, m_bDetailModus);
    Flag(archive, m_bTekenenOnderdrukt);
    Flag(archive, m_bGebouwd);
    Item(archive, m_Breedte);
    m_Lagen.Serialize(archive);
    if (archive.isStoring())
        return;
    // After loading, the layers are made known to the base class again. Symbols need the
    // interpretation link of the engine; without it they wait until BouwLagen or a Ververs with
    // herlezen builds them.
    const bool metKoppeling = m_pEngine && m_pEngine->GetInterpretatieKoppeling();
    for (kzlClass_SymboolLaagWeergave* laag : m_Lagen) {
        AddObject(laag);
        if (metKoppeling)
            laag->BouwSymbolen(m_pEngine);
    }
}
