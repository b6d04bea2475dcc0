/*
 * Finds the lowest and highest height along a line of profile locations, and draws, stores and
 * reads a polyline of points. The calculation walks the locations pair by pair, samples the height
 * grid between them and leaves its result in two members, which the height getters refresh before
 * answering. The points are separate from this: they come from SetPoints or from an archive,
 * drawing uses them alone, and sampling never fills them.
 */
#include "talvenor/document/gridlijn_weergave.h"

#include <algorithm>
#include <limits>

#include "framework/framework_messages.h"
#include "platform/archive.h"
#include "talvenor/document/hoogte_grid.h"
#include "talvenor/document/profiel.h"

namespace {

constexpr int gridLineVersion = 1;

// Samples one segment from a toward b, widening the extremes; true when it
// sampled at all.
bool SampleSegment(const kzlClass_HoogteGrid& grid, platform::Point a, platform::Point b,
                   std::int32_t resolution, ExtremeHeights& extremes,
                   const FrameworkServices* services) {
    // In 64 bits: the distance between two positions need not fit in 32.
    std::int64_t stepX = 0;
    std::int64_t stepY = 0;
    // With resolution 0 both steps stay 0, so after the message the loop below still runs once and
    // samples a alone.
    if (resolution == 0) {
        ShowFrameworkMessage(services,
                             "Fout kzlClass_GridlijnWeergave::DoCalculateExtremeHeights() \n Kan "
                             "extremen niet bepalen omdat er resolutie = 0 ");
    } else {
        // The division drops the remainder, so the samples may stop short of b: from 0 to 10 at
        // resolution 4 the step is 2 and the samples lie at 0, 2, 4, 6 and 8.
        stepX = (std::int64_t(b.x) - a.x) / resolution;
        stepY = (std::int64_t(b.y) - a.y) / resolution;
    }
    std::int64_t x = a.x;
    std::int64_t y = a.y;
    // Two locations on one position give no samples, since the loop condition already fails at the
    // start. When the steps land exactly on b, the loop ends before sampling it; the next segment
    // then starts with that position.
    const bool samples = a != b;
    // Every sample lies between a and b, so it fits in 32 bits.
    for (std::int64_t i = 0; (x != b.x || y != b.y) && i <= resolution; ++i) {
        const std::int32_t height =
            grid.GetHoogte({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
        x += stepX;
        y += stepY;
        extremes.highest = std::max(extremes.highest, height);
        extremes.lowest = std::min(extremes.lowest, height);
    }
    return samples;
}

} // namespace

ExtremeHeights CalculateExtremeHeights(const kzlClass_HoogteGrid& grid,
                                       const std::vector<GridSamplePoint>& line,
                                       std::int32_t resolution, const FrameworkServices* services) {
    // Without locations the range is inverted, lowest above highest, so that any height merged
    // into it with min and max replaces both ends.
    if (line.empty())
        return {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()};
    const GridSamplePoint& eerste = line.front();
    ExtremeHeights extremes{eerste.onderdiepte, eerste.maaiveld};
    bool sampled = false;
    // Comparing k + 1 with the size avoids subtracting from an unsigned number. The |= keeps
    // calling SampleSegment after one segment has sampled, where || would skip the rest.
    for (std::size_t k = 0; k + 1 < line.size(); ++k)
        sampled |= SampleSegment(grid, line[k].position, line[k + 1].position, resolution, extremes,
                                 services);
    // Here the end depth counts as a depth below ground level: ground level 200 and end depth 1500
    // give a lowest height of -1300. The subtraction is done in 64 bits and clamped, because the
    // difference of two 32-bit values can overflow.
    if (!sampled)
        extremes.lowest = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            std::int64_t(eerste.maaiveld) - eerste.onderdiepte,
            std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    return extremes;
}

kzlClass_GridlijnWeergave::kzlClass_GridlijnWeergave(kzlClass_Profiel* profiel,
                                                     const GridSampleLine* profiellijn,
                                                     const kzlClass_HoogteGrid* grid,
                                                     std::int32_t resolutie)
    : m_Resolutie(resolutie), m_pProfiel(profiel), m_pProfiellijn(profiellijn),
      m_pHoogteGrid(grid) {}

void kzlClass_GridlijnWeergave::DoCalculateExtremeHeights() {
    // A grid line without a profile line samples as along an empty one.
    const std::vector<GridSamplePoint> line =
        m_pProfiellijn ? m_pProfiellijn->GetGridSamplePoints() : std::vector<GridSamplePoint>{};
    // A default grid is empty and answers 0 everywhere, so a direct call without a height grid
    // still has something to sample. The getters return before reaching this.
    const kzlClass_HoogteGrid nap;
    const ExtremeHeights extremes = CalculateExtremeHeights(
        m_pHoogteGrid ? *m_pHoogteGrid : nap, line, m_Resolutie, GetFrameworkServices());
    m_LaagsteHoogte = extremes.lowest;
    m_HoogsteHoogte = extremes.highest;
}

std::int32_t kzlClass_GridlijnWeergave::GetHighestHeight() {
    if (!m_pHoogteGrid)
        return 0;
    // Recalculated at every call, so the answer follows the current locations and grid; the cost
    // is a full sampling each time.
    DoCalculateExtremeHeights();
    return m_HoogsteHoogte;
}

std::int32_t kzlClass_GridlijnWeergave::GetLowestHeight() {
    if (!m_pHoogteGrid)
        return 0;
    DoCalculateExtremeHeights();
    return m_LaagsteHoogte;
}

int kzlClass_GridlijnWeergave::ClearPoints() {
    if (!m_pHoogteGrid)
        return 0;
    m_Points.clear();
    return 1;
}

const FrameworkServices* kzlClass_GridlijnWeergave::GetFrameworkServices() const {
    return m_pProfiel ? m_pProfiel->GetFrameworkServices()
                      : kzlClass_GrafischeComponent::GetFrameworkServices();
}

void kzlClass_GridlijnWeergave::Draw(platform::DeviceContext* dc, const SelectionList* selection) {
    SetTargetDC(dc);
    DefineSelectionState(selection);
    // A missing pattern is reported but does not stop the drawing: the polyline is still drawn,
    // only without the BeginDraw and EndDraw around it.
    kzlClass_WeergavePatroon* pattern = m_bUseGlobal ? m_pGlobalPattern : m_pLocalPattern.get();
    if (!pattern) {
        ReportDrawingProblem(m_bUseGlobal ? "In de kzlClass_GridlijnWeergave::Draw is de pointer "
                                            "naar globale weergavepatroon == NULL"
                                          : "In de kzlClass_GridlijnWeergave::Draw is de pointer "
                                            "naar locale weergavepatroon == NULL");
    } else {
        pattern->BeginDraw(dc, selection);
    }
    if (!m_Points.empty()) {
        platform::Point current = m_Points.front();
        for (const platform::Point& point : m_Points) {
            // Starts again from the last point kept, not the last one seen: x values 0, 5, 3, 8
            // draw 0 to 5 and 5 to 8. The first point is compared with itself and draws nothing.
            MoveTo(current.x, current.y);
            // Points that do not move right are left out, so the line never turns back.
            if (point.x > current.x) {
                LineTo(point.x, point.y);
                current = point;
            }
        }
    }
    if (pattern)
        pattern->EndDraw(dc, selection);
    ExecuteSelectionActions(dc);
}

void kzlClass_GridlijnWeergave::Serialize(platform::Archive& archive) {
    kzlClass_GrafischeComponent::Serialize(archive);
    if (archive.isStoring()) {
        // Of this class's own fields only the points are stored, after the base class's part;
        // resolution, heights and pointers are not. Reading must keep this order: version, count,
        // points.
        archive << VersionRecord(gridLineVersion) << std::uint32_t(m_Points.size());
        for (const platform::Point& point : m_Points)
            archive << point;
        return;
    }
    std::string version;
    std::uint32_t count = 0;
    archive >> version >> count;
    // Collected apart and moved in at the end, so an exception while reading leaves the present
    // points as they were.
    std::vector<platform::Point> points;
    for (std::uint32_t i = 0; i < count; ++i) {
        platform::Point point;
        archive >> point;
        points.push_back(point);
    }
    m_Points = std::move(points);
}
