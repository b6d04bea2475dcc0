/*
 * Checks the search for fill values, meaning one value repeated far outside the other readings,
 * and the summary of a series' two ends. Curve and Herhaald build the input: a smooth curve within
 * 20 to 100, with runs of a repeated value in front. The first test covers series that hold such
 * values and series that merely resemble them; the second checks Uitersten on short series that
 * can be followed by hand.
 */
#include "framework/helpers/vul_waarden.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// n readings of a smooth curve between 20 and 100, with the given readings
// put in front.
std::vector<double> Curve(int n, std::vector<double> waarden) {
    for (int i = 0; i < n; ++i)
        waarden.push_back(60 + 40 * std::sin(i / 5.0));
    return waarden;
}

// Puts aantal copies of waarde before the readings in meer. Nested calls thus chain several runs,
// the outermost coming first.
std::vector<double> Herhaald(std::size_t aantal, double waarde, std::vector<double> meer = {}) {
    std::vector<double> waarden(aantal, waarde);
    waarden.insert(waarden.end(), meer.begin(), meer.end());
    return waarden;
}

} // namespace

TEST(VulWaarden, NamesARepeatedValueFarOutsideTheRestOnly) {
    // Results are expected from low to high, whatever the order in the series: 60 times 9999 comes
    // before 20 times -9999 in the input but last in the result. A spike of one or two rows is not
    // reported, nor is a run at the curve's own limit of 100.
    const struct {
        const char* naam;
        std::vector<double> waarden;
        std::vector<vul_waarden::VulWaarde> gevonden;
    } gevallen[] = {
        {"-9999 in 40 of 100 rows", Curve(60, Herhaald(40, -9999)), {{-9999, 40}}},
        {"in one row in nine", Curve(180, Herhaald(22, -2324.28)), {{-2324.28, 22}}},
        {"at both ends, two below",
         Curve(400, Herhaald(30, -999.25, Herhaald(20, -9999, Herhaald(60, 9999)))),
         {{-9999, 20}, {-999.25, 30}, {9999, 60}}},
        {"a lone spike", Curve(100, {-9999}), {}},
        {"twice", Curve(100, {-9999, -9999}), {}},
        {"a tool at its limit", Curve(100, Herhaald(30, 100)), {}},
        {"a quantised curve", Herhaald(50, 0, Herhaald(40, 1, Herhaald(30, 2))), {}},
        {"a curve of two levels", Herhaald(50, 0, Herhaald(40, 1000)), {}},
        {"near the rest", Curve(100, Herhaald(30, -50)), {}},
        {"everything", Herhaald(10, -9999), {}},
        {"nothing", {}, {}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        std::vector<double> waarden = geval.waarden;
        const std::vector<vul_waarden::VulWaarde> gevonden = vul_waarden::Zoek(waarden);
        // ASSERT, because the loop below indexes both lists by the same i.
        ASSERT_EQ(gevonden.size(), geval.gevonden.size());
        for (std::size_t i = 0; i < gevonden.size(); ++i) {
            EXPECT_EQ(gevonden[i].waarde, geval.gevonden[i].waarde);
            EXPECT_EQ(gevonden[i].aantal, geval.gevonden[i].aantal);
        }
    }
}

TEST(VulWaarden, FindsBothEndsTheirRunsAndTheReadingsNextToThemInOneLook) {
    using vul_waarden::Uitersten;
    // Lowest value, its count and the next one up, then the same from the top: the first series
    // has 1 twice, then 2, and 9 twice, then 6. If all readings are equal there is no neighbour,
    // and geen stands above the lowest and -geen below the highest. 0.0 and -0.0 compare equal and
    // count as one value.
    const struct {
        std::vector<double> waarden;
        double laagste;
        std::size_t keerLaagste;
        double naLaagste;
        double hoogste;
        std::size_t keerHoogste;
        double voorHoogste;
    } gevallen[] = {
        {{3, 1, 4, 1, 5, 9, 2, 6, 9}, 1, 2, 2, 9, 2, 6},
        {{-2, -2, -2}, -2, 3, Uitersten::geen, -2, 3, -Uitersten::geen},
        {{7}, 7, 1, Uitersten::geen, 7, 1, -Uitersten::geen},
        {{5, 4, 3, 2, 1}, 1, 1, 2, 5, 1, 4},
        {{0.0, -0.0, 1}, 0, 2, 1, 1, 1, 0},
    };
    for (const auto& geval : gevallen) {
        const Uitersten einden = Uitersten::Van(geval.waarden.data(), geval.waarden.size());
        EXPECT_EQ(einden.laagste, geval.laagste);
        EXPECT_EQ(einden.keerLaagste, geval.keerLaagste);
        EXPECT_EQ(einden.naLaagste, geval.naLaagste);
        EXPECT_EQ(einden.hoogste, geval.hoogste);
        EXPECT_EQ(einden.keerHoogste, geval.keerHoogste);
        EXPECT_EQ(einden.voorHoogste, geval.voorHoogste);
    }
}
