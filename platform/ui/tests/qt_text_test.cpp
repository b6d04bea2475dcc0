/*
 * Checks that text survives the trip between the program's byte strings and QString. Strings hold
 * Windows-1252, while characters and stray bytes that do not fit in it travel in a carried form
 * made by the platform text functions. The tests go through ordinary text, every pair of bytes,
 * characters from elsewhere, and bytes that are no UTF-8.
 */
#include "platform/ui/qt_text.h"

#include <gtest/gtest.h>

#include "platform/carried_byte.h"
#include "platform/text.h"

using namespace platform::ui;

TEST(QtText, ConvertsWindows1252BothWays) {
    const std::string windows1252 = "\xC9\xE9n \x80 en \x93quote\x94";
    const QString text = toQString(windows1252);
    EXPECT_EQ(text, QString::fromUtf8("Één € en “quote”"));
    EXPECT_EQ(fromQString(text), windows1252);
}

TEST(QtText, EveryPairOfWindows1252BytesComesBackAsItWas) {
    std::string pair(2, '\0');
    // All 65,536 pairs are tried, including bytes to which Windows-1252 assigns no character, such
    // as 81. Pairs also catch a first byte that changes how the second is read.
    for (int first = 0; first < 256; ++first)
        for (int second = 0; second < 256; ++second) {
            pair[0] = static_cast<char>(first);
            pair[1] = static_cast<char>(second);
            ASSERT_EQ(fromQString(toQString(pair)), pair) << first << " " << second;
        }
}

TEST(QtText, KeepsLettersOutsideWindows1252) {
    for (const char* utf8 : {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "\xCE\xA9mega", "\xC5\x99",
                             "\xF0\x9F\x98\x80", "\xE6\xBC\xA2\xE5\xAD\x97", "a\u2192b"}) {
        const QString typed = QString::fromUtf8(utf8);
        const std::string text = fromQString(typed);
        // Coming in through Qt or straight from UTF-8 must give the same bytes, or equal texts
        // would compare as different.
        EXPECT_EQ(text, platform::utf8ToCarriedWindows1252(utf8));
        EXPECT_EQ(platform::windows1252ToUtf8(text), utf8);
        EXPECT_EQ(toQString(text), typed);
        EXPECT_EQ(fromQString(toQString(text)), text);
    }
}

TEST(QtText, KeepsBytesThatAreNoUtf8) {
    const std::string dc80 = platform::carriedByte(0x80);
    const std::string dcff = platform::carriedByte(0xFF);
    // Carried bytes stand next to each other, to plain bytes and to carried characters, where a
    // wrong boundary would swallow or merge a neighbour.
    for (const std::string& text :
         {dcff, "a" + dcff + "b", dc80 + dcff, "\x81" + dcff, "\xC9" + dcff + "\x92",
          platform::carriedCharacter(0x141) + dcff + platform::carriedCharacter(0x1F600)}) {
        EXPECT_EQ(fromQString(toQString(text)), text);
    }
}
