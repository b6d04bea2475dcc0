/*
 * Stores a legend engine as object ids and a legend key and turns these back into pointers on
 * reading. Serialize gets the registry from the first context and passes it to Store or Load,
 * which must handle the fields in the same order. In Load each step builds on the one before: the
 * location gives the column data, whose data definition picks the definition link in which the
 * interpretation link is sought.
 */
#include "talvenor/document/rorudoz_engine.h"

#include "framework/framework_messages.h"
#include "framework/kolom_data.h"
#include "platform/archive.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/stored_name.h"

#include <cstdint>

namespace {

constexpr int rorudozEngineVersie = 2;

} // namespace

RorudozEngineContext::~RorudozEngineContext() = default;

void kzlClass_RorudozEngine::Serialize(platform::Archive& archive) {
    kzlClass_Object::Serialize(archive);
    // Without such a context there is no registry either: storing writes an empty database
    // version, reading leaves link and legend null.
    auto* context = dynamic_cast<RorudozEngineContext*>(GetFirstContext());
    kzlClass_Definities* definities = context ? context->GetDefinities() : nullptr;
    if (archive.isStoring())
        Store(archive, definities);
    else
        Load(archive, context, definities);
}

void kzlClass_RorudozEngine::Store(platform::Archive& archive,
                                   const kzlClass_Definities* definities) const {
    archive << VersionRecord(rorudozEngineVersie) << std::uint32_t(m_bAlleenKolomData ? 1 : 0)
            << std::uint32_t(m_pKolomData ? m_pKolomData->GetObjectId() : 0);
    // The record ends here for column data only; Load returns at the same point.
    if (m_bAlleenKolomData)
        return;
    archive << std::uint32_t(m_pKoppeling ? m_pKoppeling->GetObjectId() : 0);
    if (!m_pRorudoz) {
        archive << std::uint32_t(0);
        return;
    }
    archive << std::uint32_t(1) << m_pRorudoz->GetNaam()
            << (definities ? definities->GetDatabaseVersie() : std::string());
}

void kzlClass_RorudozEngine::Load(platform::Archive& archive, RorudozEngineContext* context,
                                  kzlClass_Definities* definities) {
    std::string versieTekst;
    std::uint32_t alleenKolomData = 0;
    std::uint32_t kolomDataId = 0;
    archive >> versieTekst >> alleenKolomData >> kolomDataId;
    m_bAlleenKolomData = alleenKolomData != 0;
    m_pKolomData = m_pLocatie ? m_pLocatie->GetKolomDataLijst().Find(kolomDataId) : nullptr;
    // Cleared before the early returns, so an engine that is read again keeps no old link or
    // legend.
    m_pKoppeling = nullptr;
    m_pRorudoz = nullptr;
    if (m_bAlleenKolomData)
        return;

    std::uint32_t koppelingId = 0;
    // Read even without a context, to keep the archive at the next field.
    archive >> koppelingId;
    if (context)
        m_pKoppeling = ZoekKoppeling(*context, koppelingId,
                                     definities ? definities->GetFrameworkServices() : nullptr);

    std::uint32_t heeftRorudoz = 0;
    archive >> heeftRorudoz;
    if (heeftRorudoz != 1)
        return;
    std::string sleutel;
    std::string databaseVersie = oldDatabaseVersion;
    archive >> sleutel;
    // A record of another version has no database version after the key; the lookup then uses
    // oldDatabaseVersion.
    if (versieTekst == VersionRecord(rorudozEngineVersie))
        archive >> databaseVersie;
    if (definities)
        m_pRorudoz = definities->ZoekRorudoz(sleutel, databaseVersie);
}

kzlClass_InterpretatieKoppeling*
kzlClass_RorudozEngine::ZoekKoppeling(RorudozEngineContext& context, std::uint32_t id,
                                      const FrameworkServices* services) const {
    const kzlClass_Datadefinitie* definitie =
        m_pKolomData ? m_pKolomData->GetDataDefinitie() : nullptr;
    for (kzlClass_DefinitieKoppeling* koppeling : context.GetKoppelingen()) {
        // Column data without a definition, or no column data, matches a link that has no
        // definition either.
        if (koppeling->GetDataDefinitie() != definitie)
            continue;
        const auto& interpretaties = koppeling->GetInterpretatieKoppelingen();
        // The first link with this definition decides: if it has no interpretation links the
        // answer is null, and later links are not tried.
        if (!interpretaties.IsEmpty())
            return interpretaties.Find(id);
        if (!definitie)
            ShowFrameworkMessage(services, "Datadefinitie niet gevonden!");
        return nullptr;
    }
    return nullptr;
}
