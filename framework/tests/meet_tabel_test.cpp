/*
 * Checks MeetTabel::Afgerond against a round trip through text: each sample is written with three
 * decimals by DoubleToStr, read back by StrToDouble, and compared with the rounded value bit for
 * bit.
 */
#include "framework/meet_tabel.h"

#include "framework/helpers/conversion_helpers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace {

// Whole thousandths keep their value as they are; any other value takes the
// one its text with three decimals reads as, signs and zeros included.
TEST(MeetTabel, AfgerondIsTheValueItsTextWithThreeDecimalsReadsAs) {
    // The samples cover signed zeros, halves of a thousandth and sizes where a double cannot hold
    // three decimals. Near 4503599627370 neighbouring doubles are 1/1024 apart, just under a
    // thousandth; near 9e15 they are a whole 1 apart.
    const double values[] = {5.399,
                             -5.399,
                             0.001,
                             -0.001,
                             0.0,
                             -0.0,
                             0.0004,
                             -0.0004,
                             0.0005,
                             1.23456,
                             -2.0005,
                             1e-300,
                             99999.0,
                             -99999.0,
                             1e11 + 0.5,
                             99999999999999.0,
                             1e14,
                             -1e14,
                             2.5e15,
                             0.0015,
                             0.0025,
                             99999999999.9995,
                             4503599627370.4965,
                             9e15,
                             1e300,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values) {
        const double viaText = StrToDouble(DoubleToStr(value, 3));
        // Bits are compared because == takes -0.0 and 0.0 as equal and finds NaN unequal even to
        // itself.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(MeetTabel::Afgerond(value)),
                  std::bit_cast<std::uint64_t>(viaText))
            << value;
    }
}

} // namespace
