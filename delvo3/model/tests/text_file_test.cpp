/*
 * Covers the line cipher and the reader and writer of text files that use it. The writer puts an
 * enciphered marker line first when it has a key, and the reader recognises that line, skips it
 * and deciphers the rest; without a match the text is delivered as it stands. Line ends are
 * written as CR LF and read back as a single line feed. Text reaches the target file when the
 * writer is closed or destroyed, so the tests read the file's bytes after that point.
 */
#include "delvo3/model/line_cipher.h"
#include "delvo3/model/text_reader.h"
#include "delvo3/model/text_writer.h"

#include "tools/testsupport/temporary_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <vector>

namespace delvo3 {
namespace {

const std::string kKey = "KLAVOR";
const std::string kMarker = "TESTMERK";

using TextFile = testsupport::TemporaryFolderTest;

// Reads one character at a time, so the line feeds the reader delivers are part of the result.
std::string readAllChars(cLeesBestand& lezer) {
    std::string tekens;
    while (!lezer.IsEOF()) {
        tekens.push_back(lezer.GetChar());
    }
    return tekens;
}

// Each byte is combined with the next key byte by exclusive or: "z" (7A) with "K" (4B) gives 31,
// which is "1", and with "L" (4C) gives 36, "6". A byte whose result would be 0, 10 or 26 stays as
// it is. An empty key gives an empty result, not the plain text.
TEST(LineCipher, KeepsBytesThatWouldBreakTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"K", "K"},                           // K ^ K would be NUL
        {"A", "A"},                           // A ^ K would be a line feed
        {"Q", "Q"},                           // Q ^ K would be byte 26
        {"zz", "16"}, {"zzzzzzz", "16;,5(1"}, // the key wraps after six bytes
        {"", ""},
    };
    for (const auto& [plain, enciphered] : cases) {
        EXPECT_EQ(LineCipher(plain, kKey, kVersleutelen), enciphered) << plain;
    }
    EXPECT_EQ(LineCipher("abc", "", kVersleutelen), "");
}

TEST(LineCipher, RoundTripRestoresEveryOtherByte) {
    std::string line;
    // Bytes 0, 10 and 26 are left out because they cannot be restored: 10 with "K" gives "A", and
    // "A" is a byte that deciphering leaves alone.
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != 10 && byte != 26) {
            line.push_back(static_cast<char>(byte));
        }
    }
    const std::string enciphered = LineCipher(line, kKey, kVersleutelen);
    EXPECT_EQ(enciphered.size(), line.size());
    EXPECT_EQ(enciphered.find_first_of(std::string("\0\n\x1a", 3)), std::string::npos);
    EXPECT_EQ(LineDecipher(enciphered, kKey), line);
}

TEST_F(TextFile, EncipheredFileRoundTripsAndSkipsTheMarker) {
    const auto pad = folder().file("m.abm").string();
    {
        cSchrijfBestand schrijver(pad, kKey, kMarker);
        ASSERT_TRUE(schrijver.Open(kShareExclusive));
        // The second line ends in a carriage return of its own, which must survive beside the one
        // the writer adds.
        EXPECT_EQ(schrijver.Write("[NAAM] zz\nregel met \r aan het eind\r\n"), 1);
        EXPECT_TRUE(schrijver.Close());
    }
    const std::string bytes = testsupport::TemporaryFolder::read(pad);
    EXPECT_EQ(bytes.substr(0, kMarker.size() + 2), LineCipher(kMarker, kKey, 1) + "\r\n");

    cLeesBestand lezer(pad, kKey, kMarker, true);
    ASSERT_TRUE(lezer.Open());
    EXPECT_EQ(readAllChars(lezer), "[NAAM] zz\nregel met \r aan het eind\r\n");
    EXPECT_TRUE(lezer.IsVersleuteld());

    // Without the key the marker is an ordinary first line. The last argument, true, makes
    // ReadUntil keep control characters, and the enciphered marker has them: "T" with "K" gives
    // byte 31.
    cLeesBestand zonderSleutel(pad, "", kMarker, true);
    ASSERT_TRUE(zonderSleutel.Open());
    EXPECT_EQ(zonderSleutel.ReadUntil('\n'), LineCipher(kMarker, kKey, 1) + "\n");
    EXPECT_FALSE(zonderSleutel.IsVersleuteld());
}

// A key alone does not make the reader decipher; the first line has to be the marker. Here it is
// not, so that line is delivered too.
TEST_F(TextFile, PlainFileReadWithKeyIsDeliveredUnchanged) {
    const auto pad = folder().write("p.txt", "eerste\r\ntweede").string();
    cLeesBestand lezer(pad, kKey, kMarker, true);
    ASSERT_TRUE(lezer.Open());
    EXPECT_EQ(readAllChars(lezer), "eerste\ntweede\n");
    EXPECT_FALSE(lezer.IsVersleuteld());
}

// One carriage return goes for each line feed, so "a\r\r\n" keeps one, and those elsewhere stay.
// Byte 26 does not end the file. A last line without a line end is given one, so even an empty
// file yields a line feed.
TEST_F(TextFile, StripsExactlyOneCarriageReturnBeforeLineFeed) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a\r\r\nb\n", "a\r\nb\n"},
        {"a\nb", "a\nb\n"},
        {"\r\n\r\n", "\n\n\n"},
        {"a\rb\r", "a\rb\r\n"},
        {"\x1a"
         "b",
         "\x1a"
         "b\n"},
        {"", "\n"},
    };
    for (const auto& [bytes, tekens] : cases) {
        const auto pad = folder().write("cr.txt", bytes).string();
        cLeesBestand lezer(pad, "", "", true);
        ASSERT_TRUE(lezer.Open());
        EXPECT_EQ(readAllChars(lezer), tekens);
    }
}

struct FindTagCase {
    std::string inhoud;
    std::string tag;
    std::string stopTag;
    bool gevonden;
    std::string daarna; // what ReadUntil('\n') gives afterwards
};

// A tag is found in the middle of a line as well, and the single character behind it is dropped: "
// k" reads on as "k", and a line end is passed over. At the stop tag nothing is dropped, so "
// rest" keeps its blank. Blanks inside a tag count, so two do not match one.
TEST_F(TextFile, FindTagStopsAtTagStopTagOrEnd) {
    const std::vector<FindTagCase> cases = {
        {"[EINDE KOLOMGROEP] rest\n[KOLOM] k\n", "[KOLOM]", "[EINDE KOLOMGROEP]", false, " rest"},
        {"vrije tekst [X] [KOLOM] k\n", "[KOLOM]", "[]", true, "k"},
        {"\t[A]\n  [B]\n[KOLOM]\nvolgende\n", "[KOLOM]", "[]", true, "volgende"},
        {"[A] a\n[B] b\n", "[KOLOM]", "[]", false, ""},
        {"[A]\n[KOLOM]", "[KOLOM]", "[]", true, ""},
        {"[KENMERK NAAM] naam\n", "[KENMERK  NAAM]", "[]", false, ""},
    };
    for (const auto& c : cases) {
        const auto pad = folder().write("tags.txt", c.inhoud).string();
        cLeesBestand lezer(pad, "", "", false);
        ASSERT_TRUE(lezer.Open());
        EXPECT_EQ(lezer.FindTag(c.tag, c.stopTag), c.gevonden) << c.inhoud;
        EXPECT_EQ(lezer.ReadUntil('\n'), c.daarna) << c.inhoud;
    }
}

TEST_F(TextFile, FindTagAtEndOfFileDropsNothingBehindIt) {
    const auto pad = folder().write("eind.txt", "[A] a\n[LAATSTE]").string();
    cLeesBestand lezer(pad, "", "", true);
    ASSERT_TRUE(lezer.Open());
    EXPECT_TRUE(lezer.FindTag("[LAATSTE]", "[]"));
    EXPECT_TRUE(lezer.IsEOF());
}

// With false as the last argument the tab and the line feed vanish, also when they fall inside the
// part being read. Bytes above 127, such as \xe9, are not control characters and stay.
TEST_F(TextFile, ReadUntilDropsControlCharactersAndKeepsTerminator) {
    const auto pad = folder().write("r.txt", "ab\tc;d\ne\xe9;").string();
    cLeesBestand lezer(pad, "", "", false);
    ASSERT_TRUE(lezer.Open());
    EXPECT_EQ(lezer.ReadUntil(';'), "abc;");
    EXPECT_EQ(lezer.ReadUntil(';'), "de\xe9;");
    EXPECT_EQ(lezer.ReadUntil(';'), "");
    EXPECT_TRUE(lezer.IsEOF());
}

TEST_F(TextFile, ClosedReaderReadsNothing) {
    cLeesBestand lezer(folder().file("ontbreekt.txt").string(), "", "", false);
    EXPECT_FALSE(lezer.Open());
    EXPECT_TRUE(lezer.IsEOF());
    EXPECT_FALSE(lezer.FindTag("[A]", "[]"));
    EXPECT_EQ(lezer.ReadUntil('\n'), "");
}

// Text without a line feed is held back and joined with the next Write. Close writes what is left
// as it is, without adding a line end.
TEST_F(TextFile, WriterJoinsPartialLinesAndKeepsTheLastWithoutLineEnd) {
    const auto pad = folder().file("w.txt").string();
    cSchrijfBestand schrijver(pad, "", "");
    EXPECT_EQ(schrijver.Write("niet open"), 0);
    ASSERT_TRUE(schrijver.Open());
    schrijver.Write("ab");
    schrijver.Write("c\nde");
    schrijver.Write("f");
    EXPECT_TRUE(schrijver.Close());
    EXPECT_EQ(testsupport::TemporaryFolder::read(pad), "abc\r\ndef");
}

// Going out of scope without Close saves the finished line but drops "half". Until then the old
// content stays readable under the file's name.
TEST_F(TextFile, DestroyedWriterDropsPendingTextAndReplacesOnlyWhenDone) {
    const auto pad = folder().write("w.txt", "oud").string();
    {
        cSchrijfBestand schrijver(pad, "", "");
        ASSERT_TRUE(schrijver.Open());
        schrijver.Write("nieuw\nhalf");
        EXPECT_EQ(testsupport::TemporaryFolder::read(pad), "oud");
    }
    EXPECT_EQ(testsupport::TemporaryFolder::read(pad), "nieuw\r\n");
}

// Open itself must refuse, before any text is accepted, when the folder is missing or the existing
// file is read-only.
TEST_F(TextFile, WriterRefusesFilesItCannotWrite) {
    cSchrijfBestand zonderMap(folder().file("geen-map/w.txt").string(), "", "");
    EXPECT_FALSE(zonderMap.Open());
    EXPECT_FALSE(zonderMap.IsOpen());
    EXPECT_FALSE(zonderMap.Close());

    const auto pad = folder().write("alleen-lezen.txt", "blijft");
    std::filesystem::permissions(pad, std::filesystem::perms::owner_read);
    cSchrijfBestand alleenLezen(pad.string(), "", "");
    EXPECT_FALSE(alleenLezen.Open());
    EXPECT_EQ(testsupport::TemporaryFolder::read(pad), "blijft");
}

// The target has a key and a marker, yet the bytes arrive unchanged: a copy is neither enciphered
// nor marked, and its line ends are left alone. CopyTo also closes both files, so the target can
// be read at once.
TEST_F(TextFile, CopyToCopiesBytesAndClosesBoth) {
    const std::string bytes = "[A]\r\nb\x1a\xff";
    const auto bron = folder().write("bron.txt", bytes).string();
    const auto doel = folder().write("doel.txt", "oud").string();
    cLeesBestand lezer(bron, "", "", false);
    cSchrijfBestand schrijver(doel, kKey, kMarker);
    ASSERT_TRUE(lezer.Open());
    ASSERT_TRUE(schrijver.Open());
    EXPECT_TRUE(lezer.CopyTo(schrijver));
    EXPECT_FALSE(lezer.IsOpen());
    EXPECT_FALSE(schrijver.IsOpen());
    EXPECT_EQ(testsupport::TemporaryFolder::read(doel), bytes);
}

TEST_F(TextFile, BackslashPathsAreAccepted) {
    folder().write("b.txt", "x");
    std::string pad = folder().path().string() + "\\b.txt";
    cLeesBestand lezer(pad, "", "", false);
    EXPECT_TRUE(lezer.Open());
}

} // namespace
} // namespace delvo3
