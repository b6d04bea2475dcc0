/*
 * Checks the depths that GenereerDieptes works out from four optional values, in the order top,
 * bottom, number of layers and interval. Three of them are needed, and the top itself is not among
 * the results.
 */
#include "delvo3/app/layer_intervals.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

using Dieptes = std::vector<std::string>;

struct IntervalCase {
    const char* naam;
    LaagIntervallen waarden;
    Dieptes dieptes;
};

class LayerIntervals : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(LayerIntervals, GeneratesTheDepths) {
    EXPECT_EQ(GenereerDieptes(GetParam().waarden), GetParam().dieptes);
}

// Both ends are included, so Reeks(1, 101) has 101 entries.
Dieptes Reeks(long van, long tot) {
    Dieptes dieptes;
    for (long d = van; d <= tot; ++d) {
        dieptes.push_back(std::to_string(d));
    }
    return dieptes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerIntervals,
    ::testing::Values(
        IntervalCase{"TopBottomIntervalEndsAtBottom", {0, 100, {}, 30}, {"30", "60", "90", "100"}},
        IntervalCase{"TopBottomCountTruncates", {0, 10, 3, {}}, {"3", "6", "10"}},
        IntervalCase{
            "TopBottomCountSeven", {0, 100, 7, {}}, {"14", "28", "42", "57", "71", "85", "100"}},
        IntervalCase{"StepBelowOneGivesNothing", {0, 2, 3, {}}, {}},
        IntervalCase{"TopCountInterval", {100, {}, 5, 20}, {"120", "140", "160", "180", "200"}},
        IntervalCase{"BottomCountInterval", {{}, 200, 5, 20}, {"120", "140", "160", "180", "200"}},
        IntervalCase{"BottomCountIntervalBelowZero", {{}, 10, 5, 5}, {"-10", "-5", "0", "5", "10"}},
        IntervalCase{"AtMost101Rows", {0, 500, {}, 1}, Reeks(1, 101)},
        IntervalCase{"TopBelowBottomOnly", {10, 5, {}, 1}, {}},
        IntervalCase{"ZeroIntervalGivesNothing", {0, 10, {}, 0}, {}},
        IntervalCase{"TwoValuesGiveNothing", {0, 10, {}, {}}, {}}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
} // namespace delvo3
