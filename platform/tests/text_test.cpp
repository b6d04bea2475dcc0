/*
 * Checks the text functions: conversion between UTF-8 and Windows-1252, case mapping, and the
 * reading and writing of numbers. Text is held as Windows-1252 bytes, and a character that has no
 * byte there is carried as 0x81 and six hex digits, so conversion, counting and case mapping must
 * agree on where such a group starts and ends. Some tests walk a table of cases; others try every
 * byte or pair of bytes, or compare many values with from_chars or with a printf-based reference
 * kept here.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

TEST(Windows1252Text, RoundTripsAllBytes) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += char(byte);
    // In ascending order 0x81 is followed by 0x82, no hex digit, so it stays a lone byte and is
    // not read as a mark.
    EXPECT_EQ(all, utf8ToWindows1252(windows1252ToUtf8(all)));
}

TEST(Windows1252Text, ConvertsKnownCharacters) {
    struct Case {
        std::string windows1252;
        std::string utf8;
    };
    // The five bytes Windows-1252 leaves undefined, 0x81, 0x8D, 0x8F, 0x90 and 0x9D, stand for the
    // control characters of the same number, so they convert both ways.
    const Case cases[] = {
        {"abc", "abc"},     {"\x80", "\u20AC"},
        {"\xE9", "\u00E9"}, {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
        {"\x9F", "\u0178"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.utf8, windows1252ToUtf8(c.windows1252));
        EXPECT_EQ(c.windows1252, utf8ToWindows1252(c.utf8));
    }
}

TEST(Windows1252Text, ReplacesWhatItCannotHold) {
    EXPECT_EQ("a?b", utf8ToWindows1252("a\u4E2Db"));
    EXPECT_EQ("?", utf8ToWindows1252("\xF0\x9F\x98\x80"));
    // 0xC3 wants a continuation byte; x is none, so 0xC3 alone is replaced and x stays.
    EXPECT_EQ("?x", utf8ToWindows1252("\xC3x"));
}

// Every Windows-1252 text reads as it stands, also where its bytes happen to
// spell UTF-8 ("\xC9\x92" is É’, not U+0252), and comes back byte for byte.
TEST(Windows1252Text, EveryPairOfBytesComesBackByteForByte) {
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const std::string pair{char(first), char(second)};
            const std::string utf8 = windows1252ToUtf8(pair);
            ASSERT_TRUE(isUtf8(utf8)) << first << " " << second;
            ASSERT_EQ(pair, utf8ToCarriedWindows1252(utf8)) << first << " " << second;
            ASSERT_EQ(2u, characterCount(pair));
        }
    }
    EXPECT_EQ("REN\u00C9\u2019S BOOR", windows1252ToUtf8("REN\xC9\x92S BOOR"));
    EXPECT_EQ("\u00C4\u00B0C", windows1252ToUtf8("\xC4\xB0"
                                                 "C"));
    EXPECT_EQ("GR \xC9\x92", toUpper("gr \xE9\x92"));
}

// A character Windows-1252 lacks is carried behind 0x81, which it leaves
// undefined; a lone 0x81 is U+0081 and stays one, also before hex digits.
TEST(Windows1252Text, CarriesLettersBehindAnUndefinedByte) {
    struct Case {
        std::string utf8;
        std::string carried;
    };
    // The digits are the code point, in six capitals. U+0080 is carried because its byte 0x80
    // already means the euro sign. U+0081 followed by 000141 has to be carried itself, as 000081,
    // or the text would read back as U+0141.
    const Case cases[] = {
        {"\u0141", "\x81"
                   "000141"},
        {"\u03A9", "\x81"
                   "0003A9"},
        {"\u0159", "\x81"
                   "000159"},
        {"\U0001F600", "\x81"
                       "01F600"},
        {"\u6F22\u5B57", "\x81"
                         "006F22\x81"
                         "005B57"},
        {"\u0080", "\x81"
                   "000080"},
        {"\u0081", "\x81"},
        {"\u0081x", "\x81x"},
        {"\u0081"
         "000141",
         "\x81"
         "000081000141"},
        {"\u0081"
         "0000E9",
         "\x81"
         "0000E9"}, // é is no carried character: the mark stays lone
        {"\u0081"
         "00dc5c",
         "\x81"
         "00dc5c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(c.carried, utf8ToCarriedWindows1252(c.utf8));
        EXPECT_EQ(c.utf8, windows1252ToUtf8(c.carried));
    }
    const std::string letters = "\u0141\u03A9\u0159\U0001F600\u6F22\u5B57 \u00E9";
    EXPECT_EQ(8u, characterCount(utf8ToCarriedWindows1252(letters)));
    // Case mapping leaves the carried digits be.
    EXPECT_EQ(utf8ToCarriedWindows1252("\u03A9\u6F22 \u00C9"),
              toUpper(utf8ToCarriedWindows1252("\u03A9\u6F22 \u00E9")));
    // Mapping the groups byte by byte would turn 0003A9 into 0003a9; the omega itself also stays a
    // capital.
    EXPECT_EQ(utf8ToCarriedWindows1252("\u03A9\u6F22 \u00E9"),
              toLower(utf8ToCarriedWindows1252("\u03A9\u6F22 \u00C9")));
}

// A byte that begins no UTF-8 sequence is kept, carried as a byte, and shows
// as U+FFFD; it never becomes "?".
TEST(Windows1252Text, KeepsAByteThatIsNoUtf8) {
    const std::string carried = utf8ToCarriedWindows1252("a\xFF\xC3(");
    // A byte is carried as 0xDC00 plus its value: 0xFF gives 00DCFF and 0xC3 gives 00DCC3. These
    // are surrogates, which well-formed UTF-8 cannot hold, so they meet no real character.
    EXPECT_EQ("a\x81"
              "00DCFF\x81"
              "00DCC3(",
              carried);
    EXPECT_EQ("a\uFFFD\uFFFD(", windows1252ToUtf8(carried));
    EXPECT_FALSE(isUtf8("a\xFF"));
    EXPECT_TRUE(isUtf8("a\u00E9\U0001F600"));
}

TEST(Utf8Character, IsMeasuredOnlyWhenWellFormed) {
    struct Case {
        std::string text;
        std::size_t length;
        char32_t character;
    };
    // Just the first character is measured, so the broken byte behind a does not matter. Length 0
    // means that no well-formed character stands at the start. For E2 82 AC the payload bits are
    // 2, 02 and 2C, giving 0x2000 + 0x80 + 0x2C = 0x20AC.
    const Case cases[] = {
        {"a\xC3", 1, U'a'},
        {"\xC3\xA9!", 2, 0xE9},
        {"\xE2\x82\xAC", 3, 0x20AC},
        {"\xF0\x9F\x98\x80", 4, 0x1F600},
        {"", 0, 0},
        {"\xC3", 0, 0},             // cut short
        {"\xC3(", 0, 0},            // no continuation byte
        {"\xC0\x80", 0, 0},         // overlong
        {"\xE0\x80\x80", 0, 0},     // overlong
        {"\xED\xA0\x80", 0, 0},     // a surrogate
        {"\xF4\x90\x80\x80", 0, 0}, // beyond U+10FFFF
        {"\x80", 0, 0},             // a lone continuation byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char32_t character = 0;
        EXPECT_EQ(c.length, utf8CharacterLength(c.text, &character));
        EXPECT_EQ(c.character, character);
    }
}

TEST(Windows1252Text, CarriesWhatItCannotHoldWhenAsked) {
    const std::string utf8 = "\u0141\u00F3d\u017A \U0001F600 ?\xFF";
    const std::string carried = utf8ToCarriedWindows1252(utf8);
    EXPECT_EQ("\x81"
              "000141\xF3"
              "d\x81"
              "00017A \x81"
              "01F600 ?\x81"
              "00DCFF",
              carried);
    EXPECT_EQ("\u0141\u00F3d\u017A \U0001F600 ?\uFFFD", windows1252ToUtf8(carried));
    // Each character is listed once, in the order it first appears: the second U+0141 adds
    // nothing, and neither do ó, which has a byte, and the stray 0xFF.
    EXPECT_EQ((std::vector<char32_t>{0x141, 0x17A, 0x1F600}),
              charactersOutsideWindows1252(utf8 + "\u0141"));
    EXPECT_EQ("\U0001F600", utf8Of(0x1F600));
    const auto codePoint = [](char32_t c) { return "<" + std::to_string(std::uint32_t(c)) + ">"; };
    // The numbers are decimal: 0x141 is 321 and 0x1F600 is 128512. The carried 0xFF arrives as
    // 65533, which is U+FFFD, while 0xF3 and the lone 0x81 at the end are no groups and pass
    // unchanged.
    EXPECT_EQ("<321>\xF3"
              "d<378> <128512> ?<65533>\x81",
              replaceCarriedCharacters(carried + utf8ToCarriedWindows1252("\u0081"), codePoint));
}

TEST(Windows1252Case, MapsEveryLetterPairAndNothingElse) {
    std::string upper, lower;
    for (int byte = 0; byte < 256; ++byte) {
        upper += toUpper(char(byte));
        lower += toLower(char(byte));
    }
    std::string expectedUpper, expectedLower;
    for (int byte = 0; byte < 256; ++byte) {
        // Small letters lie 0x20 above their capitals, but 0xD7 and 0xF7 are the signs × and ÷ and
        // are left out. 0xDF, ß, has no capital here, and 0xFF falls outside the range because its
        // capital is 0x9F.
        const bool small =
            (byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7);
        const bool capital =
            (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
        expectedUpper += char(small ? byte - 0x20 : byte);
        expectedLower += char(capital ? byte + 0x20 : byte);
    }
    for (auto [capital, small] :
         {std::pair{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}}) {
        expectedUpper[std::size_t(small)] = char(capital);
        expectedLower[std::size_t(capital)] = char(small);
    }
    EXPECT_EQ(expectedUpper, upper);
    EXPECT_EQ(expectedLower, lower);
}

TEST(Windows1252Case, ConvertsWholeTexts) {
    EXPECT_EQ("ZAND, ZWAK SILTIG \xC9\xC8\xCB \x8A\x8C\x8E\x9F \xDF\xB5\xD7\xF7",
              toUpper("Zand, zwak siltig \xE9\xE8\xEB \x9A\x9C\x9E\xFF \xDF\xB5\xD7\xF7"));
    EXPECT_EQ("veen \xE9\xE8\xEB \x9A\x9C\x9E\xFF \xDF\xB5\xD7\xF7",
              toLower("VEEN \xC9\xC8\xCB \x8A\x8C\x8E\x9F \xDF\xB5\xD7\xF7"));
}

TEST(Windows1252Case, MapsAnAsciiTextAsItsBytes) {
    std::string ascii, upper, lower;
    for (int byte = 0; byte < 0x80; ++byte) {
        ascii += char(byte);
        upper += toUpper(char(byte));
        lower += toLower(char(byte));
    }
    EXPECT_EQ(upper, toUpper(ascii));
    EXPECT_EQ(lower, toLower(ascii));
    EXPECT_EQ(ascii, windows1252ToUtf8(ascii));
}

TEST(IsAscii, FindsAHighByteAtAnyPlace) {
    EXPECT_TRUE(isAscii(""));
    // The length is given because the constructor would otherwise stop at the NUL and make an
    // empty text.
    EXPECT_TRUE(isAscii(std::string("\0\x7F", 2)));
    // Nineteen bytes are two steps of eight and a tail of three, so 16 and 18 fall in the tail.
    const std::string plain(19, 'a');
    EXPECT_TRUE(isAscii(plain));
    // Either side of the eight-byte steps and in the tail.
    for (int at : {0, 7, 8, 15, 16, 18}) {
        for (char high : {'\x80', '\x81', '\xFF'}) {
            std::string text = plain;
            text[std::size_t(at)] = high;
            EXPECT_FALSE(isAscii(text)) << at << " " << int(static_cast<unsigned char>(high));
            EXPECT_FALSE(isAscii(std::string_view(text).substr(at > 8 ? 8 : 0)));
        }
    }
}

TEST(ReadInteger, ReadsTheLeadingNumberAsStrtol) {
    struct Case {
        std::string text;
        std::int32_t value;
        std::size_t length;
    };
    // The length counts leading blanks and the sign, so two blanks and -7 give 4, and it is 0 when
    // no digit was found. A number out of range is held at the nearest limit but still read to its
    // end: the last case takes all 21 characters.
    const Case cases[] = {
        {"12", 12, 2},
        {"  -7abc", -7, 4},
        {"+3", 3, 2},
        {"\t\n42 ", 42, 4},
        {"abc", 0, 0},
        {"", 0, 0},
        {"-", 0, 0},
        {"- 5", 0, 0},
        {"1.9", 1, 1},
        {"2147483647", 2147483647, 10},
        {"2147483648", 2147483647, 10},
        {"-2147483648", -2147483647 - 1, 11},
        {"-99999999999999999999", -2147483647 - 1, 21},
    };
    for (const auto& c : cases) {
        const auto reading = readInteger(c.text);
        EXPECT_EQ(c.value, reading.value) << c.text;
        EXPECT_EQ(c.length, reading.length) << c.text;
    }
}

TEST(ReadNumber, ReadsTheLeadingNumberAsStrtod) {
    struct Case {
        std::string text;
        DecimalMark mark;
        double value;
        std::size_t length;
    };
    constexpr auto point = DecimalMark::point;
    constexpr auto comma = DecimalMark::pointOrComma;
    // Unlike strtod, this takes no inf, nan or hexadecimal: 0x10 stops after the 0. An exponent
    // counts only with digits, so 2e+ has length 1. After the first decimal mark a second one ends
    // the number, whichever it is: 1.234,5 gives 1.234.
    const Case cases[] = {
        {"3.5", point, 3.5, 3},        {"3,5", point, 3.0, 1},
        {"3,5", comma, 3.5, 3},        {",5", comma, 0.5, 2},
        {" -.25x", point, -0.25, 5},   {"+7.", point, 7.0, 3},
        {"1.5e3", point, 1500.0, 5},   {"1.5E-2m", point, 0.015, 6},
        {"2e", point, 2.0, 1},         {"2e+", point, 2.0, 1},
        {"1.234,5", comma, 1.234, 5},  {"abc", point, 0.0, 0},
        {".", point, 0.0, 0},          {"-", point, 0.0, 0},
        {"", point, 0.0, 0},           {"inf", point, 0.0, 0},
        {"nan", point, 0.0, 0},        {"0x10", point, 0.0, 1},
        {"0.1", point, 0.1, 3},        {"1e-400", point, 0.0, 6},
        {"\t 12.50;", point, 12.5, 7}, {"-0,125!", comma, -0.125, 6},
        {"1.2.3", point, 1.2, 3},      {"123456789012345.5", point, 123456789012345.5, 17},
    };
    for (const auto& c : cases) {
        const auto reading = readNumber(c.text, c.mark);
        EXPECT_EQ(c.value, reading.value) << c.text;
        EXPECT_EQ(c.length, reading.length) << c.text;
    }
    EXPECT_EQ(std::numeric_limits<double>::infinity(), readNumber("1e400").value);
    EXPECT_EQ(-std::numeric_limits<double>::infinity(), readNumber("-123456e99999999999").value);
}

// Short values take a quicker path than long ones; both must round as
// from_chars does, to the last bit.
TEST(ReadNumber, RoundsAsFromChars) {
    std::mt19937 random(20261214);
    const auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += char('0' + random() % 10);
        return text;
    };
    for (int i = 0; i < 20000; ++i) {
        const auto integer = digits(int(random() % 21));
        const auto fraction = digits(int(random() % 21));
        if (integer.empty() && fraction.empty())
            continue;
        std::string text = integer + "." + fraction;
        if (random() % 2)
            text += "e" + std::to_string(int(random() % 61) - 30);
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const auto reading = readNumber(text);
        // The bits are compared because == would take -0.0 for 0.0.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(expected),
                  std::bit_cast<std::uint64_t>(reading.value))
            << text;
        ASSERT_EQ(text.size(), reading.length) << text;
    }
    // 2^53 + 1 lies halfway between two doubles and goes to the even one, 9007199254740992.
    EXPECT_EQ(9007199254740993.0, readNumber("9007199254740993").value);
    EXPECT_EQ(0.3, readNumber("3e-1").value);
    EXPECT_EQ(1e23, readNumber("1e23").value);
    EXPECT_TRUE(std::signbit(readNumber("-0.000").value));
}

TEST(FormatFixed, WritesAPointAndRoundsHalvesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        std::string text;
    };
    // Halves are judged on 17 significant digits of the double: 2.675 is held just below itself
    // and gives 2.67, while 0.125 is exact and goes up to 0.13. Digits past the seventeenth are
    // zeros, as in 0.1 with 20 decimals. A negative value that rounds to zero keeps its sign, and
    // -1 decimals counts as 0.
    const Case cases[] = {
        {3.14159, 2, "3.14"},
        {3.14159, 4, "3.1416"},
        {0.05, 3, "0.050"},
        {0.05, 4, "0.0500"},
        {-2.5, 1, "-2.5"},
        {-0.5, 4, "-0.5000"},
        {12.0, 0, "12"},
        {0.3, 0, "0"},
        {7.6, 0, "8"},
        {2.5, 0, "3"},
        {0.125, 2, "0.13"},
        {2.675, 2, "2.67"},
        {9.996, 2, "10.00"},
        {99.5, 0, "100"},
        {0.0, 2, "0.00"},
        {-0.001, 2, "-0.00"},
        {1234.5, 2, "1234.50"},
        {0.06, 1, "0.1"},
        {0.1, 20, "0.10000000000000001000"},
        {1e20, 1, "100000000000000000000.0"},
        {1e-5, 3, "0.000"},
        {2.5, -1, "3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, formatFixed(c.value, c.decimals)) << c.value << " " << c.decimals;
    EXPECT_EQ("inf", formatFixed(std::numeric_limits<double>::infinity(), 2));
}

namespace {

// The rule itself, through printf: 17 significant digits, then halves away
// from zero at the decimals.
FixedDigits seventeenDigitsRounded(double value, int decimals) {
    FixedDigits fixed;
    fixed.negative = std::signbit(value);
    // The digits stand behind an implied "0." and point is the power of ten: digits 50 with point
    // -1 are 0.050. When no digit is left, point is -decimals.
    fixed.point = -decimals;
    if (value == 0)
        return fixed;
    char text[64];
    std::snprintf(text, sizeof text, "%.16e", std::fabs(value));
    std::string significant = std::string(1, text[0]) + std::string(text + 2, 16);
    // printf sets the point behind the first digit, here it is counted from before it, hence the
    // last + 1: 2.675 prints as 2.6749999999999998e+00, so point is 1 and with 2 decimals kept is
    // 3, which leaves 267.
    const int point = std::atoi(std::strchr(text, 'e') + 1) + 1;
    const int kept = point + decimals;
    // The value is below a tenth of the last decimal, so nothing can round up: 0.001 with 1
    // decimal has point -2 and kept -1.
    if (kept < 0)
        return fixed;
    // A large value with many decimals keeps more than 17 digits; zeros fill up to and including
    // the digit that decides the rounding.
    significant.resize(std::max<std::size_t>(significant.size(), std::size_t(kept) + 1), '0');
    std::string digits = significant.substr(0, std::size_t(kept));
    fixed.point = point;
    if (significant[std::size_t(kept)] >= '5') {
        int i = kept - 1;
        for (; i >= 0 && digits[std::size_t(i)] == '9'; --i)
            digits[std::size_t(i)] = '0';
        if (i >= 0) {
            ++digits[std::size_t(i)];
        } else {
            // All kept digits were nines, or none were kept: 99.96 with 1 decimal goes from 999 to
            // 1000 and point from 2 to 3.
            digits.insert(digits.begin(), '1');
            ++fixed.point;
        }
    }
    fixed.digits = digits;
    return fixed;
}

} // namespace

TEST(FixedDigits, FollowTheSeventeenDigitRuleForReadingsAndAwkwardValues) {
    std::vector<double> values;
    for (int k = -30000; k <= 30000; k += 7)
        values.insert(values.end(), {k / 1000.0, k / 7.0, k * 0.1, k * 1e-7, k * 1e6 + 0.5});
    // Halves just off their binary neighbours, nines that carry, long fractions.
    values.insert(values.end(), {0.125, 2.675, 1.0005, 0.0045, 9.9995, 99.96, 0.1 + 0.2, 1e-20,
                                 123456789.123456789, 4503599627370497.0, 0.3, 1.0 / 3.0});
    std::uint64_t bits = 0x9E3779B97F4A7C15u;
    for (int n = 0; n < 20000; ++n) {
        // Unsigned arithmetic wraps at 2^64 by rule, so the series is the same on each run. The
        // top 53 bits make a fraction below 1, which is scaled by 2^-30 to 2^29.
        bits = bits * 6364136223846793005u + 1442695040888963407u;
        values.push_back(std::ldexp(double(bits >> 11) / double(1ull << 53), int(bits % 60) - 30));
    }
    for (const double value : values)
        for (int decimals = 0; decimals <= 8; ++decimals) {
            const FixedDigits expected = seventeenDigitsRounded(value, decimals);
            const FixedDigits fixed = fixedDigits(value, decimals);
            ASSERT_EQ(expected.digits, fixed.digits) << value << " " << decimals;
            ASSERT_EQ(expected.point, fixed.point) << value << " " << decimals;
            ASSERT_EQ(expected.negative, fixed.negative) << value << " " << decimals;
        }
}

TEST(FixedDigits, GivesDigitsAndPointPosition) {
    struct Case {
        double value;
        int decimals;
        std::string digits;
        int point;
        bool negative;
    };
    // 0.0006 keeps no digit at 3 decimals, but it is over half a unit and rounds up to a single 1
    // with point -2, that is 0.001; -0.001 at 2 decimals leaves no digit yet still counts as
    // negative.
    const Case cases[] = {
        {12.0, 0, "12", 2, false}, {0.05, 3, "50", -1, false},  {-0.001, 2, "", -2, true},
        {0.3, 0, "", 0, false},    {0.0006, 3, "1", -2, false}, {-99.96, 1, "1000", 3, true},
    };
    for (const auto& c : cases) {
        const auto fixed = fixedDigits(c.value, c.decimals);
        EXPECT_EQ(c.digits, fixed.digits) << c.value;
        EXPECT_EQ(c.point, fixed.point) << c.value;
        EXPECT_EQ(c.negative, fixed.negative) << c.value;
    }
}
