/*
 * Checks two small helpers: one strips hints in braces from an error text and limits its number of
 * lines, the other picks the next two-digit number for a series of files from the names present in
 * the folder.
 */
#include "delvo3/app/next_file_number.h"
#include "delvo3/app/shorten_error_text.h"

#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

TEST(ShortenErrorText, RemovesHintsWithTheTabBefore) {
    EXPECT_EQ(ShortenErrorText("B1: fout\t{hint}\nB2\t{x}", 250), "B1: fout\nB2");
}

TEST(ShortenErrorText, UnmatchedBraceEndsTheSearch) {
    EXPECT_EQ(ShortenErrorText("a\t{b} c {d", 250), "a c {d");
    EXPECT_EQ(ShortenErrorText("} a {", 250), "} a {");
}

TEST(ShortenErrorText, CutsAtTheLineLimit) {
    std::string tekst;
    for (int i = 1; i <= 300; ++i) {
        tekst += "regel " + std::to_string(i) + "\n";
    }
    // Of 300 lines the first 250 stay, followed by "(meer...)" on a line of its own.
    const std::string kort = ShortenErrorText(tekst, 250);
    EXPECT_TRUE(kort.ends_with("regel 250\n(meer...)"));
    EXPECT_EQ(ShortenErrorText("a\nb\n", 250), "a\nb\n");
}

TEST(NextFileNumber, OneAboveTheHighestAndWrapsAtHundred) {
    testsupport::TemporaryFolder map;
    const std::string basis = map.file("PUT").string();
    EXPECT_EQ(NextFileNumber(basis), 1);
    map.write("PUT01.xml", "");
    map.write("put07.xml", "");
    map.write("ANDER12.xml", "");
    // put07 counts despite its case and ANDER12 has another base name, so 7 is the highest. After
    // 99 the count returns to 1, even though PUT01 exists.
    EXPECT_EQ(NextFileNumber(basis), 8);
    map.write("PUT99.xml", "");
    EXPECT_EQ(NextFileNumber(basis), 1);
}

} // namespace
} // namespace delvo3
