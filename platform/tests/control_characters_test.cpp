#include "platform/control_characters.h"

#include <gtest/gtest.h>

using platform::escapeControlCharacters;

TEST(ControlCharacters, AreWrittenOutAndEverythingElseStays) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"uit\nregel.dxf", "uit\\nregel.dxf"},
        {"a\rb\tc", "a\\rb\\tc"},
        {"\x1B[31mrood\x7F", "\\x1B[31mrood\\x7F"},
        // U+009B (CSI) and U+0085 in UTF-8; "é", "Ł" and "€" stay.
        {"\xC2\x9B"
         "2J \xC2\x85",
         "\\u009B2J \\u0085"},
        {"\xC3\xA9 \xC5\x81\xC3\xB3"
         "d\xC5\xBA \xE2\x82\xAC \\ \"x\"",
         "\xC3\xA9 \xC5\x81\xC3\xB3"
         "d\xC5\xBA \xE2\x82\xAC \\ \"x\""},
        // Bytes that are no UTF-8, a name's bytes as the system holds them.
        {"ff\xFFz \xE9\xC3 \xF0\x9F\x98", "ff\\xFFz \\xE9\\xC3 \\xF0\\x9F\\x98"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(escapeControlCharacters(c.text), c.shown) << c.text;
}
