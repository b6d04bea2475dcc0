/*
 * Checks the limits within which depths and values can be drawn: a depth is rounded or left out,
 * and a value is only accepted or refused.
 */
#include "plugins/templates/common/tekenbereik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

TEST(Tekenbereik, DepthsBeyondAHundredKilometresAreLeftOut) {
    // The bound of 100,000,000 mm itself still counts: 100,000,000.4 rounds down to it and is
    // kept, while 100,000,001 gives an empty optional.
    const std::pair<double, std::optional<std::int32_t>> cases[] = {
        {1234.5, 1235},
        {-100'000'000.0, -100'000'000},
        {100'000'000.4, 100'000'000},
        {100'000'001.0, std::nullopt},
        {2147483647.0 + 1000, std::nullopt},
        {99999999999.0 * 1000, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const auto& [millimeters, expected] : cases)
        EXPECT_EQ(TekenbareDiepte(millimeters), expected) << millimeters;
}

TEST(Tekenbereik, ValuesBeyondTheBoundsAreNotDrawable) {
    // Both bounds, 1e15 and -1e15, are themselves still drawable.
    for (const double waarde : {0.0, -12.5, 1e15, -1e15})
        EXPECT_TRUE(IsTekenbareWaarde(waarde)) << waarde;
    for (const double waarde :
         {1.0000001e15, -1e308, 1e308, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_FALSE(IsTekenbareWaarde(waarde)) << waarde;
}
