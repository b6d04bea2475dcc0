/*
 * Checks kzlClass_TextFile on small files written to a temporary folder: how text is cut into
 * pieces at a delimiter, how line ends are unified and what cannot be opened. Most tests write a
 * file, open it and compare the pieces read until IsEOF. The raw read keeps control characters
 * that the filtered read drops, and a third read for text also stops at a NUL byte or a limit.
 * Content around the block size checks that a piece does not depend on where a block ends.
 */
#include "plugins/templates/common/text_file.h"

#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include <sys/stat.h>

namespace {

using TextFileTest = testsupport::TemporaryFolderTest;

// The loop ends only if every read takes something from the file, so a NUL delimiter must not be
// passed: ReadUntil then returns an empty text and stays where it is. After a failed open IsEOF is
// true and the result is empty.
std::vector<std::string> readAll(const std::filesystem::path& path, char delimiter, bool raw) {
    kzlClass_TextFile file(path.string());
    EXPECT_TRUE(file.Open());
    std::vector<std::string> pieces;
    while (!file.IsEOF())
        pieces.push_back(raw ? file.ReadUntilRaw(delimiter) : file.ReadUntil(delimiter));
    return pieces;
}

struct ReadCase {
    const char* name;
    const char* content;
    char delimiter;
    bool raw;
    std::vector<std::string> pieces;
};

TEST_F(TextFileTest, ReadsPiecesUpToTheDelimiter) {
    // Raw pieces keep their line end, always as "\n", even when the file has CR LF or a lone CR.
    // Filtered pieces lose it with the other control characters, so "A\tB\r\n" becomes "AB". A
    // visible delimiter such as ';' stays at the end of its piece in both ways of reading.
    const ReadCase cases[] = {
        {"last line without line end", "one\ntwo", '\n', true, {"one\n", "two"}},
        {"last line without line end, filtered", "one\ntwo", '\n', false, {"one", "two"}},
        {"empty line, raw", "a\n\nb\n", '\n', true, {"a\n", "\n", "b\n"}},
        {"empty line, filtered", "a\n\nb\n", '\n', false, {"a", "", "b"}},
        {"CR LF ends a line", "a\r\nb\r\n", '\n', true, {"a\n", "b\n"}},
        {"control characters dropped", "A\tB\r\n", '\n', false, {"AB"}},
        {"lone carriage return ends a line", "a\rb\r", '\n', true, {"a\n", "b\n"}},
        {"mixed line ends", "a\r\nb\rc\nd", '\n', false, {"a", "b", "c", "d"}},
        {"empty line between carriage returns", "a\r\rb\r", '\n', true, {"a\n", "\n", "b\n"}},
        {"tag delimiter", "<set a=\"1\">rest", '>', false, {"<set a=\"1\">", "rest"}},
        {"field delimiter", "code;value;", ';', false, {"code;", "value;"}},
        {"Windows-1252 letters kept", "caf\xE9 \xEBn\n", '\n', false, {"caf\xE9 \xEBn"}},
        {"Windows-1252 letters kept raw", "caf\xE9\n", '\n', true, {"caf\xE9\n"}},
        {"empty file", "", '\n', true, {}},
    };
    for (const auto& c : cases) {
        const auto path = folder().write("input.txt", c.content);
        EXPECT_EQ(c.pieces, readAll(path, c.delimiter, c.raw)) << c.name;
    }
}

TEST_F(TextFileTest, LineEndsAcrossBlockBoundariesStayOneLineEnd) {
    // One byte short of a block, so the first character of each content is the last byte of the
    // first block and the next one opens the second block. For "\r\nb" the CR and LF are thus
    // split, yet must give one line end.
    const std::string fill(kzlClass_TextFile::kBlockSize - 1, 'a');
    const ReadCase cases[] = {
        {"CR LF split over two blocks", "\r\nb", '\n', true, {fill + "\n", "b"}},
        {"lone CR at the end of a block", "\rb\n", '\n', true, {fill + "\n", "b\n"}},
        {"CR CR split over two blocks", "\r\rb", '\n', false, {fill, "", "b"}},
        {"delimiter as last byte of a block", ";b;", ';', false, {fill + ";", "b;"}},
    };
    for (const auto& c : cases) {
        const auto path = folder().write("input.txt", fill + c.content);
        EXPECT_EQ(c.pieces, readAll(path, c.delimiter, c.raw)) << c.name;
    }
}

TEST_F(TextFileTest, OpenOfMissingFileFailsAndCreatesNothing) {
    const auto path = folder().file("missing.txt");
    kzlClass_TextFile file(path.string());
    EXPECT_FALSE(file.Open());
    // A file that could not be opened counts as being at its end, so a read loop stops at once and
    // a read gives an empty text.
    EXPECT_TRUE(file.IsEOF());
    EXPECT_EQ("", file.ReadUntilRaw('\n'));
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A pipe without a writer would block the open for ever.
TEST_F(TextFileTest, OpenRefusesAFolderAPipeAndADevice) {
    ASSERT_EQ(::mkfifo(folder().file("pipe.las").c_str(), 0600), 0);
    std::filesystem::create_directory(folder().file("folder.las"));
    // The link is judged by what it points to: a device is refused although the name looks like an
    // ordinary file.
    std::filesystem::create_symlink("/dev/zero", folder().file("zero.las"));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"pipe.las", "not a regular file"},
        {"folder.las", "Is a directory"},
        {"zero.las", "not a regular file"},
        {"missing.las", "No such file or directory"},
    };
    for (const auto& c : cases) {
        kzlClass_TextFile file(folder().file(c.name).string());
        EXPECT_FALSE(file.Open()) << c.name;
        EXPECT_EQ(file.OpenError(), c.reason);
        EXPECT_TRUE(file.IsEOF()) << c.name;
    }
}

TEST_F(TextFileTest, NulDelimiterReadsNothing) {
    kzlClass_TextFile file(folder().write("input.txt", "abc\n").string());
    ASSERT_TRUE(file.Open());
    EXPECT_EQ("", file.ReadUntil('\0'));
    // The whole line is still there, which shows that the read with the NUL delimiter took nothing
    // from the file.
    EXPECT_EQ("abc\n", file.ReadUntilRaw('\n'));
}

TEST_F(TextFileTest, OpenAgainStartsFromTheBeginning) {
    kzlClass_TextFile file(folder().write("input.txt", "first\nsecond\n").string());
    ASSERT_TRUE(file.Open());
    EXPECT_EQ("first", file.ReadUntil('\n'));
    // Opening again without Close also goes back to the start, so "first" is read a second time
    // instead of "second".
    ASSERT_TRUE(file.Open());
    EXPECT_EQ("first", file.ReadUntil('\n'));
    file.Close();
    EXPECT_TRUE(file.IsEOF());
    EXPECT_EQ("", file.ReadUntil('\n'));
}

TEST_F(TextFileTest, AcceptsBackslashesBetweenFolders) {
    auto path = folder().write("input.txt", "line\n").string();
    // Every separator in the path is turned around, so Open has to accept a path without a single
    // forward slash.
    std::replace(path.begin(), path.end(), '/', '\\');
    kzlClass_TextFile file(path);
    ASSERT_TRUE(file.Open());
    EXPECT_EQ("line", file.ReadUntil('\n'));
}

// A read for text stops at the first NUL byte or at its limit, so that bytes
// no text holds are never held whole; the next read goes on from there.
TEST_F(TextFileTest, ATextReadStopsAfterANulByteOrAtItsLimit) {
    // Three blocks long, so a read that did not stop at the first NUL would go on well past the
    // current block.
    const std::string nuls(3 * kzlClass_TextFile::kBlockSize, '\0');
    // The NUL that ends a read is part of the piece, and a limit cuts without losing anything:
    // "abcdef\n" with limit 4 gives "abcd" and then "ef\n". Content with a NUL inside needs an
    // explicit length, here 5, because a plain literal would end at the NUL.
    const struct {
        const char* name;
        std::string content;
        std::size_t limit;
        std::vector<std::string> pieces;
    } cases[] = {
        {"NUL run", "ab" + nuls, std::string::npos, {"ab" + std::string(1, '\0')}},
        {"NUL after a line",
         std::string("a\n\0b\n", 5),
         std::string::npos,
         {"a\n", std::string(1, '\0'), "b\n"}},
        {"limit", "abcdef\ngh\n", 4, {"abcd", "ef\n", "gh\n"}},
        {"limit across blocks",
         std::string(kzlClass_TextFile::kBlockSize + 10, 'x'),
         kzlClass_TextFile::kBlockSize + 2,
         {std::string(kzlClass_TextFile::kBlockSize + 2, 'x'), std::string(8, 'x')}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        kzlClass_TextFile file(folder().write("text.txt", test.content).string());
        ASSERT_TRUE(file.Open());
        // Declared outside the loop and used for every read, so the comparison also shows that
        // ReadTextUntil replaces the old text instead of adding to it.
        std::string piece;
        for (const std::string& expected : test.pieces) {
            ASSERT_FALSE(file.IsEOF());
            file.ReadTextUntil('\n', piece, test.limit);
            EXPECT_EQ(piece, expected);
        }
        // The NUL run leaves most of its bytes unread, so the end of the file is checked only for
        // contents without a NUL.
        if (test.content.find('\0') == std::string::npos) {
            EXPECT_TRUE(file.IsEOF());
        }
    }
}

} // namespace
