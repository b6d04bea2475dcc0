/*
 * Draws one place along the profile: its columns, the headings above them and, above those, the
 * number joined from the ids of its locations. Columns and the engines they use are owned in two
 * separate lists, which is why a column is deleted ahead of its engines. Moving the record,
 * reading it or removing all its columns sets a flag that Herbereken passes on to the columns
 * before it collects the bounding rectangle from them. Draw does the columns first and then
 * collects that rectangle again, since the texts are placed from its top. In the archive the
 * engines stand before the columns.
 */
#include "talvenor/document/locatie_record.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "framework/helpers/font_text.h"
#include "framework/text_drawing.h"
#include "platform/archive.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/kolomkop_passing.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/papier_bereik.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiel_maten.h"
#include "talvenor/document/profiel_tekening.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/rorudoz_engine.h"

namespace {

constexpr int locatieRecordVersie = 3;
constexpr const char* versie2 = "VERSION=2";
constexpr const char* versie3 = "VERSION=3";
// Written as zeros and skipped on reading; both loops use this count, and with a different one the
// location id behind it would be read from the wrong place.
constexpr std::size_t reservedBytes = 16;
constexpr std::int32_t textGap = 100;
// An upward angled text starts above its point by 0.745 of its width and
// runs up from there at 40 degrees, another 0.643 of its width.
constexpr double schuinOmhoogStijging = 0.745 + 0.643;
// A turned object number smaller than this share of its size is written level.
constexpr double kleinsteObjectnummer = 0.6;
// Room kept free on either side of a column heading, and the turn of one
// that stands upright.
constexpr std::int32_t kolomkopMarge = 20;
// A font's escapement counts tenths of a degree, so 900 is a quarter turn.
constexpr std::int32_t rechtopEscapement = 900;
// ClearColumns leaves the record this wide, so that the erase pass covers its place.
constexpr std::int32_t clearedWidth = 100;
constexpr std::int32_t kolomkopHoogte = 10;
constexpr std::int32_t objectnummerHoogte = 16;
constexpr const char* standaardFont = "Arial";
constexpr const char* objectnummerScheiding = ",";

platform::LogicalFont locatieFont(std::int32_t height) {
    platform::LogicalFont font;
    font.height = height;
    font.weight = platform::LogicalFont::normalWeight;
    font.setFaceName(standaardFont);
    return font;
}

// A null pointer gives 0, which is what the archive then holds in place of an id.
std::uint32_t idOf(const kzlClass_Object* object) {
    return object ? object->GetObjectId() : 0;
}

// The header text of a column: that of the interpretation of its first engine's link.
std::string kolomKopTekst(const kzlClass_KolomWeergave& kolom) {
    const auto& engines = kolom.GetRorudozEngines();
    // The front element below exists only in a list that is not empty. A missing link or
    // interpretation likewise gives an empty heading.
    if (engines.IsEmpty())
        return {};
    const kzlClass_InterpretatieKoppeling* link =
        engines.GetElements().front()->GetInterpretatieKoppeling();
    const kzlClass_Datainterpretatie* interpretatie = link ? link->GetDatainterpretatie() : nullptr;
    return interpretatie ? interpretatie->GetKolomKopTekst() : std::string();
}

// Restores the device's font when a text has been written.
class SelectedFont {
public:
    // Selecting the new font returns the one before it, which is kept for the destructor. Where
    // two of these are nested, the inner one ends first, so the outer font comes back before the
    // original.
    SelectedFont(platform::DeviceContext* dc, const platform::LogicalFont& font)
        : m_pDC(dc), m_Previous(dc->selectFont(font)) {}
    ~SelectedFont() { m_pDC->selectFont(m_Previous); }
    // A copy would put the old font back a second time, possibly while another text is being
    // written.
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

private:
    platform::DeviceContext* m_pDC;
    platform::LogicalFont m_Previous;
};

// Where a level text of this width starts that is centred on the middle as
// far as the background allows: it is moved inward rather than run over the
// depth scales beside the background, and starts at its left edge when it is
// wider than the background.
std::int32_t BinnenAchtergrond(std::int32_t midden, std::int32_t breedte,
                               const platform::Rect& achtergrond) {
    // Sorted first, so that a rectangle whose sides are swapped gives the same result.
    const std::int32_t links = std::min(achtergrond.left, achtergrond.right);
    const std::int32_t rechts = std::max(achtergrond.left, achtergrond.right);
    // On a background from 0 to 1000, a text 300 wide around 950 would start at 800 and is moved
    // to 700. One of 1200 wide around 500 gets -200 from the inner minimum, and the outer maximum
    // makes that 0.
    return std::max(links, std::min(midden - breedte / 2, rechts - breedte));
}

} // namespace

kzlClass_LocatieRecord::kzlClass_LocatieRecord()
    : m_KolomkopFont(locatieFont(kolomkopHoogte)),
      m_ObjectnummerFont(locatieFont(objectnummerHoogte)),
      m_Engines(nullptr, kzlClass_RorudozEngine::elementType),
      m_Kolommen(this, kzlClass_KolomWeergave::elementType) {
    // Engines are numbered while the record is written or read.
    m_Engines.SetKeepIds(true);
}

// Only the left top corner of the rectangle counts in the long run: BerekenBoundRect starts from
// it and takes the other sides from the columns.
kzlClass_LocatieRecord::kzlClass_LocatieRecord(kzlClass_ProfielLocatie* locatie,
                                               kzlClass_Profiel* profiel,
                                               const platform::Rect& rect)
    : kzlClass_LocatieRecord() {
    m_pLocatie = locatie;
    m_pProfiel = profiel;
    m_BoundRect = rect;
}

kzlClass_LocatieRecord::~kzlClass_LocatieRecord() {
    // Done while both lists still exist: the columns are taken out of the component list and
    // deleted, and after each its engines.
    RemoveAllColumns();
}

std::unique_ptr<kzlClass_Object> kzlClass_LocatieRecord::CreateElement(long typeCode) {
    if (typeCode == kzlClass_KolomWeergave::elementType) {
        auto kolom = std::make_unique<kzlClass_KolomWeergave>();
        // Given at creation, because a column made while reading gets its profile only after the
        // whole list has been read.
        kolom->SetFrameworkServices(GetFrameworkServices());
        return kolom;
    }
    if (typeCode == kzlClass_RorudozEngine::elementType)
        return std::make_unique<kzlClass_RorudozEngine>();
    return std::make_unique<kzlClass_Object>();
}

// Gives a new vector of pointers to locations that the record does not own. Without a profile
// location it is empty, so callers can loop over it without a null check.
std::vector<kzlClass_Locatie*> kzlClass_LocatieRecord::Locaties() const {
    if (!m_pLocatie)
        return {};
    const auto& locaties = m_pLocatie->GetLocaties();
    return {locaties.begin(), locaties.end()};
}

// The first location speaks for the record here, while the object number joins the ids of all. No
// value means there is no location, which differs from a location whose id is empty.
std::optional<std::string> kzlClass_LocatieRecord::GetLocatieId() const {
    const std::vector<kzlClass_Locatie*> locaties = Locaties();
    if (locaties.empty())
        return std::nullopt;
    return locaties.front()->GetId();
}

std::optional<std::string> kzlClass_LocatieRecord::GetKopgegevens() const {
    const std::vector<kzlClass_Locatie*> locaties = Locaties();
    if (locaties.empty())
        return std::nullopt;
    return locaties.front()->GetKopgegevens();
}

void kzlClass_LocatieRecord::OnGeselecteerd() {
    if (m_pProfiel)
        m_pProfiel->SelecteerLocatie(m_pLocatie, false);
}

// The number is kept as given, but the columns hear only whether it differs from 0. Herbereken,
// Draw and Serialize call this again with the stored mode, so that columns added in the meantime
// follow it too.
void kzlClass_LocatieRecord::SetDetailModus(std::int32_t mode) {
    m_DetailModus = mode;
    for (kzlClass_KolomWeergave* kolom : m_Kolommen)
        kolom->SetDetailModus(mode != 0);
}

// Locations B1 and B2 give "B1,B2". The separator depends on the text so far, so an empty id at
// the front adds none.
void kzlClass_LocatieRecord::BouwObjectnummer() {
    m_Objectnummer.clear();
    for (const kzlClass_Locatie* locatie : Locaties()) {
        if (!m_Objectnummer.empty())
            m_Objectnummer += objectnummerScheiding;
        m_Objectnummer += locatie->GetId();
    }
}

void kzlClass_LocatieRecord::BerekenBoundRect() {
    // Starts as a point in the left top corner and grows to take in each column. Heights run
    // upward, so the top is the largest value and the bottom the smallest. From corner (0, 500),
    // columns spanning 0 to 200 down to -300 and 200 to 350 down to -400 give 0 to 350 and 500 to
    // -400. Without columns the rectangle stays a point, and no texts are written over it.
    platform::Rect rect{m_BoundRect.left, m_BoundRect.top, m_BoundRect.left, m_BoundRect.top};
    for (const kzlClass_KolomWeergave* kolom : m_Kolommen) {
        const platform::Rect& k = kolom->getBoundRect();
        rect.left = std::min(rect.left, k.left);
        rect.top = std::max(rect.top, k.top);
        rect.right = std::max(rect.right, k.right);
        rect.bottom = std::min(rect.bottom, k.bottom);
    }
    m_BoundRect = rect;
}

// An unchanged rectangle leaves the recalculation flag as it was. The shift is worked out in 64
// bits, since two 32 bit coordinates can lie further apart than 32 bits hold.
void kzlClass_LocatieRecord::SetBoundRect(const platform::Rect& rect) {
    if (rect == m_BoundRect)
        return;
    m_bHerberekenen = true;
    // The new place comes from world data and may lie anywhere.
    const platform::Size by{profiel_maten::NaarInt(std::int64_t(rect.left) - m_BoundRect.left), 0};
    // Columns move sideways along with the record and keep their widths, but take over its new top
    // and bottom. When the record goes from left 100 to 250, a column from 120 to 180 comes to lie
    // from 270 to 330.
    for (kzlClass_KolomWeergave* kolom : m_Kolommen) {
        kolom->Move(by);
        const platform::Rect& moved = kolom->getBoundRect();
        kolom->setBoundRect({moved.left, rect.top, moved.right, rect.bottom});
    }
    m_BoundRect = rect;
}

// The object number and the rectangle are rebuilt on each call. The columns get status 1 when
// forced and 0 when only a change is pending; with neither, their status is left alone.
void kzlClass_LocatieRecord::Herbereken(bool force) {
    BouwObjectnummer();
    if (m_bHerberekenen || force) {
        for (kzlClass_KolomWeergave* kolom : m_Kolommen)
            kolom->SetStatus(force ? 1 : 0);
    }
    BerekenBoundRect();
    SetDetailModus(m_DetailModus);
    m_bHerberekenen = false;
}

void kzlClass_LocatieRecord::DeleteColumn(std::unique_ptr<kzlClass_KolomWeergave> kolom) {
    if (!kolom)
        return;
    // The record made the column's engines, so they go with it.
    const std::vector<kzlClass_RorudozEngine*> engines = kolom->GetRorudozEngines().GetElements();
    // The engine pointers were copied above because this deletes the list they came from. The
    // column goes first, so that it does not outlive engines it still points at.
    kolom.reset();
    for (kzlClass_RorudozEngine* engine : engines)
        m_Engines.Release(engine);
}

void kzlClass_LocatieRecord::DeleteColumns(
    std::vector<std::unique_ptr<kzlClass_KolomWeergave>> kolommen) {
    for (std::unique_ptr<kzlClass_KolomWeergave>& kolom : kolommen)
        DeleteColumn(std::move(kolom));
}

// Hands the columns to the caller in their order, without deleting them; their engines stay in the
// record's list. A caller that wants them gone passes the result to DeleteColumns, as
// RemoveAllColumns does.
std::vector<std::unique_ptr<kzlClass_KolomWeergave>> kzlClass_LocatieRecord::VergeetKolommen() {
    std::vector<std::unique_ptr<kzlClass_KolomWeergave>> kolommen;
    for (kzlClass_KolomWeergave* kolom : m_Kolommen.GetElements()) {
        // Reading also puts each column in the component list, so it is taken out there before it
        // changes owner.
        RemoveObject(kolom);
        kolommen.push_back(m_Kolommen.Release(kolom));
    }
    // The columns put back or built again are numbered on from what stays,
    // as in a new record: a record rebuilt after reading, or whose columns
    // were put in order again, writes the ids it was read with.
    if (kzlClass_GrafischeComponentLijst* delen = GetObjectList()) {
        // Parts left with ids 2 and 7 make the next id 8; with no parts left it is 1.
        std::uint32_t hoogste = 0;
        for (const kzlClass_GrafischeComponent* deel : *delen)
            hoogste = std::max(hoogste, deel->GetObjectId());
        delen->SetNextId(hoogste + 1);
    }
    m_Kolommen.SetNextId(1);
    return kolommen;
}

void kzlClass_LocatieRecord::RemoveAllColumns() {
    DeleteColumns(VergeetKolommen());
    m_bHerberekenen = true;
}

void kzlClass_LocatieRecord::ClearColumns() {
    m_bEenmaalInverteren = true;
    RemoveAllColumns();
    m_BoundRect.right = m_BoundRect.left + clearedWidth;
}

// Archive

void kzlClass_LocatieRecord::StoreEngines(platform::Archive& archive,
                                          kzlClass_KolomWeergave::Engines& engines) {
    // The counts go in front, as LoadEngines has nothing else to tell it where a column or the
    // whole block ends. Two columns with two engines and one engine give 2, then 2 and its
    // engines, then 1 and its engine.
    archive << std::uint32_t(m_Kolommen.GetCount());
    for (const kzlClass_KolomWeergave* kolom : m_Kolommen) {
        archive << std::uint32_t(kolom->GetAantalRorudozEngines());
        for (kzlClass_RorudozEngine* engine : kolom->GetRorudozEngines()) {
            archive << idOf(kolom->GetLocatieRecord()) << idOf(engine->GetKolomData());
            // Numbered in the order of writing: the columns refer to their engines
            // by these ids, and the record holds the id that reading gives it.
            engines.Add(engine);
            // The profile is the engine's first context here, just as it is when LoadEngines reads
            // one.
            engine->SetContexts(m_pProfiel, nullptr);
            engine->Serialize(archive);
        }
    }
}

// Puts the engines in one flat list in the order of reading, without noting under which column
// they stood. The columns pick theirs from it by id when they are read afterwards.
void kzlClass_LocatieRecord::LoadEngines(platform::Archive& archive,
                                         kzlClass_RorudozEngineLijst& engines) {
    const std::vector<kzlClass_Locatie*> locaties = Locaties();
    std::uint32_t kolomCount = 0;
    archive >> kolomCount;
    for (std::uint32_t k = 0; k < kolomCount; ++k) {
        std::uint32_t engineCount = 0;
        archive >> engineCount;
        for (std::uint32_t e = 0; e < engineCount; ++e) {
            std::uint32_t locatieId = 0;
            std::uint32_t kolomDataId = 0;
            archive >> locatieId >> kolomDataId;
            const auto found = std::find_if(locaties.begin(), locaties.end(),
                                            [locatieId](const kzlClass_Locatie* locatie) {
                                                return locatie->GetObjectId() == locatieId;
                                            });
            // An id that matches no location leaves the engine without location and column data.
            // It is still read in full, or the next value would be taken from the middle of it.
            kzlClass_Locatie* locatie = found == locaties.end() ? nullptr : *found;
            auto engine = std::make_unique<kzlClass_RorudozEngine>();
            engine->SetLocatie(locatie);
            engine->SetContexts(m_pProfiel, nullptr);
            engine->Serialize(archive);
            // Column data are numbered per location, so the id has a meaning only within the list
            // of the location just found.
            engine->SetKolomData(locatie ? locatie->GetKolomDataLijst().Find(kolomDataId)
                                         : nullptr);
            engines.Add(std::move(engine));
        }
    }
}

// Each engine read belongs to the one column that names it first; a damaged
// file that names it again, or not at all, must not make it shared or lost.
void kzlClass_LocatieRecord::AdoptEngines(kzlClass_RorudozEngineLijst& engines) {
    std::set<const kzlClass_RorudozEngine*> adopted;
    for (kzlClass_KolomWeergave* kolom : m_Kolommen) {
        // A copy, because RemoveRorudozEngine changes the column's own list while this loop runs.
        const std::vector<kzlClass_RorudozEngine*> own = kolom->GetRorudozEngines().GetElements();
        for (kzlClass_RorudozEngine* engine : own)
            if (!adopted.insert(engine).second)
                kolom->RemoveRorudozEngine(engine);
    }
    // Engines that no column names stay behind in the caller's list and are deleted with it when
    // Serialize returns.
    for (kzlClass_RorudozEngine* engine : engines.GetElements())
        if (adopted.contains(engine))
            m_Engines.Add(engines.Release(engine));
}

// Takes the settings in the order in which Serialize writes them. Version 2 holds those of the
// headings but not those of the object number; with a version string other than 2 or 3 nothing is
// read here. What the archive lacks is set to fixed values: headings off, the object number on and
// angled upward.
void kzlClass_LocatieRecord::LoadTextSettings(platform::Archive& archive,
                                              const std::string& version) {
    std::string font;
    if (version == versie2 || version == versie3) {
        m_bKolomkopWeergeven = archive.readFlag();
        archive >> m_KolomkopOrientatie >> font;
        m_KolomkopFont = StrToLogFont(font);
    } else {
        m_bKolomkopWeergeven = false;
        m_KolomkopOrientatie = orientatieHorizontaal;
        m_KolomkopFont = locatieFont(kolomkopHoogte);
    }
    if (version == versie3) {
        m_bObjectnummerWeergeven = archive.readFlag();
        archive >> m_ObjectnummerOrientatie >> font;
        m_ObjectnummerFont = StrToLogFont(font);
    } else {
        m_bObjectnummerWeergeven = true;
        m_ObjectnummerOrientatie = orientatieSchuinOmhoog;
        m_ObjectnummerFont = locatieFont(objectnummerHoogte);
    }
}

void kzlClass_LocatieRecord::Serialize(platform::Archive& archive) {
    kzlClass_GrafischeComponent::Serialize(archive);
    kzlClass_Definities* definities = nullptr;

    if (archive.isStoring()) {
        // The engines written before the columns, which name theirs by id.
        kzlClass_KolomWeergave::Engines engines;
        definities = m_pProfiel ? m_pProfiel->GetDefinities() : nullptr;
        // The reading part below, with LoadTextSettings, takes these fields in exactly this order.
        archive << VersionRecord(locatieRecordVersie) << std::string_view(m_Objectnummer)
                << platform::archivedFlag(m_bWeergeven)
                << platform::archivedFlag(m_bKolomkopWeergeven) << m_KolomkopOrientatie
                << std::string_view(LogFontToStr(m_KolomkopFont))
                << platform::archivedFlag(m_bObjectnummerWeergeven) << m_ObjectnummerOrientatie
                << std::string_view(LogFontToStr(m_ObjectnummerFont)) << m_ReservedA
                << m_DetailModus << m_ReservedB;
        for (std::size_t i = 0; i < reservedBytes; ++i)
            archive << std::uint8_t(0);
        // Only the id is stored; reading looks the profile location up again in the line of the
        // profile.
        archive << idOf(m_pLocatie);
        StoreEngines(archive, engines);
        // The columns' first context is the list StoreEngines has just numbered, so this cannot
        // come before it. On reading, the list LoadEngines filled takes its place.
        m_Kolommen.SetContexts(&engines, definities);
        m_Kolommen.Serialize(archive);
        SetDetailModus(m_DetailModus);
        return;
    }

    papier_bereik::ControleerRect(m_BoundRect, "De plaats van een locatierecord");
    std::string version;
    archive >> version >> m_Objectnummer;
    m_bWeergeven = archive.readFlag();
    LoadTextSettings(archive, version);
    archive >> m_ReservedA >> m_DetailModus >> m_ReservedB;
    for (std::size_t i = 0; i < reservedBytes; ++i) {
        std::uint8_t skipped = 0;
        archive >> skipped;
    }
    std::uint32_t locatieId = 0;
    archive >> locatieId;
    // When the first context is not a profile, the cast gives null and the record is left without
    // location, definitions and global pattern. The profile line must hold its locations by now:
    // without a profile location, LoadEngines finds no location for its engines either.
    m_pProfiel = dynamic_cast<kzlClass_Profiel*>(GetFirstContext());
    m_pLocatie = nullptr;
    if (m_pProfiel && m_pProfiel->GetProfiellijn())
        m_pLocatie = m_pProfiel->GetProfiellijn()->GetProfielLocaties().Find(locatieId);
    definities = m_pProfiel ? m_pProfiel->GetDefinities() : nullptr;

    // A record that held columns before gives them up first, and the numbering of the column list
    // starts at 1 again.
    RemoveAllColumns();
    // Numbered as read; the record keeps those its columns name.
    kzlClass_RorudozEngineLijst engines(nullptr, kzlClass_RorudozEngine::elementType);
    LoadEngines(archive, engines);
    m_Kolommen.SetContexts(&engines, definities);
    m_Kolommen.Serialize(archive);
    // Must follow the reading of the columns, which shows what engines they name, and must come
    // before the local list ends, as that would delete engines the columns point at.
    AdoptEngines(engines);
    m_bHerberekenen = true;
    kzlClass_WeergavePatroon* globaal = m_pProfiel ? m_pProfiel->GetGlobaalPatroon() : nullptr;
    // The record draws with the profile's pattern as a record made new does;
    // its flag says so, read with its graphical part.
    AttachGlobalPatern(globaal);
    for (kzlClass_KolomWeergave* kolom : m_Kolommen) {
        kolom->SetProfiel(m_pProfiel);
        kolom->AttachGlobalPatern(globaal);
        // With the id it was read with, so that the record is written back the same.
        GetObjectList()->AddKeepingId(kolom);
    }
    SetDetailModus(m_DetailModus);
}

// Drawing

void kzlClass_LocatieRecord::DrawColumns(platform::DeviceContext* dc,
                                         const SelectionList* selection) {
    for (kzlClass_KolomWeergave* kolom : m_Kolommen) {
        kolom->LeesBoundRect();
        // With m_bDXF set, columns outside the visible part are drawn as well.
        if (RectVisible(kolom->getBoundRect()) || m_bDXF) {
            kolom->SetDXF(m_bDXF);
            kolom->SetVlag6888702(false);
            kolom->Draw(dc, selection);
        }
    }
}

// Without a profile the component's own services serve.
const FrameworkServices* kzlClass_LocatieRecord::GetFrameworkServices() const {
    return m_pProfiel ? m_pProfiel->GetFrameworkServices()
                      : kzlClass_GrafischeComponent::GetFrameworkServices();
}

void kzlClass_LocatieRecord::Draw(platform::DeviceContext* dc, const SelectionList* selection) {
    SetDetailModus(m_DetailModus);
    SetTargetDC(dc);
    // Set by ClearColumns. The single pass it causes draws with notXorPen, under which drawing the
    // same thing a second time takes it away again, and it replaces the normal pass. The flag is
    // cleared before the inner call, which would otherwise call itself without end.
    if (m_bEenmaalInverteren) {
        m_bEenmaalInverteren = false;
        SetROP2Modus(static_cast<std::int32_t>(platform::RasterOperation::notXorPen));
        Draw(dc, nullptr);
        SetROP2Modus(static_cast<std::int32_t>(platform::RasterOperation::copyPen));
        return;
    }
    DefineSelectionState(selection);
    // The flag chooses between the shared pattern and the record's own. A missing pattern is
    // reported, yet the columns are still drawn; just its BeginDraw and EndDraw are left out.
    kzlClass_WeergavePatroon* pattern = m_bUseGlobal ? m_pGlobalPattern : m_pLocalPattern.get();
    if (!pattern)
        ReportDrawingProblem(m_bUseGlobal ? "In de kzlClass_LocatieRecord::Draw is de pointer "
                                            "naar globale weergavepatroon == NULL"
                                          : "In de kzlClass_LocatieRecord::Draw is de pointer "
                                            "naar locale weergavepatroon == NULL");
    else
        pattern->BeginDraw(dc, selection);
    DrawColumns(dc, selection);
    // Collected after the columns are drawn, so that the texts stand on the top they have now. A
    // bottom below the top means that the record has height.
    BerekenBoundRect();
    if (m_BoundRect.bottom < m_BoundRect.top) {
        if (!m_bDXF) {
            // The components lay themselves out while drawing; nothing reaches the device.
            for (kzlClass_KolomWeergave* kolom : m_Kolommen) {
                kolom->SetDXF(m_bDXF);
                kolom->SetVlag6888702(true);
                kolom->Draw(dc, selection);
                kolom->SetVlag6888702(false);
            }
        }
        DrawTeksten(dc);
    }
    if (pattern)
        pattern->EndDraw(dc, selection);
    ExecuteSelectionActions(dc);
}

// Serves for measuring too: with draw false nothing is written, but y comes out the same, so that
// MeetTeksten and DrawTeksten agree on where the object number goes. The caller passes the
// record's top in y and gets back the height the headings reach; a heading can raise it but not
// lower it.
void kzlClass_LocatieRecord::DrawColumnHeaders(std::int32_t& y, bool draw) {
    platform::DeviceContext* target = DrawingDC();
    const SelectedFont selected(target, DrawingFont(m_KolomkopFont));
    const std::int32_t top = m_BoundRect.top;
    for (const kzlClass_KolomWeergave* kolom : m_Kolommen) {
        const std::string tekst = kolomKopTekst(*kolom);
        const platform::Rect& k = kolom->getBoundRect();
        const std::int32_t x = (k.left + k.right) / 2;
        platform::Rect covered;
        switch (m_KolomkopOrientatie) {
        case orientatieVerticaal:
            covered = DrawTextVertical(target, tekst, m_KolomkopFont, x, top + textGap, draw);
            break;
        // The margin comes off both sides: a column 300 wide leaves its heading 260.
        case orientatieHorizontaal: {
            // A heading wider than its column is wrapped, made smaller or
            // turned, so that it stays over its own column.
            const KolomkopPassing passing =
                PasKolomkop(*target, tekst, m_KolomkopFont, k.right - k.left - 2 * kolomkopMarge);
            // Turned upright, the text's height lies across the column and its length runs upward,
            // hence cy in the centring and cx in the reach. A heading 400 long and 60 high over a
            // top of 1000 starts 30 left of the middle at 1100, ends at 1500 and brings y to 1600.
            if (passing.rechtop) {
                // Upright from just above the column, centred over it.
                platform::LogicalFont rechtop = DrawingFont(passing.font);
                rechtop.escapement = rechtop.orientation = rechtopEscapement;
                const SelectedFont kop(target, rechtop);
                const platform::Size maat = target->textExtent(tekst);
                if (draw)
                    TextOut(x - maat.cy / 2, top + textGap, tekst);
                y = std::max(y, top + textGap + maat.cx + textGap);
                break;
            }
            // The font chosen for this one heading holds until the end of the case, after which
            // the heading font is back for the next column.
            const SelectedFont kop(target, DrawingFont(passing.font));
            const std::int32_t regelHoogte = target->textExtent(tekst).cy;
            // The lines are written from the highest down. Three lines of 50 over a top of 1000
            // start at 1250, 1200 and 1150, so the lowest ends at 1100, the gap above the column.
            std::int32_t regelTop =
                top + textGap + regelHoogte * std::int32_t(passing.regels.size());
            for (const std::string& regel : passing.regels) {
                if (draw)
                    TextOut(x - target->textExtent(regel).cx / 2, regelTop, regel);
                regelTop -= regelHoogte;
            }
            y = std::max(y, top + textGap + regelHoogte * std::int32_t(passing.regels.size()));
            break;
        }
        case orientatieSchuinOmhoog:
            covered = DrawTextAngledUp(target, tekst, m_KolomkopFont, x, top + textGap, draw);
            break;
        case orientatieSchuinOmlaag:
            covered = DrawTextAngledDown(target, tekst, m_KolomkopFont, x, top + textGap, draw);
            break;
        default:
            break;
        }
        // The turned headings report the rectangle they cover, and one that reaches above y raises
        // it with a gap on top. Level headings have adjusted y in their own case.
        if (m_KolomkopOrientatie != orientatieHorizontaal && covered.top > y)
            y = covered.top + textGap;
    }
}

// Begins with the record's own font and orientation and departs from them only when the text would
// rise above the sheet. The result is a separate value, so the settings that are written to the
// archive stay as they are. Without a drawing there is no edge to keep to.
kzlClass_LocatieRecord::ObjectnummerPlaatsing
kzlClass_LocatieRecord::ObjectnummerOpBlad(platform::DeviceContext* target, std::int32_t y) const {
    ObjectnummerPlaatsing plaatsing{m_ObjectnummerFont, m_ObjectnummerOrientatie};
    const kzlClass_ProfielTekening* blad = m_pProfiel ? m_pProfiel->GetTekening() : nullptr;
    if (!blad)
        return plaatsing;
    const platform::Rect& rand = blad->getBoundRect();
    // The larger value is the upper edge whichever way the sheet's rectangle runs. The difference
    // is negative when the headings already reach above it.
    const std::int64_t ruimte = std::int64_t(std::max(rand.top, rand.bottom)) - y;
    // The measuring font is selected only inside this lambda, so the device has its former font
    // back once the size is known.
    const platform::Size extent = [&] {
        const SelectedFont gemeten(target, DrawingFont(m_ObjectnummerFont));
        return target->textExtent(m_Objectnummer);
    }();
    // How far above y the text reaches, as each orientation places it.
    const auto hoogte = [&](std::int32_t orientatie) -> std::int64_t {
        switch (orientatie) {
        case orientatieVerticaal:
            // It starts its own width above its point and runs up from there.
            return std::int64_t(textGap) + 2 * std::int64_t(extent.cx) + 10;
        case orientatieHorizontaal:
            return std::int64_t(textGap) + extent.cy;
        case orientatieSchuinOmhoog:
            // A text 1000 wide and 100 high needs 1388 for its start and its rise together, and
            // 1488 with its own height.
            return std::llround(schuinOmhoogStijging * extent.cx) + extent.cy;
        // A text angled downward counts as needing no room, so it is changed only when y already
        // lies above the sheet's edge.
        default:
            return 0;
        }
    };
    // An upright text 1000 wide and 100 high needs 100 + 2000 + 10 = 2110. With room for 1500 the
    // share is 0.71: it stays upright and gets smaller. With 1000 the share is 0.47: it is written
    // level, needs 200 and keeps its size. With 150 it is level and reduced to 0.75.
    if (hoogte(plaatsing.orientatie) <= ruimte)
        return plaatsing;
    // Too little room to stand turned and readable: level, and smaller still
    // when even that does not fit.
    if (double(ruimte) / double(hoogte(plaatsing.orientatie)) < kleinsteObjectnummer)
        plaatsing.orientatie = orientatieHorizontaal;
    const std::int64_t nodig = hoogte(plaatsing.orientatie);
    // Room of 0 or less counts as 1, which keeps the factor above 0. In that case the text has
    // already been made level, so the divisor is at least the gap.
    if (nodig > ruimte)
        plaatsing.font = Verkleind(m_ObjectnummerFont,
                                   double(std::max<std::int64_t>(ruimte, 1)) / double(nodig));
    return plaatsing;
}

void kzlClass_LocatieRecord::DrawObjectnummer(std::int32_t y) {
    platform::DeviceContext* target = DrawingDC();
    // A long name over a tall heading keeps to the sheet.
    const ObjectnummerPlaatsing plaatsing = ObjectnummerOpBlad(target, y);
    const platform::LogicalFont& font = plaatsing.font;
    // Must be selected before the switch, because LevelObjectnummer measures the text in whatever
    // font the device holds.
    const SelectedFont selected(target, DrawingFont(font));
    const std::int32_t middle = (m_BoundRect.left + m_BoundRect.right) / 2;
    switch (plaatsing.orientatie) {
    case orientatieVerticaal:
        DrawTextVertical(target, m_Objectnummer, font, middle, y + textGap);
        break;
    case orientatieHorizontaal: {
        const platform::Rect plek = LevelObjectnummer(target, y);
        // The shift applies to the level text alone, and MeetTeksten reports the place without it.
        TextOut(plek.left + m_ObjectnummerVerschuiving.cx, plek.top + m_ObjectnummerVerschuiving.cy,
                m_Objectnummer);
        break;
    }
    // Gets y without the gap, since this text already begins well above the point it is given.
    case orientatieSchuinOmhoog:
        DrawTextAngledUp(target, m_Objectnummer, font, middle, y);
        break;
    case orientatieSchuinOmlaag:
        DrawTextAngledDown(target, m_Objectnummer, font, middle, y + textGap);
        break;
    default:
        break;
    }
}

void kzlClass_LocatieRecord::DrawTeksten(platform::DeviceContext* dc) {
    // A record without height, such as one without columns, has no place for texts.
    if (!dc || !m_bWeergeven || m_BoundRect.bottom >= m_BoundRect.top)
        return;
    SetTargetDC(dc);
    // The columns' own patterns have set the device's mode; the texts erase
    // along with the record in its inverting pass.
    platform::DeviceContext* target = DrawingDC();
    const platform::RasterOperation mode =
        target->setRasterOperation(static_cast<platform::RasterOperation>(m_DrawMode));
    // DrawColumnHeaders raises y to above the headings and DrawObjectnummer starts from there, so
    // the two cannot change places. With the headings switched off, the number stands directly
    // over the columns.
    std::int32_t y = m_BoundRect.top;
    if (m_bKolomkopWeergeven)
        DrawColumnHeaders(y, true);
    if (m_bObjectnummerWeergeven)
        DrawObjectnummer(y);
    target->setRasterOperation(mode);
}

// Goes through the same steps as DrawTeksten without writing, so that both come to the same
// places. The headings' rectangle runs from the record's top up to y, and has no height when they
// are switched off.
ObjectnummerTekst kzlClass_LocatieRecord::MeetTeksten(platform::DeviceContext* dc) {
    ObjectnummerTekst tekst;
    // As Draw, which writes no texts over a record without height.
    if (!dc || !m_bWeergeven || m_BoundRect.bottom >= m_BoundRect.top)
        return tekst;
    SetTargetDC(dc);
    platform::DeviceContext* target = DrawingDC();
    std::int32_t y = m_BoundRect.top;
    if (m_bKolomkopWeergeven)
        DrawColumnHeaders(y, false);
    tekst.koppen = {m_BoundRect.left, y, m_BoundRect.right, m_BoundRect.top};
    if (!m_bObjectnummerWeergeven)
        return tekst;
    const ObjectnummerPlaatsing plaatsing = ObjectnummerOpBlad(target, y);
    // Tests the orientation after fitting, so a turned number that had to be made level is
    // measured as well. One that stays turned leaves the name's rectangle at its initial value.
    if (plaatsing.orientatie == orientatieHorizontaal) {
        const SelectedFont selected(target, DrawingFont(plaatsing.font));
        tekst.naam = LevelObjectnummer(target, y);
    }
    return tekst;
}

// The caller must have selected the number's font. A text 400 wide and 80 high around 1000, with y
// at 500, gets left 800, right 1200, bottom 600 and top 680. With a profile, the left side is also
// kept within its background.
platform::Rect kzlClass_LocatieRecord::LevelObjectnummer(platform::DeviceContext* target,
                                                         std::int32_t y) const {
    const platform::Size extent = target->textExtent(m_Objectnummer);
    const std::int32_t middle = (m_BoundRect.left + m_BoundRect.right) / 2;
    const std::int32_t links =
        m_pProfiel ? BinnenAchtergrond(middle, extent.cx, m_pProfiel->GetAchtergrondRect())
                   : middle - extent.cx / 2;
    return {links, y + extent.cy + textGap, links + extent.cx, y + textGap};
}
