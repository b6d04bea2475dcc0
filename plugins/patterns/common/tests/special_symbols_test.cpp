/*
 * Draws the special symbols on a recording device context and compares the recorded calls with
 * figures worked out by hand from each symbol's pitches and offsets. Rectangles are written left,
 * top, right, bottom with the top above the bottom, so y falls from row to row. Most tests go
 * through the two Draw helpers; the DXF tests put a writer in front of the recording context
 * instead. The order of the recorded calls matters, because many checks pick a call by its index.
 */
#include "plugins/patterns/common/brick_symbols.h"
#include "plugins/patterns/common/figure_symbols.h"
#include "plugins/patterns/common/rock_symbols.h"
#include "plugins/patterns/common/solid_symbols.h"
#include "plugins/patterns/common/special_symbol_factory.h"
#include "plugins/patterns/common/stone_symbols.h"
#include "plugins/patterns/common/text_symbols.h"

#include "framework/dxf_writer.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using platform::DrawingCall;
using platform::Point;
using platform::Rect;
using Kind = DrawingCall::Kind;

namespace {

// Draws a symbol over a rectangle on a fresh recording device context.
std::vector<DrawingCall> DrawOn(kzlClass_BijzonderRorudozSymbool& symbol, const Rect& rect,
                                platform::RecordingDeviceContext& dc) {
    symbol.setBoundRect(rect);
    symbol.Draw(&dc, nullptr);
    return dc.calls();
}

// For tests that need only the calls. The context ends with this function, so a test that prepares
// the context or inspects it afterwards uses DrawOn with its own.
std::vector<DrawingCall> Draw(kzlClass_BijzonderRorudozSymbool& symbol, const Rect& rect) {
    platform::RecordingDeviceContext dc;
    return DrawOn(symbol, rect, dc);
}

// A polyline of n points is recorded as n - 1 lineTo calls, so this counts segments and not
// figures.
std::size_t CountOf(const std::vector<DrawingCall>& calls, Kind kind) {
    return static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(), [kind](const DrawingCall& c) { return c.kind == kind; }));
}

} // namespace

TEST(SpecialSymbolFactory, MatchesEveryCodeExactlyAndNothingElse) {
    struct Row {
        const char* code;
        const char* sbb5Name;
    };
    // The codes and names are written out again instead of being taken from the factory's table,
    // so that a changed row there shows up here.
    const std::vector<Row> rows{
        {"BLK", "kzlClass_Blokken_Symbool"},        {"KEI", "kzlClass_Keien_Symbool"},
        {"STN", "kzlClass_Stenen_Symbool"},         {"DIA", "kzlClass_Diatomiet_Symbool"},
        {"SLU", "kzlClass_Slurrie_Symbool"},        {"DOP", "kzlClass_Doppleriet_Symbool"},
        {"MFE", "kzlClass_Moerasyzererts_Symbool"}, {"MKA", "kzlClass_Moeraskalk_Symbool"},
        {"OER", "kzlClass_IJzeroer_Symbool"},       {"SID", "kzlClass_Sideriet_Symbool"},
        {"BGR", "kzlClass_Baggert_Symbool"},        {"BRE", "kzlClass_Breccie_Symbool"},
        {"CON", "kzlClass_Conglomeraat_Symbool"},   {"DOL", "kzlClass_Dolomiet_Symbool"},
        {"GES", "kzlClass_VastGesteente_Symbool"},  {"GIP", "kzlClass_Gips_Symbool"},
        {"KAS", "kzlClass_Kalksteen_Symbool"},      {"KLS", "kzlClass_Kleisteen_Symbool"},
        {"KWA", "kzlClass_Kwarts_Symbool"},         {"KWS", "kzlClass_Kwartsiet_Symbool"},
        {"KZS", "kzlClass_Kalkzandsteen_Symbool"},  {"LEI", "kzlClass_Leisteen_Symbool"},
        {"MER", "kzlClass_Mergel_Symbool"},         {"SHA", "kzlClass_Schalie_Symbool"},
        {"SPT", "kzlClass_Septarien_Symbool"},      {"SIS", "kzlClass_Siltsteen_Symbool"},
        {"STI", "kzlClass_Stigmaria_Symbool"},      {"STK", "kzlClass_Steenkool_Symbool"},
        {"STZ", "kzlClass_Steenzout_Symbool"},      {"TRA", "kzlClass_Travertijn_Symbool"},
        {"VUS", "kzlClass_Vuursteen_Symbool"},      {"ZNS", "kzlClass_Zandsteen_Symbool"},
        {"GM", "kzlClass_GeenMonster_Symbool"},     {"NBE", "kzlClass_NietBenoemd_Symbool"},
    };
    for (const Row& row : rows) {
        auto symbol = CreateSpecialSymbol(row.code, QuartzPairing::sbb5);
        // An assertion and not an expectation, because the next line dereferences the pointer.
        ASSERT_TRUE(symbol) << row.code;
        EXPECT_EQ(symbol->GetNaam(), row.sbb5Name);
    }
    // Near misses: the empty code, lower case, a known code with a character added, and a bare
    // first letter. They show that neither case folding nor prefix matching takes place.
    for (const char* other : {"", "blk", "BLKS", "G", "Z", "XYZ", "GMX"}) {
        EXPECT_FALSE(CreateSpecialSymbol(other, QuartzPairing::sbb5)) << other;
    }
}

TEST(SpecialSymbolFactory, NenPairsTheQuartzCodesInReverse) {
    EXPECT_EQ(CreateSpecialSymbol("KWA", QuartzPairing::nen5104)->GetNaam(),
              "kzlClass_Kwartsiet_Symbool");
    EXPECT_EQ(CreateSpecialSymbol("KWS", QuartzPairing::nen5104)->GetNaam(),
              "kzlClass_Kwarts_Symbool");
    // A code outside the quartz pair has to give the same figure under either pairing.
    EXPECT_EQ(CreateSpecialSymbol("BLK", QuartzPairing::nen5104)->GetNaam(),
              "kzlClass_Blokken_Symbool");
}

TEST(StoneSymbols, BlocksStaggerRowsAndChooseOutlinesByParity) {
    kzlClass_Blokken_Symbool blocks;
    // Rows (T-B)/280 = 2; row 0 holds 1000/420 = 2 stones, row 1 (1000-210)/420 = 1.
    const auto calls = Draw(blocks, {0, 600, 1000, 0});
    // The pentagon has 5 sides and the two quadrilaterals 4 each, so the stones begin at calls 0,
    // 5 and 9. The assertion also guards those indexes below.
    ASSERT_EQ(CountOf(calls, Kind::lineTo), 5u + 4u + 4u);
    // Row 0, stone 0: the pentagon from (h + 155, y) with h = 55, y = 555.
    EXPECT_EQ(calls[0].points[0], (Point{210, 555}));
    // The right corner is at h + width = 55 + 310 = 365, and half the height lower: 555 - 190 / 2
    // = 460.
    EXPECT_EQ(calls[0].points[1], (Point{365, 460}));
    EXPECT_EQ(calls[0].state.pen.width, 20);
    // Row 0, stone 1: j mod 3 != i mod 3, the trapezoid from (h + 38, y), h = 475.
    EXPECT_EQ(calls[5].points[0], (Point{513, 555}));
    // The top edge ends an eighth of the width before the right side: 475 + 310 - 310 / 8 = 747,
    // with 310 / 8 cut to 38.
    EXPECT_EQ(calls[5].points[1], (Point{747, 555}));
    // Row 1, stone 0 at h = 210 + 55 and y = 275: a trapezoid as well.
    EXPECT_EQ(calls[9].points[0], (Point{265 + 38, 275}));
}

// The symbols in the first list count whole cells, and a square of 100 holds none: for BLK, 100 /
// 280 gives 0 rows. Those in the second list still have to draw something in the same square.
TEST(StoneSymbols, RectangleSmallerThanACellDrawsNothing) {
    for (const char* code :
         {"BLK", "KEI", "STN", "DIA", "BRE", "CON", "GIP", "KLS", "KWS", "LEI", "MER",
          "SHA", "SPT", "SIS", "STI", "VUS", "ZNS", "OER", "SID", "DOP", "MFE"}) {
        auto symbol = CreateSpecialSymbol(code, QuartzPairing::sbb5);
        EXPECT_TRUE(Draw(*symbol, {0, 100, 100, 0}).empty()) << code;
    }
    for (const char* code : {"STK", "GM", "NBE", "STZ", "SLU", "BGR"}) {
        auto symbol = CreateSpecialSymbol(code, QuartzPairing::sbb5);
        EXPECT_FALSE(Draw(*symbol, {0, 100, 100, 0}).empty()) << code;
    }
}

TEST(SolidSymbols, FillTheWholeRectangleInTheirColour) {
    struct Row {
        const char* code;
        platform::Colour colour;
    };
    for (const Row& row : {Row{"STK", platform::black}, Row{"GM", platform::white},
                           Row{"NBE", platform::rgb(230, 230, 230)}}) {
        auto symbol = CreateSpecialSymbol(row.code, QuartzPairing::sbb5);
        // All four edges differ and none is zero, so swapped edges, or a width used as a right
        // edge, would fail the comparison.
        const auto calls = Draw(*symbol, {10, 500, 300, 20});
        ASSERT_EQ(calls.size(), 1u) << row.code;
        EXPECT_EQ(calls[0].kind, Kind::fillSolidRect);
        EXPECT_EQ(calls[0].rect, (Rect{10, 500, 300, 20}));
        EXPECT_EQ(calls[0].colour, row.colour);
    }
}

TEST(TextSymbols, WriteStaggeredColumnsAndRestoreTheFont) {
    platform::RecordingDeviceContext dc;
    // Height and face both differ from what the symbol selects, so a font left behind after
    // drawing would be noticed at the end of the test.
    platform::LogicalFont before;
    before.height = 33;
    before.setFaceName("Courier");
    dc.selectFont(before);
    kzlClass_Moerasyzererts_Symbool ironstone;
    // Columns 1000/500 = 2; column 0 has 700/300 = 2 texts, column 1 (700-150)/300 = 1.
    const auto calls = DrawOn(ironstone, {0, 700, 1000, 0}, dc);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].text, "FeM");
    // The first text is at x = 100 and y = 700 - 80 = 620, the next one 300 lower at 320. The odd
    // column is 500 further right and starts 150 lower: 700 - 150 - 80 = 470.
    EXPECT_EQ(calls[0].points.at(0), (Point{100, 620}));
    EXPECT_EQ(calls[1].points.at(0), (Point{100, 320}));
    EXPECT_EQ(calls[2].points.at(0), (Point{600, 470}));
    EXPECT_EQ(calls[0].state.font.height, 180);
    EXPECT_EQ(calls[0].state.font.faceName(), "Arial");
    // Compares the context after the drawing, while the recorded state above shows the font during
    // it.
    EXPECT_EQ(dc.font(), before);
}

TEST(BrickSymbols, LimestoneCutsItsLastCourseAtTheBottom) {
    kzlClass_Kalksteen_Symbool limestone;
    // Two full courses of 125 and one cut course from 50 down to 0.
    const auto calls = Draw(limestone, {0, 300, 500, 0});
    // Only the points are kept, since this symbol's figure consists of lines. Both course lines
    // come before the joints, so they are at indexes 0 and 1 and the last joint of the lowest
    // course is at the back.
    std::vector<std::vector<Point>> lines;
    for (const auto& c : calls) {
        lines.push_back(c.points);
    }
    // Course lines at 175 and 50.
    EXPECT_EQ(lines[0], (std::vector<Point>{{0, 175}, {500, 175}}));
    EXPECT_EQ(lines[1], (std::vector<Point>{{0, 50}, {500, 50}}));
    // The last course (even, i = 2) has joints from 50 to 0.
    EXPECT_EQ(lines.back(), (std::vector<Point>{{450, 50}, {450, 0}}));
    // Course 0: 2 joints; course 1: the extra joint at 112 and (500-112)/225 = 1; course 2: 2.
    EXPECT_EQ(lines.size(), 2u + 2u + 2u + 2u);
}

// A cut course has to keep the slope of a full one, since 30 over 50 equals 75 over 125; with the
// full slant of 75 its joints would no longer be parallel to the others.
TEST(BrickSymbols, DolomiteSlantsItsJointsAndShortensThemInTheCutCourse) {
    kzlClass_Dolomiet_Symbool dolomite;
    const auto calls = Draw(dolomite, {0, 175, 250, 0});
    // Course 0 (175 to 50): joint at 225, slanted 75 over 125.
    EXPECT_EQ(calls[1].points, (std::vector<Point>{{225, 175}, {150, 50}}));
    // Course 1, cut at 0 after 50: the extra joint at 112 slants 50 * 75 / 125 = 30.
    EXPECT_EQ(calls[2].points, (std::vector<Point>{{112, 50}, {82, 0}}));
}

TEST(BrickSymbols, SandLimeStoneDrawsDotsOnlyWhenTheBottomIsBelow40) {
    kzlClass_Kalkzandsteen_Symbool sandLime;
    // Both rectangles are 440 wide and 252 high and differ only in their position, so the bottom
    // coordinate alone decides whether dots appear.
    EXPECT_EQ(CountOf(Draw(sandLime, {0, 252, 440, 0}), Kind::ellipse), 2u * 2u + 2u * 1u);
    EXPECT_EQ(CountOf(Draw(sandLime, {0, 292, 440, 40}), Kind::ellipse), 0u);
}

TEST(FigureSymbols, FlintAndStigmariaAreFilledOnScreenAndOutlinedInDxf) {
    for (const char* code : {"VUS", "STI"}) {
        auto symbol = CreateSpecialSymbol(code, QuartzPairing::sbb5);
        const auto screen = Draw(*symbol, {0, 400, 500, 0});
        ASSERT_FALSE(screen.empty()) << code;
        for (const auto& c : screen) {
            EXPECT_EQ(c.kind, Kind::polygon) << code;
            EXPECT_EQ(c.state.brush, platform::Brush::solid(platform::black)) << code;
        }

        // The writer stands in front of a second recording context, so a polygon call that it
        // passed on would be recorded there.
        platform::RecordingDeviceContext behind;
        kzlClass_DXFWriter writer("unused.dxf", behind);
        // The symbol has to be told about DXF itself; handing it a writer is not enough. Its bound
        // rectangle is still the one set for the screen drawing.
        symbol->SetDXF(true);
        symbol->Draw(&writer, nullptr);
        EXPECT_EQ(CountOf(behind.calls(), Kind::polygon), 0u) << code;
        std::size_t corners = 0;
        for (const auto& c : screen) {
            corners += c.points.size();
        }
        // A closed outline has as many edges as corners, so one entity per edge makes the entity
        // count equal to the corners of the polygons on screen.
        EXPECT_EQ(writer.GetEntityCount(), corners) << code;
    }
}

TEST(FigureSymbols, FlintTriangleOnTheCheckerboard) {
    kzlClass_Vuursteen_Symbool flint;
    // Columns 240/120 = 2, rows 310/155 = 2: cells (0,0) and (1,1).
    const auto calls = Draw(flint, {0, 310, 240, 0});
    ASSERT_EQ(calls.size(), 2u);
    // The second triangle is the first moved one cell to the right and one down: 15 + 120 = 135
    // and 280 - 155 = 125. The cells (0,1) and (1,0) stay empty.
    EXPECT_EQ(calls[0].points, (std::vector<Point>{{15, 280}, {105, 280}, {60, 185}}));
    EXPECT_EQ(calls[1].points, (std::vector<Point>{{135, 125}, {225, 125}, {180, 30}}));
}

// Draws the same object in the same rectangle twice, first for the screen and then with the DXF
// flag set, so that only the flag and the target differ.
TEST(FigureSymbols, SlurryUsesAFifthOfTheVerticesInDxf) {
    kzlClass_Slurrie_Symbool slurry;
    slurry.setBoundRect({0, 1000, 1000, 0});
    platform::RecordingDeviceContext screen;
    slurry.Draw(&screen, nullptr);
    platform::RecordingDeviceContext behind;
    kzlClass_DXFWriter writer("unused.dxf", behind);
    slurry.SetDXF(true);
    slurry.Draw(&writer, nullptr);
    const std::size_t screenSegments = CountOf(screen.calls(), Kind::lineTo);
    const std::size_t dxfSegments = CountOf(behind.calls(), Kind::lineTo);
    // Guards the division in the next check. The tolerance there allows for segment counts that
    // are not exact multiples of each other.
    ASSERT_GT(dxfSegments, 0u);
    EXPECT_NEAR(static_cast<double>(screenSegments) / static_cast<double>(dxfSegments), 5.0, 0.3);
    for (const auto& c : screen.calls()) {
        for (const Point& p : c.points) {
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, 1000);
        }
        EXPECT_EQ(c.state.pen.width, 20);
    }
}

TEST(FigureSymbols, RockSaltLatticeStaysInsideTheRectangle) {
    kzlClass_Steenzout_Symbool salt;
    const auto calls = Draw(salt, {0, 300, 300, 0});
    ASSERT_FALSE(calls.empty());
    // The bounds are inclusive. A full segment of 125 from a start at 251 would end at 376, so the
    // check fails unless such a segment is cut at the edge.
    for (const auto& c : calls) {
        for (const Point& p : c.points) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 300);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, 300);
        }
    }
    // Rising rows at 2, 127, 252 with starts at 1, 126, 251; falling rows at 298, 173, 48.
    EXPECT_EQ(calls[0].points, (std::vector<Point>{{1, 2}, {126, 127}}));
    // Three rows with three starts each give 9 segments in either direction.
    EXPECT_EQ(calls.size(), 9u + 9u);
}

TEST(RockSymbols, IronOreJoinsItsOvalsWithALine) {
    kzlClass_IJzeroer_Symbool ironOre;
    // One row (200/200); 800/350 = 2 ovals from x = 50.
    const auto calls = Draw(ironOre, {0, 200, 800, 0});
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, Kind::ellipse);
    EXPECT_EQ(calls[0].rect, (Rect{50, 160, 300, 40}));
    // The line comes after both ovals. It runs at half their height, (160 + 40) / 2 = 100, from
    // the left of the first oval to the left of the second, 50 + 350 = 400.
    EXPECT_EQ(calls[2].points, (std::vector<Point>{{50, 100}, {400, 100}}));
}

// Pins the number of primitives per symbol in a square of 1000. For BLK there are 1000 / 280 = 3
// rows with 2, 1 and 2 stones: two pentagons and three quadrilaterals, so 2 * 5 + 3 * 4 = 22
// lines. For VUS a grid of 8 by 6 cells is half filled, which gives 24 polygons.
TEST(SpecialSymbols, FigureCountsInAMetreSquare) {
    struct Row {
        const char* code;
        std::size_t lines, ellipses, polygons, texts;
    };
    const std::vector<Row> rows{
        {"BLK", 22, 0, 0, 0},  {"DOP", 0, 0, 0, 14}, {"GES", 0, 0, 0, 3},   {"KAS", 40, 0, 0, 0},
        {"KZS", 43, 64, 0, 0}, {"TRA", 26, 0, 0, 0}, {"GIP", 24, 0, 0, 0},  {"MER", 36, 0, 0, 0},
        {"SHA", 36, 0, 0, 0},  {"KLS", 28, 0, 0, 0}, {"KWS", 6, 36, 0, 0},  {"ZNS", 6, 36, 0, 0},
        {"SIS", 0, 40, 0, 0},  {"BRE", 50, 0, 0, 0}, {"CON", 5, 13, 0, 0},  {"SPT", 63, 0, 0, 0},
        {"STI", 0, 0, 6, 0},   {"VUS", 0, 0, 24, 0}, {"DIA", 18, 36, 0, 0}, {"LEI", 24, 0, 0, 0},
        {"SID", 0, 20, 0, 0},  {"OER", 5, 10, 0, 0},
    };
    for (const Row& row : rows) {
        auto symbol = CreateSpecialSymbol(row.code, QuartzPairing::sbb5);
        const auto calls = Draw(*symbol, {0, 1000, 1000, 0});
        EXPECT_EQ(CountOf(calls, Kind::lineTo), row.lines) << row.code;
        EXPECT_EQ(CountOf(calls, Kind::ellipse), row.ellipses) << row.code;
        EXPECT_EQ(CountOf(calls, Kind::polygon), row.polygons) << row.code;
        EXPECT_EQ(CountOf(calls, Kind::textOut), row.texts) << row.code;
    }
}
