/*
 * Runs VerreWaarden over tables of one curve and compares every field of each result. A case holds
 * a name for the failure trace, the readings and the results expected; an empty list means that no
 * reading may be named.
 */
#include "plugins/templates/common/verre_waarde.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// One curve "GR" of readings a metre apart from 1 m down.
MeetTabel Curve(const std::vector<double>& waarden) {
    std::vector<std::int32_t> diepten;
    // Depths are in millimetres: the reading at index 2 lies at 3000, the depth expected of the
    // low spike.
    for (std::size_t i = 0; i < waarden.size(); ++i)
        diepten.push_back(static_cast<std::int32_t>(1000 * (i + 1)));
    return MeetTabel(diepten, waarden, {{"GR", 0}});
}

} // namespace

TEST(VerreWaarden, NamesAnEndFarBeyondTheOthersWithItsFirstDepth) {
    constexpr double mis = MeetTabel::ontbreekt;
    constexpr double oneindig = std::numeric_limits<double>::infinity();
    // The low spike lies 10049 below 50 while the others span 20; in "not far enough" the gap is
    // only 1050. Skipped readings still take up a row, so -9999 at index 6 keeps depth 7000.
    const struct {
        const char* naam;
        std::vector<double> waarden;
        std::vector<VerreWaarde> verre;
    } gevallen[] = {
        {"a low spike", {50, 60, -9999, 70, 55}, {{"GR", 3000, -9999, 1, 50, 70}}},
        {"a high spike twice, first at 2 m",
         {50, 9999, 60, 70, 9999, 55},
         {{"GR", 2000, 9999, 2, 50, 70}}},
        {"missing and endless readings do not count",
         {mis, 50, std::nan(""), 60, -oneindig, 70, -9999, oneindig},
         {{"GR", 7000, -9999, 1, 50, 70}}},
        {"not far enough", {50, 60, -1000, 70}, {}},
        {"all alike", {50, 50, 50, 50}, {}},
        {"two readings", {50, -9999}, {}},
        {"two values", {50, -9999, 50, -9999}, {}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const std::vector<VerreWaarde> verre = VerreWaarden(Curve(geval.waarden));
        // A wrong count ends the test here, before the loop would index past the shorter list.
        ASSERT_EQ(verre.size(), geval.verre.size());
        for (std::size_t i = 0; i < verre.size(); ++i) {
            EXPECT_EQ(verre[i].curve, geval.verre[i].curve);
            EXPECT_EQ(verre[i].diepte, geval.verre[i].diepte);
            EXPECT_EQ(verre[i].waarde, geval.verre[i].waarde);
            EXPECT_EQ(verre[i].aantal, geval.verre[i].aantal);
            EXPECT_EQ(verre[i].van, geval.verre[i].van);
            EXPECT_EQ(verre[i].tot, geval.verre[i].tot);
        }
    }
}
