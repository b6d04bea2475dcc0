/*
 * Stores and reads one link between an interpretation and a legend by naming them, without writing
 * the objects themselves. Serialize takes the registry from the first context and hands it to
 * Store or Load; a context of another type gives null, which both accept. Load takes the fields in
 * the order in which Store writes them, so the two must change together.
 */
#include "talvenor/document/interpretatie_koppeling.h"

#include "platform/archive.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/stored_name.h"

#include <cstdint>

namespace {

constexpr int interpretatieKoppelingVersie = 3;

constexpr const char* missingLegendWarning =
    "Er is een andere of gewijzigde database in gebruik.\nEen correcte werking kan niet worden "
    "gegarandeerd in deze versie.";

} // namespace

void kzlClass_InterpretatieKoppeling::Serialize(platform::Archive& archive) {
    kzlClass_Object::Serialize(archive);
    auto* definities = dynamic_cast<kzlClass_Definities*>(GetFirstContext());
    if (archive.isStoring())
        Store(archive, definities);
    else
        Load(archive, definities);
}

void kzlClass_InterpretatieKoppeling::Store(platform::Archive& archive,
                                            const kzlClass_Definities* definities) const {
    // Without a registry an empty database version is written, since Load expects that field in
    // every version 3 record.
    archive << VersionRecord(interpretatieKoppelingVersie)
            << (definities ? definities->GetDatabaseVersie() : std::string());
    StoreName(archive, m_pDatainterpretatie);
    StoreName(archive, m_pRorudoz);
    archive << std::int32_t(m_KolomBreedte);
}

void kzlClass_InterpretatieKoppeling::Load(platform::Archive& archive,
                                           kzlClass_Definities* definities) {
    // Cleared before anything is read, so that reading into a used object keeps no pointer or flag
    // from its earlier content.
    m_bVeranderd = false;
    m_pDatainterpretatie = nullptr;
    m_pRorudoz = nullptr;
    std::string versieTekst;
    archive >> versieTekst;
    std::string databaseVersie = oldDatabaseVersion;
    // Only a version 3 record holds the database version; for other records the lookups below use
    // oldDatabaseVersion.
    if (versieTekst == VersionRecord(interpretatieKoppelingVersie))
        archive >> databaseVersie;

    // The name is read even without a registry, because the fields behind it can only be reached
    // by passing it.
    const StoredName interpretatie = LoadName(archive);
    if (definities)
        m_pDatainterpretatie = FindOrRepair(
            interpretatie,
            [&] { return definities->ZoekDatainterpretatie(interpretatie.key, databaseVersie); },
            [&] { return definities->ZoekDatainterpretatieOfHerstel(interpretatie.key); },
            missingDataWarning, definities->GetFrameworkServices());
    if (m_pDatainterpretatie && interpretatie.IsOtherVersion(*m_pDatainterpretatie))
        m_bVeranderd = true;

    const StoredName rorudoz = LoadName(archive);
    if (definities)
        m_pRorudoz = FindOrRepair(
            rorudoz, [&] { return definities->ZoekRorudoz(rorudoz.key, databaseVersie); },
            [&] { return definities->ZoekRorudozOfHerstel(rorudoz.key); }, missingLegendWarning,
            definities->GetFrameworkServices());
    if (m_pRorudoz && rorudoz.IsOtherVersion(*m_pRorudoz))
        m_bVeranderd = true;

    m_KolomBreedte = standaardKolomBreedte;
    // A version 2 or 3 record ends with a width; with another version nothing more is read and the
    // default of 800 stays.
    if (versieTekst == VersionRecord(2) || versieTekst == VersionRecord(3)) {
        std::int32_t breedte = 0;
        archive >> breedte;
        m_KolomBreedte = breedte;
    }
}
