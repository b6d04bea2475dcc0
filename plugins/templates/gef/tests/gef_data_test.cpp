/*
 * Exercises the reading of whole files, from header and data block to corrected values and
 * accessors. Each GefFile test writes text or bytes to a file in a temporary folder, reads it into
 * the fixture's context, and then asks the accessors or the context's diagnostics what came of it.
 * A read forgets the one before, so a test may read many files but must check or copy its results
 * before the next read. Columns, scans and rows count from 1. Diagnostics are looked up by code,
 * and their value1 and value2 say which row, column, keyword or field is meant.
 */
#include "plugins/templates/gef/gef_reader.h"

#include "gef_test_support.h"
#include "plugins/templates/gef/gef_data.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

namespace {

using geftest::describe;
using geftest::findDiagnostic;
using geftest::hasDiagnostic;
using geftest::header;

class GefFile : public testsupport::TemporaryFolderTest {
protected:
    // Overwrites the same file on every call and reads it back from disk, so the block reading and
    // the file length take part in the test. The answer is that of gef_read_file; the details stay
    // in context.
    bool read(const std::string& content) {
        return gef_read_file(context, folder().write("test.gef", content).string());
    }

    // Collects one column scan by scan through the public accessor. After a failed read the row
    // count is -1, so the loop does not run and the result is empty.
    std::vector<double> column(int number) {
        std::vector<double> values;
        for (int scan = 1; scan <= gef_get_row_count(context); ++scan)
            values.push_back(gef_get_value(context, number, scan));
        return values;
    }

    gef_context context;
};

// The three records whose absence is reported as a warning with code 43. Tests that expect no
// diagnostics at all have to add them to their header.
const std::string kPositions = "#LASTSCAN= 2\n#XYID= 31000, 100.25, 200.75\n#ZID= 31000, -1.5\n";

struct DataCase {
    const char* name;
    // The whole file, header included, since the separators under test are set in the header.
    std::string file;
    bool read;
    std::vector<double> column2; // expected values of column 2 when read
    // Only presence is tested, so a case may give further diagnostics without failing.
    int diagnostic;              // a diagnostic that must be there, 0 for none
};

// In these cases an unreadable number costs only its row when a record separator is set, but fails
// the file (1005, 1006) when none is. In "a row that is no row of numbers", rows 2 and 4 go, for a
// decimal comma and a surplus value, which leaves 10.0 and 12.5 from rows 1 and 3. The expected
// -0.0 would also match 0.0, because the vectors are compared with ==.
const DataCase dataCases[] = {
    {"';' and '!' separated rows",
     header("#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n" + kPositions) + "0.5;10.0;!\r\n1.0;12.5;!",
     true,
     {10.0, 12.5},
     0},
    {"numbers in every form, and ones read the general way",
     header("#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n" + kPositions) +
         "0.5;+.5;!\r\n1;5.;!\r\n1.5;-0.000;!\r\n2;123456789012345;!\r\n"
         "2.5;1234567890123456;!\r\n3;2e1;!\r\n3.5;\t7.25 ;  !",
     true,
     {0.5, 5, -0.0, 123456789012345, 1234567890123456, 20, 7.25},
     0},
    {"a row that is no row of numbers costs that row only",
     header("#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n" + kPositions) +
         "0.5;10.0;!\n1.0;1,5;!\n1.5;12.5;!\n2.0;13.0;14.0;!\n",
     true,
     {10.0, 12.5},
     kGefUnreadableRow},
    {"blanks before separators",
     header("#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n" + kPositions) +
         "0.5 ;10.0\t; !\n1.0;12.5 ;!\n",
     true,
     {10.0, 12.5},
     0},
    {"whitespace rows", header(kPositions) + "0.5 10.0\n 1.0\t12.5\n\n", true, {10.0, 12.5}, 0},
    {"record separator after whitespace",
     header("#RECORDSEPARATOR= !\n" + kPositions) + "0.5 10.0 !\n1.0 12.5\n!\n",
     true,
     {10.0, 12.5},
     0},
    {"a decimal comma costs its row",
     header("#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n" + kPositions) +
         "0.5;10.0;!\n1.0,12.5;!\n1.5;11.0;!\n",
     true,
     {10.0, 11.0},
     kGefUnreadableRow},
    {"more values than columns cost their row",
     header("#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n" + kPositions) +
         "0.5;10.0;!\n1.0;12.5;13;!\n1.5;11.0;!\n",
     true,
     {10.0, 11.0},
     kGefUnreadableRow},
    // A row short of a value costs that row only, whatever the separators.
    {"an empty value costs its row",
     header("#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n" + kPositions) +
         "0.5;10.0;!\n1.0;;!\n1.5;11.0;!\n",
     true,
     {10.0, 11.0},
     1012},
    {"a record ending early costs its row",
     header("#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n" + kPositions) +
         "0.5;10.0;!\n1.0!\n1.5;11.0;!\n",
     true,
     {10.0, 11.0},
     1012},
    {"a short row between blanks costs its row",
     header("#RECORDSEPARATOR= !\n" + kPositions) + "0.5 10.0 !\n1.0 !\n1.5 11.0 !\n",
     true,
     {10.0, 11.0},
     1012},
    {"a whole row without its last column separator",
     header("#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n" + kPositions) + "0.5;10.0!\n1.0;12.5;!\n",
     true,
     {10.0, 12.5},
     0},
    {"wrong record separator",
     header("#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n" + kPositions) + "0.5;10.0;\n1.0;12.5;\n",
     false,
     {},
     1007},
    {"values not filling the last row",
     header("#RECORDSEPARATOR= !\n" + kPositions, 3) + "1 2 3 !\n4 5 6 !\n7",
     true,
     {2, 5},
     1004},
    {"short last line without record separator",
     header(kPositions, 3) + "1 2 3\n4 5 6\n7\n",
     true,
     {2, 5},
     1012},
    {"Ctrl-Z at a row start",
     header(kPositions) + "0.5 10.0\n1.0 12.5\n\x1a",
     true,
     {10.0, 12.5},
     0},
    {"bad value", header(kPositions) + "0.5 10.0\n1.0 x\n", false, {}, 1005},
    {"decimal comma is no number",
     header("#COLUMNSEPARATOR= ;\n" + kPositions) + "0,5;10;\n",
     false,
     {},
     1006},
    {"blanks after the values longer than a row text may be",
     header("#COLUMNTEXT= 1\n#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n" + kPositions) +
         "0.5;10.0;!\n1.0;12.5;" + std::string(kGefMaxRowText + 1, ' ') + "!\n",
     false,
     {},
     1008},
    {"row text without record separator",
     header("#COLUMNTEXT= 1\n" + kPositions) + "0.5 10.0\n",
     false,
     {},
     21},
    {"no columns", header("#COLUMN= 0\n"), false, {}, 36},
};

TEST_F(GefFile, ReadsTheDataBlock) {
    for (const auto& c : dataCases) {
        // The context is shared by all cases, so every check on a case has to come before the next
        // round reads over it. A refused file must give the general diagnostic 1001 besides the
        // specific one of its case.
        EXPECT_EQ(c.read, read(c.file)) << c.name;
        if (c.read)
            EXPECT_EQ(c.column2, column(2)) << c.name;
        else
            EXPECT_NE(nullptr, findDiagnostic(context, 1001)) << c.name;
        // A case without a diagnostic may still hold notes: the remainder is 0 for a worst
        // severity of 0 and for GEF_NOTE itself.
        if (c.diagnostic)
            EXPECT_NE(nullptr, findDiagnostic(context, c.diagnostic)) << c.name;
        else
            EXPECT_EQ(0, gef_worst_severity(context) % GEF_NOTE) << c.name;
    }
}

TEST_F(GefFile, EveryLineEndEndsARow) {
    const std::string file = header(kPositions) + "0.5 10.0\n1.0 12.5\n";
    for (const char* lineEnd : {"\r", "\r\n", "\n"}) {
        ASSERT_TRUE(read(geftest::withLineEnds(file, lineEnd))) << lineEnd;
        EXPECT_EQ((std::vector<double>{10.0, 12.5}), column(2)) << lineEnd;
        EXPECT_EQ(0, gef_worst_severity(context)) << lineEnd;
    }
    // Line ends may be mixed within one file. The "\r\n" after 12.5 has to count as one end;
    // counted as two it would put an empty line between the rows.
    ASSERT_TRUE(read(header(kPositions) + "0.5 10.0\r1.0 12.5\r\n1.5 13.0\n"));
    EXPECT_EQ((std::vector<double>{10.0, 12.5, 13.0}), column(2));
}

// Without a record separator a line is a row: a value too few or too many is
// an error of the file naming the row, and the rows after it keep their
// columns.
TEST_F(GefFile, RowWithAMissingOrExtraValueIsAnErrorAndShiftsNothing) {
    // Rows 2 and 4 are the bad ones. Column 1 is checked as well as column 2, because a value that
    // slid into the next row would show up in the wrong column.
    ASSERT_TRUE(read(header(kPositions) + "0.5 10.0\n1.0\n1.5 13.0\n2.0 14.0 99\n2.5 15.0\n"));
    EXPECT_EQ((std::vector<double>{0.5, 1.5, 2.5}), column(1));
    EXPECT_EQ((std::vector<double>{10.0, 13.0, 15.0}), column(2));
    std::vector<std::string> texts;
    for (const auto& d : context.diagnostics) {
        // Other codes are passed over; only the messages about the number of values in a row are
        // compared, in the order they were given.
        if (d.code != 1012)
            continue;
        EXPECT_EQ(GEF_ERROR, d.severity);
        texts.push_back(d.text);
    }
    // The row numbers count the rows of the file, skipped ones included: the surplus value is in
    // "rij 4" although row 2 was already dropped.
    EXPECT_EQ(
        (std::vector<std::string>{"rij 2 heeft minder dan 2 waarden; de rij wordt overgeslagen",
                                  "rij 4 heeft meer dan 2 waarden; de rij wordt overgeslagen"}),
        texts);
}

// The same rule with ';' between the values and no record separator: row 2 has one value, row 4
// has three, and the last argument of hasDiagnostic is the number of the skipped row.
TEST_F(GefFile, ColumnSeparatedRowsAreCheckedToo) {
    ASSERT_TRUE(read(header("#COLUMNSEPARATOR= ;\n" + kPositions) +
                     "0.5;10.0;\n1.0;\n1.5;13.0;\n2.0;14.0;99;\n"));
    EXPECT_EQ((std::vector<double>{10.0, 13.0}), column(2));
    EXPECT_TRUE(hasDiagnostic(context, 1012, 2));
    EXPECT_TRUE(hasDiagnostic(context, 1012, 4));
}

// A count of 1000 is refused once, as code 36. There must be no 43 either, or the header check
// would go on to report the #COLUMNINFO records that such a count lacks.
TEST_F(GefFile, OversizedColumnCountGivesOneMessage) {
    EXPECT_FALSE(read(header("#COLUMN= 1000\n") + "0.5 10.0\n"));
    const auto count = std::count_if(context.diagnostics.begin(), context.diagnostics.end(),
                                     [](const gef_diagnostic& d) { return d.code == 36; });
    EXPECT_EQ(1, count);
    EXPECT_EQ(nullptr, findDiagnostic(context, 43));
}

// The "x" stands in the second row and second column; value1 holds the row and value2 the column.
TEST_F(GefFile, BadValueNamesItsRowAndColumn) {
    ASSERT_FALSE(read(header(kPositions) + "0.5 10.0\n1.0 x\n"));
    const auto* d = findDiagnostic(context, 1005);
    EXPECT_EQ(2, d->value1);
    EXPECT_EQ(2, d->value2);
}

// The second row ends right after its values, so it is counted as a row but gets no entry among
// the row texts.
TEST_F(GefFile, KeepsRowTexts) {
    ASSERT_TRUE(read(
        header("#COLUMNTEXT= 1, aan\n#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n" + kPositions) +
        "1.0;2.0;'Zg1';'GR';!\n2.0;3.0;!\n"));
    EXPECT_EQ(2, gef_get_row_count(context));
    // The text is kept as it stands between the last value's separator and the '!': quotes, inner
    // separators and the closing ';' are all part of it. The 1 is the row it belongs to.
    EXPECT_EQ((std::vector<gef_row_text>{{1, "'Zg1';'GR';"}}), context.row_texts);
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// The file is read a block at a time: a header, a row, a number or a run of
// blanks across the end of a block reads as within one. The reader looks a
// few kilobytes past the header before it reads rows, so the rows repeat.
TEST_F(GefFile, ReadsTheSameInSmallBlocks) {
    // Every file is read once with the default block size and then with each small one, and
    // answer, description and values must be equal. What the right values are is left to the other
    // tests; here only the independence of the block size counts.
    const auto separated = header("#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n" + kPositions);
    const auto rowTexts =
        header("#COLUMNTEXT= 1\n#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n" + kPositions);
    std::string exponents;
    // Leading blanks run from 0 to 4 by row, so that the same number meets the end of a block at
    // different places, such as between the 'E' and the '+' of 2E+1.
    for (int row = 0; row < 600; ++row)
        exponents += std::string(static_cast<std::size_t>(row % 5), ' ') + "1;2E+1;\n-.5;4e-2;\n";
    // Some of these files end in something that is no whole row: a row text without its '!', or a
    // single byte after 1000 binary rows. The end of the file must then be treated alike for every
    // block size.
    std::vector<std::string> files = {
        header("#COLUMNSEPARATOR= ;\n" + kPositions) + exponents,
        header(kPositions) +
            repeated("0.5 1e1\n1.0 2E+1\n1.5 3e\n2e-1       -.5\r\n1.5 3 xxxxxxxxxxxxxxxxxxxx\n",
                     300),
        header(kPositions) +
            repeated("0.5" + std::string(300, ' ') + "10.0\r\n" + std::string(99, '\n'), 20) +
            "1.0 12.5\n\x1a 7 8\n",
        separated + repeated("0.5 ;10.0 ;" + std::string(70, ' ') + "!\r\n1.0;12.5;!\r\n", 60) +
            std::string(3000, ' '),
        rowTexts + repeated("1;2;" + std::string(1023, 'x') + "!\n3;4;'Zg1';!\n", 5) + "5;6;" +
            std::string(1024, 'y') + "!\n",
        rowTexts + repeated("1;2;'Zg1';!\n", 300) + "3;4;'GR'",
        header("#COMMENT= " + std::string(3000, 'c') + "\n" + kPositions) + "0.5 10.0\n",
        header("#DATAFORMAT= BINARY\n#DATATYPE= REAL4\n" + kPositions) +
            repeated(std::string("\x00\x00\x80\x3F\x00\x00\x00\x40", 8), 1000) + "\x01",
    };
    // Binary data whose "#EOH=\r\n" is cut between CR and LF by a window of
    // 512 bytes.
    auto binary = geftest::withLineEnds(
        header("#DATAFORMAT= BINARY\n#DATATYPE= INT2\n#COMMENT= \n" + kPositions), "\r\n");
    // Padding the comment makes the header exactly 513 bytes long, so the CR is byte 512 and the
    // LF byte 513, the first of the next window. The unpadded header may not be longer than 513
    // bytes, since the unsigned subtraction would wrap.
    binary.insert(binary.find("#COMMENT= ") + 10, std::string(513 - binary.size(), 'c'));
    files.push_back(binary + std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
    // The table of row forms runs here too, its refused files included, so a new case there is
    // also tested in small blocks.
    for (const auto& c : dataCases)
        files.push_back(c.file);
    for (const auto& file : files) {
        const auto path = folder().write("blocks.gef", file).string();
        // The outcome is taken from the context before the loop, because each read below replaces
        // what the context holds.
        const bool whole = gef_read_file(context, path);
        const auto expected = describe(context);
        const auto values = context.values;
        // With a block of 1 byte every token is cut at every place; the odd sizes let the cuts
        // drift through the repeated rows.
        for (const std::size_t blockSize : {1, 2, 3, 5, 8, 13, 64}) {
            EXPECT_EQ(whole, gef_read_file(context, path, blockSize)) << file;
            EXPECT_EQ(expected, describe(context)) << blockSize << "\n" << file.substr(0, 1000);
            EXPECT_EQ(values, context.values) << blockSize << "\n" << file.substr(0, 1000);
        }
    }
}

// The os argument is a whole record with its line end, or empty to leave the byte order at its
// default.
std::string int2Header(const std::string& os) {
    return header("#DATAFORMAT= BINARY\n#DATATYPE= INT2\n" + os + kPositions);
}

// Bytes no text holds are refused at the first block; a header that fails
// is not read on to the end of the file, which may be 64 GB of NUL bytes.
TEST_F(GefFile, GarbageIsRefusedWithoutReadingItWhole) {
    // 64 << 30 does not fit in a 32-bit int, hence the wide type for the left operand.
    const auto sparse = std::uintmax_t{64} << 30;
    const struct {
        const char* name;
        std::string begin;
        // The final length of the file. Where it is larger than the text in begin, the rest of the
        // file is NUL bytes; for "no line end" both are 2 MiB and nothing is added.
        std::uintmax_t size;
        int code;
        const char* text;
    } cases[] = {
        {"only NUL bytes", "", sparse, 9, "NUL-tekens"},
        {"no line end", std::string(2 << 20, 'x'), 2 << 20, 9, "geen regeleinde"},
        {"a GEFID line, then NUL bytes", "#GEFID= 1, 1, 0\n", sparse, 11, ""},
        {"a header that fails its checks", "#GEFID= 1, 1, 0\n#EOH=\n", sparse, 43, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto path = folder().write("garbage.gef", test.begin);
        // Growing a file this way fills it with NUL bytes without writing them one by one. On a
        // file system without sparse files it could really claim the 64 GB.
        std::filesystem::resize_file(path, test.size);
        EXPECT_FALSE(gef_read_file(context, path.string()));
        const gef_diagnostic* found = geftest::findDiagnostic(context, test.code);
        ASSERT_NE(found, nullptr);
        // An empty text is found in any string, so the last two cases test the code only.
        EXPECT_NE(found->text.find(test.text), std::string::npos) << found->text;
    }
}

// Two columns of two bytes make four bytes a row. The bytes FF FE are 0xFEFF, or -257, with the
// low byte first, and 0xFFFE, or -2, with the high byte first. The name of the system is matched
// without regard to case, and without #OS the order is that of DOS.
TEST_F(GefFile, ReadsBinaryInt2InTheByteOrderOfItsSystem) {
    // The length is given because the data holds NUL bytes, at which a plain literal would end.
    const std::string rows("\x01\x02\xFF\xFE\x00\x10\x00\x20", 8);
    const struct {
        const char* os;
        std::vector<double> column1;
        std::vector<double> column2;
    } cases[] = {
        {"#OS= DOS\n", {0x0201, 0x1000}, {-257, 0x2000}},
        {"#OS= dos\n", {0x0201, 0x1000}, {-257, 0x2000}},
        {"", {0x0201, 0x1000}, {-257, 0x2000}},
        {"#OS= UNIX\n", {0x0102, 0x0010}, {-2, 0x0020}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(read(int2Header(c.os) + rows)) << c.os;
        EXPECT_EQ(c.column1, column(1)) << c.os;
        EXPECT_EQ(c.column2, column(2)) << c.os;
    }
}

// Two REAL4 columns take 8 bytes a row, so 12 bytes hold one whole row and the last 4 are left
// out. The #LASTSCAN of 2 in the header does not raise the count.
TEST_F(GefFile, BinaryRowsFollowFromTheFileLength) {
    const std::string data("\x00\x00\x80\x3F\x00\x00\x00\x40\x00\x00\x40\x40", 12);
    ASSERT_TRUE(read(header("#DATAFORMAT= BINARY\n#DATATYPE= REAL4\n" + kPositions) + data));
    EXPECT_EQ(1, gef_get_row_count(context));
    EXPECT_EQ((std::vector<double>{2.0}), column(2));
}

// The eight data bytes would fit a type of that size, but a type name the reader does not know
// refuses the file.
TEST_F(GefFile, RejectsUnknownBinaryType) {
    EXPECT_FALSE(read(header("#DATAFORMAT= BINARY\n#DATATYPE= INT8\n") + "12345678"));
    EXPECT_NE(nullptr, findDiagnostic(context, 1002));
}

// Scan 3 of column 2 holds -999, which the tests below declare as void, so each correction can be
// seen to pass it by.
const std::string kFourScans = "0.0 1.0\n1.0 2.0\n2.0 -999\n3.0 4.0\n";

// The second field is added and the third multiplies: 1 becomes 1 * 2 + 1 = 3 and 4 becomes 9. The
// fourth and fifth are the first and last scan. With 3 and 4 only the last value changes, as scan
// 3 is void; -5 and 99 are brought back to the scans there are.
TEST_F(GefFile, AmplifierChangesItsScansOnly) {
    const struct {
        const char* amplifier;
        std::vector<double> column2;
    } cases[] = {
        {"#COLUMNAMPLIFIER= 2, 1.0, 2.0\n", {3, 5, -999, 9}},
        {"#COLUMNAMPLIFIER= 2, 1.0, 2.0, 3, 4\n", {1, 2, -999, 9}},
        {"#COLUMNAMPLIFIER= 2, 1.0, 2.0, -5, 99\n", {3, 5, -999, 9}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(read(header(std::string(c.amplifier) +
                                "#COLUMNVOID= 2, -999\n#COLUMNMINMAX= 2, 0, 0\n" + kPositions) +
                         kFourScans));
        EXPECT_EQ(c.column2, column(2)) << c.amplifier;
        // The header gives 0 and 0, so these numbers can only come from a new count after the
        // correction. The minimum is 3 or 1 and never -999: void values take no part.
        const auto* minMax = context.find(GEF_COLUMNMINMAX, 2);
        EXPECT_EQ(c.column2.front(), minMax->number(2)) << c.amplifier;
        EXPECT_EQ(9, minMax->number(3)) << c.amplifier;
    }
}

// The record names column 2, scan 2 and the value 10.0 wanted there. That scan holds 2, so the
// shift is 8 and is added to each scan but the void one: 1 becomes 9 and 4 becomes 12.
TEST_F(GefFile, OffsetShiftsTheColumnToTheGivenValue) {
    ASSERT_TRUE(read(header("#COLUMNOFFSET= 2, 2, 10.0\n#COLUMNVOID= 2, -999\n" + kPositions) +
                     kFourScans));
    EXPECT_EQ((std::vector<double>{9, 10, -999, 12}), column(2));
}

// Column 3 holds the supply of each scan. The expected values fit value / supply / 2 + 0.5: 8 / 2
// / 2 + 0.5 = 2.5 and 6 / 1 / 2 + 0.5 = 3.5.
TEST_F(GefFile, PowerSupplyDividesByTheSupplyColumn) {
    ASSERT_TRUE(read(
        header("#COLUMNINFO= 3, V, supply, 99\n#COLUMNPOWERSUPPLY= 2, 0.5, 2, 3\n" + kPositions,
               3) +
        "0 8 2\n1 6 1\n"));
    EXPECT_EQ((std::vector<double>{2.5, 3.5}), column(2));
}

// Depths run downwards as negative numbers and scan 4 has a void depth, so a conversion must deal
// with both. There is no #ZID, which lets a test see whether the reader supplied one.
std::string reportFile(const std::string& reportRecords) {
    return header(reportRecords + "#COLUMNVOID= 1, -999\n#LASTSCAN= 5\n#XYID= 31000, 1, 2\n") +
           "0.0 1\n-2.5 2\n-5.0 3\n-999 4\n-10.0 5\n";
}

// Turning the depths round also turns the void value, from -999 to 999, in the data and in the
// header alike; otherwise scan 4 would pass for a real depth. The height record and measurement
// text 9 are filled in by the conversion, since the file has neither.
TEST_F(GefFile, ConvertsReport100WithReversedDepth) {
    ASSERT_TRUE(read(reportFile("#PROCEDURECODE= GEF-CPT-Report, 1, 0, 0, -\n")));
    EXPECT_EQ((std::vector<double>{0, 2.5, 5, 999, 10}), column(1));
    EXPECT_EQ(999, gef_get_column_void(context, 1));
    EXPECT_EQ(31000, gef_get_z_code(context));
    EXPECT_EQ(0.0, gef_get_z(context));
    EXPECT_EQ(0.01, context.find(GEF_ZID)->number(3));
    EXPECT_EQ("Maaiveld", context.find(GEF_MEASUREMENTTEXT, 9)->text(2));
    const auto* d = findDiagnostic(context, 2005);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ("Gegevens omgezet naar wat GCR 1,1,0 vraagt.", d->text);
}

// The conversion hangs on #PROCEDURECODE; with #REPORTCODE alone the depths keep their sign and no
// height is made up.
TEST_F(GefFile, ReportCodeAloneOfRelease100IsNoReport) {
    ASSERT_TRUE(read(reportFile("#REPORTCODE= GEF-CPT-Report, 1, 0, 0\n")));
    EXPECT_EQ((std::vector<double>{0, -2.5, -5, -999, -10}), column(1));
    EXPECT_EQ(-1, gef_get_z_code(context));
}

// A name with CPT in it will do, but all three release parts are needed, and #PROCEDURECODE goes
// before #REPORTCODE. The last cases guard the arithmetic: 4294967296 is 0 in 32 bits, and if the
// parts weigh 10000, 100 and 1, release 0.100.0 would come out equal to 1.0.0.
TEST_F(GefFile, ReportVersionsAreRecognised) {
    const struct {
        const char* records;
        bool converted;
    } cases[] = {
        {"#PROCEDURECODE= GEF-CPT-Report, 1, 0, 0\n", true},
        {"#PROCEDURECODE= MY_CPT_REPORT, 1, 0, 0\n", true},
        {"#PROCEDURECODE= GEF-CPT-Report, 1, 1, 0\n#REPORTCODE= GEF-CPT-Report, 1, 0, 0\n", false},
        {"#PROCEDURECODE= GEF-CPT-Report, 1, 0\n", false},
        {"#PROCEDURECODE= GEF-BORE-Report, 1, 0, 0\n", false},
        {"#REPORTCODE= GEF-CPT-Report, 1, 1, 0\n", false},
        {"#PROCEDURECODE= GEF-CPT-Report, 268435457, 0, 0, -\n", false},
        {"#PROCEDURECODE= GEF-CPT-Report, 1, 0, 4294967296\n", false},
        {"#PROCEDURECODE= GEF-CPT-Report, 1, -100, 0\n", false},
        {"#PROCEDURECODE= GEF-CPT-Report, 0, 100, 0\n", false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(read(reportFile(c.records))) << c.records;
        // Scan 3 has depth -5.0 in the file, so a positive value there means that the signs were
        // turned.
        EXPECT_EQ(c.converted, gef_get_value(context, 1, 3) > 0) << c.records;
    }
}

// 268435457 * 10000 wraps to 10000 in 32 bits, which would make the file a
// report of 1.0.0 and flip the signs of its depths.
TEST_F(GefFile, ReportReleasePartsOutOfRangeAreRefused) {
    ASSERT_TRUE(read(reportFile("#PROCEDURECODE= GEF-CPT-Report, 268435457, 0, 0, -\n")));
    EXPECT_EQ((std::vector<double>{0, -2.5, -5, -999, -10}), column(1));
    const auto* d = findDiagnostic(context, 1011);
    ASSERT_NE(nullptr, d);
    // The release is refused but the file is not: it reads on as no report. value1 names the
    // keyword and value2 the part that was out of range.
    EXPECT_EQ(GEF_WARNING, d->severity);
    EXPECT_EQ(GEF_PROCEDURECODE, d->value1);
    EXPECT_EQ(268435457, d->value2);
}

// Column 1 keeps its name but gets quantity number 7 instead of 1. The conversion looks for the
// number, finds no column to turn, and the file is refused. The replaced text is 21 characters
// long.
TEST_F(GefFile, Report100WithoutPenetrationLengthIsRejected) {
    auto file = reportFile("#PROCEDURECODE= GEF-CPT-Report, 1, 0, 0\n");
    file.replace(file.find("penetration length, 1"), 21, "penetration length, 7");
    EXPECT_FALSE(read(file));
    EXPECT_NE(nullptr, findDiagnostic(context, 1009));
}

// Each missing record gives its own warning and the file still reads. The last scan becomes the
// row count of 3, the codes become -1 and the coordinates 0.0, so only the code tells a missing
// position from one at the origin.
TEST_F(GefFile, MissingPositionsAreReportedNotOverflowed) {
    ASSERT_TRUE(read(header() + "0.5 10.0\n1.0 12.5\n2.0 13\n"));
    for (const int code : {GEF_LASTSCAN, GEF_XYID, GEF_ZID})
        EXPECT_TRUE(hasDiagnostic(context, 43, code)) << code;
    EXPECT_EQ(3, gef_get_last_scan(context));
    EXPECT_EQ(-1, gef_get_xy_code(context));
    EXPECT_EQ(0.0, gef_get_x(context));
    EXPECT_EQ(0.0, gef_get_y(context));
    EXPECT_EQ(-1, gef_get_z_code(context));
    EXPECT_EQ(0.0, gef_get_z(context));
    EXPECT_EQ(std::nullopt, gef_get_test_id(context));
}

// A record that lacks a field is treated as if it were not there: with only x given, the code
// 31000 is dropped too. value2 is the number of the first field missing, counted from 1.
TEST_F(GefFile, IncompletePositionsCountAsAbsent) {
    const struct {
        const char* records;
        int code;
        int field;
    } cases[] = {
        {"#XYID=\n#ZID= 31000, 1.0\n#LASTSCAN= 2\n", GEF_XYID, 1},
        {"#XYID= 31000\n#ZID= 31000, 1.0\n#LASTSCAN= 2\n", GEF_XYID, 2},
        {"#XYID= 31000, 5.0\n#ZID= 31000, 1.0\n#LASTSCAN= 2\n", GEF_XYID, 3},
        {"#XYID= 31000, 5, 6\n#ZID= 31000\n#LASTSCAN= 2\n", GEF_ZID, 2},
        {"#XYID= 31000, 5, 6\n#ZID= 31000, 1.0\n#LASTSCAN=\n", GEF_LASTSCAN, 1},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(read(header(c.records) + "0.5 10.0\n1.0 12.5\n")) << c.records;
        const auto* d = findDiagnostic(context, 43);
        ASSERT_NE(nullptr, d) << c.records;
        EXPECT_EQ(c.code, d->value1) << c.records;
        EXPECT_EQ(c.field, d->value2) << c.records;
        EXPECT_EQ(GEF_WARNING, d->severity) << c.records;
        EXPECT_EQ(c.code == GEF_XYID ? -1 : 31000, gef_get_xy_code(context)) << c.records;
        EXPECT_EQ(c.code == GEF_ZID ? -1 : 31000, gef_get_z_code(context)) << c.records;
        // Holds for the case without a #LASTSCAN value as well, because the file has two rows to
        // fall back on.
        EXPECT_EQ(2, gef_get_last_scan(context)) << c.records;
    }
}

// A caller may use the last scan as an index into the data, so it may not go past the two rows.
// The diagnostic holds the 100 that the header asked for.
TEST_F(GefFile, LastScanBeyondTheDataFallsBackToTheRowCount) {
    ASSERT_TRUE(read(header("#LASTSCAN= 100\n") + "0.5 10.0\n1.0 12.5\n"));
    EXPECT_EQ(2, gef_get_last_scan(context));
    EXPECT_TRUE(hasDiagnostic(context, 38, 100));
}

TEST_F(GefFile, AccessorsGiveHeaderValues) {
    ASSERT_TRUE(read(header("#COLUMNVOID= 2, -9999\n#TESTID= S 1\n" + kPositions) +
                     "0.5 10.0\n12.34 12.5\n"));
    EXPECT_EQ(2, gef_get_column_count(context));
    EXPECT_EQ("MPa", gef_get_column_unit(context, 2));
    EXPECT_EQ("cone resistance", gef_get_column_name(context, 2));
    EXPECT_EQ(2, gef_get_column_quantity(context, 2));
    EXPECT_EQ(-9999, gef_get_column_void(context, 2));
    // Column 1 has no #COLUMNVOID, and the largest double stands for "no void value".
    EXPECT_EQ(std::numeric_limits<double>::max(), gef_get_column_void(context, 1));
    EXPECT_EQ(2, gef_get_last_scan(context));
    EXPECT_EQ(12.34, gef_get_value(context, 1, gef_get_last_scan(context)));
    EXPECT_EQ(31000, gef_get_xy_code(context));
    EXPECT_EQ(100.25, gef_get_x(context));
    EXPECT_EQ(200.75, gef_get_y(context));
    EXPECT_EQ(-1.5, gef_get_z(context));
    EXPECT_EQ("S 1", gef_get_test_id(context));
}

// A value asked for outside the data gives the largest double and a diagnostic: 7 with the column
// number or 38 with the scan number. Names have nullopt for this, and the quantity a negative
// number.
TEST_F(GefFile, OutOfRangeRequestsGiveTheAbsentValue) {
    ASSERT_TRUE(read(header(kPositions) + "0.5 10.0\n1.0 12.5\n"));
    const double absent = std::numeric_limits<double>::max();
    EXPECT_EQ(absent, gef_get_value(context, 3, 1));
    EXPECT_TRUE(hasDiagnostic(context, 7, 3));
    EXPECT_EQ(absent, gef_get_value(context, 1, 3));
    EXPECT_TRUE(hasDiagnostic(context, 38, 3));
    EXPECT_EQ(std::nullopt, gef_get_column_name(context, 0));
    EXPECT_EQ(-3, gef_get_column_quantity(context, 3));
}

// The pointer gives the column's values one after another, so scan 1 is at index 0. A column
// number outside 1 to 2 gives null, as does a context that was never filled.
TEST_F(GefFile, ColumnValuesAreTheValuesOfItsScansAndNoneOutOfRange) {
    ASSERT_TRUE(read(header(kPositions) + "0.5 10.0\n1.0 12.5\n"));
    const std::size_t diagnostics = context.diagnostics.size();
    for (int column = 1; column <= 2; ++column) {
        const double* values = gef_get_column_values(context, column);
        ASSERT_NE(nullptr, values);
        for (int scan = 1; scan <= 2; ++scan)
            EXPECT_EQ(gef_get_value(context, column, scan), values[scan - 1]);
    }
    EXPECT_EQ(nullptr, gef_get_column_values(context, 0));
    EXPECT_EQ(nullptr, gef_get_column_values(context, 3));
    // Unlike gef_get_value, a request for a column that is not there leaves no diagnostic behind.
    EXPECT_EQ(diagnostics, context.diagnostics.size());
    gef_context empty;
    EXPECT_EQ(nullptr, gef_get_column_values(empty, 1));
}

// With nothing read the row count is -1, not 0, and the column count is 32767, so a caller has to
// look at the answer of gef_read_file before it loops over columns.
TEST_F(GefFile, MissingFileIsReported) {
    EXPECT_FALSE(gef_read_file(context, folder().file("none.gef").string()));
    EXPECT_NE(nullptr, findDiagnostic(context, 5));
    EXPECT_EQ(-1, gef_get_row_count(context));
    EXPECT_EQ(32767, gef_get_column_count(context));
}

// The second file is refused on its first line, before any record could replace the old ones, so
// the context has to be emptied before that check.
TEST_F(GefFile, ReadingAgainForgetsThePreviousFile) {
    ASSERT_TRUE(read(header("#TESTID= first\n" + kPositions) + "0.5 10.0\n"));
    ASSERT_FALSE(read("#GEFID= 1, 2, 0\n"));
    EXPECT_EQ(std::nullopt, gef_get_test_id(context));
    EXPECT_EQ(-1, gef_get_row_count(context));
}

} // namespace

// The margin grows with the void value: for -999999 it is about 0.0001, so 0.00001 off is still
// void and 0.001 off is not. NaN and infinity are never void, and a void value of 0 matches
// nothing, because no size is below 0.
TEST(GefVoid, AValueIsVoidWithinATenBillionthOfTheVoidValue) {
    struct Case {
        double voidValue;
        double value;
        bool isVoid;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases{
        {-999999, -999999, true},
        {-999999, -999999.00001, true},
        {-999999, -999999.001, false},
        {-999999, 999999, false},
        {-999999, -499999.5, false},
        {-999999, 0, false},
        {-999999, nan, false},
        {-999999, -infinity, false},
        {9999, 9999, true},
        {9999, 4999.4, false},
        {infinity, infinity, false},
        {infinity, 1e308, false},
        // Below the tiny bound the void value is a bound on the value's size.
        {1e-300, 0, true},
        {1e-300, -1e-301, true},
        {1e-300, 1e-300, false},
        {0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gef_is_void(c.voidValue, c.value), c.isVoid) << c.voidValue << " " << c.value;
}
