/*
 * Fixes the exact rules of the text helpers, including those that are easy to break by tidying up.
 * The tests are mostly tables of inputs and expected results. ReplaceCase serves both replace
 * functions and CutCase the three functions that cut a part off a text. Those three change their
 * argument, so each case works on a copy and checks the part returned as well as the text left
 * behind.
 */
#include "framework/helpers/text_helpers.h"

#include <gtest/gtest.h>

#include <string>

// The sign must touch the digits, so "- 5" gives 0. The two long numbers expect the 32-bit limits
// even where long has 64 bits.
TEST(StrToLong, ReadsTheLeadingNumberAsAtolDoes) {
    const struct {
        std::string text;
        long expected;
    } cases[] = {
        {"42", 42},
        {"123abc", 123},
        {"abc123", 0},
        {"  -17", -17},
        {"\t+8x", 8},
        {"", 0},
        {"-", 0},
        {"- 5", 0},
        {"3.9", 3},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, StrToLong(c.text)) << c.text;
}

TEST(TrimStr, RemovesWhiteSpaceAtBothEnds) {
    EXPECT_EQ("a b", TrimStr(" \t a b \r\n"));
    EXPECT_EQ("", TrimStr("   "));
    EXPECT_EQ("", TrimStr(""));
    EXPECT_EQ("x", TrimStr("x"));
}

TEST(ToUpper, UpperCasesWindows1252BytesOneByOne) {
    EXPECT_EQ("ZAND, KLEI 12_", ToUpper("zand, Klei 12_"));
    // é ë ÿ š œ ž become É Ë Ÿ Š Œ Ž; ß, µ and ÷ have no upper case of their own.
    EXPECT_EQ("\xC9\xCB\x9F\x8A\x8C\x8E\xDF\xB5\xF7",
              ToUpper("\xE9\xEB\xFF\x9A\x9C\x9E\xDF\xB5\xF7"));
}

// The \xe9 and \xc9 pair differs in case outside ASCII. An empty text and one of blanks are the
// same key, since both trim to nothing.
TEST(SameKeyText, ComparesTrimmedTextsWithoutRegardToCase) {
    const struct {
        std::string first;
        std::string second;
        bool same;
    } cases[] = {
        {"Boormethode", "Boormethode", true}, {"  boormethode\t", "BOORMETHODE", true},
        {"\xe9\xe9n", " \xc9\xc9N", true},    {"Boormethode", "Boormethodes", false},
        {"Boring", "Baring", false},          {"", "   ", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.same, SameKeyText(c.first, c.second)) << c.first << " / " << c.second;
}

TEST(CountChar, CountsAdjacentOccurrencesToo) {
    EXPECT_EQ(4, CountChar("a;b;;c;", ';'));
    EXPECT_EQ(0, CountChar("abc", ';'));
    EXPECT_EQ(0, CountChar("", ';'));
}

struct ReplaceCase {
    std::string text;
    std::string search;
    std::string replacement;
    std::string expected;
};

// "aaa" with "a" made "aa" gives six letters and ends, because the search goes on after each match
// in the source text. "aaaa" holds two matches of "aa", not three, as matches do not overlap.
TEST(ReplaceStr, ReplacesEveryOccurrenceWithoutRescanning) {
    const ReplaceCase cases[] = {
        {"a,b,c", ",", ".", "a.b.c"}, {"aaa", "a", "aa", "aaaaaa"}, {"abc", "x", "y", "abc"},
        {"abc", "", "y", "abc"},      {"abab", "ab", "", ""},       {"aaaa", "aa", "b", "bb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, ReplaceStr(c.text, c.search, c.replacement)) << c.text;
}

// An apostrophe counts as a quote: the one in "it's a=b" leaves an odd number, so the "=" stays.
// In the case ending in x, two double and two single quotes precede the x, both even, so it is
// replaced.
TEST(ReplaceOutsideQuotes, KeepsOccurrencesInsideQuotes) {
    const ReplaceCase cases[] = {
        {"a=1 AND \"b=2\" AND c=3", "=", "<>", "a<>1 AND \"b=2\" AND c<>3"},
        {"x=1 '=' y", "=", "#", "x#1 '=' y"},
        {"it's a=b", "=", "#", "it's a=b"},
        {"\"open a=b", "=", "#", "\"open a=b"},
        {"\"q\"'a'x", "x", "y", "\"q\"'a'y"},
        {"abc", "", "y", "abc"},
        // Quotes inside an earlier occurrence are not counted.
        {"\"=\"x\"=\"", "\"=\"", "-", "-x-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, ReplaceOutsideQuotes(c.text, c.search, c.replacement)) << c.text;
}

// The separator test and the sGetPartBefore test leave exact unused; it is passed on for
// sGetNextPartNoCase alone.
struct CutCase {
    std::string text;
    std::string separator;
    bool exact;
    std::string part;
    std::string rest;
};

TEST(sGetNextPart, CutsAtTheFirstSeparator) {
    const CutCase cases[] = {
        {"one\ttwo\tthree", "\t", true, "one", "two\tthree"},
        {"no tab", "\t", true, "no tab", ""},
        {"a::b::c", "::", true, "a", "b::c"},
        {";x", ";", true, "", "x"},
        {"aXb", "x", true, "aXb", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(c.part, sGetNextPart(text, c.separator)) << c.text;
        // The function shortened this copy in place, so it now holds what follows the separator.
        EXPECT_EQ(c.rest, text) << c.text;
    }
}

// A miss costs the text (separator length - 1) characters: "abcdef" with "xyz" loses 2 and keeps
// "cdef", while "ab" with "wxyz" would lose 3 and ends empty. A separator of one character loses
// nothing. The literal with \xC9 is split because the "b" after it would otherwise be read as
// another hexadecimal digit.
TEST(sGetNextPartNoCase, IgnoresCaseAndLosesCharactersWhenNotFound) {
    const CutCase cases[] = {
        {"kleiANDveen", "and", false, "klei", "veen"},
        {"kleiANDveen", "and", true, "", "eiANDveen"},
        {"a;b", ";", false, "a", "b"},
        {"no separator", ";", false, "", "no separator"},
        {"abcdef", "xyz", false, "", "cdef"},
        {"ab", "wxyz", false, "", ""},
        {"a\xC9"
         "b",
         "\xE9", false, "a", "b"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(c.part, sGetNextPartNoCase(text, c.separator, c.exact)) << c.text;
        EXPECT_EQ(c.rest, text) << c.text;
    }
}

TEST(sGetPartBefore, LeavesTheTextWholeWithoutSeparator) {
    const CutCase cases[] = {
        {"key=value", "=", true, "key", "value"},
        {"novalue", "=", true, "", "novalue"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(c.part, sGetPartBefore(text, c.separator)) << c.text;
        EXPECT_EQ(c.rest, text) << c.text;
    }
}

// A key must follow a blank or the start of the text and be followed directly by "=", so
// "XKLEUR=rood" and "KLEUR rood" do not match KLEUR. With "A=1 A=2" the first item wins.
TEST(sGetKeyValue, FindsWholeKeysInTheirOwnCase) {
    const struct {
        std::string text;
        std::string key;
        std::string expected;
    } cases[] = {
        {"KLEUR=rood DIKTE=3", "KLEUR", "rood"},
        {"KLEUR=rood DIKTE=3", "DIKTE", "3"},
        {"KLEUR=rood DIKTE=3", "kleur", ""},
        {"XKLEUR=rood", "KLEUR", ""},
        {"KLEUR rood", "KLEUR", ""},
        {"A= B=2", "A", ""},
        {"A=1 A=2", "A", "1"},
        {"", "A", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, sGetKeyValue(c.text, c.key)) << c.text << " / " << c.key;
}
