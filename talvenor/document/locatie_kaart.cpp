/*
 * Keeps the locations together with a pointer to one profile line, and reads and writes them as
 * one sequence in which the line comes last, so that the list it gets as context is filled by
 * then. Two members refer to the line: a plain pointer for access, and an owning one that reading
 * fills and that a handover or another line empties. GetStand and HerstelStand work as a pair
 * around the adding of locations.
 */
#include "talvenor/document/locatie_kaart.h"

#include <algorithm>

#include "platform/archive.h"
#include "talvenor/document/profiellijn.h"

namespace {
constexpr int locatieKaartVersion = 1;
}

kzlClass_LocatieKaart::kzlClass_LocatieKaart() = default;

kzlClass_LocatieKaart::~kzlClass_LocatieKaart() = default;

std::unique_ptr<kzlClass_Object> kzlClass_LocatieKaart::CreateElement(long typeCode) {
    if (typeCode == kzlClass_Locatie::elementType)
        return std::make_unique<kzlClass_Locatie>();
    return std::make_unique<kzlClass_Object>();
}

// Passing the line the map already owns leaves it owned; another line, or null, deletes the one
// made by reading.
void kzlClass_LocatieKaart::SetProfiellijn(kzlClass_Profiellijn* profiellijn) {
    m_pProfiellijn = profiellijn;
    if (m_pEigenProfiellijn.get() != profiellijn)
        m_pEigenProfiellijn.reset();
}

std::unique_ptr<kzlClass_Profiellijn> kzlClass_LocatieKaart::NeemProfiellijnOver() {
    return std::move(m_pEigenProfiellijn);
}

kzlClass_Locatie* kzlClass_LocatieKaart::AddLocatie(std::unique_ptr<kzlClass_Locatie> locatie) {
    kzlClass_Locatie* added = locatie.get();
    m_Locaties.Add(std::move(locatie));
    return added;
}

kzlClass_LocatieKaart::Stand kzlClass_LocatieKaart::GetStand() const {
    return {m_Locaties.GetCount(), m_Locaties.GetNextId()};
}

void kzlClass_LocatieKaart::HerstelStand(const Stand& stand) {
    // Taken off the end, so that the locations held when the stand was taken keep their places.
    // From five locations back to a stand of three, index 4 goes first and then index 3.
    while (m_Locaties.GetCount() > stand.aantal)
        m_Locaties.Release(m_Locaties.GetAt(m_Locaties.GetCount() - 1));
    m_Locaties.SetNextId(stand.volgendId);
}

kzlClass_Locatie* kzlClass_LocatieKaart::ZoekLocatie(const std::string& id) const {
    const auto found = std::find_if(m_Locaties.begin(), m_Locaties.end(),
                                    [&id](const kzlClass_Locatie* l) { return l->GetId() == id; });
    return found == m_Locaties.end() ? nullptr : *found;
}

void kzlClass_LocatieKaart::Leegmaken() {
    // The profile locations point at the locations: they go first.
    if (m_pProfiellijn)
        m_pProfiellijn->Leegmaken();
    m_Locaties.RemoveAll();
}

void kzlClass_LocatieKaart::Serialize(platform::Archive& archive) {
    kzlClass_Object::Serialize(archive);
    m_Locaties.SetContexts(GetFirstContext(), GetSecondContext());
    m_Locaties.Serialize(archive);
    if (archive.isStoring()) {
        archive << VersionRecord(locatieKaartVersion);
        // A map without a line still writes one, so that the file reads back.
        kzlClass_Profiellijn leeg;
        kzlClass_Profiellijn& profiellijn = m_pProfiellijn ? *m_pProfiellijn : leeg;
        profiellijn.SetContexts(&m_Locaties, GetSecondContext());
        profiellijn.Serialize(archive);
        return;
    }
    std::string version;
    archive >> version;
    auto profiellijn = std::make_unique<kzlClass_Profiellijn>();
    profiellijn->SetContexts(&m_Locaties, GetSecondContext());
    profiellijn->Serialize(archive);
    // Set before the owning pointer, whose assignment deletes a line read earlier.
    m_pProfiellijn = profiellijn.get();
    m_pEigenProfiellijn = std::move(profiellijn);
}
