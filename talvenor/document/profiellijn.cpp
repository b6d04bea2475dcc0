/*
 * Holds the locations of a profile line in an owning list, stores and loads them, and turns them
 * into sample points for a grid. Loading replaces the current locations.
 */
#include "talvenor/document/profiellijn.h"

#include "platform/archive.h"

namespace {
constexpr int profiellijnVersion = 1;
}

kzlClass_Profiellijn::kzlClass_Profiellijn() = default;

kzlClass_Profiellijn::~kzlClass_Profiellijn() = default;

std::unique_ptr<kzlClass_Object> kzlClass_Profiellijn::CreateElement(long typeCode) {
    if (typeCode == kzlClass_ProfielLocatie::elementType)
        return std::make_unique<kzlClass_ProfielLocatie>();
    return std::make_unique<kzlClass_Object>();
}

kzlClass_ProfielLocatie*
kzlClass_Profiellijn::AddProfielLocatie(std::unique_ptr<kzlClass_ProfielLocatie> locatie) {
    // The pointer is taken before the move empties the unique_ptr. The list owns the location, so
    // the pointer is valid only until the location is removed.
    kzlClass_ProfielLocatie* added = locatie.get();
    m_ProfielLocaties.Add(std::move(locatie));
    return added;
}

void kzlClass_Profiellijn::Leegmaken() {
    m_ProfielLocaties.RemoveAll();
}

std::vector<GridSamplePoint> kzlClass_Profiellijn::GetGridSamplePoints() const {
    std::vector<GridSamplePoint> points;
    points.reserve(m_ProfielLocaties.GetCount());
    for (const kzlClass_ProfielLocatie* locatie : m_ProfielLocaties)
        points.push_back({{locatie->GetX(), locatie->GetY()},
                          locatie->GetMaaiveld(),
                          locatie->GetOnderdiepte()});
    return points;
}

void kzlClass_Profiellijn::Serialize(platform::Archive& archive) {
    kzlClass_Object::Serialize(archive);
    // The list gets this object's contexts before it is stored or loaded.
    m_ProfielLocaties.SetContexts(GetFirstContext(), GetSecondContext());
    if (archive.isStoring()) {
        archive << VersionRecord(profiellijnVersion);
        m_ProfielLocaties.Serialize(archive);
        return;
    }
    std::string version;
    archive >> version;
    // Cleared first, so that loading into a filled line does not mix old and new locations.
    m_ProfielLocaties.RemoveAll();
    m_ProfielLocaties.Serialize(archive);
}
