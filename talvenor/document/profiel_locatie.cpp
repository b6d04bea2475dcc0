/*
 * Keeps a point of the profile line and its attached locations in step. A ground level or end
 * depth set on the point is passed on to the locations, and a location attached later receives the
 * values the point holds by then. Saving writes the locations as object ids; loading looks these
 * up and attaches what it finds through AddLocatie. That is why the levels are read before the
 * locations, and why a clone copies them first.
 */
#include "talvenor/document/profiel_locatie.h"

#include <algorithm>

#include "platform/archive.h"

namespace {

constexpr int profielLocatieVersion = 1;
constexpr const char* namenSeparator = ", ";

} // namespace

kzlClass_ProfielLocatie::kzlClass_ProfielLocatie() {
    // Set before anything is added: Serialize writes the locations' object ids, and these must
    // still match the map's list on loading.
    m_Locaties.SetKeepIds(true);
}

kzlClass_ProfielLocatie::~kzlClass_ProfielLocatie() = default;

void kzlClass_ProfielLocatie::SetPositie(std::int32_t x, std::int32_t y, std::int32_t maaiveld) {
    m_X = x;
    m_Y = y;
    // Compared before m_Maaiveld is overwritten, so setting the same level again does not touch
    // the locations.
    if (maaiveld != m_Maaiveld) {
        for (kzlClass_Locatie* locatie : m_Locaties)
            locatie->SetGeprojecteerdMaaiveld(maaiveld, true);
    }
    m_Maaiveld = maaiveld;
}

void kzlClass_ProfielLocatie::SetOnderdiepte(std::int32_t onderdiepte) {
    if (onderdiepte != m_Onderdiepte) {
        for (kzlClass_Locatie* locatie : m_Locaties)
            locatie->SetZichtbareOnderdiepte(onderdiepte);
    }
    m_Onderdiepte = onderdiepte;
}

void kzlClass_ProfielLocatie::AddLocatie(kzlClass_Locatie* locatie) {
    if (!locatie)
        return;
    m_Locaties.Add(locatie);
    locatie->SetGeprojecteerdMaaiveld(m_Maaiveld, true);
    locatie->SetZichtbareOnderdiepte(m_Onderdiepte);
}

kzlClass_Locatie* kzlClass_ProfielLocatie::GetLocatie(long n) const {
    if (n < 1 || m_Locaties.IsEmpty())
        return nullptr;
    // With 3 locations, n = 2 gives index 1, while n = 5 is cut to 3 and gives index 2, the last
    // one.
    const std::size_t index = std::min<std::size_t>(std::size_t(n), m_Locaties.GetCount()) - 1;
    return m_Locaties.GetElements()[index];
}

std::string kzlClass_ProfielLocatie::GetLocatieNamen() const {
    std::string namen;
    for (const kzlClass_Locatie* locatie : m_Locaties) {
        if (!namen.empty())
            namen += namenSeparator;
        namen += locatie->GetId();
    }
    return namen;
}

std::string kzlClass_ProfielLocatie::GetCoordinaatSysteem() const {
    if (m_Locaties.IsEmpty())
        return kzlClass_Locatie::geenCoordinaatSysteem;
    return m_Locaties.GetElements().front()->GetCoordinaatSysteem();
}

std::int32_t kzlClass_ProfielLocatie::GetMaxOnderdiepte() const {
    std::int32_t deepest = geenOnderdiepte;
    for (const kzlClass_Locatie* locatie : m_Locaties)
        deepest = std::max(deepest, locatie->GetAbsoluteOnderdiepte());
    return deepest;
}

std::unique_ptr<kzlClass_ProfielLocatie> kzlClass_ProfielLocatie::Kloon() const {
    auto kloon = std::make_unique<kzlClass_ProfielLocatie>();
    kloon->SetObjectId(GetObjectId());
    kloon->m_X = m_X;
    kloon->m_Y = m_Y;
    kloon->m_Maaiveld = m_Maaiveld;
    kloon->m_Onderdiepte = m_Onderdiepte;
    kloon->m_Volgnummer = m_Volgnummer;
    kloon->m_Naam = m_Naam;
    // The levels are already copied here, because AddLocatie hands the clone's level and depth to
    // the locations it shares with this point.
    for (kzlClass_Locatie* locatie : m_Locaties)
        kloon->AddLocatie(locatie);
    return kloon;
}

void kzlClass_ProfielLocatie::Serialize(platform::Archive& archive) {
    kzlClass_Object::Serialize(archive);
    if (archive.isStoring()) {
        archive << VersionRecord(profielLocatieVersion);
        archive << m_X << m_Y << m_Maaiveld << m_Onderdiepte << m_Volgnummer;
        archive << std::string_view(m_Naam);
        archive << std::uint32_t(m_Locaties.GetCount());
        for (const kzlClass_Locatie* locatie : m_Locaties)
            archive << locatie->GetObjectId();
        return;
    }
    std::string version;
    archive >> version;
    archive >> m_X >> m_Y >> m_Maaiveld >> m_Onderdiepte >> m_Volgnummer;
    archive >> m_Naam;
    LoadLocaties(archive);
}

void kzlClass_ProfielLocatie::LoadLocaties(platform::Archive& archive) {
    // The cast gives null when there is no context or it is a list of another type. The ids are
    // then still read, which leaves the archive just past them, but nothing is attached.
    const auto* kaartLocaties =
        dynamic_cast<const kzlClass_ObjectLijstBasis<kzlClass_Locatie>*>(GetFirstContext());
    std::uint32_t count = 0;
    archive >> count;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t id = 0;
        archive >> id;
        // An id the map does not hold names a location that is missing from
        // the file; the point goes on without it.
        if (kzlClass_Locatie* locatie = kaartLocaties ? kaartLocaties->Find(id) : nullptr)
            AddLocatie(locatie);
    }
}
