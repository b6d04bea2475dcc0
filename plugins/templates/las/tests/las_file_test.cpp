/*
 * Writes small LAS files to a temporary folder, reads them with a kzlClass_LASBestand and compares
 * its sections, columns, rows and messages with the expected text. Most tests glue a file together
 * from a shared version block, a shared block of three curves and their own lines, so the line
 * numbers in the expected messages follow from the length of those blocks. Reading returns false
 * for a file that is refused; a file with flaws that can still be read returns true and leaves
 * messages. The messages are Dutch and partly compared word for word, so a change of wording in
 * the reader shows up here.
 */
#include "platform/text.h"
#include "plugins/templates/las/las_file.h"

#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;
using Names = std::vector<std::string>;

class LasFile : public testsupport::TemporaryFolderTest {
protected:
    // Each call writes to the same name, test.las, and reads it into the same reader. What an
    // earlier call in the test left behind must therefore be gone after the next one; the loops
    // over cases below depend on that.
    bool read(const std::string& content) {
        return las.Lees(folder().write("test.las", content).string());
    }

    // GoogleTest builds a new fixture for each test, so this reader is shared by the reads within
    // one test but not between tests.
    kzlClass_LASBestand las;
};

// Three lines that end inside the version section: a test can append a line such as "DLM. COMMA :"
// or "WRAP. YES :" directly behind it and have it count as a version entry. Adding or removing a
// line here shifts the "Regel" numbers expected further on.
const std::string kVersion20 = "~VERSION INFORMATION\n"
                               " VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
                               " WRAP.   NO  : ONE LINE PER DEPTH STEP\n";
const std::string kThreeCurves = "~CURVE INFORMATION\n"
                                 "DEPT.M    : DEPTH\n"
                                 "GR  .API  : GAMMA RAY\n"
                                 "ILD .OHMM : DEEP RESISTIVITY\n";

// One header line and the four parts it should split into. An empty string means that the line
// lacks that part.
struct HeaderCase {
    const char* line;
    const char* mnemonic;
    const char* unit;
    const char* value;
    const char* description;
};

TEST_F(LasFile, SplitsHeaderLines) {
    // Neither the first nor the last colon can be taken blindly as the one before the description.
    // "TIML.hh:mm 23:15 23-JAN-2001:   Time Logger At Bottom:" has colons in its unit, its time
    // and its description; the split falls behind 2001, which gives the unit "hh:mm", the value
    // "23:15 23-JAN-2001" and a description that keeps its closing colon. In "LOC : 12-34 W5M.
    // NORTH" the only period stands behind the colon and ends no mnemonic, so the text there
    // becomes the value.
    const HeaderCase cases[] = {
        {"STRT.M 10.0 : START DEPTH", "STRT", "M", "10.0", "START DEPTH"},
        {"NULL. -999.25 : NULL VALUE", "NULL", "", "-999.25", "NULL VALUE"},
        {" DT  .US/M \t\t  :  2  SONIC TRANSIT TIME", "DT", "US/M", "", "2  SONIC TRANSIT TIME"},
        {"COMP.  ANY OIL CO. LTD.  :COMPANY", "COMP", "", "ANY OIL CO. LTD.", "COMPANY"},
        {"TCS .hh:mm 21:30 23-JAN-2001:   Time Circ. Stopped", "TCS", "hh:mm", "21:30 23-JAN-2001",
         "Time Circ. Stopped"},
        {"TIML.hh:mm 23:15 23-JAN-2001:   Time Logger At Bottom:", "TIML", "hh:mm",
         "23:15 23-JAN-2001", "Time Logger At Bottom:"},
        {"TIME.  13:45:00  : LOG TIME", "TIME", "", "13:45:00", "LOG TIME"},
        {"STRT.M 10.0", "STRT", "M", "10.0", ""},
        {"LOC : 12-34 W5M. NORTH", "LOC", "", "12-34 W5M. NORTH", ""},
        {"just text", "", "", "just text", ""},
        // The LAS 2.0 line rule: the mnemonic up to the first period, the
        // unit up to the first blank or the description's colon.
        {"GR[0].gAPI: Gamma ray", "GR[0]", "gAPI", "", "Gamma ray"},
        {"COND..MS/M   : Conductivity", "COND", ".MS/M", "", "Conductivity"},
        {"I. RES.  : Induction", "I", "", "RES.", "Induction"},
        {" .ILM .OHMM : Medium", "", "ILM", ".OHMM", "Medium"},
        {"DEPT.[M]  : Depth", "DEPT", "[M]", "", "Depth"},
    };
    for (const auto& c : cases) {
        // The line is read as part of a version 2.0 file because the version matters to the split:
        // in a 1.2 file the text behind the colon can be the value of a well entry.
        ASSERT_TRUE(read(kVersion20 + "~WELL INFORMATION\n" + c.line + "\n")) << c.line;
        // Even "just text" counts as an entry. This has to be an ASSERT, since front() on an empty
        // list is undefined.
        ASSERT_EQ(1, las.GetWellSectie().GetAantal()) << c.line;
        const auto& regel = las.GetWellSectie().GetRegels().front();
        EXPECT_EQ(c.mnemonic, regel.GetName()) << c.line;
        EXPECT_EQ(c.unit, regel.GetEenheid()) << c.line;
        EXPECT_EQ(c.value, regel.GetValue()) << c.line;
        EXPECT_EQ(c.description, regel.GetOmschrijving()) << c.line;
    }
}

// A file written in UTF-8 reads as the system's text; what Windows-1252
// lacks is carried, so that messages show it as written.
TEST_F(LasFile, ReadsUtf8TextAsWritten) {
    // The file holds three kinds of character: \xC3\xA9 and \xC2\xB5 are UTF-8 for characters that
    // Windows-1252 has as the single bytes \xE9 and \xB5, while the five Cyrillic letters in the
    // unit of DEPT have no place in it.
    ASSERT_TRUE(read(kVersion20 + "~W\nWELL. Put \xC3\xA9\xC3\xA9n :\n~C\n"
                                  "DEPT.\xD0\xBC\xD0\xB5\xD1\x82\xD0\xB5\xD1\x80 :\n"
                                  "GR.\xC2\xB5R/h :\n"));
    EXPECT_EQ("Put \xE9\xE9n", las.GetWellSectie().ZoekWaarde("WELL"));
    // The Cyrillic unit is compared after converting it back to UTF-8, so the test asks only that
    // the round trip gives the ten original bytes, not how they are carried in between.
    EXPECT_EQ("\xD0\xBC\xD0\xB5\xD1\x82\xD0\xB5\xD1\x80",
              platform::windows1252ToUtf8(las.GetCurveSectie().ZoekEenheid("DEPT")));
    EXPECT_EQ("\xB5R/h", las.GetCurveSectie().ZoekEenheid("GR"));
    // A Windows-1252 line stays as it is.
    ASSERT_TRUE(read(kVersion20 + "~W\nWELL. Put \xE9\xE9n :\n"));
    // \xE9 followed by another \xE9 is not a valid UTF-8 sequence, so these bytes can only be
    // meant as Windows-1252 and must not be converted.
    EXPECT_EQ("Put \xE9\xE9n", las.GetWellSectie().ZoekWaarde("WELL"));
}

// The titles differ in case and length on purpose: "~v", "~Well" and "~Parameter block" are told
// apart by one letter. The lookups of "well" and " dept " show that a mnemonic is found whatever
// its case and the blanks around it.
TEST_F(LasFile, ChoosesSectionsByTheLetterBehindTheTilde) {
    ASSERT_TRUE(read("~v\nVERS. 2.0 :\n~Well\nWELL. B12 :\n~C\nDEPT.M :\n~Parameter block\n"
                     "BHT.DEGC 35.5 :\n~Other\nNOTE. not kept :\n~A\n1.0\n"));
    EXPECT_EQ("2.0", las.GetVersieSectie().ZoekWaarde("VERS"));
    EXPECT_EQ("B12", las.GetWellSectie().ZoekWaarde("well"));
    EXPECT_EQ("M", las.GetCurveSectie().ZoekEenheid(" dept "));
    EXPECT_EQ("35.5", las.GetParameterSectie().ZoekWaarde("BHT"));
    // "~Other" has to end the parameter section although its own lines are dropped; otherwise NOTE
    // would turn up among the parameters.
    EXPECT_EQ("", las.GetParameterSectie().ZoekWaarde("NOTE"));
    EXPECT_EQ((Rows{{"1.0"}}), las.GetData().GetRijen());
}

TEST_F(LasFile, ByteOrderMarkBeforeTheFirstSection) {
    // The three bytes are the UTF-8 byte order mark. They stand before the first tilde, so they
    // must be skipped for that line to count as a section title.
    ASSERT_TRUE(read("\xEF\xBB\xBF" + kVersion20 + "~W\nWELL. B12 :\n"));
    EXPECT_EQ("2.0", las.GetVersieSectie().ZoekWaarde("VERS"));
}

// Every form of line end, the old Mac one (a lone CR) and a mix included,
// keeps the header entries apart.
TEST_F(LasFile, EveryLineEndEndsALine) {
    const char* lineEnds[] = {"\n", "\r\n", "\r"};
    for (const char* lineEnd : lineEnds) {
        std::string file;
        for (const char* line :
             {"~V", "VERS. 2.0 :", "~W", "STRT.M 10.0 :", "STOP.M 11.0 :", "STEP.M 1.0 :",
              "NULL. -999.25 :", "~C", "DEPT.M :", "GR.API :", "~A", "10.0 -999.25", "11.0 5"})
            file += std::string(line) + lineEnd;
        ASSERT_TRUE(read(file)) << lineEnd;
        EXPECT_EQ("10.0", las.GetWellSectie().ZoekWaarde("STRT"));
        EXPECT_EQ("1.0", las.GetWellSectie().ZoekWaarde("STEP"));
        EXPECT_EQ("-999.25", las.GetWellSectie().ZoekWaarde("NULL"));
        EXPECT_EQ((Rows{{"10.0", "-999.25"}, {"11.0", "5"}}), las.GetData().GetRijen());
    }
    // The mix changes the line end from one line to the next. If the lone CR behind "VERS. 2.0 :"
    // did not end the line, "~W" would be stuck to it and the whole well section would be lost.
    ASSERT_TRUE(read("~V\r\nVERS. 2.0 :\r~W\nNULL. -999.25 :\rSTEP.M 1.0 :\r\n"));
    EXPECT_EQ("-999.25", las.GetWellSectie().ZoekWaarde("NULL"));
    EXPECT_EQ("1.0", las.GetWellSectie().ZoekWaarde("STEP"));
}

TEST_F(LasFile, SectionLinesMayBeIndented) {
    ASSERT_TRUE(read(kVersion20 + "  ~W\nWELL. B12 :\n\t~C\nDEPT.M :\n ~A\n1.0\n"));
    EXPECT_EQ("B12", las.GetWellSectie().ZoekWaarde("WELL"));
    EXPECT_EQ((Names{"DEPT"}), las.GetData().GetKolomNamen());
    EXPECT_EQ((Rows{{"1.0"}}), las.GetData().GetRijen());
}

TEST_F(LasFile, QuotedValuesStayOneValue) {
    // The two blanks between "and" and "clay" must survive, while the quotes themselves go.
    ASSERT_TRUE(read(kVersion20 + kThreeCurves + "~A\n1.0 \"sand and  clay\" 3.0\n"));
    EXPECT_EQ((Rows{{"1.0", "sand and  clay", "3.0"}}), las.GetData().GetRijen());
    EXPECT_TRUE(las.GetMeldingen().empty());
    // Inside the quotes a comma does not separate, and the blank between the closing quote and the
    // next comma is not part of the value: three values, not four.
    ASSERT_TRUE(read(kVersion20 + "DLM. COMMA :\n" + kThreeCurves + "~A\n1.0,\"a, b\" ,3.0\n"));
    EXPECT_EQ((Rows{{"1.0", "a, b", "3.0"}}), las.GetData().GetRijen());
}

TEST_F(LasFile, EmptyQuotedValuesKeepTheirPlaceInTheRow) {
    // Dropping the empty values would move 2.0 from the second column to the first and leave a row
    // of one value.
    ASSERT_TRUE(read(kVersion20 + kThreeCurves + "~A\n\"\" 2.0 \"\"\n4.0 \"\" 6.0\n"));
    const auto rijen = las.GetData().GetRijen();
    EXPECT_EQ((Rows{{"", "2.0", ""}, {"4.0", "", "6.0"}}), rijen);
    ASSERT_EQ(3u, rijen[1].size());
    EXPECT_EQ("6.0", rijen[1][2]);
    EXPECT_EQ("", rijen[0][2]);
}

// Rows of numbers are kept in a compact form, other rows as text; either way
// every value comes back as written, also when a row turns out to hold text
// only after its first values, and row by row as well as by index.
TEST_F(LasFile, EveryValueComesBackAsWritten) {
    // These values would change if they were stored as plain floating-point numbers and printed
    // again: "1.0" could come back as "1", "+2.5E-3" without its plus sign, and the twenty digits
    // of 12345678901234567890 are more than a double keeps. The third row turns to text only at
    // its last value.
    const Rows rows = {
        {"1.0", "-999.25", "+2.5E-3"},
        {"10.125", "1e308", "0"},
        {"2", "12345678901234567890", "zand"},
        {"3.5", "123,420", "-.5e+2"},
        {"4", "7", "8"},
        {"5.0625", "99999999999", "1.5"},
    };
    std::string file = kVersion20 + kThreeCurves + "~A\n";
    for (const auto& row : rows)
        file += "  " + row[0] + "   " + row[1] + "\t" + row[2] + "\n";
    // The extra row adds an empty quoted value between two numbers, behind rows of both kinds.
    ASSERT_TRUE(read(file + "6 \"\" 7\n"));
    Rows expected = rows;
    expected.push_back({"6", "", "7"});
    EXPECT_EQ(expected, las.GetData().GetRijen());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(las.GetData().GetRijen()[row], expected[row]) << row;
        EXPECT_EQ(expected[row].back(), las.GetData().GetRij(row)[2]) << row;
    }
}

// A data line of numbers between blanks is split and stored in one go; any
// other line, or a value that is no number part-way through a row, gives
// the same values as written, and later rows of numbers still come back.
TEST_F(LasFile, RowsTurningToTextAnywhereKeepTheirValues) {
    // Some cases mark the edges of what separates values and what is a number. A vertical tab does
    // not separate, so "2\v3" stays one value, but a form feed at the end of the line is dropped.
    // A sign without digits is text, and the UTF-8 \xC3\xA9 comes back as the one byte \xE9.
    const struct {
        const char* line;
        std::vector<std::string> values;
    } cases[] = {
        {"1.5 -2.25E+3 .5", {"1.5", "-2.25E+3", ".5"}},
        {"1 2 x", {"1", "2", "x"}},
        {"1 22x 3", {"1", "22x", "3"}},
        {"x 2 3", {"x", "2", "3"}},
        {"123 4567 89y", {"123", "4567", "89y"}},
        {"1 \"2 3\" 4", {"1", "2 3", "4"}},
        {"  7\t8 \t 9  ", {"7", "8", "9"}},
        {"1 2\v3 4", {"1", "2\v3", "4"}},
        {"1 2 3\f", {"1", "2", "3"}},
        {"1 \xC3\xA9 3", {"1", "\xE9", "3"}},
        {"1 2 \"\"", {"1", "2", ""}},
        {"1 - +", {"1", "-", "+"}},
    };
    for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
        std::string file = kVersion20 + kThreeCurves + "~A\n0 0 0" + lineEnd;
        Rows expected = {{"0", "0", "0"}};
        for (const auto& c : cases) {
            // A plain row of numbers follows each case, so a reader that loses its place after a
            // text row fails at the very next row.
            file += std::string(c.line) + lineEnd + "4 5 6" + lineEnd;
            expected.push_back(c.values);
            expected.push_back({"4", "5", "6"});
        }
        ASSERT_TRUE(read(file)) << lineEnd;
        EXPECT_EQ(expected, las.GetData().GetRijen()) << lineEnd;
        EXPECT_TRUE(las.GetMeldingen().empty()) << lineEnd;
    }
    // A wrapped row may turn to text in a value that starts half-way
    // through a byte of its numbers.
    ASSERT_TRUE(read("~V\nVERS. 2.0 :\nWRAP. YES :\n" + kThreeCurves +
                     "~A\n15\n2 x\n15\nx 2\n1\n22 333\n"));
    EXPECT_EQ((Rows{{"15", "2", "x"}, {"15", "x", "2"}, {"1", "22", "333"}}),
              las.GetData().GetRijen());
    // Many rows of text in a row do not keep later numbers from coming back.
    std::string file = kVersion20 + kThreeCurves + "~A\n";
    Rows expected;
    // Rows 0 up to 1199 end in "x" and the last 300 hold only numbers, so the expected rows change
    // kind once, after a long run of text.
    for (int row = 0; row < 1500; ++row) {
        file += row < 1200 ? "1 2 x\n" : "1 2 3\n";
        expected.push_back({"1", "2", row < 1200 ? "x" : "3"});
    }
    ASSERT_TRUE(read(file));
    EXPECT_EQ(expected, las.GetData().GetRijen());
}

// The file is read in blocks; lines across a block's end, a CR LF split by
// it included, read as any other, and messages keep counting lines.
TEST_F(LasFile, LinesAcrossTheEndOfABlockReadAsAnyOther) {
    // Must be equal to the size of the blocks the reader uses. With another value the test would
    // still pass, but the lines would no longer cross the end of a block.
    constexpr std::size_t kBlock = 1 << 16;
    const std::vector<std::string> lines = {"1.25 -2 3e4", "10 x 3", "4 5 6", "  7\t8 9  ",
                                            "\"a b\" 2 3", "",       "1 2",   "7 8 9"};
    const Rows rows = {{"1.25", "-2", "3e4"}, {"10", "x", "3"}, {"4", "5", "6"}, {"7", "8", "9"},
                       {"a b", "2", "3"},     {"1", "2"},       {"7", "8", "9"}};
    for (const std::string lineEnd : {"\n", "\r\n", "\r"}) {
        const std::string header = kVersion20 + kThreeCurves + "~A" + lineEnd + "0 0 0" + lineEnd;
        // The comment's text, with its "#", ends at byte 65536 - before. For before = 1 and CR LF,
        // the CR is the last byte of the block and the LF the first of the next. Up to 24 the end
        // of the block moves on through the first two data lines and into "4 5 6", so it falls
        // once at each place in those lines.
        for (std::size_t before = 1; before <= 24; ++before) {
            // A comment that ends the given number of bytes before the block does.
            const std::string comment =
                "#" + std::string(kBlock - header.size() - before - 1, 'x') + lineEnd;
            std::string file = header + comment;
            for (const auto& line : lines)
                file += line + lineEnd;
            SCOPED_TRACE(std::to_string(before) + " bytes before the block's end, line end " +
                         std::to_string(lineEnd.size()));
            ASSERT_TRUE(read(file));
            Rows expected = {{"0", "0", "0"}};
            // The rows have one entry fewer than the lines: the empty line gives no row, yet it
            // counts in the line number of the message below.
            expected.insert(expected.end(), rows.begin(), rows.end());
            EXPECT_EQ(expected, las.GetData().GetRijen());
            // Seven header lines, "~A", the first row, the comment and six lines.
            EXPECT_EQ(std::vector<std::string>{"Regel 17: 2 waarden, 3 verwacht."},
                      las.GetMeldingen());
        }
    }
}

// Any version from 3 on is refused with one message that quotes the version as written, "3.00"
// included. The well entry and the data row in the file must not be kept.
TEST_F(LasFile, Version3IsRefused) {
    for (const char* version : {"3.0", "3.00", "4"}) {
        EXPECT_FALSE(read("~Version\nVERS. " + std::string(version) +
                          " : CWLS LOG ASCII STANDARD\nWRAP. NO :\nDLM. COMMA :\n~Well\n"
                          "WELL. B12 :\n~Log_Definition\nDEPT.M :\n~Log_Data | Log_Definition\n"
                          "1.0\n"))
            << version;
        ASSERT_EQ(1u, las.GetMeldingen().size()) << version;
        EXPECT_NE(std::string::npos,
                  las.GetMeldingen()[0].find("LAS-versie " + std::string(version) +
                                             "; deze versie wordt niet ondersteund"))
            << las.GetMeldingen()[0];
        EXPECT_EQ(0, las.GetWellSectie().GetAantal());
        EXPECT_EQ(0, las.GetData().GetAantalRijen());
    }
}

// Widens each character with a zero byte, before it for big endian and behind it for little
// endian. This is right for ASCII text only, which is all that is passed in. The braces build a
// string of two characters, so the zero byte is kept and does not end the string.
std::string utf16(const std::string& text, bool bigEndian) {
    std::string wide;
    for (const char character : text)
        wide += bigEndian ? std::string{'\0', character} : std::string{character, '\0'};
    return wide;
}

TEST_F(LasFile, Utf16TextIsRefused) {
    const auto text = kVersion20 + "~W\nWELL. B12 :\n" + kThreeCurves + "~A\n1 2 3\n";
    // The third file has no byte order mark and must be recognised by its bytes alone.
    for (const std::string& file :
         {"\xFF\xFE" + utf16(text, false), "\xFE\xFF" + utf16(text, true), utf16(text, false)}) {
        EXPECT_FALSE(read(file));
        ASSERT_EQ(1u, las.GetMeldingen().size());
        EXPECT_NE(std::string::npos, las.GetMeldingen()[0].find("UTF-16")) << las.GetMeldingen()[0];
        EXPECT_EQ(0, las.GetCurveSectie().GetAantal());
    }
}

// Bytes no text holds are refused at the block they stand in: a wrapped log
// followed by 64 GB of NUL bytes (a sparse file) is not read on, nor is a
// first line of megabytes without a line end held whole.
TEST_F(LasFile, BytesNoTextHoldsAreRefusedWhereTheyStand) {
    const auto wrapped = kVersion20 + "~W\nWELL. B12 :\n" + kThreeCurves + "~A\n1 2 3\n";
    // In the wrapped case the first "NO ", the value of WRAP, becomes "YES", and the added "4"
    // opens a row that still lacks two values when the NUL bytes begin. A reader that keeps
    // looking for the rest of that row would go through the whole tail.
    const struct {
        const char* name;
        std::string begin;
        // 64 << 30 is 2 to the power 36 and does not fit in a 32-bit int, hence the wide type in
        // the cases as well.
        std::uintmax_t size;
        const char* reason;
    } cases[] = {
        {"only NUL bytes", "", std::uintmax_t{64} << 30, "binair"},
        {"a log with a NUL tail", wrapped, std::uintmax_t{64} << 30, "binair"},
        {"a wrapped log with a NUL tail",
         std::string(wrapped).replace(wrapped.find("NO "), 3, "YES") + "4\n",
         std::uintmax_t{64} << 30, "binair"},
        {"no line end", std::string(2 << 20, 'x'), 2 << 20,
         "geen regeleinde in de eerste megabyte"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto path = folder().write("garbage.las", test.begin);
        // Growing a file this way fills it with zero bytes without writing them. In the last case
        // the size is equal to the text already written, 2 MiB, so nothing is added.
        std::filesystem::resize_file(path, test.size);
        EXPECT_FALSE(las.Lees(path.string()));
        ASSERT_EQ(1u, las.GetMeldingen().size());
        EXPECT_NE(std::string::npos, las.GetMeldingen()[0].find(test.reason))
            << las.GetMeldingen()[0];
        // The row "1 2 3" before the NUL bytes is not kept either: a refused file leaves no data.
        EXPECT_EQ(0, las.GetData().GetAantalRijen());
    }
}

TEST_F(LasFile, CommentsAndBlankStartedLines) {
    // Only a "#" in the first column makes a comment. With a blank before it, the line is an
    // ordinary entry whose mnemonic is "#X".
    ASSERT_TRUE(read(kVersion20 + "~W\n# a comment\n #X. not a comment :\n" + kThreeCurves +
                     "~A\n#1 2 3\n1 2 3\n"));
    EXPECT_EQ("not a comment", las.GetWellSectie().ZoekWaarde("#X"));
    EXPECT_EQ((Rows{{"1", "2", "3"}}), las.GetData().GetRijen());
}

TEST_F(LasFile, LastEntryOfAMnemonicWins) {
    ASSERT_TRUE(read(kVersion20 + "~W\nWELL. first :\nWELL. second :\n"));
    EXPECT_EQ("second", las.GetWellSectie().ZoekWaarde("WELL"));
    // Both entries stay in the section; only the lookup prefers the last.
    EXPECT_EQ(2, las.GetWellSectie().GetAantal());
}

TEST_F(LasFile, ColumnsAreTheCurvesNotTheDataTitle) {
    // Two of the titles have three words behind "~A", as many as there are curves, so a matching
    // count must not turn them into column names.
    const char* titles[] = {"~A", "~ASCII", "~A Log data section", "~A  DEPTH  GAMMA  RES",
                            "~ascii log data"};
    for (const auto* title : titles) {
        ASSERT_TRUE(read(kVersion20 + kThreeCurves + title + "\n1.0 2.0 3.0\n")) << title;
        EXPECT_EQ((Names{"DEPT", "GR", "ILD"}), las.GetData().GetKolomNamen()) << title;
        EXPECT_EQ((Rows{{"1.0", "2.0", "3.0"}}), las.GetData().GetRijen()) << title;
    }
}

// Without a curve section the words behind "~A" are the names, separated by blanks or by commas.
// "~ASCII" has no words behind it, so the file is read without column names.
TEST_F(LasFile, DataTitleNamesTheColumnsOfAFileWithoutCurves) {
    ASSERT_TRUE(read(kVersion20 + "~A DEPT GR ILD\n1.0 2.0 3.0\n"));
    EXPECT_EQ((Names{"DEPT", "GR", "ILD"}), las.GetData().GetKolomNamen());
    ASSERT_TRUE(read(kVersion20 + "~A DEPT,GR,ILD\n1.0,2.0,3.0\n"));
    EXPECT_EQ((Rows{{"1.0", "2.0", "3.0"}}), las.GetData().GetRijen());
    ASSERT_TRUE(read(kVersion20 + "~ASCII\n1.0\n"));
    EXPECT_TRUE(las.GetData().GetKolomNamen().empty());
}

// One record of three curves written in every form the reader accepts.
TEST_F(LasFile, WrappedAndDelimitedFormsGiveTheSameRows) {
    const struct {
        const char* name;
        const char* version;
        const char* data;
    } cases[] = {
        {"blank", "", "1.0 2.0 3.0\n4.0   5.0\t6.0\n"},
        {"tab", "DLM. TAB :\n", "1.0\t2.0\t3.0\n4.0\t5.0\t6.0\n"},
        {"comma", "DLM. COMMA :\n", "1.0, 2.0,3.0\n4.0 ,5.0, 6.0\n"},
        {"wrapped blank", "WRAP. YES :\n", "1.0\n2.0 3.0\n4.0\n5.0\n6.0\n"},
        {"wrapped tab", "WRAP. yes :\nDLM. TAB :\n", "1.0\n2.0\t3.0\n4.0\t5.0\n6.0\n"},
        {"wrapped comma", "WRAP. YES :\nDLM. COMMA :\n", "1.0,\n2.0,3.0\n4.0\n5.0,6.0\n"},
        {"CR LF", "", "1.0 2.0 3.0\r\n4.0 5.0 6.0\r\n"},
        {"no line end at the end", "", "1.0 2.0 3.0\n4.0 5.0 6.0"},
        {"blank lines", "", "\n1.0 2.0 3.0\n\n4.0 5.0 6.0\n\n"},
    };
    for (const auto& c : cases) {
        // The case's version lines come behind the "WRAP. NO" of kVersion20, so "WRAP. YES" works
        // because the last entry of a mnemonic wins. In the wrapped comma case, the comma that
        // ends the line "1.0," must not add an empty value to the row.
        ASSERT_TRUE(read(kVersion20 + c.version + kThreeCurves + "~A DEPTH GAMMA RES\n" + c.data))
            << c.name;
        EXPECT_EQ((Rows{{"1.0", "2.0", "3.0"}, {"4.0", "5.0", "6.0"}}), las.GetData().GetRijen())
            << c.name;
        EXPECT_TRUE(las.GetMeldingen().empty()) << c.name;
    }
}

// Data lines separated by commas in a file that declares no delimiter are
// read at the commas when the first line reads so as a row of numbers; a
// decimal comma keeps the blanks, and lines that fit neither way say why.
TEST_F(LasFile, CommasWithoutADeclaredDelimiter) {
    const struct {
        const char* name;
        const char* data;
        Rows rows;
        const char* message;
    } cases[] = {
        {"commas",
         "1.0,2.0,3.0\n4.0, 5.0 ,6.0\n",
         {{"1.0", "2.0", "3.0"}, {"4.0", "5.0", "6.0"}},
         "De waarden van de gegevensregels zijn met komma's gescheiden"},
        {"decimal commas", "1,5 2,5 3,5\n", {{"1,5", "2,5", "3,5"}}, nullptr},
        {"neither", "1,5,2,7\n", {{"1,5,2,7"}}, "Regel 9: de gegevensregels bevatten komma's"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(read(kVersion20 + kThreeCurves + "~A\n" + c.data));
        EXPECT_EQ(c.rows, las.GetData().GetRijen());
        const std::vector<std::string>& meldingen = las.GetMeldingen();
        if (!c.message) {
            EXPECT_TRUE(meldingen.empty());
            continue;
        }
        ASSERT_FALSE(meldingen.empty());
        // Only the start of the first message is compared; others may follow it.
        EXPECT_EQ(meldingen.front().rfind(c.message, 0), 0u) << meldingen.front();
    }
}

// Blank lines alone count as empty too, and get this message instead of the one for a file that is
// no LAS file.
TEST_F(LasFile, AnEmptyFileIsRefusedAsEmpty) {
    for (const char* content : {"", "\n  \n\t\n"}) {
        EXPECT_FALSE(read(content));
        EXPECT_EQ(las.GetMeldingen(), std::vector<std::string>{"Het bestand is leeg."});
    }
}

TEST_F(LasFile, RowsThatDoNotFitTheCurvesAreReported) {
    // Misfit rows are reported but kept as they are, neither filled up nor cut off, so all three
    // rows count.
    ASSERT_TRUE(read(kVersion20 + kThreeCurves + "~A\n1 2 3\n4 5\n6 7 8 9\n"));
    EXPECT_EQ(3, las.GetData().GetAantalRijen());
    EXPECT_EQ((std::vector<std::string>{"Regel 10: 2 waarden, 3 verwacht.",
                                        "Regel 11: 4 waarden, 3 verwacht."}),
              las.GetMeldingen());
}

// A wrapped row ends at the next index line, one step on from its own: a
// row short of a value, or with one too many, is reported by its own line
// and every other row keeps its values. The step comes from the rows before,
// or from STEP for the first.
TEST_F(LasFile, WrappedRowsEndAtTheNextIndexLine) {
    const std::string wrap = kVersion20 + "WRAP. YES :\n";
    const struct {
        const char* name;
        std::string content;
        Rows rows;
        std::vector<std::string> messages;
    } cases[] = {
        {"short after the step is known",
         wrap + kThreeCurves + "~A\n1\n10 100\n2\n20 200\n3\n30 300\n4\n40\n5\n50 500\n",
         {{"1", "10", "100"},
          {"2", "20", "200"},
          {"3", "30", "300"},
          {"4", "40"},
          {"5", "50", "500"}},
         {"Regel 16: 2 waarden, 3 verwacht."}},
        {"short first row with STEP",
         wrap + "~W\nSTEP.M 1 :\n" + kThreeCurves + "~A\n1\n10\n2\n20 200\n",
         {{"1", "10"}, {"2", "20", "200"}},
         {"Regel 12: 2 waarden, 3 verwacht."}},
        {"a value too many, then short",
         wrap + kThreeCurves + "~A\n1\n10 100\n2\n20 200\n3\n30 300 7\n4\n40\n5\n50 500\n",
         {{"1", "10", "100"},
          {"2", "20", "200"},
          {"3", "30", "300", "7"},
          {"4", "40"},
          {"5", "50", "500"}},
         {"Regel 14: 4 waarden, 3 verwacht.", "Regel 16: 2 waarden, 3 verwacht."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(read(c.content));
        EXPECT_EQ(c.rows, las.GetData().GetRijen());
        EXPECT_EQ(c.messages, las.GetMeldingen());
    }
}

TEST_F(LasFile, ManyMisfitRowsAreSummed) {
    std::string rows;
    for (int i = 0; i < 14; ++i)
        rows += "1 2\n";
    ASSERT_TRUE(read(kVersion20 + kThreeCurves + "~A\n" + rows));
    // The first ten misfit rows get a message each and one closing line counts the rest: 14 - 10 =
    // 4, and 10 + 1 = 11 messages.
    ASSERT_EQ(11u, las.GetMeldingen().size());
    EXPECT_EQ("En nog 4 regels met een ander aantal waarden.", las.GetMeldingen().back());
}

TEST_F(LasFile, Version12KeepsWellInformationBehindTheColon) {
    // In version 1.2 "WELL. WELL : B 12" has its value behind the colon. Entries with nothing
    // behind it, such as "COMP. COMPANY :" and "STRT.M 10.0 :", keep what stands before it.
    ASSERT_TRUE(read("~V\nVERS. 1.2 : CWLS\n~W\nSTRT.M 10.0 :\nNULL. -999.25 :\n"
                     "WELL. WELL : B 12\nCOMP. COMPANY :\nUWI . 1234 :\n"));
    EXPECT_EQ("B 12", las.GetWellSectie().ZoekWaarde("WELL"));
    EXPECT_EQ("10.0", las.GetWellSectie().ZoekWaarde("STRT"));
    EXPECT_EQ("-999.25", las.GetWellSectie().ZoekWaarde("NULL"));
    EXPECT_EQ("COMPANY", las.GetWellSectie().ZoekWaarde("COMP"));
    EXPECT_EQ("1234", las.GetWellSectie().ZoekWaarde("UWI"));
    // The same mnemonic in a 2.0 file, now with the value before the colon; the rule for 1.2 must
    // not reach it.
    ASSERT_TRUE(read(kVersion20 + "~W\nWELL. B 12 : WELL\n"));
    EXPECT_EQ("B 12", las.GetWellSectie().ZoekWaarde("WELL"));
}

TEST_F(LasFile, FileWithoutSectionsIsNoLasFile) {
    // Without any line that starts with a tilde the file is refused with a single message, and its
    // numbers are not taken as data.
    EXPECT_FALSE(read("100.0, 0.63, 302.19\n200.0, 0.50, 284.62\n"));
    ASSERT_EQ(1u, las.GetMeldingen().size());
    EXPECT_NE(std::string::npos, las.GetMeldingen()[0].find("is geen LAS-bestand"));
    EXPECT_EQ(0, las.GetData().GetAantalRijen());
}

TEST_F(LasFile, MissingFileIsReported) {
    const auto path = folder().file("missing.las").string();
    EXPECT_FALSE(las.Lees(path));
    // The end of the message is the system's text for a missing file, so this comparison also
    // depends on the wording of the platform.
    EXPECT_EQ((std::vector<std::string>{"Het LAS-bestand '" + path +
                                        "' kan niet worden geopend: No such file or directory."}),
              las.GetMeldingen());
}

TEST_F(LasFile, MissingPartsAreReported) {
    // This file has neither a curve nor a data section. It still reads as true, with two messages,
    // so a caller that looks only at the result does not notice.
    ASSERT_TRUE(read(kVersion20 + "~W\nWELL. B12 :\n"));
    EXPECT_EQ(2u, las.GetMeldingen().size());
    // Here the data section exists but is empty, which gives one message. The missing well section
    // is not reported.
    ASSERT_TRUE(read(kVersion20 + kThreeCurves + "~A\n"));
    ASSERT_EQ(1u, las.GetMeldingen().size());
    EXPECT_NE(std::string::npos, las.GetMeldingen()[0].find("bevat geen meetwaarden"));
}

TEST_F(LasFile, ReadingAgainForgetsThePreviousFile) {
    ASSERT_TRUE(read(kVersion20 + "~W\nWELL. B12 :\n" + kThreeCurves + "~A\n1 2 3\n"));
    // The second file has no WELL entry, no curves and no data, so whatever is found of these
    // would be left over from the first.
    ASSERT_TRUE(read(kVersion20 + "~W\nSTRT.M 1 :\n"));
    EXPECT_EQ("", las.GetWellSectie().ZoekWaarde("WELL"));
    EXPECT_EQ(0, las.GetCurveSectie().GetAantal());
    EXPECT_EQ(0, las.GetData().GetAantalRijen());
}

} // namespace
