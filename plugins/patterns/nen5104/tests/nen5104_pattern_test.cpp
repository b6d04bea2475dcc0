/*
 * Checks how a soil key becomes placed symbols and drawing calls. Most cases set the rectangle,
 * then the key, and read the result back either through Placement, which looks at the symbols'
 * flags and rectangles, or through a recording device context. The order matters because strip
 * widths come from the rectangle while the placement is made by SetKey. Further cases cover the
 * outline toggle and the rebuild when an archive is read.
 */
#include "plugins/patterns/nen5104/nen5104_pattern.h"

#include "platform/archive.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using platform::DrawingCall;
using platform::Point;
using platform::Rect;

namespace {

// The order is left, top, right, bottom with y pointing up. At a width of 1000 each percent is 10
// units, so class 1 gives a strip of 100.
constexpr Rect square{0, 1000, 1000, 0};

// The placement of a key: each drawn symbol with its left and right edge.
std::map<std::string, std::pair<int, int>> Placement(kzlClass_NEN5104Patroon& pattern) {
    std::map<std::string, std::pair<int, int>> placed;
    const std::pair<const char*, kzlClass_NENHoofdSymbool*> symbols[] = {
        {"gravel", &pattern.GetGrind()},
        {"sand", &pattern.GetZand()},
        {"loam", &pattern.GetLeem()},
        {"clay", &pattern.GetKlei()},
        {"peat", &pattern.GetVeen()}};
    for (const auto& [name, symbol] : symbols) {
        // An embedded symbol exists even when the key does not use it, so its draw flag decides
        // whether it counts as placed.
        if (symbol->GetDrawFlag()) {
            placed[name] = {symbol->getBoundRect().left, symbol->getBoundRect().right};
        }
    }
    // The special symbol has no flag check here: a non-null pointer means the key made one, and it
    // is listed under its own name.
    if (const auto* extra = pattern.GetExtra()) {
        placed[extra->GetNaam()] = {extra->getBoundRect().left, extra->getBoundRect().right};
    }
    return placed;
}

// The x of every full-height vertical line the pattern drew itself.
std::vector<int> SeparatorsOf(const std::vector<DrawingCall>& calls, const Rect& rect) {
    std::vector<int> xs;
    for (const auto& c : calls) {
        // The points are read only for line calls. Lines of a symbol pass this filter as well when
        // they are vertical and span the full height, as those of brown coal do.
        if (c.kind == DrawingCall::Kind::lineTo && c.points[0].x == c.points[1].x &&
            c.points[0].y == rect.top && c.points[1].y == rect.bottom) {
            xs.push_back(c.points[0].x);
        }
    }
    return xs;
}

} // namespace

TEST(Nen5104Key, PlacesMainAreaAndStripsFromTheRightEdge) {
    using Placed = std::map<std::string, std::pair<int, int>>;
    struct Row {
        const char* key;
        Placed placed;
        std::vector<int> separators;
    };
    // Strips are laid from the last admixture back. In Zs1h2, h2 takes 850 to 1000, s1 takes 750
    // to 850 and the sand keeps 0 to 750, with separators at 750 and 850. In Kk1z1 the clay runs
    // on to 900, so k1 takes no room, whereas in Ls2 the loam stops at 850. The long list for BRK
    // holds the coal's own lines, one every 50 units. Keys that start with a lower-case letter or
    // have no known main name place nothing.
    const std::vector<Row> rows{
        {"Z", {{"sand", {0, 1000}}}, {}},
        {"Zs1", {{"sand", {0, 900}}, {"loam", {900, 1000}}}, {900}},
        {"Zs1h2", {{"sand", {0, 750}}, {"loam", {750, 850}}, {"peat", {850, 1000}}}, {750, 850}},
        {"Zs1_G2", {{"sand", {0, 900}}, {"loam", {900, 1000}}}, {900}},
        {"Gg2", {{"gravel", {0, 1000}}}, {}},
        {"Ls2", {{"loam", {0, 850}}}, {}},
        {"Zs1x", {{"sand", {0, 1000}}}, {}},
        {"Zs9", {{"sand", {0, 1000}}}, {}},
        {"SHEz2", {{"kzlClass_NENSchelpen_Symbool", {0, 850}}, {"sand", {850, 1000}}}, {850}},
        {"BLKs1", {{"kzlClass_Blokken_Symbool", {0, 1000}}}, {}},
        {"KWA", {{"kzlClass_Kwartsiet_Symbool", {0, 1000}}}, {}},
        {"KWS", {{"kzlClass_Kwarts_Symbool", {0, 1000}}}, {}},
        {"V", {{"peat", {0, 1000}}}, {}},
        {"DET", {{"peat", {0, 1000}}}, {}},
        {"HO", {{"peat", {0, 1000}}}, {}},
        {"GCZ", {{"kzlClass_NENGlauconietzand_Symbool", {0, 1000}}}, {}},
        {"GY", {{"kzlClass_NENDy_Symbool", {0, 1000}}}, {}},
        {"DYk4", {{"kzlClass_NENDy_Symbool", {0, 750}}, {"clay", {750, 1000}}}, {750}},
        {"BRK",
         {{"kzlClass_NENBruinkool_Symbool", {0, 1000}}},
         {0,   50,  100, 150, 200, 250, 300, 350, 400, 450, 500,
          550, 600, 650, 700, 750, 800, 850, 900, 950, 1000}},
        {"Kk1z1", {{"clay", {0, 900}}, {"sand", {900, 1000}}}, {900}},
        {"Zs1S2", {{"sand", {0, 900}}, {"loam", {900, 1000}}}, {900}},
        {"z", {}, {}},
        {"", {}, {}},
        {"ZS1", {}, {}},
    };
    for (const Row& row : rows) {
        // A new pattern for each row keeps flags and the special symbol of one key from reaching
        // the next.
        kzlClass_NEN5104Patroon pattern;
        pattern.SetRect(square);
        pattern.SetKey(row.key);
        EXPECT_EQ(Placement(pattern), row.placed) << row.key;
        platform::RecordingDeviceContext dc;
        pattern.DrawPattern(&dc);
        EXPECT_EQ(SeparatorsOf(dc.calls(), square), row.separators) << row.key;
        // The outline is off by default, so a key without symbols must leave the recording empty.
        if (row.placed.empty()) {
            EXPECT_TRUE(dc.calls().empty()) << row.key;
        }
    }
}

TEST(Nen5104Key, StripWidthsFollowTheRectangleWidth) {
    kzlClass_NEN5104Patroon pattern;
    pattern.SetRect({0, 1000, 999, 0});
    // The width is right minus left, here 999, and the percentage is cut down to a whole number:
    // 10 percent is 99.9 and gives 99, 25 percent is 249.75 and gives 249. The lower-case x has a
    // width, the capital X has none.
    const std::vector<std::pair<const char*, int>> widths{
        {"1", 99}, {"2", 149}, {"3", 199}, {"4", 249}, {"x", 149}, {"X", 0}, {"5", 0}, {"", 0}};
    for (const auto& [klasse, width] : widths) {
        EXPECT_EQ(pattern.GetStrookBreedte(klasse), width) << klasse;
    }
}

// There is one embedded symbol per soil, so the loam can hold only one rectangle and the later
// placement replaces the earlier one.
TEST(Nen5104Key, ADoubledLetterKeepsThePlacementNearerTheStart) {
    kzlClass_NEN5104Patroon pattern;
    pattern.SetRect(square);
    pattern.SetKey("Zs1s2");
    // s2 takes 850..1000 first, then s1 moves the loam to 750..850; 850..1000 stays empty.
    EXPECT_EQ(Placement(pattern), (std::map<std::string, std::pair<int, int>>{
                                      {"sand", {0, 750}}, {"loam", {750, 850}}}));
}

TEST(Nen5104Key, StripsThatNoLongerFitAreLeftOutAndTheMainSymbolDrawsNothing) {
    kzlClass_NEN5104Patroon pattern;
    pattern.SetRect(square);
    // Each class 4 strip is 250 wide, so four of them use up the 1000 and g4 starts at 0. A fifth
    // would have to start at -250.
    pattern.SetKey("SHEs4g4k4h4z4");
    // z4, h4, k4 and g4 fill the width; s4 no longer fits.
    ASSERT_TRUE(pattern.GetExtra());
    EXPECT_EQ(pattern.GetExtra()->getBoundRect().right, 0);
    EXPECT_FALSE(pattern.GetLeem().GetDrawFlag());
    EXPECT_EQ(pattern.GetGrind().getBoundRect().left, 0);
    platform::RecordingDeviceContext dc;
    pattern.DrawPattern(&dc);
    ASSERT_FALSE(dc.calls().empty());
    // A strip or main figure placed left of the rectangle would show up here as a negative x in
    // the recorded points.
    for (const auto& c : dc.calls()) {
        for (const Point& p : c.points) {
            EXPECT_GE(p.x, 0);
        }
    }
}

TEST(Nen5104Key, ARectangleAfterTheKeyOnlySizesTheNextPlacement) {
    kzlClass_NEN5104Patroon pattern;
    pattern.SetRect(square);
    pattern.SetKey("Zs1");
    pattern.SetRect({0, 1000, 2000, 0});
    EXPECT_EQ(pattern.GetLeem().getBoundRect().left, 900);
    // Setting the same key again must place anew: 10 percent of 2000 is 200, which moves the
    // loam's left edge from 900 to 1800. A shortcut for an unchanged key would break this.
    pattern.SetKey("Zs1");
    EXPECT_EQ(pattern.GetLeem().getBoundRect().left, 1800);
}

TEST(Nen5104Draw, OutlineTogglesAndIsDrawnFirst) {
    kzlClass_NEN5104Patroon pattern;
    pattern.SetRect(square);
    pattern.SetKey("V");
    // Switched on after the key, which shows that the outline is read when drawing and needs no
    // new placement.
    pattern.ToggleOutline();
    platform::RecordingDeviceContext dc;
    pattern.DrawPattern(&dc);
    ASSERT_FALSE(dc.calls().empty());
    EXPECT_EQ(dc.calls()[0].kind, DrawingCall::Kind::rectangle);
    EXPECT_EQ(dc.calls()[0].rect, square);
    pattern.ToggleOutline();
    EXPECT_FALSE(pattern.GetOutline());
}

TEST(Nen5104Draw, OutlineAloneForAKeyWithoutSymbols) {
    kzlClass_NEN5104Patroon pattern;
    pattern.SetRect(square);
    pattern.SetKey("XX");
    pattern.ToggleOutline();
    platform::RecordingDeviceContext dc;
    pattern.DrawPattern(&dc);
    // Exactly one call proves that the unknown key adds neither a figure nor a separator to the
    // outline.
    ASSERT_EQ(dc.calls().size(), 1u);
    EXPECT_EQ(dc.calls()[0].kind, DrawingCall::Kind::rectangle);
}

TEST(Nen5104Serialize, StoresNothingAndRebuildsFromItsKeyWhenReading) {
    kzlClass_NEN5104Patroon pattern;
    pattern.SetRect(square);
    pattern.SetKey("SHEz2");
    auto archive = platform::Archive::storeToBuffer();
    pattern.Serialize(archive);
    EXPECT_TRUE(archive.buffer().empty());

    // The buffer is empty, so whatever is placed after reading can come only from the key SHEz2
    // that the object still holds.
    auto loading = platform::Archive::loadFromBuffer({});
    pattern.Serialize(loading);
    ASSERT_TRUE(pattern.GetExtra());
    EXPECT_EQ(pattern.GetExtra()->GetNaam(), "kzlClass_NENSchelpen_Symbool");
    EXPECT_TRUE(pattern.GetZand().GetDrawFlag());

    // A pattern that never got a key or a rectangle must also survive reading, and then draws
    // nothing.
    kzlClass_NEN5104Patroon fresh;
    auto again = platform::Archive::loadFromBuffer({});
    fresh.Serialize(again);
    platform::RecordingDeviceContext dc;
    fresh.DrawPattern(&dc);
    EXPECT_TRUE(dc.calls().empty());
}
