#include "platform/carried_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"

using namespace platform;

// Bytes read from a Windows-1252 file read as themselves: 0x81 before six
// digits is the character U+0081 and the digits, as from a UTF-8 file.
TEST(CarriedText, ReadsEveryByteOfAFileAsItself) {
    const std::string cases[] = {"x\x81"
                                 "000141y",
                                 "\x81"
                                 "00DCFF",
                                 "\x81"
                                 "000081000141",
                                 "\x81\x81"
                                 "01F600\x81",
                                 "\x81"
                                 "0000E9 \x81x",
                                 "plain \xE9"};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        const std::string text = escapeCarrierMarks(bytes);
        EXPECT_EQ(text, utf8ToCarriedWindows1252(windows1252ToUtf8(text)));
        // Every byte is one character, and one letter.
        EXPECT_EQ(bytes.size(), characterCount(text));
        EXPECT_EQ(bytes, replaceCarriedCharacters(text, [](char32_t) { return std::string("?"); }));
    }
    EXPECT_EQ("x\u0081"
              "000141y",
              windows1252ToUtf8(escapeCarrierMarks("x\x81"
                                                   "000141y")));
}

// A text cut to a number of bytes keeps its carried characters whole.
TEST(CarriedText, IsCutOnlyBetweenCharacters) {
    const std::string tenLetters =
        utf8ToCarriedWindows1252("\u0141\u0141\u0141\u0141\u0141\u0141\u0141\u0141\u0141\u0141");
    const std::string byte = utf8ToCarriedWindows1252("A\xFF"
                                                      "B");
    struct Case {
        std::string text;
        std::size_t bytes;
        std::size_t kept;
    };
    const Case cases[] = {{tenLetters, 10, 7},  {tenLetters, 7, 7},      {tenLetters, 6, 0},
                          {tenLetters, 14, 14}, {tenLetters, 99, 70},    {byte, 7, 1},
                          {byte, 8, 8},         {"\x81x12345678", 3, 3}, {"abc", 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(c.kept, wholeCharactersWithin(c.text, c.bytes));
    }
}
