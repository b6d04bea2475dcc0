/*
 * Pins the archive's byte format and its refusals. Most format tests compare what a store archive
 * leaves in its buffer with bytes written out by hand, and several load those same bytes again, so
 * that a writer and a reader that are wrong in the same way cannot pass together. The expected
 * bytes are the contract: a change that alters them makes data stored earlier unreadable. Failures
 * are told apart by the cause in ArchiveError, and the last tests repeat the round trip and the
 * failures on real files in a temporary folder.
 */
#include "platform/archive.h"

#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

using namespace platform;
using Bytes = Archive::Bytes;

namespace {

// Returned by value, so the bytes outlive the local archive that made them.
template <typename T> Bytes stored(const T& value) {
    auto archive = Archive::storeToBuffer();
    archive << value;
    return archive.buffer();
}

Bytes storedCount(std::uint32_t count) {
    auto archive = Archive::storeToBuffer();
    archive.writeCount(count);
    return archive.buffer();
}

// Takes head as a copy to append to, which leaves the caller's prefix as it was.
Bytes concat(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

} // namespace

TEST(ArchiveNumbers, AreLittleEndian) {
    EXPECT_EQ((Bytes{0xAB}), stored(std::uint8_t(0xAB)));
    EXPECT_EQ((Bytes{0x34, 0x12}), stored(std::uint16_t(0x1234)));
    // Two's complement: -2 is 0xFFFE, low byte first.
    EXPECT_EQ((Bytes{0xFE, 0xFF}), stored(std::int16_t(-2)));
    EXPECT_EQ((Bytes{0x78, 0x56, 0x34, 0x12}), stored(std::uint32_t(0x12345678)));
    EXPECT_EQ((Bytes{0xFF, 0xFF, 0xFF, 0xFF}), stored(std::int32_t(-1)));
    // The IEEE 754 bits, low byte first: 1.5f is 0x3FC00000, and as a double 1.5 is
    // 0x3FF8000000000000.
    EXPECT_EQ((Bytes{0x00, 0x00, 0xC0, 0x3F}), stored(1.5f));
    EXPECT_EQ((Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F}), stored(1.5));
    EXPECT_EQ((Bytes{0x18, 0x2D, 0x44, 0x54, 0xFB, 0x21, 0x09, 0xC0}), stored(-3.141592653589793));
}

TEST(ArchiveNumbers, ReadBackWhatWasWritten) {
    auto out = Archive::storeToBuffer();
    out << std::uint8_t(200) << std::int8_t(-5) << std::uint16_t(65535) << std::int16_t(-32768)
        << std::uint32_t(4000000000u) << std::int32_t(-2000000000) << 0.25f
        << std::numeric_limits<double>::infinity() << -0.0;

    // The bytes carry no type marks, so the reads must follow the order and the types of the
    // writes exactly.
    auto in = Archive::loadFromBuffer(out.buffer());
    std::uint8_t u8;
    std::int8_t i8;
    std::uint16_t u16;
    std::int16_t i16;
    std::uint32_t u32;
    std::int32_t i32;
    float f;
    double infinity, negativeZero;
    in >> u8 >> i8 >> u16 >> i16 >> u32 >> i32 >> f >> infinity >> negativeZero;
    EXPECT_EQ(200, u8);
    EXPECT_EQ(-5, i8);
    EXPECT_EQ(65535, u16);
    EXPECT_EQ(-32768, i16);
    EXPECT_EQ(4000000000u, u32);
    EXPECT_EQ(-2000000000, i32);
    EXPECT_EQ(0.25f, f);
    EXPECT_TRUE(std::isinf(infinity));
    // Comparing would not do: -0.0 == 0.0 holds, so only the sign bit shows that it survived.
    EXPECT_TRUE(std::signbit(negativeZero));
    EXPECT_EQ(0u, in.remaining());
}

TEST(ArchiveString, WritesLengthPrefixByLength) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // One byte serves up to 254, since 0xFF announces a word. The word serves up to 65533: 0xFFFE
    // marks a wide string and 0xFFFF announces a double word, so 65534 already takes the
    // seven-byte form. 70000 is 0x00011170, hence 70 11 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {256, {0xFF, 0x00, 0x01}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'x');
        // Parentheses, not braces: c.length copies of 'x' rather than a list of two bytes.
        const Bytes expected = concat(c.prefix, Bytes(c.length, 'x'));
        EXPECT_EQ(expected, stored(text));

        auto in = Archive::loadFromBuffer(expected);
        std::string read;
        in >> read;
        EXPECT_EQ(text, read);
        EXPECT_EQ(0u, in.remaining());
    }
}

TEST(ArchiveString, KeepsWindows1252BytesAsTheyAre) {
    // The explicit length 4 keeps the closing zero byte in the string; built from the bare literal
    // it would end before it.
    EXPECT_EQ((Bytes{0x04, 'V', 0xE9, 0x80, 0x00}), stored(std::string("V\xE9\x80\0", 4)));
    EXPECT_EQ((Bytes{0x09, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '1'}), stored("VERSION=1"));
}

TEST(ArchiveString, ReadsPrefixesOfEveryWidth) {
    // A short length may still be written in a wider form; readers take each form.
    std::string text;
    // Two strings back to back: "c" is only found if the first read stops right after "ab".
    auto in = Archive::loadFromBuffer(
        {0xFF, 0x02, 0x00, 'a', 'b', 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 'c'});
    in >> text;
    EXPECT_EQ("ab", text);
    in >> text;
    EXPECT_EQ("c", text);
}

TEST(ArchiveString, RejectsTheWideStringMarker) {
    // Taken as a length, 0xFFFE would ask for 65534 bytes where three are left and give endOfFile;
    // badData proves that the marker itself was recognised.
    auto in = Archive::loadFromBuffer({0xFF, 0xFE, 0xFF, 0x01, 'a', 0x00});
    std::string text;
    try {
        in >> text;
        FAIL() << "no error";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(ArchiveError::Cause::badData, error.cause());
    }
}

TEST(ArchiveCount, UsesWordBelowFfffAndMarkerWithDwordAbove) {
    struct Case {
        std::uint32_t count;
        Bytes bytes;
    };
    // 0xFFFF is the marker, so the count 0xFFFF itself needs the long form. Unlike in a string's
    // prefix, 0xFFFE is an ordinary value here.
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {3, {0x03, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x12345678, {0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(c.bytes, storedCount(c.count));
        auto in = Archive::loadFromBuffer(c.bytes);
        EXPECT_EQ(c.count, in.readCount());
    }
}

TEST(ArchiveRect, IsOneSixteenByteBlockLeftTopRightBottom) {
    // Four signed double words: -2 becomes FE FF FF FF and 0x10000 becomes 00 00 01 00.
    const Bytes expected{0x01, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF,
                         0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00};
    EXPECT_EQ(expected, stored(Rect{1, -2, 3, 0x10000}));
    Rect read;
    auto in = Archive::loadFromBuffer(expected);
    in >> read;
    EXPECT_EQ((Rect{1, -2, 3, 0x10000}), read);
}

TEST(ArchivePoint, IsXThenY) {
    EXPECT_EQ((Bytes{0x05, 0x00, 0x00, 0x00, 0xF9, 0xFF, 0xFF, 0xFF}), stored(Point{5, -7}));
    EXPECT_EQ((Bytes{0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}), stored(Size{2, 3}));
}

TEST(ArchiveLoad, ThrowsAtEndOfData) {
    struct Case {
        Bytes bytes;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*read)(Archive&);
    };
    const auto readDword = [](Archive& in) {
        std::uint32_t value;
        in >> value;
    };
    const auto readString = [](Archive& in) {
        std::string text;
        in >> text;
    };
    const auto readRect = [](Archive& in) {
        Rect rect;
        in >> rect;
    };
    const auto readCount = [](Archive& in) { in.readCount(); };
    // The data breaks off at each stage in turn: before or inside a number, in a string's text, in
    // its word or double word prefix, halfway through a rectangle and inside a long count.
    const Case cases[] = {
        {{}, readDword},
        {{0x01, 0x02, 0x03}, readDword},
        {{0x05, 'a', 'b'}, readString},
        {{0xFF, 0x10}, readString},
        {{0xFF, 0xFF, 0xFF, 0xFF}, readString},
        // Four gigabytes promised and none there: refused before any allocation.
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, readString},
        {{1, 2, 3, 4, 5, 6, 7, 8}, readRect},
        {{0xFF, 0xFF, 0x01}, readCount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        auto in = Archive::loadFromBuffer(c.bytes);
        try {
            c.read(in);
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const ArchiveError& error) {
            EXPECT_EQ(ArchiveError::Cause::endOfFile, error.cause());
        }
    }
}

TEST(ArchiveMode, TellsItsDirectionAndRefusesTheOther) {
    auto out = Archive::storeToBuffer();
    EXPECT_TRUE(out.isStoring());
    EXPECT_FALSE(out.isLoading());
    std::uint32_t value;
    EXPECT_THROW(out >> value, ArchiveError);

    auto in = Archive::loadFromBuffer({0, 0, 0, 0});
    EXPECT_TRUE(in.isLoading());
    EXPECT_THROW(in << std::uint32_t(1), ArchiveError);
    // The refused write used up none of the four bytes.
    EXPECT_EQ(4u, in.remaining());
}

class ArchiveFile : public testsupport::TemporaryFolderTest {};

TEST_F(ArchiveFile, WritesAndReadsTheSameBytesAsTheBuffer) {
    const auto path = folder().path() / "profile.tlv";
    auto out = Archive::storeToFile(path);
    out << "VERSION=4" << std::uint32_t(7);
    // Closed by hand because out lives until the end of the test, while the file is read back
    // before that.
    out.close();

    std::ifstream file(path, std::ios::binary);
    const Bytes onDisk{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ((Bytes{0x09, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '4', 0x07, 0x00, 0x00, 0x00}),
              onDisk);

    auto in = Archive::loadFromFile(path);
    std::string version;
    std::uint32_t status;
    in >> version >> status;
    EXPECT_EQ("VERSION=4", version);
    EXPECT_EQ(7u, status);
    EXPECT_THROW(in >> status, ArchiveError);
}

TEST_F(ArchiveFile, ReportsAMissingFile) {
    try {
        Archive::loadFromFile(folder().path() / "missing.tlv");
        FAIL() << "no error";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(ArchiveError::Cause::fileError, error.cause());
        EXPECT_NE(std::string(error.what()).find("missing.tlv"), std::string::npos);
    }
    // The error must come from storeToFile itself, not from a later write or close.
    EXPECT_THROW(Archive::storeToFile(folder().path() / "no" / "such" / "folder.tlv"),
                 ArchiveError);
}

TEST_F(ArchiveFile, ReportsAFolderAsAnUnreadableFile) {
    try {
        // Linux lets a folder be opened for reading and fails only the read, so checking the open
        // alone would miss this.
        Archive::loadFromFile(folder().path());
        FAIL() << "no error";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(ArchiveError::Cause::fileError, error.cause());
    }
}
