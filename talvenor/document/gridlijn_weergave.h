#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/graphical_component.h"
#include "platform/geometry.h"
#include "talvenor/document/grid_sample_line.h"

class FrameworkServices;
class kzlClass_HoogteGrid;
class kzlClass_Profiel;

// The lowest and highest height the profile has to show along a line of
// profile locations: the first location's end depth and ground level,
// widened by the grid's heights sampled from each location toward the next,
// `resolution` steps per segment. When nothing is sampled (one location, or
// all on one position) they are that location's own heights: its ground
// level and the height of its end, so that its depth is not taken for a height.
struct ExtremeHeights {
    std::int32_t lowest;
    std::int32_t highest;

    bool operator==(const ExtremeHeights&) const = default;
};
ExtremeHeights CalculateExtremeHeights(const kzlClass_HoogteGrid& grid,
                                       const std::vector<GridSamplePoint>& line,
                                       std::int32_t resolution,
                                       const FrameworkServices* services = nullptr);

// A grid line of the profile: bound to the profile line and a height grid,
// it finds the heights the profile has to show and draws the polyline of its
// stored points with the profile's display pattern.
class kzlClass_GridlijnWeergave : public kzlClass_GrafischeComponent {
public:
    // Its element type in the profile's grid-line list.
    static constexpr long elementType = 240;

    // For reading: resolution 0, no profile, line or grid.
    kzlClass_GridlijnWeergave() = default;
    kzlClass_GridlijnWeergave(kzlClass_Profiel* profiel, const GridSampleLine* profiellijn,
                              const kzlClass_HoogteGrid* grid, std::int32_t resolutie);

    void Serialize(platform::Archive& archive) override;
    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    // The profile's services, else those set on it.
    const FrameworkServices* GetFrameworkServices() const override;
    std::string GetOmschrijving() override { return {}; }

    void DoCalculateExtremeHeights();
    // 0 without a height grid.
    std::int32_t GetHighestHeight();
    std::int32_t GetLowestHeight();
    // Empties the points and answers 1; without a height grid 0 and nothing changes.
    int ClearPoints();

    const std::vector<platform::Point>& GetPoints() const { return m_Points; }
    void SetPoints(std::vector<platform::Point> points) { m_Points = std::move(points); }
    std::int32_t GetResolutie() const { return m_Resolutie; }
    kzlClass_Profiel* GetProfiel() const { return m_pProfiel; }

private:
    std::int32_t m_Resolutie = 0;
    std::int32_t m_LaagsteHoogte = 0;
    std::int32_t m_HoogsteHoogte = 0;
    kzlClass_Profiel* m_pProfiel = nullptr;
    const GridSampleLine* m_pProfiellijn = nullptr;
    const kzlClass_HoogteGrid* m_pHoogteGrid = nullptr;
    std::vector<platform::Point> m_Points;
};
