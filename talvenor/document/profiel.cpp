/*
 * Builds a profile from its template settings, registers its drawn parts with the drawing sheet,
 * reads and writes it, and places its reference level. The constructor copies the template
 * settings first, because the background rectangle and the Y-scale data are derived from them. The
 * profile owns its parts while the sheet holds plain pointers, so parts leave the sheet before
 * they are freed. Serialize keeps one order for both directions, since later parts refer to
 * earlier ones by number. BerekenReferentieniveau combines the background, the content's depths
 * and the scale in the Y-scale column data, so those must be up to date before it runs.
 */
#include "talvenor/document/profiel.h"

#include <algorithm>

#include "framework/display_pattern.h"
#include "framework/framework_messages.h"
#include "framework/graphic_primitives.h"
#include "framework/kolom_data.h"
#include "platform/archive.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/gridlijn_weergave.h"
#include "talvenor/document/kolom_weergave.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/papier_bereik.h"
#include "talvenor/document/profiel_maten.h"
#include "talvenor/document/profiel_tekening.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/rorudoz_engine.h"
#include "talvenor/document/talvenor_services.h"

namespace {

constexpr int profielVersie = 1;
constexpr platform::Colour achtergrondKleur = platform::rgb(0xE6, 0xE6, 0xE6);
constexpr long achtergrondLijndikte = 1;

constexpr const char* gridlijnNaam = "De plaats van een gridlijn";
constexpr const char* standaardTemplateOntbreekt = "Fout: Standaard template niet gevonden!";
constexpr const char* definitiesVeranderd =
    "De definities in de database zijn Veranderd.\nHet profiel wordt herberekend...";

// Set for the duration of a read or write, also when it fails.
class Vlag {
public:
    // The destructor writes false instead of the earlier value, so two of these nested on one flag
    // would clear it as soon as the inner one ends.
    explicit Vlag(bool& vlag) : m_Vlag(vlag) { m_Vlag = true; }
    ~Vlag() { m_Vlag = false; }
    Vlag(const Vlag&) = delete;
    Vlag& operator=(const Vlag&) = delete;

private:
    bool& m_Vlag;
};

} // namespace

kzlClass_Profiel::kzlClass_Profiel(kzlClass_Definities* definities,
                                   const TalvenorServices& services)
    : m_pDocIni(std::make_unique<kzlClass_DocIni>()), m_pDefinities(definities),
      m_Services(services),
      m_pKolomData(std::make_unique<KolomDataLijst>(this, kzlClass_KolomData::elementType)),
      m_pLosseKolommen(std::make_unique<KolomLijst>(this, kzlClass_KolomWeergave::elementType)),
      m_pLocatieRecords(
          std::make_unique<LocatieRecordLijst>(this, kzlClass_LocatieRecord::elementType)),
      m_pKoppelingen(
          std::make_unique<KoppelingLijst>(this, kzlClass_DefinitieKoppeling::elementType)),
      m_pGridlijnen(std::make_unique<GridlijnLijst>(this, kzlClass_GridlijnWeergave::elementType)) {
    m_pDocIni->SetFrameworkServices(&m_Services.framework);
    // The empty name asks for the default template. A null registry takes the same path as a
    // template that isn't found: a message, after which construction goes on.
    const kzlClass_DocIni* standaard = m_pDefinities ? m_pDefinities->ZoekDocIni("") : nullptr;
    if (standaard)
        m_pDocIni->Kopieer(*standaard);
    else
        ShowFrameworkMessage(&m_Services.framework, standaardTemplateOntbreekt);

    // Has to follow the copy of the template, because the rectangle is read from the profile's own
    // settings.
    const platform::Rect binnen = GetTemplateRect(INI_PROFILE_INNER_RECT);
    m_pAchtergrond =
        std::make_unique<graf_CRectangle>(binnen.left, binnen.top, binnen.right, binnen.bottom,
                                          achtergrondKleur, achtergrondLijndikte);
    // As every recalculation sets it: the template's orientation, top above bottom.
    m_pAchtergrond->setBoundRect(binnen);
    m_pAchtergrond->SetFrameworkServices(&m_Services.framework);
    // The line must exist before MaakGridlijnen, which passes its pointer to both grid lines.
    m_pProfiellijn = std::make_unique<kzlClass_Profiellijn>();
    InitKolomData();
    MaakGridlijnen();
}

// Takes the drawn parts off the sheet while they still exist; the members are freed after this
// body. The sheet set with SetTekening must therefore still be alive here, or have been reset to
// null.
kzlClass_Profiel::~kzlClass_Profiel() {
    VerwijderLocatieRecords();
    VerwijderLosseKolommenEnKolomData();
    if (m_pTekening) {
        for (kzlClass_GridlijnWeergave* gridlijn : {m_pGridlijn1.get(), m_pGridlijn2.get()})
            m_pTekening->RemoveObject(gridlijn);
        for (kzlClass_GridlijnWeergave* gridlijn : *m_pGridlijnen)
            m_pTekening->RemoveObject(gridlijn);
    }
}

const FrameworkServices* kzlClass_Profiel::GetFrameworkServices() const {
    return &m_Services.framework;
}

// Makes an empty element for a type code. Column data and columns also get the framework services
// here, the other types do not. An unknown code yields a plain object, so the result is not null.
std::unique_ptr<kzlClass_Object> kzlClass_Profiel::CreateElement(long typeCode) {
    switch (typeCode) {
    case kzlClass_KolomData::elementType: {
        auto data = std::make_unique<kzlClass_KolomData>();
        data->SetFrameworkServices(&m_Services.framework);
        return data;
    }
    case kzlClass_KolomWeergave::elementType: {
        auto kolom = std::make_unique<kzlClass_KolomWeergave>();
        kolom->SetFrameworkServices(&m_Services.framework);
        return kolom;
    }
    case kzlClass_DefinitieKoppeling::elementType:
        return std::make_unique<kzlClass_DefinitieKoppeling>();
    case kzlClass_LocatieRecord::elementType:
        return std::make_unique<kzlClass_LocatieRecord>();
    case kzlClass_GridlijnWeergave::elementType:
        return std::make_unique<kzlClass_GridlijnWeergave>();
    default:
        return std::make_unique<kzlClass_Object>();
    }
}

void kzlClass_Profiel::SetDocIni(const kzlClass_DocIni& docIni) {
    // GetDocIni hands out the profile's own settings, so a caller may pass that same object back;
    // copying it onto itself is skipped.
    if (&docIni != m_pDocIni.get())
        m_pDocIni->Kopieer(docIni);
}

std::int32_t kzlClass_Profiel::GetParameter(std::int32_t code) const {
    // The lookup's own result is not looked at: if it writes nothing, the answer is 0. Callers
    // therefore treat 0 as not set, as MaakYSchaalKolomData does for the scale.
    std::int32_t waarde = 0;
    m_pDocIni->GetParameter(code, &waarde);
    return waarde;
}

platform::Rect kzlClass_Profiel::GetTemplateRect(std::int32_t code) const {
    platform::Rect rect;
    m_pDocIni->GetRect(code, &rect);
    return rect;
}

std::unique_ptr<kzlClass_GridlijnWeergave>
kzlClass_Profiel::MaakGridlijn(kzlClass_HoogteGrid* grid) {
    return std::make_unique<kzlClass_GridlijnWeergave>(this, m_pProfiellijn.get(), grid,
                                                       gridlijnResolutie);
}

void kzlClass_Profiel::MaakGridlijnen() {
    // The old lines must leave the sheet before the assignments below free them. The new lines are
    // not put on the sheet here; Serialize does that after reading them.
    for (kzlClass_GridlijnWeergave* oud : {m_pGridlijn1.get(), m_pGridlijn2.get()}) {
        if (oud && m_pTekening)
            m_pTekening->RemoveObject(oud);
    }
    // An empty name stands for the registry's default grid.
    m_pHoogteGrid1 = m_pDefinities ? m_pDefinities->ZoekHoogteGrid("") : nullptr;
    // Both lines start on the same grid, but as two separate objects that are drawn and stored
    // separately.
    m_pHoogteGrid2 = m_pHoogteGrid1;
    m_pGridlijn1 = MaakGridlijn(m_pHoogteGrid1);
    m_pGridlijn2 = MaakGridlijn(m_pHoogteGrid2);
}

// The grid lines were built with a plain pointer to the old line, which the assignment frees. The
// rebuild must follow directly, otherwise they would go on referring to a deleted object.
void kzlClass_Profiel::SetProfiellijn(std::unique_ptr<kzlClass_Profiellijn> profiellijn) {
    m_pProfiellijn = std::move(profiellijn);
    MaakGridlijnen();
}

kzlClass_KolomData* kzlClass_Profiel::ZoekKolomData(const std::string& naam) const {
    for (kzlClass_KolomData* data : *m_pKolomData) {
        if (data->GetNaam() == naam)
            return data;
    }
    return nullptr;
}

void kzlClass_Profiel::VerwijderLocatieRecords() {
    if (m_pTekening) {
        for (kzlClass_LocatieRecord* record : *m_pLocatieRecords)
            m_pTekening->RemoveObject(record);
    }
    m_pLocatieRecords->RemoveAll();
}

void kzlClass_Profiel::VervangProfielLocaties(
    const std::function<kzlClass_ProfielLocatie*(const kzlClass_ProfielLocatie*)>& vervanging) {
    // The callback decides per record: a replacement re-points the record and keeps the object
    // itself, null removes it. The callback must be able to look up the old points, so those have
    // to exist until this returns.
    for (kzlClass_LocatieRecord* record : m_pLocatieRecords->GetElements()) {
        if (kzlClass_ProfielLocatie* nieuw = vervanging(record->GetLocatie())) {
            record->SetLocatie(nieuw);
            continue;
        }
        // The selected object may be the record or one of its columns.
        m_pGeselecteerdObject = nullptr;
        if (m_pTekening)
            m_pTekening->RemoveObject(record);
        m_pLocatieRecords->Release(record);
    }
    // The selection goes through the same mapping, so it becomes null when its point has no
    // replacement.
    if (m_pGeselecteerdeLocatie)
        m_pGeselecteerdeLocatie = vervanging(m_pGeselecteerdeLocatie);
}

void kzlClass_Profiel::VerwijderLosseKolommenEnKolomData() {
    if (m_pTekening) {
        for (kzlClass_KolomWeergave* kolom : *m_pLosseKolommen)
            m_pTekening->RemoveObject(kolom);
    }
    m_pLosseKolommen->RemoveAll();
    m_LosseEngines.clear();
    m_LosseLocaties.clear();
    m_pKolomData->RemoveAll();
}

kzlClass_RorudozEngine* kzlClass_Profiel::NieuweLosseEngine() {
    // A stand-in location without column data: the engine shows the profile's own.
    auto locatie = std::make_unique<kzlClass_Locatie>();
    auto engine = std::make_unique<kzlClass_RorudozEngine>();
    engine->SetLocatie(locatie.get());
    engine->SetAlleenKolomData(true);
    // The vectors hold owning pointers, so the addresses stay the same when a vector grows. The
    // returned engine remains valid until VerwijderLosseKolommenEnKolomData clears both vectors.
    m_LosseLocaties.push_back(std::move(locatie));
    m_LosseEngines.push_back(std::move(engine));
    return m_LosseEngines.back().get();
}

void kzlClass_Profiel::SetAutomatischeSchaal(bool x, bool y) {
    m_bAutomatischeSchaalX = x;
    m_bAutomatischeSchaalY = y;
}

void kzlClass_Profiel::SetGlobaalPatroon(std::unique_ptr<kzlClass_WeergavePatroon> patroon) {
    // Drawn parts may still point at the pattern they were given.
    if (m_pGlobaalPatroon)
        m_OudePatronen.push_back(std::move(m_pGlobaalPatroon));
    // The new pattern is only stored here. Parts keep the one they have until AttachGlobalPatern
    // is called on them again, so an old pattern may outlive several replacements.
    m_pGlobaalPatroon = std::move(patroon);
    RuimOudePatronenOp();
}

// Collects the patterns the parts point at now and frees the replaced ones that are not among
// them. With two old patterns, one of them still reported by a loose column, one remains. A new
// kind of part that is given the global pattern must be noted here too, or its pattern is freed
// while it still points at it.
void kzlClass_Profiel::RuimOudePatronenOp() {
    std::vector<const kzlClass_WeergavePatroon*> inGebruik;
    const auto noteer = [&inGebruik](const kzlClass_GrafischeComponent* deel) {
        // Accepts null, because the sheet and the reference line may not be there yet.
        if (deel && deel->GetGlobalPattern())
            inGebruik.push_back(deel->GetGlobalPattern());
    };
    noteer(m_pTekening);
    noteer(m_pReferentielijn.get());
    noteer(m_pGridlijn1.get());
    noteer(m_pGridlijn2.get());
    for (const kzlClass_GridlijnWeergave* gridlijn : *m_pGridlijnen)
        noteer(gridlijn);
    for (const kzlClass_KolomWeergave* kolom : *m_pLosseKolommen)
        noteer(kolom);
    for (kzlClass_LocatieRecord* record : *m_pLocatieRecords) {
        noteer(record);
        for (const kzlClass_KolomWeergave* kolom : record->GetKolomLijst())
            noteer(kolom);
    }
    std::erase_if(m_OudePatronen, [&inGebruik](const auto& patroon) {
        return std::find(inGebruik.begin(), inGebruik.end(), patroon.get()) == inGebruik.end();
    });
}

platform::Rect kzlClass_Profiel::GetAchtergrondRect() const {
    return m_pAchtergrond->getBoundRect();
}

void kzlClass_Profiel::SetDatabaseId(const std::string& id) {
    m_DatabaseId = id;
    m_DatabaseId.shrink_to_fit();
}

// Frees the column data that the engines of loose columns point at. Once there are such columns,
// they have to be removed first or their engines given new data afterwards.
void kzlClass_Profiel::InitKolomData() {
    m_pKolomData->RemoveAll();
    MaakYSchaalKolomData();
}

void kzlClass_Profiel::MaakYSchaalKolomData() {
    auto data = std::make_unique<kzlClass_KolomData>(ySchaalNaam, ySchaalDataType, false, "");
    std::int32_t schaal = GetParameter(INI_Y_AS_SCALE);
    // A scale of 0 becomes 200, while for instance 500 is kept. GetYSchaalVoorNul also answers 0
    // for no usable scale, so a stored 0 could not be told apart from that.
    if (schaal == 0)
        schaal = ySchaalStandaardWaarde;
    auto waarde = std::make_unique<kzlClass_AttribuutWaarde>(ySchaalStandaardCode, schaal);
    waarde->SetDataType(attribuut_type::integer);
    // The last type set has to be that of the column data: GetYSchaalVoorNul compares it with
    // ySchaalDataType and answers 0 when it differs.
    waarde->SetDataType(data->GetDataType());
    data->AddAttribuut(std::move(waarde));
    m_pKolomData->Add(std::move(data));
}

void kzlClass_Profiel::MaakYSchaalKolom() {
    const platform::Rect achtergrond = GetAchtergrondRect();
    // The column stands against the outside of the background's left edge, at the same height.
    // With that edge at 20000 it runs from 18500 to 20000, which is 15 mm wide on paper. It does
    // not move along when the background changes later.
    auto kolom = std::make_unique<kzlClass_KolomWeergave>(
        platform::Rect{achtergrond.left - ySchaalKolomBreedte, achtergrond.top, achtergrond.left,
                       achtergrond.bottom},
        ySchaalProgId, &m_Services.framework);
    kolom->SetProfiel(this);
    kolom->AttachGlobalPatern(m_pGlobaalPatroon.get());
    kolom->setPaternToGlobal();
    // The registry's list is applied first and the profile's own second, so the profile has the
    // last word. Either may be absent.
    if (const auto* lijst = m_pDefinities
                                ? m_pDefinities->ZoekComponentParameterLijst(ySchaalParameterLijst)
                                : nullptr)
        kolom->SetInstellingen(*lijst);
    if (const auto* lijst = m_pDocIni->ZoekComponentParameterLijst(ySchaalParameterLijst))
        kolom->SetInstellingen(*lijst);

    kzlClass_RorudozEngine* engine = NieuweLosseEngine();
    engine->SetKolomData(ZoekKolomData(ySchaalNaam));
    kolom->SetLocatieRecord(engine->GetLocatie());
    kolom->AddRorudozEngine(engine, false);
    kolom->SetStatus(0);
    // The plain pointer is taken before the move, since the list owns the column afterwards and
    // the local pointer is empty.
    kzlClass_KolomWeergave* toegevoegd = kolom.get();
    m_pLosseKolommen->Add(std::move(kolom));
    AanTekening(toegevoegd);
}

void kzlClass_Profiel::AanTekening(kzlClass_GrafischeComponent* deel) {
    if (!m_pTekening)
        return;
    kzlClass_GrafischeComponentLijst& kinderen = *m_pTekening->GetObjectList();
    if (std::find(kinderen.begin(), kinderen.end(), deel) != kinderen.end())
        return;
    // Parts read from a file keep the ids they were written with, so that the
    // file is written back the same.
    if (m_bSerialiseren)
        kinderen.AddKeepingId(deel);
    else
        m_pTekening->AddObject(deel);
}

void kzlClass_Profiel::Serialize(platform::Archive& archive) {
    // Must be set before parts are added, because AanTekening uses it to choose between keeping
    // and renumbering ids.
    Vlag serialiseren(m_bSerialiseren);
    kzlClass_Object::Serialize(archive);
    const bool laden = archive.isLoading();
    // Reading starts without loose columns and column data, so those from the file do not mix with
    // the ones the constructor made.
    if (laden)
        VerwijderLosseKolommenEnKolomData();
    m_pDocIni->Serialize(archive);
    SerializeKenmerken(archive);

    m_pKoppelingen->SetContexts(m_pDefinities, nullptr);
    m_pKoppelingen->Serialize(archive);
    m_pAchtergrond->Serialize(archive);
    if (laden)
        papier_bereik::ControleerRect(GetAchtergrondRect(), "De achtergrond van het profiel");
    // Comes before the engines, which are linked to their column data by object id while they are
    // read.
    m_pKolomData->Serialize(archive);

    // The loose columns name their engines by these numbers.
    EngineLijst engines;
    SerializeLosseKolomEngines(archive, engines);
    m_pLosseKolommen->SetContexts(&engines, m_pDefinities);
    m_pLosseKolommen->Serialize(archive);
    if (laden) {
        for (kzlClass_KolomWeergave* kolom : *m_pLosseKolommen) {
            kolom->SetProfiel(this);
            kolom->AttachGlobalPatern(m_pGlobaalPatroon.get());
            AanTekening(kolom);
        }
    }

    // These two are read into the objects the profile already has, unlike the lines in
    // m_pGridlijnen, which are list elements. Their rectangles are checked before they go onto the
    // sheet.
    for (kzlClass_GridlijnWeergave* gridlijn : {m_pGridlijn1.get(), m_pGridlijn2.get()}) {
        gridlijn->Serialize(archive);
        if (laden) {
            papier_bereik::ControleerRect(gridlijn->getBoundRect(), gridlijnNaam);
            gridlijn->AttachGlobalPatern(m_pGlobaalPatroon.get());
            AanTekening(gridlijn);
        }
    }
    m_pGridlijnen->Serialize(archive);
    m_pLocatieRecords->SetContexts(this, nullptr);
    m_pLocatieRecords->Serialize(archive);
    // The rest only links up what was read; writing has nothing more to do.
    if (!laden)
        return;
    for (kzlClass_GridlijnWeergave* gridlijn : *m_pGridlijnen) {
        papier_bereik::ControleerRect(gridlijn->getBoundRect(), gridlijnNaam);
        AanTekening(gridlijn);
    }
    for (kzlClass_LocatieRecord* record : *m_pLocatieRecords)
        AanTekening(record);
    // Runs last, because it needs the links that were read and may override the other-database
    // flag set by SerializeKenmerken.
    ControleerDefinities();
}

void kzlClass_Profiel::SerializeKenmerken(platform::Archive& archive) {
    // The fields are written in the order in which they are read below. A change to one side needs
    // the same change to the other.
    if (archive.isStoring()) {
        archive << VersionRecord(profielVersie) << std::string_view(m_DatabaseId)
                << platform::archivedFlag(m_bAutomatischeSchaalX)
                << platform::archivedFlag(m_bAutomatischeSchaalY) << std::uint32_t(m_DetailModus);
        return;
    }
    std::string versie;
    std::string databaseId;
    archive >> versie >> databaseId;
    // The id from the file is compared but not taken over, so SetDatabaseId has to be called
    // before reading for this flag to mean anything.
    m_bAndereDatabase = databaseId != m_DatabaseId;
    m_bAutomatischeSchaalX = archive.readFlag();
    m_bAutomatischeSchaalY = archive.readFlag();
    std::uint32_t detailModus = 0;
    archive >> detailModus;
    // The mode travels as an unsigned number and comes back with its sign: -1 is written as
    // 4294967295 and read as -1 again.
    m_DetailModus = static_cast<std::int32_t>(detailModus);
}

void kzlClass_Profiel::SerializeLosseKolomEngines(platform::Archive& archive,
                                                  EngineLijst& engines) {
    if (archive.isStoring()) {
        archive << std::uint32_t(m_pLosseKolommen->GetCount());
        for (kzlClass_KolomWeergave* kolom : *m_pLosseKolommen) {
            kzlClass_RorudozEngine* engine = kolom->GetNextRorudozEngine();
            // A column without engine still writes an (empty) record and uses
            // up a number, so that reading numbers the engines the same way.
            kzlClass_RorudozEngine leeg;
            const kzlClass_Locatie* eigenaar = kolom->GetLocatieRecord();
            const kzlClass_KolomData* data = engine ? engine->GetKolomData() : nullptr;
            archive << std::uint32_t(eigenaar ? eigenaar->GetObjectId() : 0)
                    << std::uint32_t(data ? data->GetObjectId() : 0);
            // Numbered before it is written, so that the record holds the id
            // that reading gives it.
            if (engine) {
                engines.Add(engine);
            } else {
                // With 5 as the next id, the empty record takes 5 and the following engine gets 6.
                // Without this step that engine would be written as 5 but numbered 6 on reading.
                leeg.SetObjectId(engines.GetNextId());
                engines.SetNextId(engines.GetNextId() + 1);
            }
            kzlClass_RorudozEngine& geschreven = engine ? *engine : leeg;
            geschreven.SetContexts(this, nullptr);
            geschreven.Serialize(archive);
        }
        return;
    }
    std::uint32_t aantal = 0;
    archive >> aantal;
    for (std::uint32_t i = 0; i < aantal; ++i) {
        std::uint32_t eigenaarId = 0;
        std::uint32_t dataId = 0;
        archive >> eigenaarId >> dataId;
        kzlClass_RorudozEngine* engine = NieuweLosseEngine();
        engine->SetContexts(this, nullptr);
        engine->Serialize(archive);
        engine->SetKolomData(m_pKolomData->Find(dataId));
        // Added in file order, so that the numbers match those given while writing and the loose
        // columns find their engines.
        engines.Add(engine);
    }
}

// One changed link is enough, so the user gets a single message however many links differ. The
// other-database flag is then cleared and the refresh flag takes over. Without a changed link the
// refresh flag is switched off, even if it was set before reading, and the other-database flag
// keeps its value.
void kzlClass_Profiel::ControleerDefinities() {
    for (const kzlClass_DefinitieKoppeling* koppeling : *m_pKoppelingen) {
        if (koppeling->IsVeranderd()) {
            ShowFrameworkMessage(&m_Services.framework, definitiesVeranderd, platform::Buttons::Ok,
                                 platform::Icon::Information);
            m_bAndereDatabase = false;
            m_bBijwerken = true;
            return;
        }
    }
    m_bBijwerken = false;
}

void kzlClass_Profiel::SetDetailModus(std::int32_t modus) {
    m_DetailModus = modus;
    for (kzlClass_LocatieRecord* record : *m_pLocatieRecords)
        record->SetDetailModus(modus);
}

std::int32_t kzlClass_Profiel::GetYSchaalVoorNul() const {
    const kzlClass_KolomData* data = ZoekKolomData(ySchaalNaam);
    if (!data)
        return 0;
    for (const kzlClass_AttribuutWaarde* waarde : data->GetAttribuutWaarden()) {
        // Values with a negative code are passed over. The first other value decides alone: if its
        // type or content does not fit, the answer is 0 and later values are not tried.
        if (waarde->GetCode() < 0)
            continue;
        const std::int32_t* schaal = std::get_if<std::int32_t>(&waarde->GetWaarde());
        return waarde->GetDataType() == ySchaalDataType && schaal ? *schaal : 0;
    }
    return 0;
}

kzlClass_Profiel::ReferentieBereik kzlClass_Profiel::BepaalReferentieBereik() const {
    ReferentieBereik bereik;
    bereik.forceerNap = GetParameter(INI_FORCE_NAP) != 0;
    const bool forceerMaaiveld = GetParameter(INI_FORCE_MAAIVELD) != 0;
    const std::int32_t keuze = GetParameter(INI_WIZ_YSCHAALINSTELLING_KEUZE);
    if (keuze == vasteDieptenKeuze1 || keuze == vasteDieptenKeuze2) {
        bereik.a = GetParameter(INI_MIN_DEPTH);
        bereik.b = GetParameter(INI_MAX_DEPTH);
        // With fixed depths INI_FORCE_NAP no longer counts, so VastePlaats cannot hold and the
        // level follows the scale.
        bereik.forceerNap = false;
    } else if (!m_pProfiellijn->GetProfielLocaties().IsEmpty()) {
        // Without profile locations the heights are an empty range: a and b stay 0.
        const auto [boven, onder] = GetDiepteBereik();
        // Depths run downwards and heights upwards, hence the sign change: content from depth
        // -2000 to 5000 gives a = 2000 and b = -5000.
        bereik.a = -boven;
        bereik.b = -onder;
        if (forceerMaaiveld) {
            // This can only widen the range. With the initial members 1000 and 0, a = 500 and b =
            // -5000 become 1000 and -5000.
            bereik.a = std::max(bereik.a, m_LaagsteHoogte);
            bereik.b = std::min(bereik.b, m_HoogsteHoogte);
        }
    }
    return bereik;
}

std::int32_t kzlClass_Profiel::VastReferentieniveau() const {
    const platform::Rect achtergrond = GetAchtergrondRect();
    // Paper y runs upwards, so bottom minus top is negative and the sum ends up below the top: top
    // 20000 and bottom 0 give 19000.
    return achtergrond.top + (achtergrond.bottom - achtergrond.top) / 20;
}

void kzlClass_Profiel::BerekenReferentieniveau() {
    const ReferentieBereik bereik = BepaalReferentieBereik();
    const std::int32_t a = bereik.a;
    const std::int32_t b = bereik.b;
    const platform::Rect achtergrond = GetAchtergrondRect();
    const std::int32_t schaal = GetYSchaalVoorNul();
    // Converts thousandths of a metre to 0.01 mm on paper. With a = 2000 and scale 200 the level
    // lies 1000 units, or 10 mm, below the top; a negative a puts it above the top. The product is
    // taken in 64 bits because a times 100 can exceed 32 bits. Without a scale the level is the
    // top itself.
    const std::int32_t opSchaal =
        schaal == 0 ? achtergrond.top
                    : static_cast<std::int32_t>(achtergrond.top - std::int64_t(a) * 100 / schaal);
    bool totRechts = bereik.forceerNap;
    std::int32_t niveau = opSchaal;
    // Three cases. Content at or below the datum with INI_FORCE_NAP gets the fixed place. Content
    // on both sides of the datum, such as a = 2000 and b = -5000, keeps the scaled level and gets
    // a line across the full width. Otherwise the level is the scaled one and INI_FORCE_NAP alone
    // decides the line's length.
    if (bereik.VastePlaats()) {
        niveau = VastReferentieniveau();
    } else if (a > 0 && b < 0) {
        totRechts = true;
    }
    m_Referentieniveau = niveau;

    // Added in 64 bits, so the sum itself cannot overflow before NaarInt narrows it.
    m_XOorsprong =
        profiel_maten::NaarInt(std::int64_t(GetParameter(INI_LEFT_X_DISTANCE)) + achtergrond.left);
    // With the background from 1000 to 9000 and a distance of 500, the line ends at 9500 when it
    // crosses the profile and at 1500 when it is just a short mark at the left edge.
    const std::int32_t eind =
        (totRechts ? achtergrond.right : achtergrond.left) + GetParameter(INI_RIGHT_X_DISTANCE);
    // Replaces and frees the previous line, so a pointer from GetReferentielijn is no longer valid
    // after a recalculation. The new object starts without the services and the global pattern,
    // which is why both are given again below.
    m_pReferentielijn = std::make_unique<graf_CLine>(achtergrond.left, niveau, eind, niveau,
                                                     referentielijnKleur, 1);
    m_pReferentielijn->SetFrameworkServices(&m_Services.framework);
    m_pReferentielijn->AttachGlobalPatern(m_pGlobaalPatroon.get());
    m_pReferentielijn->setPaternToGlobal();
}
