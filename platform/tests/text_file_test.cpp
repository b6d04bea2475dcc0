/*
 * Checks how bytes are split into lines and lines joined into bytes, first in memory and then
 * through files in a temporary folder.
 */
#include "platform/file_error.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include "tools/testsupport/temporary_folder.h"

using namespace platform;
using Lines = std::vector<std::string>;

TEST(TextFileLines, SplitAtLfDroppingExactlyOneCr) {
    struct Case {
        std::string bytes;
        Lines lines;
    };
    // A CR is dropped only right before an LF, and just one, so the CR of a final a\r stays. An LF
    // at the end closes the last line and opens no empty one after it: a\n is one line, and an
    // empty text has none.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\r\n", {"a", "b"}},
        {"a\r\r\nb", {"a\r", "b"}},
        {"a\rb\n", {"a\rb"}},
        {"a\r", {"a\r"}},
        {"\n\n", {"", ""}},
        {"\r\n\r\nx", {"", "", "x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.lines, splitLines(c.bytes)) << testing::PrintToString(c.bytes);
}

TEST(TextFileLines, JoinEndsEveryLineWithTheLineEnd) {
    const Lines lines = {"GEFID= 1, 1, 0", "", "#EOH="};
    EXPECT_EQ("GEFID= 1, 1, 0\r\n\r\n#EOH=\r\n", joinLines(lines, LineEnd::CrLf));
    EXPECT_EQ("GEFID= 1, 1, 0\n\n#EOH=\n", joinLines(lines, LineEnd::Lf));
    EXPECT_EQ("", joinLines({}, LineEnd::CrLf));
}

class TextFile : public testsupport::TemporaryFolderTest {};

TEST_F(TextFile, WritesCrLfAndReadsTheSameLinesBack) {
    const auto file = folder().file("a.txt");
    // The empty last line shows as a second CR LF at the end; without that it would be lost on
    // reading.
    const Lines lines = {"eerste", "tweede \xE9\xE8", ""};
    writeTextLines(file, lines, LineEnd::CrLf);
    EXPECT_EQ("eerste\r\ntweede \xE9\xE8\r\n\r\n", testsupport::TemporaryFolder::read(file));
    EXPECT_EQ(lines, readTextLines(file));
}

TEST_F(TextFile, ReadsALastLineWithoutLineEnd) {
    EXPECT_EQ((Lines{"a", "b"}), readTextLines(folder().write("b.txt", "a\r\nb")));
}

TEST_F(TextFile, ReadingAMissingFileOrAFolderThrowsFileError) {
    EXPECT_THROW(readFile(folder().file("missing.txt")), FileError);
    EXPECT_THROW(readFile(folder().path()), FileError);
}
