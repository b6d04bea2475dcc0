/*
 * Turns attribute values into bars with a depth range and draws them in one column. SetObj brings
 * in the engine, the profile, the width and the settings; the engine yields the column data and
 * the profile a depth scale, and without data and a scale no bars are made. Ververs builds the
 * bars the first time and afterwards updates them in place, with LeesStaaf for the vertical side
 * and staaf_banen for the lanes. m_Staven owns the bars, while AddObject registers each of them a
 * second time, so the two must be changed together.
 */
#include "plugins/columns/bars/staven_kolom_weergave.h"

#include "framework/framework_messages.h"
#include "framework/helpers/text_helpers.h"
#include "framework/kolom_data.h"
#include "platform/text.h"
#include "plugins/columns/common/archief_item.h"
#include "plugins/columns/common/column_cells.h"
#include "plugins/columns/common/horizontale_engine.h"
#include "plugins/columns/common/kolom_menu.h"
#include "plugins/columns/common/rorudoz_sleutel.h"
#include "talvenor/document/rorudoz_engine.h"

namespace {

constexpr const char* foutTekst = "Er is een fout opgetreden in de stavenweergave component.\n";

// Shared by all columns in the process. It stays null until a presenter is registered, and the
// menu command then does nothing.
kzlClass_StavenKolomWeergave::EigenschappenDialoog eigenschappenDialoog = nullptr;

// The top and bottom positions of a value: its "BDO" and "LDO" pairs.
struct Posities {
    std::int32_t boven;
    std::int32_t onder;
};

Posities LeesPosities(const kzlClass_AttribuutWaarde& waarde) {
    const std::string tekst = waarde.GetWaardeTekst();
    return {platform::readInteger(sGetKeyValue(tekst, "BDO")).value,
            platform::readInteger(sGetKeyValue(tekst, "LDO")).value};
}

// Gives an empty string for a value of another data type and for one without text.
std::string BstrTekst(const kzlClass_AttribuutWaarde& waarde) {
    const std::optional<std::string_view> tekst = waarde.GetTekst();
    return waarde.GetDataType() == "BSTR" && tekst ? std::string(*tekst) : std::string();
}

} // namespace

void kzlClass_StavenKolomWeergave::SetEigenschappenDialoog(EigenschappenDialoog dialoog) {
    eigenschappenDialoog = dialoog;
}

kzlClass_StavenKolomWeergave::kzlClass_StavenKolomWeergave()
    : m_Staven(this, kzlClass_StaafWeergave::elementType) {}

kzlClass_StavenKolomWeergave::~kzlClass_StavenKolomWeergave() {
    // The bars must be unregistered while they still exist; m_Staven destroys them right after
    // this body.
    WisLagen();
}

std::unique_ptr<kzlClass_Object> kzlClass_StavenKolomWeergave::CreateElement(long typeCode) {
    if (typeCode == kzlClass_StaafWeergave::elementType) {
        auto staaf = std::make_unique<kzlClass_StaafWeergave>();
        staaf->SetPartOf(this);
        return staaf;
    }
    // An unknown type code yields a plain object, not null.
    return std::make_unique<kzlClass_Object>();
}

void kzlClass_StavenKolomWeergave::SetObj(ContractTag tag, void* object) {
    namespace set_tag = kolom_weergave::set_tag;
    switch (tag) {
    case set_tag::legendEngine:
        SetRorudozEngine(kolom_cell::Object<set_tag::legendEngine>(object));
        break;
    case set_tag::status:
        // Only the low byte counts: 1 rereads units and patterns, while 0x100 masks to 0 and
        // refreshes the positions and texts alone.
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
        // The tag itself is the value here; the cell is not read.
        m_bDetailModus = tag == set_tag::detailMode;
        break;
    case randenInstelling:
        m_bRanden = kolom_cell::Long<randenInstelling>(object) != 0;
        break;
    case linkermargeInstelling:
        m_Linkermarge = kolom_cell::Long<linkermargeInstelling>(object);
        // Lanes follow from vertical overlap alone, so a new margin or bar width moves the bars
        // sideways but needs no new distribution.
        PlaatsBanen();
        break;
    case staafbreedteInstelling:
        m_Staafbreedte = kolom_cell::Long<staafbreedteInstelling>(object);
        PlaatsBanen();
        break;
    case staafmargeInstelling:
        m_Staafmarge = kolom_cell::Long<staafmargeInstelling>(object);
        PlaatsBanen();
        break;
    default:
        break;
    }
}

bool kzlClass_StavenKolomWeergave::GetObj(ContractTag tag, void* cell) {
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
        // The cell is left untouched for a tag that is not answered.
        return false;
    }
}

bool kzlClass_StavenKolomWeergave::ToontKolomData(const void* kolomData) const {
    // The first test keeps a null argument from matching a column that has no data yet.
    return kolomData && kolomData == m_pKolomData;
}

std::string kzlClass_StavenKolomWeergave::GetOmschrijving() {
    return m_pKolomData ? m_pKolomData->GetKolomKopTekst() : "Lagenkolomweergave component";
}

void kzlClass_StavenKolomWeergave::AttachGlobalPatern(kzlClass_WeergavePatroon* pattern) {
    kzlClass_GrafischeComponent::AttachGlobalPatern(pattern);
    // This reaches the bars that exist now; those made later get the pattern in BouwLagen.
    for (kzlClass_StaafWeergave* staaf : m_Staven)
        staaf->AttachGlobalPatern(pattern);
}

void kzlClass_StavenKolomWeergave::SetRorudozEngine(kzlClass_RorudozEngine* engine) {
    // A wrong engine clears only the engine pointer, and any outcome other than these two leaves
    // the engine and the data as they were. The bars do not change until the next Ververs.
    switch (KeurHorizontaleEngine(GetFrameworkServices(), engine, foutTekst, "StavenKolom")) {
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

void kzlClass_StavenKolomWeergave::SetProfiel(kzlClass_Profiel* profiel) {
    // A null profile is reported, and the former profile and its scale stay in use.
    if (!profiel) {
        ShowFrameworkMessage(
            GetFrameworkServices(),
            "Er is een fout opgetreden in kzlClass_StavenKolomWeergave::setProfiel "
            "(aProfiel) \n aProfiel == NULL ");
        return;
    }
    m_pProfiel = profiel;
    m_pProfielSchaal = MaakProfielSchaal(profiel);
}

const ProfielSchaal* kzlClass_StavenKolomWeergave::Schaal() const {
    // A scale in m_pSchaal goes before the one made from the profile. The result is null when
    // neither is there, which is why BouwLagen and Ververs test it before they read any bar.
    return m_pSchaal ? m_pSchaal : m_pProfielSchaal.get();
}

std::vector<kzlClass_StaafWeergave*> kzlClass_StavenKolomWeergave::Staven() const {
    return m_Staven.GetElements();
}

staaf_banen::BaanMaten kzlClass_StavenKolomWeergave::Maten() const {
    return {m_BoundRect.left, m_Linkermarge, m_Staafbreedte, m_Staafmarge};
}

void kzlClass_StavenKolomWeergave::VerdeelBanen() {
    staaf_banen::VerdeelBanen(Staven(), Maten());
}

void kzlClass_StavenKolomWeergave::PlaatsBanen() {
    staaf_banen::PlaatsBanen(Staven(), Maten());
}

void kzlClass_StavenKolomWeergave::SetBreedte(std::int32_t breedte) {
    m_Breedte = breedte;
    // The left edge stays and the right edge follows: left 500 with width 1500 gives right 2000.
    m_BoundRect.right = m_BoundRect.left + breedte;
    PlaatsBanen();
}

void kzlClass_StavenKolomWeergave::SetBoundRect(const platform::Rect& rect) {
    m_BoundRect = rect;
    // Only the horizontal edges follow at once; the depths are fitted to the new rectangle at the
    // next Ververs.
    PlaatsBanen();
}

// Fills one bar from one value. The caller must have checked that the scale and the column data
// are there, and must distribute the lanes afterwards, because the left and right edges set here
// are provisional.
void kzlClass_StavenKolomWeergave::LeesStaaf(kzlClass_StaafWeergave& staaf,
                                             const kzlClass_AttribuutWaarde& waarde, bool herlezen,
                                             const std::string& sleutelBoven) {
    const Posities posities = LeesPosities(waarde);
    // Both positions are made relative to this level before they are scaled. With a level of 100 a
    // "BDO" of 250 becomes 150; SetNiveau gets that 150, while SetCode gets the unreduced 250.
    const std::int32_t r = m_pKolomData->GetGeprojecteerdMaaiveld();
    std::int32_t boven = Schaal()->DiepteNaarPapier(posities.boven - r);
    std::int32_t onder = Schaal()->DiepteNaarPapier(posities.onder - r);
    // Without rereading, or without an engine, the bar keeps its unit name, key, pattern and key
    // above.
    if (herlezen && m_pEngine) {
        std::string eenheid;
        std::string sleutel;
        GetRorudozEenheid(*m_pEngine, waarde.GetCode(), eenheid, sleutel);
        staaf.SetEenheidNaam(eenheid, true);
        staaf.SetSleutel(sleutel, true);
        staaf.SetWeergavePatroon(GetWeergavePatroon(*m_pEngine, sleutel));
        staaf.SetSleutelBoven(sleutelBoven);
    }
    staaf.SetNiveau(posities.boven - r, true);
    staaf.SetCode(posities.boven);
    // Y grows upwards, so a bar is out of sight when its top is under the column or its bottom
    // above it. In a column from 0 down to -1000, a bar from 100 to -200 is cut to 0 to -200, and
    // one from -1200 to -1500 is invisible and keeps its own positions.
    const bool zichtbaar = !(boven < m_BoundRect.bottom || onder > m_BoundRect.top);
    if (zichtbaar) {
        boven = std::min(boven, m_BoundRect.top);
        onder = std::max(onder, m_BoundRect.bottom);
    }
    staaf.SetZichtbaar(zichtbaar);
    const platform::Rect vorige = staaf.getBoundRect();
    staaf.setBoundRect({m_BoundRect.left, boven, vorige.right, onder});
    staaf.SetTekst(BstrTekst(waarde), true);
}

void kzlClass_StavenKolomWeergave::BouwLagen() {
    m_BoundRect.right = m_BoundRect.left + m_Breedte;
    // Bars that are already there, such as those loaded from an archive, keep their positions and
    // lanes. They only need their pattern pointers, which are not stored, so neither scale nor
    // data is required for this.
    if (!m_Staven.IsEmpty()) {
        for (kzlClass_StaafWeergave* staaf : m_Staven)
            staaf->SetWeergavePatroon(
                m_pEngine ? GetWeergavePatroon(*m_pEngine, staaf->GetSleutel()) : nullptr);
        m_bGebouwd = true;
        return;
    }
    // m_bGebouwd stays false here, so the next Ververs tries to build again.
    if (!Schaal() || !m_pKolomData)
        return;
    std::string sleutelBoven;
    for (const kzlClass_AttribuutWaarde* waarde : m_pKolomData->GetAttribuutWaarden()) {
        auto staaf = std::make_unique<kzlClass_StaafWeergave>();
        staaf->SetPartOf(this);
        staaf->AttachGlobalPatern(m_pGlobalPattern);
        staaf->setPaternToGlobal();
        LeesStaaf(*staaf, *waarde, true, sleutelBoven);
        // Each bar is told the key of the one before it in the list; the first gets an empty key.
        sleutelBoven = staaf->GetSleutel();
        // Registration comes before the move, which leaves this pointer null.
        AddObject(staaf.get());
        m_Staven.Add(std::move(staaf));
    }
    // The distribution compares each bar with the others, so it has to wait until the list is
    // complete.
    VerdeelBanen();
    m_bGebouwd = true;
}

void kzlClass_StavenKolomWeergave::Ververs(bool herlezen) {
    if (!m_bGebouwd) {
        BouwLagen();
        return;
    }
    if (!Schaal() || !m_pKolomData)
        return;
    const auto& waarden = m_pKolomData->GetAttribuutWaarden();
    std::string sleutelBoven;
    // Bars and values are paired by index up to the shorter list: 5 values against 3 bars update
    // three bars and add none.
    const std::size_t aantal = std::min(waarden.GetCount(), m_Staven.GetCount());
    for (std::size_t n = 0; n < aantal; ++n) {
        kzlClass_StaafWeergave& staaf = *m_Staven.GetAt(n);
        LeesStaaf(staaf, *waarden.GetAt(n), herlezen, sleutelBoven);
        sleutelBoven = staaf.GetSleutel();
    }
    // New depths can make other bars overlap, so the lanes are chosen afresh and not just placed.
    VerdeelBanen();
}

void kzlClass_StavenKolomWeergave::WisLagen() {
    for (kzlClass_StaafWeergave* staaf : m_Staven)
        RemoveObject(staaf);
    m_Staven.RemoveAll();
}

void kzlClass_StavenKolomWeergave::Move(platform::Size by) {
    kzlClass_GrafischeComponent::Move(by);
    // The bars hold absolute rectangles, not offsets from the column, and so need the same shift.
    for (kzlClass_StaafWeergave* staaf : m_Staven)
        staaf->Move(by);
}

void kzlClass_StavenKolomWeergave::Draw(platform::DeviceContext* dc,
                                        const SelectionList* selection) {
    SetTargetDC(dc);
    DefineSelectionState(selection);
    ExecuteSelectionActions(dc);
    // While drawing is suppressed, each bar is hidden just for its own Draw call. It still handles
    // its selection but paints nothing.
    if (m_bTekenenOnderdrukt) {
        for (kzlClass_StaafWeergave* staaf : m_Staven) {
            staaf->SetVerborgen(true);
            staaf->Draw(dc, selection);
            staaf->SetVerborgen(false);
        }
        return;
    }
    if (!dc)
        return;
    const kzlClass_WeergavePatroon* patroon =
        m_bUseGlobal ? m_pGlobalPattern : m_pLocalPattern.get();
    // The ground is filled only for a column with borders, and not for DXF output.
    const bool vullen = !m_bDXF && m_bRanden;
    if (vullen && patroon)
        FillSolidRect(m_BoundRect, patroon->GetAchtergrondkleur());
    if (m_bToonInhoud) {
        if (vullen)
            PlainDC()->fillRect(m_BoundRect, platform::Brush::solid(platform::white));
        for (kzlClass_StaafWeergave* staaf : m_Staven) {
            // The bars receive both modes at every draw, so SetObj only has to change the column's
            // own flag.
            staaf->SetDXF(m_bDXF);
            staaf->SetDetailModus(m_bDetailModus);
            staaf->Draw(dc, selection);
        }
    }
    // The border comes last, so that neither the fill nor a bar covers it.
    if (m_bRanden) {
        const platform::Rect& r = m_BoundRect;
        dc->moveTo({r.left, r.top});
        dc->lineTo({r.right, r.top});
        dc->lineTo({r.right, r.bottom});
        dc->lineTo({r.left, r.bottom});
        dc->lineTo({r.left, r.top});
    }
}

int kzlClass_StavenKolomWeergave::ContextMenu(int, int, int x2, int y2, void* venster) {
    const KolomMenuKeuze keuze = ToonKolomMenu(
        venster, {x2, y2},
        {{menuUpdate, "&Update", "", false}, {menuEigenschappen, "&Eigenschappen...", "", false}});
    VoerMenuOpdrachtUit(keuze.id);
    // The answer tells whether the menu was shown, not whether a command was chosen.
    return keuze.getoond ? 1 : 0;
}

void kzlClass_StavenKolomWeergave::VoerMenuOpdrachtUit(int id) {
    switch (id) {
    case menuUpdate:
        Ververs(true);
        break;
    case menuEigenschappen:
        if (eigenschappenDialoog)
            eigenschappenDialoog(*this);
        break;
    default:
        break;
    }
}

void kzlClass_StavenKolomWeergave::Serialize(platform::Archive& archive) {
    using archief_item::Flag;
    using archief_item::Item;
    // Existing bars are cleared before loading, so that they do not mix with the stored ones and
    // none stays registered after its release.
    if (archive.isLoading())
        WisLagen();
    kzlClass_GrafischeComponent::Serialize(archive);
    // The order of these items is the storage format for both directions; note that the bar margin
    // comes before the bar width.
    Item(archive, m_GereserveerdeHoogte);
    Flag(archive, m_bToonInhoud);
    Flag(archive, m_bRanden);
    Item(archive, m_Linkermarge);
    Item(archive, m_Staafmarge);
    Item(archive, m_Staafbreedte);
    Flag(archive, m_bDetailModus);
    Flag(archive, m_bTekenenOnderdrukt);
    Flag(archive, m_bGebouwd);
    Item(archive, m_Breedte);
    m_Staven.Serialize(archive);
    // Loaded bars still have to be registered, as BouwLagen does for new ones; WisLagen later
    // undoes this for each bar.
    if (archive.isLoading())
        for (kzlClass_StaafWeergave* staaf : m_Staven)
            AddObject(staaf);
}
