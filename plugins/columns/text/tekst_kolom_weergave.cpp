/*
 * Shows a location's attribute values as numbered texts beside their depths. SetObj takes in the
 * engine, profile, settings and width; the width triggers BouwLagen, which turns each value into
 * an entry once column data and a depth scale exist. Ververs later puts existing entries back in
 * place and can render their texts again through the link text. Draw lays the entries out twice,
 * first to measure and then to paint, because the frame depends on where the last text ends. Paper
 * y falls going down the column, so the lower of two positions is the smaller number.
 */
#include "plugins/columns/text/tekst_kolom_weergave.h"

#include "framework/display_pattern.h"
#include "framework/framework_messages.h"
#include "framework/kolom_data.h"
#include "framework/patroon_tekenen.h"
#include "platform/archive.h"
#include "plugins/columns/common/archief_item.h"
#include "plugins/columns/common/column_cells.h"
#include "plugins/columns/common/patroon_keuze.h"
#include "plugins/columns/common/rorudoz_sleutel.h"
#include "plugins/columns/text/tekst_koppelingen.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/rorudoz_engine.h"

#include <algorithm>

namespace {

constexpr const char* engineFout = "Er is een fout opgetreden in de laagweergave component.\n";
constexpr long horizontaleOrientatie = 1;

// One dialog function serves all text columns in the process; while it is null the menu command
// opens no dialog.
kzlClass_TekstKolomWeergave::EigenschappenDialoog eigenschappenDialoog = nullptr;

const kzlClass_Datainterpretatie* Interpretatie(const kzlClass_RorudozEngine* engine) {
    const kzlClass_InterpretatieKoppeling* koppeling =
        engine ? engine->GetInterpretatieKoppeling() : nullptr;
    return koppeling ? koppeling->GetDatainterpretatie() : nullptr;
}

// A value of another type than BSTR, or one without text, counts as an empty text.
std::string RuweTekst(const kzlClass_AttribuutWaarde& waarde) {
    const std::optional<std::string_view> tekst = waarde.GetTekst();
    return waarde.GetDataType() == "BSTR" && tekst ? std::string(*tekst) : std::string();
}

platform::LogicalFont StandaardLettertype() {
    platform::LogicalFont font;
    font.height = 300;
    font.width = 150;
    font.weight = platform::LogicalFont::normalWeight;
    font.setFaceName("Arial");
    return font;
}

using archief_item::Flag;
using archief_item::Item;
} // namespace

void kzlClass_TekstKolomWeergave::SetEigenschappenDialoog(EigenschappenDialoog dialoog) {
    eigenschappenDialoog = dialoog;
}

kzlClass_TekstKolomWeergave::kzlClass_TekstKolomWeergave()
    : m_Lagen(this, kzlClass_TekstLaagWeergave::elementType) {
    m_Kop.SetPartOf(this);
}

// The entries are also registered with the base class, so they are unregistered here, while the
// list still holds them.
kzlClass_TekstKolomWeergave::~kzlClass_TekstKolomWeergave() {
    WisLagen();
}

std::unique_ptr<kzlClass_Object> kzlClass_TekstKolomWeergave::CreateElement(long typeCode) {
    if (typeCode == kzlClass_TekstLaagWeergave::elementType)
        return std::make_unique<kzlClass_TekstLaagWeergave>();
    return std::make_unique<kzlClass_Object>();
}

void kzlClass_TekstKolomWeergave::SetObj(ContractTag tag, void* object) {
    namespace set_tag = kolom_weergave::set_tag;
    switch (tag) {
    case set_tag::legendEngine:
        SetRorudozEngine(kolom_cell::Object<set_tag::legendEngine>(object));
        break;
    case set_tag::status:
        // Only the low byte of the status counts: 0x100 places the entries again without
        // re-reading, 0x101 re-reads their texts as well.
        Ververs((kolom_cell::Value<set_tag::status>(object) & 0xFF) != 0);
        break;
    case set_tag::profile:
        SetProfiel(kolom_cell::Object<set_tag::profile>(object));
        break;
    case set_tag::widthSetting:
        // The column starts at the origin without height; Draw finds the bottom later. Engine and
        // profile have to be set before this, or BouwLagen makes no entries yet.
        SetBoundRect({0, 0, kolom_cell::Value<set_tag::widthSetting>(object), 0});
        BouwLagen();
        break;
    case grenslijnenInstelling:
        m_bGrenslijnen = kolom_cell::Long<grenslijnenInstelling>(object) != 0;
        break;
    case koppelingenInstelling:
        ZetLinks(kolom_cell::Text<koppelingenInstelling>(object));
        break;
    default:
        break;
    }
}

bool kzlClass_TekstKolomWeergave::GetObj(ContractTag tag, void* cell) {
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

bool kzlClass_TekstKolomWeergave::ToontKolomData(const void* kolomData) const {
    return kolomData && kolomData == m_pKolomData;
}

std::string kzlClass_TekstKolomWeergave::GetOmschrijving() {
    return m_pKolomData ? m_pKolomData->GetKolomKopTekst() : "TekstKolomweergave component";
}

void kzlClass_TekstKolomWeergave::SetBoundRect(const platform::Rect& rect) {
    m_BoundRect = rect;
    // The strip of m_KopHoogte at the top is the header's: with a top of 0 and a height of 600
    // this rectangle starts at -600, where LayoutTeksten begins when the header shows.
    m_VolledigRect = {rect.left, rect.top - m_KopHoogte, rect.right, rect.bottom};
}

void kzlClass_TekstKolomWeergave::AttachGlobalPatern(kzlClass_WeergavePatroon* pattern) {
    kzlClass_GrafischeComponent::AttachGlobalPatern(pattern);
    m_Kop.AttachGlobalPatern(pattern);
    m_Kop.setPaternToGlobal();
    for (kzlClass_TekstLaagWeergave* laag : m_Lagen)
        laag->AttachGlobalPatern(pattern);
}

// Engine and column data are stored together, and only after the checks pass. A null engine or one
// without column data leaves both as they were; a wrong orientation clears the engine but not the
// column data. The pointers are borrowed: this class does not delete them.
void kzlClass_TekstKolomWeergave::SetRorudozEngine(kzlClass_RorudozEngine* engine) {
    if (!engine) {
        ShowFrameworkMessage(GetFrameworkServices(),
                             std::string(engineFout) + " RorudozEngine == NULL ");
        return;
    }
    const kzlClass_Datainterpretatie* interpretatie = Interpretatie(engine);
    if (interpretatie && interpretatie->GetOrientatie() != horizontaleOrientatie) {
        ShowFrameworkMessage(
            GetFrameworkServices(),
            "De opgegeven orientatie van de data-interpretatie en dit kolomweergave component "
            "(TekstKolom) komen niet overeen.\n(de TekstKolom heeft een horizontale orientatie, "
            "gekozen data-interpretatie is " +
                std::to_string(interpretatie->GetOrientatie()) + ")");
        m_pEngine = nullptr;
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

void kzlClass_TekstKolomWeergave::SetProfiel(kzlClass_Profiel* profiel) {
    if (!profiel) {
        ShowFrameworkMessage(GetFrameworkServices(),
                             "Er is een fout opgetreden in kzlClass_TekstKolomWeergave::setProfiel "
                             "(aProfiel) \n aProfiel == NULL ");
        return;
    }
    ProfielHouder::SetProfiel(profiel);
}

void kzlClass_TekstKolomWeergave::ZetLinks(const std::string& koppelingen) {
    m_Koppelingen = koppelingen.substr(0, tekst_koppelingen::grootsteLengte);
}

std::string kzlClass_TekstKolomWeergave::ZoekTekstweergave(const std::string& sleutel) const {
    return tekst_koppelingen::ZoekTekstweergave(m_Koppelingen, sleutel);
}

std::string kzlClass_TekstKolomWeergave::WeergaveTekst(const std::string& waardeTekst) const {
    const kzlClass_Datadefinitie* definitie =
        m_pKolomData ? m_pKolomData->GetDataDefinitie() : nullptr;
    if (!definitie)
        return waardeTekst;
    // The definition's name goes in unchanged while the link keys are raised to upper case, so a
    // name with lower case letters finds no link. Without a link, the representation name passed
    // on is empty.
    return definitie->GetTemplateTekst(ZoekTekstweergave(definitie->GetNaam()), waardeTekst);
}

void kzlClass_TekstKolomWeergave::ZetTeksten(kzlClass_TekstLaagWeergave& laag,
                                             const kzlClass_AttribuutWaarde& waarde) const {
    laag.SetWaardeTekst(RuweTekst(waarde));
    laag.SetTekst(WeergaveTekst(laag.GetWaardeTekst()));
}

void kzlClass_TekstKolomWeergave::PlaatsKop() {
    m_Kop.setBoundRect(
        {m_BoundRect.left, m_BoundRect.top - m_KopHoogte, m_BoundRect.right, m_BoundRect.top});
}

// Entries are built only into an empty list, so a repeated call renews the header and the patterns
// but adds no duplicates. Without column data nothing happens; without a scale no entries are
// made.
void kzlClass_TekstKolomWeergave::BouwLagen() {
    if (!m_pKolomData)
        return;
    PlaatsKop();
    m_Kop.AttachGlobalPatern(m_pGlobalPattern);
    m_Kop.setPaternToGlobal();
    m_Kop.setKolomData(m_pKolomData);
    m_Kop.UpdateTekst();
    const ProfielSchaal* schaal = Schaal();
    if (schaal && m_Lagen.IsEmpty()) {
        const std::int32_t r = m_pKolomData->GetGeprojecteerdMaaiveld();
        const kzlClass_Datainterpretatie* interpretatie = Interpretatie(m_pEngine);
        // Code 0 lies at ground level, which is level -r, and each entry runs from the previous
        // boundary to its own. With r = 100 and codes 50 and 120 the levels are -50 and 20, so the
        // first rectangle spans the paper positions of -100 to -50 and the second those of -50 to
        // 20.
        std::int32_t y0 = schaal->DiepteNaarPapier(-r);
        std::int32_t vorige = -r;
        std::int32_t nummer = 0;
        for (const kzlClass_AttribuutWaarde* waarde : m_pKolomData->GetAttribuutWaarden()) {
            const std::int32_t code = waarde->GetCode();
            const std::int32_t y = schaal->DiepteNaarPapier(code - r);
            auto laag = std::make_unique<kzlClass_TekstLaagWeergave>();
            laag->AttachGlobalPatern(m_pGlobalPattern);
            laag->setPaternToGlobal();
            if (interpretatie)
                laag->SetEenheidNaam(
                    interpretatie->BepaalEenheid(m_pKolomData->GetAttribuutTekst(code)));
            laag->SetNummer(++nummer);
            laag->setBoundRect({m_VolledigRect.left, y0, m_VolledigRect.right, y});
            laag->SetNiveau(code - r);
            laag->SetCode(code);
            ZetTeksten(*laag, *waarde);
            laag->SetDikte(code - vorige);
            AddObject(m_Lagen.Add(std::move(laag)));
            y0 = y;
            vorige = code;
        }
    }
    for (kzlClass_TekstLaagWeergave* laag : m_Lagen) {
        laag->AttachGlobalPatern(m_pGlobalPattern);
        laag->setPaternToGlobal();
    }
}

// Codes, levels, thicknesses and numbers of existing entries stay as they are; only the rectangles
// and, with herlees, the texts change. To take in added or removed values the entries have to be
// wiped first.
void kzlClass_TekstKolomWeergave::Ververs(bool herlees) {
    if (m_Lagen.IsEmpty()) {
        // An empty column fills itself again, unless the header has a text 2 of its own.
        if (m_Kop.GetEigenTekst2().empty())
            BouwLagen();
        return;
    }
    PlaatsKop();
    const ProfielSchaal* schaal = Schaal();
    if (!schaal || !m_pKolomData)
        return;
    const auto& waarden = m_pKolomData->GetAttribuutWaarden();
    std::int32_t y0 = schaal->DiepteNaarPapier(-m_pKolomData->GetGeprojecteerdMaaiveld());
    // Entries and values are paired by position, so the shorter list bounds the loop: with 5
    // values and 3 entries just the first 3 are handled.
    const std::size_t paren = std::min(waarden.GetCount(), m_Lagen.GetCount());
    for (std::size_t n = 0; n < paren; ++n) {
        kzlClass_TekstLaagWeergave& laag = *m_Lagen.GetAt(n);
        const std::int32_t y = schaal->DiepteNaarPapier(laag.GetNiveau());
        if (herlees)
            ZetTeksten(laag, *waarden.GetAt(n));
        laag.setBoundRect({m_VolledigRect.left, y0, m_VolledigRect.right, y});
        y0 = y;
    }
}

void kzlClass_TekstKolomWeergave::WisLagen() {
    // Unregistering has to come before RemoveAll, because it needs the pointers the list still
    // holds.
    for (kzlClass_TekstLaagWeergave* laag : m_Lagen)
        RemoveObject(laag);
    m_Lagen.RemoveAll();
}

kzlClass_TekstLaagWeergave* kzlClass_TekstKolomWeergave::ZoekLaag(platform::Point punt) const {
    for (kzlClass_TekstLaagWeergave* laag : m_Lagen) {
        platform::Rect rect = laag->getBoundRect();
        // An entry's bottom can be a smaller number than its top, so a copy of the rectangle is
        // normalised before the hit test.
        rect.normalize();
        if (rect.contains(punt))
            return laag;
    }
    return nullptr;
}

std::vector<KolomMenuItem> kzlClass_TekstKolomWeergave::MenuItems() const {
    return {
        {menuInlezen, "Inlezen", "", false},
        {menuWissen, "Wissen", "", false},
        {menuUpdate, "&Update", "", false},
        {menuEigenschappen, "Eigenschappen...", "", false},
    };
}

int kzlClass_TekstKolomWeergave::ContextMenu(int, int, int x2, int y2, void* venster) {
    const KolomMenuKeuze keuze = ToonKolomMenu(venster, {x2, y2}, MenuItems());
    VoerMenuOpdrachtUit(keuze.id);
    return keuze.getoond ? 1 : 0;
}

void kzlClass_TekstKolomWeergave::VoerMenuOpdrachtUit(int id) {
    switch (id) {
    case menuInlezen:
    case menuUpdate:
        Ververs(true);
        break;
    case menuWissen:
        WisLagen();
        break;
    case menuEigenschappen:
        if (eigenschappenDialoog)
            eigenschappenDialoog(*this);
        // Places the entries without re-reading, so their texts stay as the dialog left them. It
        // also runs when no dialog is set, and can refill a wiped column.
        Ververs(false);
        break;
    default:
        break;
    }
}

void kzlClass_TekstKolomWeergave::Move(platform::Size by) {
    kzlClass_GrafischeComponent::Move(by);
    m_VolledigRect.offset(by);
    for (kzlClass_TekstLaagWeergave* laag : m_Lagen)
        laag->Move(by);
}

// Needs SetTargetDC to have run, since the pattern's font height is converted with the plain
// device context. A missing engine, legend, pattern or context, or a converted height of 0, ends
// in Arial and black, overwriting whatever the pattern had filled in.
void kzlClass_TekstKolomWeergave::MaakLettertype(const std::string& stijl,
                                                 platform::LogicalFont& font,
                                                 platform::Colour& kleur) const {
    const kzlClass_Rorudoz* rorudoz = m_pEngine ? GetEngineRorudoz(*m_pEngine) : nullptr;
    const kzlClass_WeergavePatroon* patroon =
        rorudoz ? rorudoz->ZoekWeergavePatroon(ZoekSleutelBijEenheid(*rorudoz, stijl)) : nullptr;
    if (patroon && PlainDC()) {
        font = patroon->GetLogFont();
        font.height = PatroonTekstHoogte(*PlainDC(), font.height);
        kleur = patroon->GetTekstkleur();
        if (font.height != 0)
            return;
    }
    font = StandaardLettertype();
    kleur = platform::black;
}

// Pass 0 measures and sets the rectangles, pass 1 paints. Say the layer boundaries lie at 0, -1000
// and -1500 and the first text runs down to -1200: the second starts at min(-1200, -1000) = -1200,
// and if it ends at -1400 the result is min(-1400, -1500) = -1500, so the frame still covers the
// last layer.
std::int32_t kzlClass_TekstKolomWeergave::LayoutTeksten(std::int32_t left, std::int32_t right,
                                                        int pass) {
    if (!m_bToonTeksten)
        return 0;
    std::int32_t y = m_bToonKop ? m_VolledigRect.top : m_BoundRect.top;
    // Each text starts at the top of its own layer, or lower where the text
    // above reaches further down; without a profile they follow each other.
    const ProfielSchaal* schaal = m_pKolomData ? Schaal() : nullptr;
    // Without a scale this stays at the starting y, so the minimum below simply follows y as the
    // texts run down.
    std::int32_t laagTop =
        schaal ? schaal->DiepteNaarPapier(-m_pKolomData->GetGeprojecteerdMaaiveld()) : y;
    for (kzlClass_TekstLaagWeergave* laag : m_Lagen) {
        // A DXF export records the texts only through the drawing target.
        laag->SetDXF(m_bDXF);
        // A hidden entry returns the y it was given and so takes no room for text, but its layer
        // still moves laagTop on.
        y = laag->Draw(m_pDC, nullptr, left, right, std::min(y, laagTop), pass, this);
        if (schaal)
            laagTop = schaal->DiepteNaarPapier(laag->GetNiveau());
    }
    // The column frames its layers and its texts.
    return std::min(y, laagTop);
}

void kzlClass_TekstKolomWeergave::Draw(platform::DeviceContext* dc,
                                       const SelectionList* selection) {
    SetTargetDC(dc);
    if (!dc)
        return;
    const int staat = PlainDC()->saveState();
    MaakLettertype(standaardStijl, m_StandaardFont, m_StandaardKleur);
    MaakLettertype(kopStijl, m_KopFont, m_KopKleur);
    if (m_bToonTeksten) {
        // The measuring pass runs before the background and the frame, which need the new bottom.
        // SetBoundRect also renews m_VolledigRect. With the texts switched off the rectangle keeps
        // the bottom it had.
        const platform::LogicalFont vorige = DrawingDC()->selectFont(m_StandaardFont);
        const std::int32_t onder = LayoutTeksten(m_BoundRect.left, m_BoundRect.right, 0);
        DrawingDC()->selectFont(vorige);
        SetBoundRect({m_BoundRect.left, m_BoundRect.top, m_BoundRect.right, onder});
    }
    DefineSelectionState(selection);
    ExecuteSelectionActions(dc);
    if (m_bTekenenOnderdrukt) {
        // With drawing suppressed the entries only handle their selection. Pass 1 leaves the
        // measured rectangles alone, and the y of 0 and the null owner go unused because Draw
        // returns before it needs them.
        for (kzlClass_TekstLaagWeergave* laag : m_Lagen) {
            laag->SetAlleenSelectie(true);
            laag->Draw(dc, selection, m_BoundRect.left, m_BoundRect.right, 0, 1, nullptr);
            laag->SetAlleenSelectie(false);
        }
        PlainDC()->restoreState(staat);
        return;
    }
    kzlClass_WeergavePatroon* patroon = m_bUseGlobal ? m_pGlobalPattern : m_pLocalPattern.get();
    {
        // The block ends the use of the pattern before the device state is restored below.
        const PatroonInGebruik inGebruik(patroon, m_bUseGlobal, "kzlClass_TekstKolomWeergave",
                                         *this, dc, selection);
        if (!m_bDXF && patroon)
            PlainDC()->fillSolidRect(m_BoundRect, patroon->GetAchtergrondkleur());
        Rectangle(m_BoundRect);
        if (m_bToonKop)
            m_Kop.Draw(dc, selection);
        LayoutTeksten(m_BoundRect.left, m_BoundRect.right, 1);
    }
    PlainDC()->restoreState(staat);
}

void kzlClass_TekstKolomWeergave::Serialize(platform::Archive& archive) {
    // Old entries go before anything is read, so the loaded ones replace them rather than join
    // them.
    if (archive.isLoading())
        WisLagen();
    // Reading and writing share this order, so changing it makes existing archives unreadable. The
    // engine and column data are not stored by the lines below and have to be set again after
    // loading into a new column.
    kzlClass_GrafischeComponent::Serialize(archive);
    Item(archive, m_VolledigRect);
    Item(archive, m_KopHoogte);
    Flag(archive, m_bToonKop);
    Flag(archive, m_bToonTeksten);
    Flag(archive, m_bGrenslijnen);
    Item(archive, m_Koppelingen);
    m_Lagen.Serialize(archive);
}
