/*
 * Checks RondAf over a table: halves go away from zero, so -0.5 gives -1, and NaN or a result
 * beyond 32 bits, such as 2147483648.0, gives an empty optional.
 */
#include "plugins/templates/common/afronden.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

TEST(RondAf, RoundsHalvesAwayFromZero) {
    const std::pair<double, std::optional<std::int32_t>> cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {2.4999, 2},
        {-0.5, -1},
        {1234.5, 1235},
        {2147483647.0, 2147483647},
        {2147483648.0, std::nullopt},
        {std::numeric_limits<double>::max(), std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RondAf(value), expected) << value;
}
