/*
 * Checks the arithmetic that fits a profile on paper: automatic scales in both directions, the
 * bottom of the content, the paper size and the conversion of world distances to paper. The
 * functions keep no state, so each case is a plain set of arguments with its result. A scale of
 * 100 puts one world unit on one paper unit, and results that would leave their range are clamped.
 */
#include "talvenor/document/profiel_maten.h"

#include <gtest/gtest.h>

#include <climits>

#include "talvenor/document/papier_bereik.h"

namespace {

using namespace profiel_maten;

// A background 10000 wide from x 1000, its top at -2000 and 10000 high.
constexpr platform::Rect achtergrond{1000, -2000, 11000, -12000};

TEST(ProfielMaten, AutomaticXScaleDividesTheLineOverTheRoomLeft) {
    // The scale is the length times 100 divided by the room, rounded away from zero. An origin 500
    // left of the background gives 10000 + 2 * 500 = 11000 of room, and 3000000 / 11000 = 272.7
    // becomes 273. Records 4900 wide leave 5100, so 19.6 becomes 20. The smallest room is 1, which
    // turns a length of 30 into 3000.
    const struct {
        const char* naam;
        std::int32_t lengte;
        std::int32_t oorsprong;
        std::int64_t records;
        std::int32_t schaal;
    } cases[] = {
        {"the background's width", 30000, 1000, 0, 300},
        {"an origin left of the background widens the room twice", 30000, 500, 0, 273},
        // 19.6 rounded down to 19 would put the line's end past its room.
        {"a scale between whole numbers is rounded up", 1000, 1000, 4900, 20},
        {"a negative length the same way", -1000, 1000, 4900, -20},
        {"records take their width off the room", 30000, 1000, 5000, 600},
        {"records wider than the background leave the smallest room", 30, 1000, 20000, 3000},
        {"a line too short for a scale gets 1", 10, 1000, 0, 1},
        {"a long line in the smallest room gets the largest scale a document holds", INT32_MAX,
         1000, 20000, papier_bereik::maxSchaal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        EXPECT_EQ(AutomatischeXSchaal(c.lengte, achtergrond, c.oorsprong, c.records), c.schaal);
    }
}

TEST(ProfielMaten, AutomaticYScaleReadsTheBackgroundEitherWayUp) {
    // The same background with top and bottom exchanged; the scale must not depend on which of the
    // two is the larger.
    const platform::Rect omgekeerd{1000, -12000, 11000, -2000};
    const YSchaalWaarde waarde = AutomatischeYSchaal(0, 13500, 2000, achtergrond, 0);
    // Room: the reference level 2000 down to the top at -2000, then the
    // background 10000 high less 500.
    EXPECT_EQ(waarde.code, 13500000);
    EXPECT_EQ(waarde.schaal, 100);
    const YSchaalWaarde gelijk = AutomatischeYSchaal(0, 13500, 2000, omgekeerd, 0);
    EXPECT_EQ(gelijk.code, waarde.code);
    EXPECT_EQ(gelijk.schaal, waarde.schaal);
}

TEST(ProfielMaten, AutomaticYScaleFitsTheContentBetweenItsDatumAndTheBottom) {
    // Without a datum of its own the content's full height counts: 16300 + 11400 = 27700 over
    // 10000 - 500 = 9500 gives 291.6, so 292. A band of 500 below leaves 9000, just enough for a
    // depth of 9000 at 100. The level -11500 leaves a room of 0, which counts as 1, so a depth of
    // 7 gives 700.
    const struct {
        const char* naam;
        std::int64_t bovenkant;
        std::int64_t diepste;
        std::optional<std::int32_t> vastNiveau;
        std::int32_t onderband;
        std::int32_t schaal;
    } gevallen[] = {
        {"a datum of its own holds the depth below it", -3000, 13500, 2000, 0, 100},
        {"a ground 16.3 m above the datum and 27.7 m deep fills the background", 16300, 11400,
         std::nullopt, 0, 292},
        {"ground below the datum", -8150, 35850, std::nullopt, 0, 292},
        {"the scales of curves below the data are spared", 0, 9000, std::nullopt, 500, 100},
        {"a reference level that leaves no room still gives a scale", 0, 7, -11500, 0, 700},
    };
    for (const auto& geval : gevallen) {
        EXPECT_EQ(AutomatischeYSchaal(geval.bovenkant, geval.diepste, geval.vastNiveau, achtergrond,
                                      geval.onderband)
                      .schaal,
                  geval.schaal)
            << geval.naam;
    }
}

TEST(ProfielMaten, ContentLeavesRoomBelowUnlessItSpansHeightZero) {
    // The content is 3800 high in each case. Only the range from -1000 to 2800 has zero inside it
    // and goes without the extra 200; a range that starts exactly at 0 does not count as spanning
    // it.
    EXPECT_EQ(InhoudOnderkant(-2000, -5800, 0, 3800), -5800 - 200 - 500);
    EXPECT_EQ(InhoudOnderkant(-2000, -5800, -1000, 2800), -5800 - 500);
    EXPECT_EQ(InhoudOnderkant(-2000, -5800, 100, 3900), -5800 - 200 - 500);
}

TEST(ProfielMaten, FittedPaperAddsMarginsHeaderAndFooterToTheContent) {
    const platform::Rect inhoud{1000, -2000, 9000, -8000};
    // The first two margins, 100 and 200, widen the paper; the last two, 300 and 400, add to its
    // height beside the header and footer.
    EXPECT_EQ(PassendPapier(inhoud, {100, 200, 300, 400}, 1500, 700),
              (platform::Size{8000 + 300, 6000 + 1500 + 700 + 700}));
    const platform::Rect enorm{0, 0, INT32_MAX, -10};
    EXPECT_EQ(PassendPapier(enorm, {1, 1, 0, 0}, 0, 0).cx, INT32_MAX);
}

TEST(ProfielMaten, PaperDistancesTruncateTowardZeroClampAndScaleZeroCountsAsOne) {
    // Paper distance is world distance times 100 divided by the scale: 199 at 200 is 99.5 and
    // becomes 99, and -1 at 200 is -0.5 and becomes 0. A negative scale turns the sign, so 1e12 at
    // -3 ends at the lower limit.
    const struct {
        double wereld;
        std::int32_t schaal;
        std::int32_t papier;
    } cases[] = {
        {30000, 300, 10000},
        {-150, 100, -150},
        {-1, 200, 0},
        {199, 200, 99},
        {7, 0, 700},
        // A damaged file's distances and scales stay on the paper's range.
        {-160146000, 1, INT32_MIN},
        {INT32_MAX, 1, INT32_MAX},
        {1e12, -3, INT32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpPapier(c.wereld, c.schaal), c.papier) << c.wereld << " at " << c.schaal;
    }
}

} // namespace
