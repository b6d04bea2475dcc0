/*
 * Pins down the edge cases of the text and number helpers: separators that are missing, ranges
 * past the end, letters outside ASCII and numbers followed by other text. The token functions take
 * the text by reference and shorten it, so both the result and the rest are checked.
 */
#include "delvo3/model/string_helpers.h"

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace delvo3 {
namespace {

// Without a match the token is empty and the text stays whole. With exact 0 case is ignored, so
// "x" splits "abXcd"; with 1 it does not.
TEST(StringHelpers, NextTokenSplitsAtSeparatorOrLeavesTextAlone) {
    struct Case {
        std::string tekst;
        std::string separator;
        int exact;
        std::string token;
        std::string rest;
    };
    const std::vector<Case> cases = {
        {"GS=Z", "=", 1, "GS", "Z"},    {"GS=Z", ";", 1, "", "GS=Z"}, {"abXcd", "x", 0, "ab", "cd"},
        {"abXcd", "x", 1, "", "abXcd"}, {"a==b", "==", 1, "a", "b"},
    };
    for (const auto& c : cases) {
        std::string tekst = c.tekst;
        EXPECT_EQ(sGetNextToken(tekst, c.separator, c.exact), c.token) << c.tekst;
        EXPECT_EQ(tekst, c.rest) << c.tekst;
    }
}

TEST(StringHelpers, NextItemWithoutSeparatorTakesTheWholeText) {
    std::string tekst = "a,b";
    EXPECT_EQ(sGetNextPart(tekst, ","), "a");
    EXPECT_EQ(sGetNextPart(tekst, ","), "b");
    EXPECT_EQ(tekst, "");
}

TEST(StringHelpers, TrimRemovesAllWhiteSpaceKinds) {
    EXPECT_EQ(TrimStr(" \t\r\n\v\fa b\t "), "a b");
    EXPECT_EQ(TrimStr(" \t "), "");
}

TEST(StringHelpers, ReplaceAllNeverSearchesReplacements) {
    EXPECT_EQ(ReplaceStr("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(ReplaceStr("x.abm.abm", ".abm", ".rtf"), "x.rtf.rtf");
    EXPECT_EQ(ReplaceStr("abc", "", "z"), "abc");
}

// Positions count from 1. Three characters from 4 would need a sixth, so the whole text comes
// back, not a shorter piece.
TEST(StringHelpers, SubStringGivesWholeTextWhenRangePassesTheEnd) {
    EXPECT_EQ(sSubString("abcde", 2, 3), "bcd");
    EXPECT_EQ(sSubString("abcde", 3, 3), "cde");
    EXPECT_EQ(sSubString("abcde", 4, 3), "abcde");
}

// No single offset works: \xe9 drops by 32 but \x9a by 16, and \xff goes to \x9f. \xf7 and \xdf
// have no capital here and stay.
TEST(StringHelpers, UpperCasesWindows1252Letters) {
    EXPECT_EQ(ToUpper("zand \xe9\xfe\xff\x9a"), "ZAND \xc9\xde\x9f\x8a");
    EXPECT_EQ(ToUpper("\xf7\xdf"), "\xf7\xdf");
}

// Reading stops at the first character that does not fit, so "2,5" gives 2 with a decimal point
// set. Integers out of range stop at the limits of int.
TEST(StringHelpers, NumberConversionsReadTheLeadingPart) {
    struct Case {
        std::string tekst;
        int geheel;
        double decimaal;
    };
    const std::vector<Case> cases = {
        {" 12ab", 12, 12.0},
        {"abc", 0, 0.0},
        {"2,5", 2, 2.0},
        {"-3.75e1", -3, -37.5},
        {"+7", 7, 7.0},
        {"", 0, 0.0},
        {".5", 0, 0.5},
        {"nan", 0, 0.0},
        {"99999999999", 2147483647, 99999999999.0},
        {"-99999999999", -2147483647 - 1, -99999999999.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrToInt(c.tekst), c.geheel) << c.tekst;
        EXPECT_DOUBLE_EQ(StrToDouble(c.tekst, platform::DecimalMark::point), c.decimaal) << c.tekst;
    }
    EXPECT_EQ(IntToStr(-5), "-5");
    EXPECT_EQ(LongToStr(1234), "1234");
}

} // namespace
} // namespace delvo3
