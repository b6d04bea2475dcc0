/*
 * Writes and reads the link between a profile and one data definition. Serialize first hands the
 * registry on to the interpretation links and then runs Store or Load, which must keep the same
 * field order: version record, presence flag, name, database version, links. Load finds the
 * definition again through the registry and then works out the changed flag.
 */
#include "talvenor/document/definitie_koppeling.h"

#include "framework/helpers/text_helpers.h"
#include "platform/archive.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/stored_name.h"

#include <algorithm>
#include <cstdint>

namespace {

// Load expects a database version only in records with exactly this number. If the number is
// raised, that test must go on accepting 2, or the field is skipped in existing records and all
// that follows is misread.
constexpr int definitieKoppelingVersie = 2;

} // namespace

kzlClass_DefinitieKoppeling::kzlClass_DefinitieKoppeling() : kzlClass_DefinitieKoppeling(nullptr) {}

kzlClass_DefinitieKoppeling::kzlClass_DefinitieKoppeling(kzlClass_Datadefinitie* definitie)
    : m_pDatadefinitie(definitie),
      m_Koppelingen(this, kzlClass_InterpretatieKoppeling::elementType) {}

kzlClass_DefinitieKoppeling::~kzlClass_DefinitieKoppeling() = default;

std::unique_ptr<kzlClass_Object> kzlClass_DefinitieKoppeling::CreateElement(long typeCode) {
    if (typeCode == kzlClass_InterpretatieKoppeling::elementType)
        return std::make_unique<kzlClass_InterpretatieKoppeling>();
    return std::make_unique<kzlClass_Object>();
}

kzlClass_InterpretatieKoppeling*
kzlClass_DefinitieKoppeling::ZoekKoppeling(const kzlClass_Datainterpretatie* interpretatie,
                                           const kzlClass_Rorudoz* rorudoz) const {
    // Compares pointers, not names: one interpretation can occur in several links, each with
    // another legend.
    for (kzlClass_InterpretatieKoppeling* koppeling : m_Koppelingen)
        if (koppeling->GetDatainterpretatie() == interpretatie &&
            koppeling->GetRorudoz() == rorudoz)
            return koppeling;
    return nullptr;
}

std::unique_ptr<kzlClass_InterpretatieKoppeling>
kzlClass_DefinitieKoppeling::RemoveKoppeling(const kzlClass_InterpretatieKoppeling* koppeling) {
    return m_Koppelingen.Release(koppeling);
}

void kzlClass_DefinitieKoppeling::Serialize(platform::Archive& archive) {
    kzlClass_Object::Serialize(archive);
    auto* definities = dynamic_cast<kzlClass_Definities*>(GetFirstContext());
    // Must come before the list is serialized, because the links get the registry through this
    // context. The second context is passed back unchanged.
    m_Koppelingen.SetContexts(GetFirstContext(), m_Koppelingen.GetSecondContext());
    if (archive.isStoring())
        Store(archive, definities);
    else
        Load(archive, definities);
}

void kzlClass_DefinitieKoppeling::Store(platform::Archive& archive,
                                        const kzlClass_Definities* definities) {
    archive << VersionRecord(definitieKoppelingVersie);
    if (!m_pDatadefinitie) {
        // The zero ends the record, and Load stops at the same point. Interpretation links are not
        // written without a definition.
        archive << std::uint32_t(0);
        return;
    }
    archive << std::uint32_t(1);
    StoreName(archive, m_pDatadefinitie);
    archive << (definities ? definities->GetDatabaseVersie() : std::string());
    m_Koppelingen.Serialize(archive);
}

void kzlClass_DefinitieKoppeling::Load(platform::Archive& archive,
                                       kzlClass_Definities* definities) {
    // Reset before the first read, so the early return leaves no definition or flag from an
    // earlier state.
    m_bVeranderd = false;
    m_pDatadefinitie = nullptr;
    std::string versieTekst;
    std::uint32_t heeftDefinitie = 0;
    archive >> versieTekst >> heeftDefinitie;
    if (heeftDefinitie == 0)
        return;

    const StoredName definitie = LoadName(archive);
    std::string databaseVersie = oldDatabaseVersion;
    if (ToUpper(versieTekst) == VersionRecord(definitieKoppelingVersie))
        archive >> databaseVersie;
    // The first lookup applies the renames that belong to the stored database version; the second
    // uses the repair map or the user's choice.
    if (definities)
        m_pDatadefinitie = FindOrRepair(
            definitie, [&] { return definities->ZoekDatadefinitie(definitie.key, databaseVersie); },
            [&] { return definities->ZoekDatadefinitieOfHerstel(definitie.key); },
            missingDataWarning, definities->GetFrameworkServices());

    // Read even when the definition was not found: the links are in the archive anyway, and
    // skipping them would shift every later read.
    m_Koppelingen.Serialize(archive);
    if (!m_pDatadefinitie || m_Koppelingen.IsEmpty())
        return;
    m_bVeranderd = definitie.IsOtherVersion(*m_pDatadefinitie) ||
                   std::any_of(m_Koppelingen.begin(), m_Koppelingen.end(),
                               [](const kzlClass_InterpretatieKoppeling* koppeling) {
                                   return koppeling->IsVeranderd();
                               });
}
