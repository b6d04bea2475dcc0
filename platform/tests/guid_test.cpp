/*
 * Checks GUID creation, text output and parsing against one braced text form. Output is upper case
 * while parsing takes lower case too.
 */
#include "platform/guid.h"

#include <regex>
#include <set>

#include <gtest/gtest.h>

using namespace platform;

TEST(Guid, NewTextIsBracedUpperCaseVersion4AndNewEveryTime) {
    // The fixed 4 is the version digit and [89AB] the variant digit of a random GUID.
    const std::regex form(
        "\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string text = newGuidText();
        ASSERT_TRUE(std::regex_match(text, form)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(1000u, seen.size());
}

TEST(Guid, TextShowsTheFieldsInOrder) {
    // Small values such as 0x00EF show that fields keep their leading zeros. The first two of the
    // eight bytes form the fourth group.
    const Guid guid{0x0012ABCD, 0x00EF, 0x4A01, {0x8B, 0x02, 0x00, 0x11, 0x22, 0x33, 0x44, 0xFF}};
    EXPECT_EQ("{0012ABCD-00EF-4A01-8B02-0011223344FF}", guid.text());
    EXPECT_EQ(guid, Guid::parse("{0012abcd-00ef-4a01-8b02-0011223344ff}"));
}

TEST(Guid, ParsesOnlyTheBracedForm) {
    for (const char* text :
         {"", "0012ABCD-00EF-4A01-8B02-0011223344FF", "{0012ABCD-00EF-4A01-8B02-0011223344F}",
          "{0012ABCD-00EF-4A01-8B02+0011223344FF}", "{0012ABCD-00EF-4A01-8B02-0011223344FG}",
          "{0012ABCD-00EF-4A01-8B02-0011223344FF}x"})
        EXPECT_EQ(std::nullopt, Guid::parse(text)) << text;
}
