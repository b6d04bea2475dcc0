/*
 * Checks how a grid line finds the extreme heights along a profile line, draws its points and
 * stores them. CalculateExtremeHeights walks the segments between successive locations and asks
 * the height grid at whole-number steps; the stub grid writes each question to the shared call
 * log, from which samples() rebuilds the positions. Tests that compare positions therefore depend
 * on the log being empty when the calculation starts. The drawing tests read the lines back from a
 * recording device context, and the storage tests compare bytes and then load them into a second
 * object.
 */
#include "talvenor/document/gridlijn_weergave.h"

#include <limits>

#include "platform/archive.h"
#include "platform/recording_device_context.h"
#include "talvenor/document/hoogte_grid.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/tests/stub_plugin_test.h"

namespace {

using Calls = std::vector<std::string>;
using platform::Point;

// The number of steps a segment is divided into, not a distance. The step is the coordinate
// difference divided by this in whole numbers, so 2000 units give a step of 2 and 500 units a step
// of 0.
constexpr std::int32_t profileResolution = 1000;

// The line takes ownership of the location. The returned pointer is for changing the location
// afterwards and must not be deleted or outlive the line.
kzlClass_ProfielLocatie* AddPoint(kzlClass_Profiellijn& line, Point position, std::int32_t maaiveld,
                                  std::int32_t onderdiepte) {
    auto point = std::make_unique<kzlClass_ProfielLocatie>();
    point->SetPositie(position.x, position.y, maaiveld);
    point->SetOnderdiepte(onderdiepte);
    return line.AddProfielLocatie(std::move(point));
}

class GridlijnWeergaveTest : public StubPluginTest {
protected:
    void SetUp() override {
        StubPluginTest::SetUp();
        grid = std::make_unique<kzlClass_HoogteGrid>(std::string(stubGridProgId) + ";g", &services);
        // Creating the grid has already logged its setGrid call, so the log is emptied to let the
        // tests start from nothing.
        StubCallLog().clear();
    }
    // The positions the grid was asked for.
    static std::vector<Point> samples() {
        std::vector<Point> points;
        // Log entries of another form, such as setGrid, fail the two-number match and are skipped.
        // Order and repeats are kept, because the tests compare both.
        for (const std::string& call : StubCallLog()) {
            int x = 0, y = 0;
            if (std::sscanf(call.c_str(), "getHoogte %d,%d", &x, &y) == 2)
                points.push_back({x, y});
        }
        return points;
    }
    // The start itself is the first of the count positions, so the last one lies count - 1 steps
    // away: 1000 steps of 2 from x = 0 end at 1998.
    static std::vector<Point> stepsFrom(Point start, Point step, int count) {
        std::vector<Point> points;
        for (int i = 0; i < count; ++i)
            points.push_back({start.x + i * step.x, start.y + i * step.y});
        return points;
    }

    std::unique_ptr<kzlClass_HoogteGrid> grid;
};

// Sampling stops at the end position or after resolution + 1 questions, whichever comes first. The
// first location's ground level and end depth also count; a positive end depth is subtracted from
// the ground level, while a negative one is already a height.
TEST_F(GridlijnWeergaveTest, SamplesEachSegmentInResolutionSteps) {
    // The stub grid answers x / 2 + y. For 2000 apart the last sample is x = 1998, y = 10, which
    // gives 999 + 10 = 1009. On the diagonal the last position with a value is (-999, -333), which
    // gives -499 - 333 = -832. An empty line keeps the inverted start values, so its lowest
    // exceeds its highest.
    const struct {
        const char* name;
        std::vector<GridSamplePoint> line;
        std::vector<Point> sampled;
        ExtremeHeights extremes;
    } cases[] = {
        {"an empty line",
         {},
         {},
         {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}},
        // Nothing sampled: the end depth below ground becomes the height of the end.
        {"one location", {{{40, 40}, 500, 3000}}, {}, {-2500, 500}},
        {"two locations on one position",
         {{{40, 40}, 500, 3000}, {{40, 40}, 9000, 9000}},
         {},
         {-2500, 500}},
        {"2000 apart: every second unit, not the end",
         {{{0, 10}, 500, -3000}, {{2000, 10}, 0, 0}},
         stepsFrom({0, 10}, {2, 0}, 1000),
         {-3000, 1009}},
        {"1500 apart: every unit, 500 short of the end",
         {{{0, 0}, 500, -3000}, {{1500, 0}, 0, 0}},
         stepsFrom({0, 0}, {1, 0}, 1001),
         {-3000, 500}},
        {"500 apart: a step of 0 samples the start 1001 times",
         {{{8, -9}, 0, 0}, {{508, -9}, 0, 0}},
         std::vector<Point>(1001, Point{8, -9}),
         {-5, 0}},
        {"a diagonal toward negative coordinates, without values left of -1000",
         {{{0, 0}, 10, 0}, {{-3000, -1000}, 0, 0}},
         stepsFrom({0, 0}, {-3, -1}, 1000),
         {-832, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StubCallLog().clear();
        EXPECT_EQ(CalculateExtremeHeights(*grid, c.line, profileResolution), c.extremes);
        EXPECT_EQ(samples(), c.sampled);
    }
}

// Two segments of 1000 units give 1000 samples each. The shared location at x = 1000 appears once,
// as the start of the second segment and not as the end of the first.
TEST_F(GridlijnWeergaveTest, TheLastLocationIsOnlySampledAsTheStartOfASegment) {
    const std::vector<GridSamplePoint> line = {
        {{0, 0}, 0, 0}, {{1000, 0}, 0, 0}, {{2000, 0}, 0, 0}};
    CalculateExtremeHeights(*grid, line, profileResolution);
    const std::vector<Point> sampled = samples();
    ASSERT_EQ(sampled.size(), 2000u);
    EXPECT_EQ(sampled[1000], (Point{1000, 0}));
    EXPECT_EQ(sampled.back(), (Point{1999, 0}));
}

// The location itself supplies -700 and -900, so the highest value of 0 can come only from samples
// where the grid has no value.
TEST_F(GridlijnWeergaveTest, PositionsWithoutGridValueCountAsZero) {
    const std::vector<GridSamplePoint> line = {{{-3000, 0}, -700, -900}, {{-2000, 0}, 0, 0}};
    EXPECT_EQ(CalculateExtremeHeights(*grid, line, 10), (ExtremeHeights{-900, 0}));
}

// Dividing by a resolution of 0 is avoided by a message per segment, three here. The segment from
// (100, 0) to the same position is reported too but adds no sample, which leaves two.
TEST_F(GridlijnWeergaveTest, ResolutionZeroReportsEachSegmentAndSamplesOnlyItsStart) {
    expectBoxes(3);
    const std::vector<GridSamplePoint> line = {
        {{0, 0}, 0, 0}, {{100, 0}, 0, 0}, {{100, 0}, 0, 0}, {{300, 50}, 0, 0}};
    CalculateExtremeHeights(*grid, line, 0, &services);
    EXPECT_EQ(samples(), (std::vector<Point>{{0, 0}, {100, 0}}));
    EXPECT_EQ(boxTexts(), Calls(3, "Fout kzlClass_GridlijnWeergave::DoCalculateExtremeHeights() \n "
                                   "Kan extremen niet bepalen omdat er resolutie = 0 "));
}

// A default grid answers 0 everywhere. The location alone spans 1200 - 300 = 900 to 1200, so the
// samples pull the lowest down to 0. The second location's 9000 and -9000 are not used.
TEST_F(GridlijnWeergaveTest, TheNapGridWidensTheFirstLocationToZero) {
    const kzlClass_HoogteGrid nap;
    const std::vector<GridSamplePoint> line = {{{0, 0}, 1200, 300}, {{5000, 0}, 9000, -9000}};
    EXPECT_EQ(CalculateExtremeHeights(nap, line, profileResolution), (ExtremeHeights{0, 1200}));
}

// Nothing is cached between questions. Resolution 4 over 40 units samples x = 0, 10, 20 and 30, so
// two questions make eight samples.
TEST_F(GridlijnWeergaveTest, AGridLineSamplesItsProfileLineOnEveryAsk) {
    kzlClass_Profiellijn line;
    kzlClass_ProfielLocatie* first = AddPoint(line, {0, 0}, 100, -2000);
    AddPoint(line, {40, 0}, 0, 0);
    kzlClass_GridlijnWeergave gridLine(nullptr, &line, grid.get(), 4);
    EXPECT_EQ(gridLine.GetHighestHeight(), 100);
    EXPECT_EQ(gridLine.GetLowestHeight(), -2000);
    EXPECT_EQ(samples().size(), 8u);
    // With the ground level lowered from 100 to 5, the highest value is the grid's own at x = 30,
    // which is 15.
    first->SetPositie(0, 0, 5);
    EXPECT_EQ(gridLine.GetHighestHeight(), 15);
}

// Without a grid ClearPoints returns 0 and leaves the points alone; with one it returns 1 and
// empties them. A caller can tell from the result whether the points are gone.
TEST_F(GridlijnWeergaveTest, WithoutHeightGridBothExtremesAreZeroAndPointsStay) {
    kzlClass_Profiellijn line;
    AddPoint(line, {0, 0}, 100, -2000);
    kzlClass_GridlijnWeergave gridLine(nullptr, &line, nullptr, profileResolution);
    gridLine.SetPoints({{0, 0}, {10, 10}});
    EXPECT_EQ(gridLine.GetHighestHeight(), 0);
    EXPECT_EQ(gridLine.GetLowestHeight(), 0);
    EXPECT_EQ(gridLine.ClearPoints(), 0);
    EXPECT_EQ(gridLine.GetPoints().size(), 2u);

    kzlClass_GridlijnWeergave withGrid(nullptr, &line, grid.get(), profileResolution);
    withGrid.SetPoints({{0, 0}});
    EXPECT_EQ(withGrid.ClearPoints(), 1);
    EXPECT_TRUE(withGrid.GetPoints().empty());
}

// A point that lies left of the current one is passed over and the pen stays where it was. From
// (10, 5) the point (5, 9) is skipped, so the next line runs from (10, 5) to (20, 0).
TEST_F(GridlijnWeergaveTest, DrawsOnlyTowardTheRight) {
    kzlClass_GridlijnWeergave gridLine;
    gridLine.SetPoints({{0, 0}, {10, 5}, {5, 9}, {20, 0}});
    platform::RecordingDeviceContext dc;
    gridLine.Draw(&dc, nullptr);
    const auto lines = dc.callsOf(platform::DrawingCall::Kind::lineTo);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{0, 0}, {10, 5}}));
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{10, 5}, {20, 0}}));
    EXPECT_EQ(lines[0].state.pen.style, platform::PenStyle::insideFrame)
        << "drawn with the local pattern's pen";
}

TEST_F(GridlijnWeergaveTest, AMissingPatternIsLoggedAndTheLineStillDrawn) {
    std::vector<std::string> log;
    services.drawingLog = [&log](const std::string& line) { log.push_back(line); };
    kzlClass_GridlijnWeergave gridLine;
    gridLine.SetFrameworkServices(&services);
    kzlClass_WeergavePatroon global;
    // Switching to the global pattern while one is attached and then detaching it leaves the line
    // set to global with no pattern behind it.
    gridLine.AttachGlobalPatern(&global);
    gridLine.setPaternToGlobal();
    gridLine.AttachGlobalPatern(nullptr);
    gridLine.SetPoints({{0, 0}, {10, 5}});
    platform::RecordingDeviceContext dc;
    gridLine.Draw(&dc, nullptr);
    gridLine.Draw(&dc, nullptr);
    // Two draws give one log line, so repeated repainting does not flood the log, yet both draws
    // produce their line.
    EXPECT_EQ(log, Calls{"In de kzlClass_GridlijnWeergave::Draw is de pointer naar globale "
                         "weergavepatroon == NULL"});
    EXPECT_EQ(dc.callsOf(platform::DrawingCall::Kind::lineTo).size(), 2u);
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(GridlijnWeergaveTest, StoresItsPointsInOrder) {
    kzlClass_GridlijnWeergave gridLine;
    gridLine.SetPoints({{1, -2}, {300000, 7}});
    platform::Archive out = platform::Archive::storeToBuffer();
    gridLine.Serialize(out);
    // After the length-prefixed version text come the count and then x and y per point, as 32-bit
    // little-endian numbers: -2 is FE FF FF FF and 300000 is E0 93 04 00. Only the tail is
    // compared, as other data may precede it.
    const platform::Archive::Bytes tail = {9,    'V',  'E',  'R',  'S', 'I', 'O', 'N', '=',  '1',
                                           2,    0,    0,    0,    1,   0,   0,   0,   0xFE, 0xFF,
                                           0xFF, 0xFF, 0xE0, 0x93, 4,   0,   7,   0,   0,    0};
    const auto& bytes = out.buffer();
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(platform::Archive::Bytes(bytes.end() - tail.size(), bytes.end()), tail);

    kzlClass_GridlijnWeergave read;
    // A point present beforehand shows that loading replaces the list instead of adding to it.
    read.SetPoints({{5, 5}});
    platform::Archive in = platform::Archive::loadFromBuffer(bytes);
    read.Serialize(in);
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(read.GetPoints(), gridLine.GetPoints());

    kzlClass_GridlijnWeergave none;
    platform::Archive noneOut = platform::Archive::storeToBuffer();
    none.Serialize(noneOut);
    platform::Archive noneIn = platform::Archive::loadFromBuffer(noneOut.buffer());
    read.Serialize(noneIn);
    EXPECT_TRUE(read.GetPoints().empty());
}

// Losing three bytes breaks the last coordinate. The points read so far must not replace the old
// ones, so a failed load leaves the list as it was.
TEST_F(GridlijnWeergaveTest, ACutShortRecordKeepsThePointsItHad) {
    kzlClass_GridlijnWeergave gridLine;
    gridLine.SetPoints({{1, 2}, {3, 4}});
    platform::Archive out = platform::Archive::storeToBuffer();
    gridLine.Serialize(out);
    platform::Archive::Bytes bytes = out.buffer();
    bytes.resize(bytes.size() - 3);

    kzlClass_GridlijnWeergave read;
    read.SetPoints({{9, 9}});
    platform::Archive in = platform::Archive::loadFromBuffer(bytes);
    EXPECT_THROW(read.Serialize(in), platform::ArchiveError);
    EXPECT_EQ(read.GetPoints(), (std::vector<Point>{{9, 9}}));
}

} // namespace
