/*
 * Checks the arithmetic behind placing profile points: projecting onto the line between two
 * neighbours, spacing points at a fixed distance, and converting between metres as text and stored
 * numbers. The functions are called with plain values, so no dialog, map or document is involved.
 * Coordinates are whole thousandths of a metre in 32 bits, and much of what is checked here is
 * rounding and the edge of that range. Results that may be absent come back as an empty optional,
 * and the tests cover both outcomes.
 */
#include <gtest/gtest.h>

#include "talvenor/dialogs/profiellijn/profiellijn_tekst.h"
#include "talvenor/dialogs/profiellijn/projectie.h"

namespace {

struct ProjectieGeval {
    const char* naam;
    // a and b are the neighbours and locatie is the point to project; a need not lie left of b.
    Coordinaat a, locatie, b;
    ProjectieSoort soort;
    Coordinaat verwacht;
};

class ProjecteerTussenTest : public ::testing::TestWithParam<ProjectieGeval> {};

// The foot of the perpendicular is used when it falls between the neighbours, the middle when it
// does not or when they share an x. Neighbours on one point leave the location where it is. The
// comparison is exact, so rounding is part of what is tested.
TEST_P(ProjecteerTussenTest, GivesTheFootOrTheMidpoint) {
    const ProjectieGeval& geval = GetParam();
    const Projectie projectie = ProjecteerTussen(geval.a, geval.locatie, geval.b);
    EXPECT_EQ(projectie.soort, geval.soort);
    EXPECT_EQ(projectie.punt.x, geval.verwacht.x);
    EXPECT_EQ(projectie.punt.y, geval.verwacht.y);
}

INSTANTIATE_TEST_SUITE_P(
    Profiellijn, ProjecteerTussenTest,
    ::testing::Values(
        ProjectieGeval{"horizontal",
                       {100000, 200000},
                       {150000, 260000},
                       {300000, 200000},
                       ProjectieSoort::loodrecht,
                       {150000, 200000}},
        ProjectieGeval{"rising",
                       {0, 0},
                       {0, 100000},
                       {100000, 100000},
                       ProjectieSoort::loodrecht,
                       {50000, 50000}},
        ProjectieGeval{"neighbours given right to left",
                       {100000, 100000},
                       {0, 100000},
                       {0, 0},
                       ProjectieSoort::loodrecht,
                       {50000, 50000}},
        // The old angle constants leave the foot a trace below 50000: truncated.
        ProjectieGeval{
            "falling", {0, 100000}, {0, 0}, {100000, 0}, ProjectieSoort::loodrecht, {50000, 49999}},
        ProjectieGeval{"beyond the last neighbour",
                       {0, 0},
                       {150000, 30000},
                       {100000, 0},
                       ProjectieSoort::midden,
                       {50000, 0}},
        ProjectieGeval{"before the first neighbour",
                       {0, 0},
                       {-40000, 10000},
                       {100000, 0},
                       ProjectieSoort::midden,
                       {50000, 0}},
        ProjectieGeval{"neighbours share their x",
                       {5000, 0},
                       {9000, 4000},
                       {5000, 10000},
                       ProjectieSoort::midden,
                       {5000, 5000}},
        ProjectieGeval{"neighbours on one point",
                       {7000, 7000},
                       {1000, 2000},
                       {7000, 7000},
                       ProjectieSoort::zelfdePlaats,
                       {1000, 2000}},
        ProjectieGeval{"midpoint of the widest box",
                       {0, INT32_MIN},
                       {5, 0},
                       {0, INT32_MAX},
                       ProjectieSoort::midden,
                       {0, -1}},
        ProjectieGeval{"negative foot truncated toward zero",
                       {-3001, 0},
                       {-1501, 10},
                       {0, 0},
                       ProjectieSoort::loodrecht,
                       {-1500, 0}}),
    [](const auto& info) {
        std::string naam = info.param.naam;
        // GoogleTest takes letters, digits and underscores in a parameter name, so "neighbours
        // share their x" becomes neighbours_share_their_x. The names must stay distinct after
        // this. The cast is needed because isalnum is undefined for negative values.
        for (char& c : naam)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return naam;
    });

// Both neighbours have x 10, so the slope would divide by zero; the result is empty instead.
TEST(ProjecteerLoodrecht, HasNoFootOnALineWithoutSlope) {
    EXPECT_FALSE(ProjecteerLoodrecht(10, 0, 50, 50, 10, 100).has_value());
}

TEST(ProjecteerLoodrecht, MatchesThePerpendicularFootToMillionths) {
    const auto voet = ProjecteerLoodrecht(123456, 654321, 200000, 100000, 400000, 500000);
    ASSERT_TRUE(voet.has_value());
    // The foot is worked out here in a second way, from the slope, about -0.558, and not from
    // angles. ly is the height of the line at the location's x, and the last step shifts x along
    // the line to the foot.
    const double m = (500000.0 - 654321.0) / (400000.0 - 123456.0);
    const double ly = 654321.0 + m * (200000.0 - 123456.0);
    const double x = 200000.0 + m * (100000.0 - ly) / (1 + m * m);
    EXPECT_NEAR(voet->x, x, 1e-4);
    EXPECT_NEAR(voet->y, 654321.0 + m * (x - 123456.0), 1e-4);
}

struct AfstandGeval {
    int modus;
    std::int32_t werkelijk, papier, schaal;
    std::optional<std::int32_t> verwacht;
};

// Mode 1 takes metres, so 25 gives 25000. Mode 2 multiplies millimetres on paper by the scale, and
// as a millimetre is a thousandth of a metre, 5 at 30000 gives 150000 directly. A distance of 0 is
// raised to 1000. 3000000 m would be 3000000000, above the 32-bit limit of 2147483647, and is
// refused.
TEST(VasteAfstand, KeepsOneMetreAtLeastAndRefusesWhatDoesNotFit) {
    const AfstandGeval gevallen[] = {
        {1, 25, 0, 1, 25000},
        {1, 0, 0, 1, 1000},
        {2, 0, 5, 30000, 150000},
        {2, 0, 0, 30000, 1000},
        {1, 3000000, 0, 1, std::nullopt},
        {2, 0, 100000, 100000, std::nullopt},
    };
    for (const AfstandGeval& geval : gevallen)
        EXPECT_EQ(VasteAfstand(geval.modus, geval.werkelijk, geval.papier, geval.schaal),
                  geval.verwacht)
            << geval.modus << " " << geval.werkelijk << " " << geval.papier;
}

// Row i lies i times the distance from the first: -500, 1500, 3500.
TEST(VasteAfstandPosities, RowsFollowTheFirstOnItsY) {
    const auto posities = VasteAfstandPosities({-500, 700}, 3, 2000);
    ASSERT_TRUE(posities.has_value());
    EXPECT_EQ(*posities, (std::vector<Coordinaat>{{-500, 700}, {1500, 700}, {3500, 700}}));
}

// With 1500 left up to the limit, the second row at 1000 fits and the third at 2000 does not. One
// such row empties the whole result.
TEST(VasteAfstandPosities, RefusesARowBeyondTheCoordinates) {
    EXPECT_FALSE(VasteAfstandPosities({INT32_MAX - 1500, 0}, 3, 1000).has_value());
    EXPECT_TRUE(VasteAfstandPosities({INT32_MAX - 1500, 0}, 2, 1000).has_value());
}

TEST(ProfiellijnTekst, FormatsAndReadsThousandthsOfAMetre) {
    // Whole metres are cut toward zero, so -1500 gives "-1", and -999 gives "0" without a minus
    // sign.
    EXPECT_EQ(HeleMeters(123456), "123");
    EXPECT_EQ(HeleMeters(-1500), "-1");
    EXPECT_EQ(HeleMeters(-999), "0");
    EXPECT_EQ(MetersDrieDecimalen(1500), "1.500");
    EXPECT_EQ(MetersDrieDecimalen(-1), "-0.001");
    EXPECT_EQ(CoordinatenTekst(12000, -3000), "(12, -3)");

    EXPECT_EQ(LeesHeleMeters(" 12 "), 12000);
    EXPECT_EQ(LeesHeleMeters("-7"), -7000);
    EXPECT_EQ(LeesMeters("1,25"), 1250);
    // Digits past the third decimal are cut off, not rounded: -1.9 thousandths becomes -1.
    EXPECT_EQ(LeesMeters("-0.0019"), -1);
    // Whole metres allow no decimals and no trailing letters. "3000000" is a proper number but
    // does not fit in 32 bits once multiplied by 1000.
    for (const char* fout : {"", "abc", "12a", "1,5", "3000000"})
        EXPECT_FALSE(LeesHeleMeters(fout).has_value()) << fout;
    for (const char* fout : {"x", "1,2,3", "1e9"})
        EXPECT_FALSE(LeesMeters(fout).has_value()) << fout;
}

} // namespace
