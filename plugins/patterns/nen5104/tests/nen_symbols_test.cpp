/*
 * Checks the figures of the main and special symbols by drawing them into a recording device
 * context and comparing coordinates. DrawMain and DrawSpecial set the rectangle first, since the
 * figures are laid out from it, and return the recorded calls. The expected numbers follow from
 * the steps and sizes in the symbols' constructors, so a change there must be carried over here.
 */
#include "plugins/patterns/nen5104/nen_main_symbols.h"
#include "plugins/patterns/nen5104/nen_symbols.h"

#include "framework/dxf_writer.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

#include <vector>

using platform::DrawingCall;
using platform::Point;
using platform::Rect;
using Kind = DrawingCall::Kind;

namespace {

std::vector<DrawingCall> DrawMain(kzlClass_NENHoofdSymbool& symbol, const Rect& rect) {
    platform::RecordingDeviceContext dc;
    symbol.setBoundRect(rect);
    symbol.DrawFigure(&dc);
    return dc.calls();
}

// Special symbols are drawn through the public Draw because their DrawFigure is protected.
std::vector<DrawingCall> DrawSpecial(kzlClass_BijzonderRorudozSymbool& symbol, const Rect& rect) {
    platform::RecordingDeviceContext dc;
    symbol.setBoundRect(rect);
    symbol.Draw(&dc, nullptr);
    return dc.calls();
}

// One y per call is enough for horizontal lines, whose two ends share it.
std::vector<int> HorizontalLineYs(const std::vector<DrawingCall>& calls) {
    std::vector<int> ys;
    for (const auto& c : calls) {
        ys.push_back(c.points[0].y);
    }
    return ys;
}

} // namespace

TEST(NenSymbols, GravelGridStartsAtTheCentredSlack) {
    kzlClass_NENGrind_Symbool gravel;
    const auto calls = DrawMain(gravel, {0, 1000, 1000, 0});
    ASSERT_FALSE(calls.empty());
    // x0 = 50, y0 = 990: the first figure lies, 100 wide and 80 high.
    EXPECT_EQ(calls[0].kind, Kind::ellipse);
    EXPECT_EQ(calls[0].rect, (Rect{50, 990, 150, 910}));
    // The next stands, 80 wide and 100 high.
    EXPECT_EQ(calls[1].rect, (Rect{250, 990, 330, 890}));
    // No figure may start left of x0, also in the shifted rows, and none may cross the right or
    // bottom edge.
    for (const auto& c : calls) {
        EXPECT_GE(c.rect.left, 50);
        EXPECT_LE(c.rect.right, 1000);
        EXPECT_GE(c.rect.bottom, 0);
    }
}

TEST(NenSymbols, SandRowsAlternateTheirOffset) {
    kzlClass_NENZand_Symbool sand;
    const auto calls = DrawMain(sand, {0, 1000, 1000, 0});
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].rect, (Rect{38, 987, 63, 962}));
    EXPECT_EQ(calls[0].state.brush, platform::Brush::solid(platform::black));
    std::vector<int> rowStarts;
    // A value that no row top reaches, so the first dot opens a row.
    int lastY = 1 << 30;
    for (const auto& c : calls) {
        if (c.rect.top != lastY) {
            rowStarts.push_back(c.rect.left);
            lastY = c.rect.top;
        }
    }
    ASSERT_EQ(rowStarts.size(), 20u);
    EXPECT_EQ(rowStarts[0], 38);
    // The shift of odd rows is 150 / 2 + 25 / 2 = 75 + 12 = 87 in integer division.
    EXPECT_EQ(rowStarts[1], 38 + 87);
    // The twentieth row lies 19 steps of 50 below the first: 987 - 950 = 37.
    EXPECT_EQ(calls.back().rect.top, 37);
}

TEST(NenSymbols, GravelAndSandDrawRectanglesInDxf) {
    kzlClass_NENGrind_Symbool gravel;
    kzlClass_NENZand_Symbool sand;
    for (kzlClass_NENHoofdSymbool* symbol : {static_cast<kzlClass_NENHoofdSymbool*>(&gravel),
                                             static_cast<kzlClass_NENHoofdSymbool*>(&sand)}) {
        // Counted before SetDXF, because the flag stays on the symbol and would change this
        // drawing too.
        const std::size_t screen = DrawMain(*symbol, {0, 1000, 1000, 0}).size();
        platform::RecordingDeviceContext behind;
        kzlClass_DXFWriter writer("unused.dxf", behind);
        symbol->SetDXF(true);
        symbol->DrawFigure(&writer);
        // The grid is the same in both modes and only the shape differs, so the number of figures
        // must match.
        EXPECT_EQ(behind.callsOf(Kind::rectangle).size(), screen);
        EXPECT_EQ(behind.callsOf(Kind::ellipse).size(), 0u);
    }
}

// The strip is 21 units wide and a dot 25, so no figure fits: Slack gives 21 - 25 + 150 = 146 and
// the start at 73 lies beyond the right edge of 20.
TEST(NenSymbols, NarrowSandStripDrawsNothing) {
    kzlClass_NENZand_Symbool sand;
    EXPECT_TRUE(DrawMain(sand, {0, 1000, 20, 0}).empty());
}

TEST(NenSymbols, PeatDyAndBrownCoalLineUpOnMultiples) {
    kzlClass_NENVeen_Symbool peat;
    EXPECT_EQ(HorizontalLineYs(DrawMain(peat, {0, 1050, 300, 720})),
              (std::vector<int>{1000, 900, 800}));
    // Below zero, plain integer division would round -150 up to -100, above the top edge; the
    // first line has to be at -200.
    kzlClass_NENVeen_Symbool below;
    EXPECT_EQ(HorizontalLineYs(DrawMain(below, {0, -150, 300, -420})),
              (std::vector<int>{-200, -300, -400}));
    kzlClass_NENDy_Symbool dy;
    EXPECT_EQ(HorizontalLineYs(DrawSpecial(dy, {0, 1050, 300, 720})),
              (std::vector<int>{1050, 1000, 950, 900, 850, 800, 750}));
    kzlClass_NENBruinkool_Symbool coal;
    std::vector<int> xs;
    for (const auto& c : DrawSpecial(coal, {0, 1050, 120, 720})) {
        xs.push_back(c.points[0].x);
        EXPECT_EQ(c.points[0].y, 1050);
        EXPECT_EQ(c.points[1].y, 720);
    }
    EXPECT_EQ(xs, (std::vector<int>{0, 50, 100}));
}

TEST(NenSymbols, LoamAndClayDiagonalsStayInside) {
    kzlClass_NENLeem_Symbool loam;
    kzlClass_NENKlei_Symbool clay;
    const Rect r{100, 900, 700, 300};
    const auto falling = DrawMain(loam, r);
    const auto rising = DrawMain(clay, r);
    ASSERT_FALSE(falling.empty());
    ASSERT_FALSE(rising.empty());
    // Both first lines run 250 units in x and in y, which gives the 45 degrees; the loam falls
    // from the top left and the clay rises from the bottom left.
    EXPECT_EQ(falling[0].points, (std::vector<Point>{{102, 898}, {352, 648}}));
    EXPECT_EQ(rising[0].points, (std::vector<Point>{{101, 302}, {351, 552}}));
    for (const auto* calls : {&falling, &rising}) {
        for (const auto& c : *calls) {
            for (const Point& p : c.points) {
                EXPECT_GE(p.x, r.left);
                EXPECT_LE(p.x, r.right);
                EXPECT_GE(p.y, r.bottom);
                EXPECT_LE(p.y, r.top);
            }
        }
    }
}

TEST(NenSymbols, ShellsOnTheCheckerboard) {
    kzlClass_NENSchelpen_Symbool shells;
    // 480 / 120 and 500 / 125 give 4 columns and 4 rows, and the checkerboard keeps half of the 16
    // cells.
    const auto calls = DrawSpecial(shells, {0, 500, 480, 0});
    // Eight half ellipses of 18 segments, each in the symbol's own hairline pen.
    ASSERT_EQ(calls.size(), 8u * 18u);
    EXPECT_EQ(calls[0].state.pen.width, 1);
    // The first centred at (62, 450): it starts at the left end, rounded toward the centre.
    EXPECT_EQ(calls[0].points[0], (Point{8, 450}));
}

TEST(NenSymbols, GlauconiteStars) {
    kzlClass_NENGlauconietzand_Symbool glauconite;
    const auto calls = DrawSpecial(glauconite, {0, 374, 300, 0});
    // 2 columns, 2 rows, checkerboard: 2 stars of 4 lines.
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0].points, (std::vector<Point>{{30, 344}, {120, 217}}));
    // The fifth call opens the second star, in column 1 and row 1: d = 120 + 150 = 270 and f = 344
    // - 187 = 157.
    EXPECT_EQ(calls[4].points, (std::vector<Point>{{180, 157}, {270, 30}}));
}
