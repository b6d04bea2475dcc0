#pragma once

#include <memory>
#include <vector>

#include "framework/object.h"
#include "talvenor/document/definition_lists.h"
#include "talvenor/document/grid_sample_line.h"

// The profile line: the profile locations in line order, which it owns. Its
// first context is the location map's list of locations, which it hands to
// its profile locations so that they find their locations again on reading.
class kzlClass_Profiellijn : public kzlClass_Object, public GridSampleLine {
public:
    kzlClass_Profiellijn();
    ~kzlClass_Profiellijn() override;

    // Reading replaces every profile location.
    void Serialize(platform::Archive& archive) override;
    // 200 makes a profile location, any other code a plain object.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    // Appends the point, numbered by the list; returns it.
    kzlClass_ProfielLocatie* AddProfielLocatie(std::unique_ptr<kzlClass_ProfielLocatie> locatie);
    // Deletes every profile location.
    void Leegmaken();

    kzlClass_ProfielLocatieLijst& GetProfielLocaties() { return m_ProfielLocaties; }
    const kzlClass_ProfielLocatieLijst& GetProfielLocaties() const { return m_ProfielLocaties; }

    // Position, ground level and end depth of every point, in line order.
    std::vector<GridSamplePoint> GetGridSamplePoints() const override;

private:
    kzlClass_ProfielLocatieLijst m_ProfielLocaties{this, kzlClass_ProfielLocatie::elementType};
};
