/*
 * Pins down the exact results of the number, truth value, time and identifier conversions. Several
 * tests run a table of cases through one function and print the input of a case that fails.
 * AppendDoubleToStr is compared with DoubleToStr over chosen, random and extreme doubles, so what
 * it proves rests on the DoubleToStr table. The time test makes its moments with mktime, and the
 * identifier test looks at form and uniqueness over 100 calls.
 */
#include "framework/helpers/conversion_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

TEST(IntToStr, WritesDecimalDigitsWithSign) {
    EXPECT_EQ("0", IntToStr(0));
    EXPECT_EQ("-42", IntToStr(-42));
    EXPECT_EQ("2147483647", IntToStr(2147483647));
    // Written as a subtraction because 2147483648 does not fit a 32-bit long, so that literal
    // could not simply be negated there.
    EXPECT_EQ("-2147483648", LongToStr(-2147483647L - 1));
}

// "4294967296" is 2 to the power 32: cut to its low 32 bits it would give 0, so the expected
// 2147483647 proves clamping.
TEST(StrToInt, ReadsAsAtoiDoes) {
    const struct {
        std::string text;
        int expected;
    } cases[] = {{" 12", 12}, {"-3x", -3}, {"x3", 0},
                 {"", 0},     {"+0", 0},   {"4294967296", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, StrToInt(c.text)) << c.text;
}

TEST(StrToBool, AcceptsOnlyTheExactTrueTexts) {
    const struct {
        std::string text;
        bool expected;
    } cases[] = {{"TRUE", true}, {"true", true}, {"1", true},   {"True", false},
                 {"0", false},   {"", false},    {" 1", false}, {"yes", false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, StrToBool(c.text)) << c.text;
    EXPECT_EQ("TRUE", BoolToStr(true));
    EXPECT_EQ("FALSE", BoolToStr(false));
}

// The first mark is the decimal one: in "1.234,5" the comma then ends the number, which leaves
// 1.234. "1e" lacks exponent digits and stays 1.
TEST(StrToDouble, ReadsCommaAndPointAsDecimalSeparator) {
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {"3,5", 3.5},         {"3.5", 3.5},   {"1.234,5", 1.234}, {"zand", 0.0},   {"", 0.0},
        {" -2.5e2m", -250.0}, {".5", 0.5},    {"5.", 5.0},        {".", 0.0},      {"1e", 1.0},
        {"+7", 7.0},          {"1E-2", 0.01}, {"-,25", -0.25},    {"1e-400", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.expected, StrToDouble(c.text)) << c.text;
    EXPECT_EQ(std::numeric_limits<double>::infinity(), StrToDouble("1e400"));
}

// The sign survives rounding to zero, as -0.001 with 2 decimals gives "-0.00", and -1 decimals
// gives the same form as 0.
TEST(DoubleToStr, WritesFixedPointWithAlwaysAPoint) {
    const struct {
        double value;
        int decimals;
        std::string expected;
    } cases[] = {
        {3.14159, 2, "3.14"}, {0.05, 3, "0.050"},
        {-2.5, 1, "-2.5"},    {12.0, 0, "12."},
        {7.6, 0, "8."},       {-0.001, 2, "-0.00"},
        {0.0, 2, "0.00"},     {1e20, 1, "100000000000000000000.0"},
        {0.4, 0, "0."},       {-7.6, 0, "-8."},
        {2.0, -1, "2."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, DoubleToStr(c.value, c.decimals)) << c.value << " " << c.decimals;
}

TEST(AppendDoubleToStr, AppendsWhatDoubleToStrGives) {
    // The fixed seed gives the same doubles on each run, so a failure can be repeated.
    std::mt19937_64 random(20261215);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.0005,
                                  -0.0005,
                                  0.001,
                                  -99999.0,
                                  99999999999999.0,
                                  1e14,
                                  1e20,
                                  5e-324,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    // Readings of a few decimals, as a file gives them, and any other doubles.
    const double scales[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e8};
    for (int i = 0; i < 5000; ++i) {
        // A whole number from -1000000000 to 999999999; the scale turns it into a reading, such as
        // 123456789 / 100 = 1234567.89.
        const auto units = std::int64_t(random() % 2000000000) - 1000000000;
        values.push_back(double(units) / scales[random() % std::size(scales)]);
        // 64 random bits taken as a double can give subnormals, huge values, infinities and NaNs.
        values.push_back(std::bit_cast<double>(random()));
    }
    for (const double value : values)
        for (int decimals = -1; decimals <= 15; ++decimals) {
            // The text present beforehand shows that the function appends and leaves the start
            // alone.
            std::string text = "CONUS=";
            AppendDoubleToStr(text, value, decimals);
            // Comparing texts rather than doubles lets NaN and -0.0 be checked too. ASSERT ends
            // the test at the first difference, which matters with some 170,000 combinations.
            ASSERT_EQ(text, "CONUS=" + DoubleToStr(value, decimals)) << value << " " << decimals;
        }
}

TEST(TimeToStr, WritesDayMonthYearAndTimeWithTwoDigits) {
    std::tm local{};
    local.tm_year = 2008 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 9;
    local.tm_min = 4;
    local.tm_sec = 7;
    // -1 lets mktime work out whether daylight saving applies. mktime reads local time and
    // TimeToStr writes it, so the expected text does not depend on the machine's time zone.
    local.tm_isdst = -1;
    EXPECT_EQ("05/03/2008 09:04:07", TimeToStr(std::mktime(&local)));
    local.tm_mon = 11;
    local.tm_mday = 31;
    local.tm_hour = 23;
    local.tm_min = 59;
    local.tm_sec = 58;
    EXPECT_EQ("31/12/2008 23:59:58", TimeToStr(std::mktime(&local)));
}

TEST(NewGUIDStr, GivesANewUpperCaseIdentifierEveryCall) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string text = NewGUIDStr();
        // insert gives false in second when the text was seen before.
        EXPECT_TRUE(seen.insert(text).second) << text;
        EXPECT_EQ(std::string::npos, text.find_first_not_of("0123456789ABCDEF-")) << text;
        // 8-4-4-4-12 digits, leading zeros kept.
        ASSERT_EQ(36u, text.size()) << text;
        // These positions exist because the length was asserted first.
        for (std::size_t dash : {8u, 13u, 18u, 23u})
            EXPECT_EQ('-', text[dash]) << text;
        EXPECT_EQ(4, std::count(text.begin(), text.end(), '-')) << text;
    }
}
