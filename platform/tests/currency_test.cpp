#include "platform/currency.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace platform;

namespace {

constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t smallest = std::numeric_limits<std::int64_t>::min();

} // namespace

TEST(Currency, BuildsFromUnitsAndTenThousandths) {
    EXPECT_EQ(123400, Currency(12, 3400).scaled());
    // Both parts carry the sign: -12 units and -5000 ten-thousandths add up to -125000.
    EXPECT_EQ(-125000, Currency(-12, -5000).scaled());
    EXPECT_EQ(Currency::Status::invalid, Currency(1, 10000).status());
    // The unit count itself fits in 64 bits, but times 10000 it is about ten times too large.
    EXPECT_EQ(Currency::Status::invalid, Currency(largest / 1000, 0).status());
    EXPECT_TRUE(Currency().isValid());
    EXPECT_EQ(0, Currency().scaled());
}

TEST(Currency, ParsingRoundsToTenThousandthsHalvesToEven) {
    struct Case {
        std::string text;
        std::int64_t scaled;
    };
    // A fifth decimal of 5 with nothing behind it is a half and goes to the even neighbour:
    // 1.00015 is 10001.5 and becomes 10002, 1.00025 is 10002.5 and becomes 10002 too. One more
    // digit, as in 1.000250001, lifts it above the half, so it becomes 10003.
    const Case cases[] = {
        {"12.34", 123400},
        {"0", 0},
        {"-0.0001", -1},
        {"  +7  ", 70000},
        {".5", 5000},
        {"5.", 50000},
        {"1.00005", 10000},
        {"1.00015", 10002},
        {"1.00025", 10002},
        {"1.000250001", 10003},
        {"1.00004999", 10000},
        {"1.00006", 10001},
        {"-1.00005", -10000},
        {"-1.00015", -10002},
        {"2.99995", 30000},
        {"922337203685477.5807", largest},
        {"-922337203685477.5808", smallest},
    };
    for (const auto& c : cases) {
        const auto value = Currency::parse(c.text);
        EXPECT_TRUE(value.isValid()) << c.text;
        EXPECT_EQ(c.scaled, value.scaled()) << c.text;
    }
}

TEST(Currency, ParseRefusesWhatIsNoAmount) {
    // Blanks are accepted around a number but not inside it, and a sign or a point needs a digit.
    // The two amounts with four decimals near the end lie one ten-thousandth outside the range.
    const std::string texts[] = {"",
                                 " ",
                                 "abc",
                                 "1.2.3",
                                 "12,34",
                                 "1e5",
                                 "- 1",
                                 "1 000",
                                 ".",
                                 "-",
                                 "12x",
                                 "922337203685477.5808",
                                 "-922337203685477.5809",
                                 "99999999999999999999999"};
    for (const auto& text : texts)
        EXPECT_EQ(Currency::Status::invalid, Currency::parse(text).status()) << text;
}

TEST(Currency, ParsesACommaWhereAsked) {
    EXPECT_EQ(123400, Currency::parse("12,34", DecimalMark::pointOrComma).scaled());
    EXPECT_EQ(123400, Currency::parse("12.34", DecimalMark::pointOrComma).scaled());
    // Accepting either mark does not mean accepting both in one number.
    EXPECT_FALSE(Currency::parse("12.,34", DecimalMark::pointOrComma).isValid());
}

TEST(Currency, FromDoubleRoundsHalvesToEven) {
    struct Case {
        double value;
        std::int64_t scaled;
    };
    // The half is judged on the binary double, so 1.00005 gives 10001 here while parsing the same
    // digits as text gives 10000.
    const Case cases[] = {
        {12.34, 123400},  {0.00004, 0},
        {0.00006, 1},     {-0.00006, -1},
        {0.00005, 0},     {0.00035, 4},
        {0.00045, 4},     {-0.00045, -4},
        {2.00015, 20002}, {1.00005, 10001}, // the double lies just above the half
        {1.5, 15000},     {1e14, 1000000000000000000},
    };
    for (const auto& c : cases) {
        const auto value = Currency::fromDouble(c.value);
        EXPECT_TRUE(value.isValid()) << c.value;
        EXPECT_EQ(c.scaled, value.scaled()) << c.value;
    }
    // Scaled, 1e15 would be 1e19, beyond the 64-bit limit of about 9.22e18; 1e14 in the table
    // still fits.
    EXPECT_FALSE(Currency::fromDouble(1e15).isValid());
    EXPECT_FALSE(Currency::fromDouble(std::numeric_limits<double>::quiet_NaN()).isValid());
    EXPECT_DOUBLE_EQ(12.34, Currency::fromScaled(123400).toDouble());
}

TEST(Currency, FormatsWithAPointAndOnlyTheNeededDecimals) {
    struct Case {
        std::int64_t scaled;
        std::string text;
    };
    const Case cases[] = {
        {123400, "12.34"},
        {120000, "12"},
        {1, "0.0001"},
        {-5000, "-0.5"},
        {-1, "-0.0001"},
        {0, "0"},
        {12345678, "1234.5678"},
        {largest, "922337203685477.5807"},
        {smallest, "-922337203685477.5808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, Currency::fromScaled(c.scaled).format()) << c.scaled;
        // Parsing the formatted text must give the same count back, the two ends of the range
        // included.
        EXPECT_EQ(c.scaled, Currency::parse(c.text).scaled()) << c.text;
    }
    EXPECT_EQ("", Currency::null().format());
    EXPECT_EQ("Ongeldig bedrag", Currency::parse("x").format());
}

TEST(Currency, ArithmeticCarriesStatusAndCatchesOverflow) {
    const auto a = Currency::fromScaled(123400);
    const auto b = Currency::fromScaled(1);
    EXPECT_EQ(Currency::fromScaled(123401), a + b);
    EXPECT_EQ(Currency::fromScaled(123399), a - b);
    EXPECT_EQ(Currency::fromScaled(-123400), -a);
    EXPECT_EQ(Currency::fromScaled(370200), a * 3);
    EXPECT_EQ(Currency::fromScaled(41133), a / 3);
    EXPECT_EQ(Currency::fromScaled(-41133), a / -3);
    EXPECT_TRUE(b < a);

    // Null wins over invalid: an invalid amount minus null is null, so a missing operand hides a
    // bad one.
    EXPECT_TRUE((a + Currency::null()).isNull());
    EXPECT_TRUE((Currency::parse("x") - Currency::null()).isNull());
    EXPECT_EQ(Currency::Status::invalid, (a + Currency::parse("x")).status());
    EXPECT_EQ(Currency::Status::invalid, (Currency::fromScaled(largest) + b).status());
    EXPECT_EQ(Currency::Status::invalid, (Currency::fromScaled(smallest) - b).status());
    EXPECT_EQ(Currency::Status::invalid, (a * largest).status());
    EXPECT_EQ(Currency::Status::invalid, (a / 0).status());
    // The smallest count has no positive counterpart in 64 bits, so dividing it by -1 or negating
    // it must be caught beforehand; in plain C++ integers both are undefined behaviour.
    EXPECT_EQ(Currency::Status::invalid, (Currency::fromScaled(smallest) / -1).status());
    EXPECT_EQ(Currency::Status::invalid, (-Currency::fromScaled(smallest)).status());
}
