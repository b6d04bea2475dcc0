/*
 * Checks the SBB5 symbols, mostly by drawing them into a recording device context and comparing
 * the recorded points, pens, fonts and counts with figures worked out by hand. Draw sets the
 * bounding rectangle before drawing, because the layout depends on it, and returns the calls.
 * Admixture and Main build a symbol in one of two states, an admixture with a digit or a main
 * component with an optional class. Rectangles read left, top, right, bottom with y growing
 * upwards.
 */
#include "plugins/patterns/sbb5/sbb5_symbols.h"

#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using platform::DrawingCall;
using platform::Point;
using platform::Rect;
using Kind = DrawingCall::Kind;

namespace {

std::vector<DrawingCall> Draw(kzlClass_Var5OzizezeSymbool& symbol, const Rect& rect) {
    platform::RecordingDeviceContext dc;
    symbol.setBoundRect(rect);
    symbol.Draw(&dc, nullptr);
    return dc.calls();
}

template <class Symbol> std::unique_ptr<Symbol> Admixture(char digit, bool rechts = false) {
    auto symbol = std::make_unique<Symbol>();
    symbol->SetBijmengsel(digit);
    symbol->SetRechts(rechts);
    return symbol;
}

template <class Symbol> std::unique_ptr<Symbol> Main(std::int32_t klasse, bool rechts = false) {
    auto symbol = std::make_unique<Symbol>();
    // Class 0 is not passed on: the symbol then keeps the state it was built with, which the tests
    // use as a main component without a class.
    if (klasse != 0) {
        symbol->SetKlasse(klasse);
    }
    symbol->SetRechts(rechts);
    return symbol;
}

} // namespace

TEST(Sbb5Symbols, NameCarriesTheAdmixtureDigit) {
    kzlClass_Sbb5_Zand_Symbool sand;
    EXPECT_EQ(sand.GetNaam(), "kzlClass_Sbb5_Zand_Symbool, bijmengsel = X");
    sand.SetBijmengsel('2');
    EXPECT_TRUE(sand.IsBijmengsel());
    EXPECT_EQ(sand.GetNaam(), "kzlClass_Sbb5_Zand_Symbool, bijmengsel = 2");
    // Giving a class after a digit takes the symbol out of the admixture state.
    sand.SetKlasse(6);
    EXPECT_FALSE(sand.IsBijmengsel());
}

TEST(Sbb5Symbols, MarkerIsTheOnlyColouredFill) {
    kzlClass_Sbb5___Symbool marker;
    const auto calls = Draw(marker, {5, 300, 200, 0});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, Kind::fillSolidRect);
    EXPECT_EQ(calls[0].colour, platform::rgb(125, 125, 255));
    EXPECT_EQ(calls[1].text, "*");
    EXPECT_EQ(calls[1].points.at(0), (Point{5, 300}));
}

TEST(Sbb5Symbols, NarrowRectangleDrawsNoGridCellsButClayAndLoamStillDraw) {
    // A width of 30 is less than one column of the symbols in the grid list; gravel without a
    // class, for one, needs 80, and 30 / 80 = 0 columns.
    const Rect narrow{0, 1000, 30, 0};
    std::vector<std::unique_ptr<kzlClass_Var5OzizezeSymbool>> grid;
    grid.push_back(Main<kzlClass_Sbb5_Grind_Symbool>(0));
    grid.push_back(Main<kzlClass_Sbb5_Zand_Symbool>(0));
    grid.push_back(Main<kzlClass_Sbb5_Silt_Symbool>(0));
    grid.push_back(Main<kzlClass_Sbb5_Humus_Symbool>(0));
    grid.push_back(Main<kzlClass_Sbb5_Veen_Symbool>(0));
    grid.push_back(Main<kzlClass_Sbb5_Schelpen_Symbool>(0));
    grid.push_back(Main<kzlClass_Sbb5_Bruinkool_Symbool>(0));
    grid.push_back(Main<kzlClass_Sbb5_Dy_Symbool>(0));
    grid.push_back(Main<kzlClass_Sbb5_Gouthietzand_Symbool>(0));
    for (auto& symbol : grid) {
        EXPECT_TRUE(Draw(*symbol, narrow).empty()) << symbol->GetNaam();
    }
    kzlClass_Sbb5_Klei_Symbool clay;
    EXPECT_EQ(Draw(clay, narrow).size(), 1u);
    kzlClass_Sbb5_Leem_Symbool loam;
    EXPECT_EQ(Draw(loam, narrow).size(), 1u + 9u);
}

TEST(Sbb5Symbols, RightAlignedGravelStartsAtTheRightEdgeWithoutTheGap) {
    // Digit 1: W 50, gap 75: columns (300 + 75) / 125 = 3; x0 = 300 - 150.
    auto gravel = Admixture<kzlClass_Sbb5_Grind_Symbool>('1', true);
    const auto calls = Draw(*gravel, {0, 1000, 300, 0});
    // ry = (120 - 15) / 2 = 52, rx = 26: the first oval's centre is x0 + 41, turned 330 degrees.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().state.pen.width, 1);
    // Rows (1000 - 75) / 195 = 4, every cell drawn as admixture: 3 * 4 ovals of 36 segments.
    EXPECT_EQ(calls.size(), 3u * 4u * 36u);
    // The expected start is (150 + 41 + 23, 1000 - 52 - 15 - 13) = (214, 920). The tolerance of 1
    // takes up rounding, since 26 cos 330 is about 22.5.
    const Point start = calls.front().points.at(0);
    EXPECT_NEAR(start.x, 150 + 41 + 23, 1); // (26 cos 330, 26 sin 330) from the centre
    EXPECT_NEAR(start.y, 1000 - 52 - 15 - 13, 1);
}

TEST(Sbb5Symbols, CrossedGravelDrawsTwoThinLinesPerCell) {
    auto gravel = Main<kzlClass_Sbb5_Grind_Symbool>(0);
    // Main, no class: H 130, W 80; 160 / 80 = 2 columns, 260 / 130 = 2 rows, checkerboard 2 cells.
    const auto calls = Draw(*gravel, {0, 260, 160, 0});
    EXPECT_EQ(calls.size(), 2u * (36u + 2u));
    // Pen width 1 picks out just the crossing lines, 2 * 2 = 4, so the ovals of main gravel must
    // use another width than those of the admixture.
    const std::size_t thin = static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(), [](const DrawingCall& c) { return c.state.pen.width == 1; }));
    EXPECT_EQ(thin, 4u);
}

TEST(Sbb5Symbols, VeryFineSandScattersFromTheGivenGenerator) {
    auto drawWith = [](unsigned seed) {
        auto sand = Main<kzlClass_Sbb5_Zand_Symbool>(5);
        auto state = std::make_shared<unsigned>(seed);
        // The state sits behind a shared pointer so that copies of this lambda continue one
        // sequence instead of each restarting from the seed. The mask keeps results between 0 and
        // 32767.
        sand->SetRandomSource([state] {
            *state = *state * 1103515245u + 12345u;
            return static_cast<int>((*state >> 16) & 0x7FFF);
        });
        std::vector<Rect> rects;
        for (const auto& c : Draw(*sand, {0, 400, 400, 0})) {
            rects.push_back(c.rect);
        }
        return rects;
    };
    const auto first = drawWith(1);
    // 400 / 40 gives 10 columns and 10 rows, with one rectangle per cell.
    EXPECT_EQ(first.size(), 100u);
    EXPECT_EQ(first, drawWith(1));
    EXPECT_NE(first, drawWith(2));
    // Insets are 4 (10 %) or 8 (20 %) of the 40 cell.
    for (const Rect& r : first) {
        // A width of 32 is 40 - 2 * 4 and one of 24 is 40 - 2 * 8, so the width tells the inset.
        // Columns start at multiples of 40, so left % 40 must agree with it.
        const int inset = r.right - r.left == 32 ? 4 : 8;
        EXPECT_TRUE(r.right - r.left == 32 || r.right - r.left == 24);
        EXPECT_EQ(r.left % 40, inset);
    }
    // Medium fine sand keeps one inset whatever the generator says.
    auto medium = Main<kzlClass_Sbb5_Zand_Symbool>(6);
    medium->SetRandomSource([] { return 0; });
    for (const auto& c : Draw(*medium, {0, 400, 400, 0})) {
        EXPECT_EQ(c.rect.left % 50, 5);
    }
}

TEST(Sbb5Symbols, SandCellsInsetByDigitAndAlignRight) {
    auto sand = Admixture<kzlClass_Sbb5_Zand_Symbool>('1', true);
    // 70 cells, inset 21: 150 / 70 = 2 columns from 150 - 140 = 10.
    const auto calls = Draw(*sand, {0, 140, 150, 0});
    ASSERT_EQ(calls.size(), 4u);
    // First cell: left 10 + 21 = 31, right 10 + 70 - 21 = 59, top 140 - 21 = 119, bottom 140 - 70
    // + 21 = 91.
    EXPECT_EQ(calls[0].rect, (Rect{31, 119, 59, 91}));
}

TEST(Sbb5Symbols, SiltTicksGoLeftForXAndDigitFourStrokesTouch) {
    auto left = Admixture<kzlClass_Sbb5_Silt_Symbool>('X');
    const auto calls = Draw(*left, {0, 1000, 60, 0});
    ASSERT_GE(calls.size(), 2u);
    // A vertical stroke at the middle of the width comes first, then a tick from its half height,
    // (950 + 850) / 2 = 900, to the left edge.
    EXPECT_EQ(calls[0].points, (std::vector<Point>{{30, 950}, {30, 850}}));
    EXPECT_EQ(calls[1].points, (std::vector<Point>{{30, 900}, {0, 900}}));
    EXPECT_EQ(calls[0].state.pen.width, 25);

    auto four = Admixture<kzlClass_Sbb5_Silt_Symbool>('4');
    const auto touching = Draw(*four, {0, 1000, 60, 0});
    EXPECT_EQ(touching[1].points[1].x, 60);
    // Each stroke starts where the previous one ended.
    EXPECT_EQ(touching[2].points[0], touching[0].points[1]);
    EXPECT_EQ(touching[0].state.pen.width, 35);
}

TEST(Sbb5Symbols, ClayLinesByDigit) {
    struct Row {
        char digit;
        std::vector<int> xs;
        int pen;
    };
    // Lines stand in the middle of equal strips, halves rounded up: three lines in 300 give strips
    // of 100, so 50, 150, 250; four give strips of 75, so 37.5 becomes 38 and 112.5 becomes 113.
    for (const Row& row : {Row{'1', {50, 150, 250}, 1}, Row{'3', {38, 113, 188, 263}, 1},
                           Row{'m', {150}, 1}, Row{'x', {75, 225}, 20}, Row{'2', {150}, 1}}) {
        auto clay = Admixture<kzlClass_Sbb5_Klei_Symbool>(row.digit);
        const auto calls = Draw(*clay, {0, 500, 300, 0});
        ASSERT_EQ(calls.size(), row.xs.size()) << row.digit;
        for (std::size_t k = 0; k < calls.size(); ++k) {
            EXPECT_EQ(calls[k].points, (std::vector<Point>{{row.xs[k], 500}, {row.xs[k], 0}}))
                << row.digit;
            EXPECT_EQ(calls[k].state.pen.width, row.pen) << row.digit;
        }
    }
}

TEST(Sbb5Symbols, HumusWritesItsLetterAndRestoresTheFont) {
    // The context is made here and not through the Draw helper, because its font must be compared
    // before and after drawing.
    platform::RecordingDeviceContext dc;
    const platform::LogicalFont before = dc.font();
    auto humus = Admixture<kzlClass_Sbb5_Humus_Symbool>('3');
    humus->setBoundRect({0, 500, 140, 0});
    humus->Draw(&dc, nullptr);
    // 2 columns; rows at 475, 325 and 175 (the letter at 25 would end below 0).
    ASSERT_EQ(dc.calls().size(), 6u);
    EXPECT_EQ(dc.calls()[0].points.at(0), (Point{17, 475}));
    // The second call keeps x and drops by 150, so the letters go column by column.
    EXPECT_EQ(dc.calls()[1].points.at(0), (Point{17, 325}));
    EXPECT_EQ(dc.calls()[0].state.font.weight, 900);
    EXPECT_EQ(dc.calls()[0].text, "h");
    EXPECT_EQ(dc.font(), before);
}

TEST(Sbb5Symbols, ShellsAreLowerHalfEllipses) {
    kzlClass_Sbb5_Schelpen_Symbool shells;
    const auto calls = Draw(shells, {0, 125, 120, 0});
    // One shell makes 18 segments, 10 degrees each over half a turn.
    ASSERT_EQ(calls.size(), 18u);
    // Turned half way round: from the left end (62 - 55, rounded toward the
    // centre) through the lower half to the right end.
    EXPECT_EQ(calls.front().points[0], (Point{8, 75}));
    EXPECT_EQ(calls.back().points[1], (Point{117, 75}));
    for (const auto& c : calls) {
        EXPECT_LE(c.points[1].y, 75);
    }
}
