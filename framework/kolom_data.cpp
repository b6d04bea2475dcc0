/*
 * Keeps one column's values in either of two forms, a list of records or a shared table of
 * readings, and moves from table to records when a caller first needs records. Counting and
 * finding the lowest code work on either form, while adding, removing one value, searching by code
 * and storing first force the records. The lock covers that change of form, so readers on several
 * threads cause it once. Loading and storing follow one fixed field order, and the data definition
 * travels as a key that is resolved through the first context, which must therefore be in place
 * beforehand.
 */
#include "framework/kolom_data.h"

#include "framework/contracts/contract_calls.h"
#include "framework/data_definition_lookup.h"
#include "framework/framework_messages.h"
#include "framework/helpers/text_helpers.h"
#include "platform/archive.h"

#include <algorithm>
#include <array>

namespace {

// The version written. LoadDefinition is told to expect a database version only when the record's
// version equals this number, so raising it also changes how version 4 records are read, and
// IsReadableVersion needs the new number too.
constexpr int kolomDataVersion = 4;
// What older records without a database version are looked up under.
constexpr const char* unversionedDatabase = "1";

bool IsReadableVersion(const std::string& upperVersion) {
    static const std::array<std::string, 3> readable = {kzlClass_Object::VersionRecord(2),
                                                        kzlClass_Object::VersionRecord(3),
                                                        kzlClass_Object::VersionRecord(4)};
    return std::find(readable.begin(), readable.end(), upperVersion) != readable.end();
}

// Null when there is no context or it is of another type; the callers test for that.
DataDefinitionLookup* LookupOf(kzlClass_Object* context) {
    return dynamic_cast<DataDefinitionLookup*>(context);
}

} // namespace

kzlClass_KolomData::kzlClass_KolomData()
    : m_AttribuutWaarden(this, kzlClass_AttribuutWaarde::elementType) {}

kzlClass_KolomData::kzlClass_KolomData(const std::string& naam, const std::string& dataType,
                                       bool create, const std::string& progId,
                                       const FrameworkServices* services)
    : kzlClass_KolomData() {
    // Set before the component is made, so that a failure there already has services to show its
    // message through.
    m_pFrameworkServices = services;
    m_Naam = naam;
    m_DataType = dataType;
    if (create)
        CreateComponent(progId);
}

kzlClass_KolomData::~kzlClass_KolomData() = default;

bool kzlClass_KolomData::CreateComponent(const std::string& progId) {
    // Flag and ProgID are set before the attempt and stay when it fails, so they are still stored
    // with the column; GetComponent tells whether there really is one.
    m_bHasComponent = true;
    m_ProgId = progId;
    std::string error;
    m_pComponent = CreateContractComponent<IKolomDataComponent>(progId, error);
    if (!m_pComponent)
        ShowFrameworkMessage(GetFrameworkServices(),
                             "CreateDispatch failed (constructor kzlClass_KolomData)");
    return m_pComponent != nullptr;
}

const FrameworkServices* kzlClass_KolomData::GetFrameworkServices() const {
    if (m_pFrameworkServices)
        return m_pFrameworkServices;
    const DataDefinitionLookup* lookup = LookupOf(GetFirstContext());
    return lookup ? lookup->GetFrameworkServices() : nullptr;
}

std::unique_ptr<kzlClass_Object> kzlClass_KolomData::CreateElement(long typeCode) {
    if (typeCode == kzlClass_AttribuutWaarde::elementType)
        return std::make_unique<kzlClass_AttribuutWaarde>();
    return std::make_unique<kzlClass_Object>();
}

std::string kzlClass_KolomData::GetNaam() {
    return m_pComponent ? m_pComponent->GetNaam() : m_Naam;
}

std::string kzlClass_KolomData::GetComponentNaam() {
    if (!m_pComponent)
        return m_Omschrijving;
    // A component without a description gives an empty text, not the stored one.
    return GetObjText(*m_pComponent, kolom_data::get_tag::description).value_or(std::string());
}

void kzlClass_KolomData::SetNaam(const std::string& naam) {
    if (!m_pComponent)
        m_Naam = ToUpper(naam);
}

void kzlClass_KolomData::SetComponentNaam(const std::string& omschrijving) {
    if (!m_pComponent)
        m_Omschrijving = omschrijving;
}

std::string kzlClass_KolomData::GetKolomKopTekst() const {
    // "A=1 B=2" becomes " kolomkop:A=1 kolomkop:B=2"; empty header data still gives one "
    // kolomkop:".
    return ReplaceOutsideQuotes(" " + m_Kopgegevens, " ", " kolomkop:");
}

void kzlClass_KolomData::AddAttribuut(std::unique_ptr<kzlClass_AttribuutWaarde> waarde) {
    // Called for its effect: a table left in place would later add its rows behind the new value,
    // and until then the count would leave that value out.
    GetAttribuutWaarden();
    m_AttribuutWaarden.Add(std::move(waarde));
}

std::unique_ptr<kzlClass_AttribuutWaarde>
kzlClass_KolomData::RemoveAttribuut(const kzlClass_AttribuutWaarde* waarde) {
    GetAttribuutWaarden();
    return m_AttribuutWaarden.Release(waarde);
}

void kzlClass_KolomData::RemoveAlleAttributen() {
    const std::lock_guard slot(m_WaardenSlot);
    // The table is dropped as it is, without first making records that would be deleted at once.
    m_pMeetTabel.reset();
    m_AttribuutWaarden.RemoveAll();
}

void kzlClass_KolomData::ReserveAttributen(std::size_t aantal) {
    GetAttribuutWaarden();
    m_AttribuutWaarden.Reserve(aantal);
}

// Const to its callers, though it may change the mutable members. The lock ends on return while
// the reference lives on, so the list must not be changed while another thread walks it.
const kzlClass_AttribuutWaardeLijst& kzlClass_KolomData::GetAttribuutWaarden() const {
    const std::lock_guard slot(m_WaardenSlot);
    if (m_pMeetTabel)
        MaakRecords();
    return m_AttribuutWaarden;
}

std::size_t kzlClass_KolomData::GetAantalAttributen() const {
    const std::lock_guard slot(m_WaardenSlot);
    // Only one form holds values at a time, so either count is the whole count.
    return m_pMeetTabel ? m_pMeetTabel->GetAantal() : m_AttribuutWaarden.GetCount();
}

std::optional<std::int32_t> kzlClass_KolomData::GetKleinsteCode() const {
    const std::lock_guard slot(m_WaardenSlot);
    std::optional<std::int32_t> kleinste;
    if (m_pMeetTabel) {
        // A row's depth becomes its record's code, so both branches give the same answer. The
        // first depth seeds the minimum: 500, 200, 300 gives 500, 200, 200.
        for (const std::int32_t diepte : m_pMeetTabel->GetDiepten())
            kleinste = std::min(kleinste.value_or(diepte), diepte);
        return kleinste;
    }
    for (const kzlClass_AttribuutWaarde* waarde : m_AttribuutWaarden)
        kleinste = std::min(kleinste.value_or(waarde->GetCode()), waarde->GetCode());
    return kleinste;
}

void kzlClass_KolomData::ZetMeetTabel(std::shared_ptr<const MeetTabel> tabel) {
    const std::lock_guard slot(m_WaardenSlot);
    // Old records go under the same lock that sets the table, so no reader sees both. A null table
    // leaves the column empty.
    m_AttribuutWaarden.RemoveAll();
    m_pMeetTabel = std::move(tabel);
}

std::shared_ptr<const MeetTabel> kzlClass_KolomData::GetMeetTabel() const {
    const std::lock_guard slot(m_WaardenSlot);
    return m_pMeetTabel;
}

void kzlClass_KolomData::MaakRecords() const {
    const MeetTabel& tabel = *m_pMeetTabel;
    // The texts one after the other in one block, which the records share.
    auto blok = std::make_shared<std::string>();
    std::string rij;
    if (tabel.GetAantal() > 0)
        tabel.RijTekst(0, rij);
    // An estimate from the first row with 8 characters to spare: "GR=45.120" is 9 long, so 1000
    // rows reserve 17000. Longer rows only make the block grow.
    blok->reserve((rij.size() + 8) * tabel.GetAantal());
    m_AttribuutWaarden.Reserve(m_AttribuutWaarden.GetCount() + tabel.GetAantal());
    for (std::size_t i = 0; i < tabel.GetAantal(); ++i) {
        // RijTekst appends, so the size before it is where this row's text starts and the growth
        // is its length.
        const std::size_t begin = blok->size();
        tabel.RijTekst(i, *blok);
        auto record = std::make_unique<kzlClass_AttribuutWaarde>(
            tabel.GetDiepten()[i], GedeeldeTekst(blok, begin, blok->size() - begin));
        record->SetDataType(attribuut_type::text);
        m_AttribuutWaarden.Add(std::move(record));
    }
    // Last, because `tabel` refers to what this pointer holds.
    m_pMeetTabel.reset();
}

std::string kzlClass_KolomData::GetAttribuutTekst(std::int32_t code) const {
    const auto& waarden = GetAttribuutWaarden().GetElements();
    const auto first = std::find_if(waarden.begin(), waarden.end(), [code](const auto* waarde) {
        return waarde->GetCode() == code;
    });
    if (first == waarden.end() || (*first)->GetDataType() != attribuut_type::text)
        return {};
    return std::string((*first)->GetTekst().value_or(std::string_view()));
}

void kzlClass_KolomData::Serialize(platform::Archive& archive) {
    kzlClass_Object::Serialize(archive);
    // The archive knows records only, so a table is turned into them first.
    GetAttribuutWaarden();
    m_AttribuutWaarden.SetContexts(GetFirstContext(), GetSecondContext());
    // The values come ahead of the version record, so they have already been read when a version
    // is refused.
    m_AttribuutWaarden.Serialize(archive);
    if (archive.isStoring()) {
        // The kind is stored in one byte: 0 to 255 come back unchanged, 300 would come back as 44.
        archive << VersionRecord(kolomDataVersion) << platform::archivedFlag(m_bHasComponent)
                << std::uint8_t(m_Soort);
        archive << std::string_view(m_ProgId) << std::string_view(m_Naam)
                << std::string_view(m_Omschrijving) << std::string_view(m_DataType)
                << std::string_view(m_Kopgegevens);
        archive << m_Maaiveld << m_GeprojecteerdMaaiveld << m_ZichtbareOnderdiepte << m_KolomType
                << m_KolomNummer;
        StoreDefinition(archive);
        return;
    }

    std::string version;
    archive >> version;
    version = ToUpper(version);
    // The fields of an unknown version cannot be found, nor anything after them.
    if (!IsReadableVersion(version))
        throw platform::ArchiveError(platform::ArchiveError::Cause::badData,
                                     "Bestand is niet van de juiste versie");
    std::uint32_t hasComponent = 0;
    std::uint8_t soort = 0;
    archive >> hasComponent >> soort;
    // Only the flag returns, so HeeftComponent can be true while GetNaam answers from the stored
    // name.
    m_bHasComponent = hasComponent != 0;
    m_Soort = soort;
    archive >> m_ProgId >> m_Naam >> m_Omschrijving >> m_DataType >> m_Kopgegevens;
    archive >> m_Maaiveld >> m_GeprojecteerdMaaiveld >> m_ZichtbareOnderdiepte >> m_KolomType;
    // Version 2 has no member number; the field keeps the value it had, 0 in a new object.
    if (version != VersionRecord(2))
        archive >> m_KolomNummer;
    LoadDefinition(archive, version == VersionRecord(kolomDataVersion));
}

void kzlClass_KolomData::StoreDefinition(platform::Archive& archive) {
    if (!m_pDatadefinitie) {
        archive << std::uint32_t(0);
        return;
    }
    // The other fields are already written here, so an archive is incomplete when this throws.
    const DataDefinitionLookup* lookup = LookupOf(GetFirstContext());
    // Without the registry the definition's key is unknown: better no file than one without it.
    if (!lookup)
        throw platform::ArchiveError(platform::ArchiveError::Cause::badData,
                                     "Kolomdata \"" + m_Naam +
                                         "\" kan zonder definities niet opgeslagen worden.");
    archive << std::uint32_t(1) << std::string_view(lookup->GetDatadefinitieNaam(*m_pDatadefinitie))
            << std::string_view(lookup->GetDatabaseVersie());
}

void kzlClass_KolomData::LoadDefinition(platform::Archive& archive, bool withDatabaseVersion) {
    std::uint32_t hasDefinition = 0;
    archive >> hasDefinition;
    // Cleared first, so that a record without a definition, or a failed search, leaves none from
    // before.
    m_pDatadefinitie = nullptr;
    if (!hasDefinition)
        return;
    std::string name;
    std::string databaseVersion = unversionedDatabase;
    // Read even when there is no registry, so that the archive stands at the end of this record.
    archive >> name;
    if (withDatabaseVersion)
        archive >> databaseVersion;
    if (DataDefinitionLookup* lookup = LookupOf(GetFirstContext())) {
        // The name within its own database version goes first; the search by name alone is the
        // fallback.
        m_pDatadefinitie = lookup->ZoekDatadefinitie(name, databaseVersion);
        if (!m_pDatadefinitie)
            m_pDatadefinitie = lookup->ZoekDatadefinitieOfHerstel(name);
    }
    // Also reached without a registry. Loading goes on with a null definition after the warning.
    if (!m_pDatadefinitie)
        ShowFrameworkMessage(
            GetFrameworkServices(),
            "Er is een andere of gewijzigde database in gebruik.\nHerstel de ontbrekende data.",
            platform::Buttons::Ok, platform::Icon::Warning);
}
