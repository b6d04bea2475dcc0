#include "platform/text.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Windows1252Text, RoundTripsAllBytes) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += char(byte);
    EXPECT_EQ(all, utf8ToWindows1252(windows1252ToUtf8(all)));
}

TEST(Windows1252Text, ConvertsKnownCharacters) {
    struct Case {
        std::string windows1252;
        std::string utf8;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"\x80", "\u20AC"},
        {"\xE9", "\u00E9"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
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
    EXPECT_EQ("?x", utf8ToWindows1252("\xC3x"));
}
