/*
 * Exercises the header side of the reader in layers: keyword lookup, splitting one record into
 * fields, storing a record in the context, and the checks on the complete header. Each test or
 * case starts with an empty gef_context and feeds it text or ready-made fields, with no file on
 * disk. The parser hands back how far it got and, at the end of the header, where the data starts;
 * the store and the checks leave diagnostics in the context. Those are looked up by code and
 * compared on severity, value1 and value2.
 */
#include "plugins/templates/gef/gef_header.h"
#include "plugins/templates/gef/gef_keywords.h"

#include "gef_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using geftest::findDiagnostic;
using geftest::header;

// Case does not matter, but the length does: neither a prefix such as PROJECT nor a longer word
// such as COLUMNINFOX may match. EOH has no code, because the record parser deals with it before
// anything is stored.
TEST(GefKeyword, MatchesWholeNamesOnly) {
    const struct {
        const char* keyword;
        int code;
    } cases[] = {
        {"COLUMN", GEF_COLUMN},
        {"col", GEF_NONE},
        {"COLUMNINFO", GEF_COLUMNINFO},
        {"ColumnVoid", GEF_COLUMNVOID},
        {"COLUMNINFOX", GEF_NONE},
        {"", GEF_NONE},
        {"C", GEF_NONE},
        {"PROJECT", GEF_NONE},
        {"PROJECTID", GEF_PROJECTID},
        {"EQUIPMENT", GEF_EQUIPMENT},
        {"PARENT", GEF_PARENT},
        {"EOH", GEF_NONE},
        {"TIMECOLUMN", GEF_TIMECOLUMN},
        {"XYID", GEF_XYID},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.code, gef_keyword_code(c.keyword)) << c.keyword;
}

// "#= x" must not count as a second #GEFID, nor "#PROJECT=" as #PROJECTID.
TEST(GefHeader, PrefixesOfKeywordsAreUnknownKeywords) {
    for (const char* record : {"#= 1, 2, 0\n", "#PROJECT= P2\n", "#COL= 9\n"}) {
        gef_context context;
        std::size_t dataStart = 0;
        EXPECT_TRUE(gef_read_header(context, header(record), dataStart)) << record;
        const auto* d = findDiagnostic(context, 4);
        ASSERT_NE(nullptr, d) << record;
        EXPECT_EQ(GEF_WARNING, d->severity);
        // Code 24 is the second #GEFID. The project and the column count below must still be those
        // of the standard header, so the odd record has replaced nothing.
        EXPECT_EQ(nullptr, findDiagnostic(context, 24)) << record;
        EXPECT_EQ("P1", context.find(GEF_PROJECTID)->text(1)) << record;
        EXPECT_EQ(2, context.find(GEF_COLUMN)->number(1)) << record;
    }
}

// Releases 1.0.0 and 1.1.0 pass, with any case, with a blank before the '=' and without a line
// end. All three numbers and the '=' are needed, and one empty line before the record is enough to
// refuse the file.
TEST(GefHeader, AcceptsOnlyKnownGefidReleasesOnTheFirstLine) {
    const struct {
        const char* file;
        bool accepted;
    } cases[] = {
        {"#GEFID= 1, 1, 0\n#", true},
        {"#GEFID = 1,0,0\r\n", true},
        {"#gefid= 1, 1, 0", true},
        {"#GEFID= 1, 2, 0\n", false},
        {"#GEFID= 2, 0, 0\n", false},
        {"#GEFID= 1, 1, 1\n", false},
        {"#GEFID= 1, 1\n", false},
        {"#GEFID 1, 1, 0\n", false},
        {"#FILEOWNER= x\n", false},
        {"\n#GEFID= 1, 1, 0\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        gef_context context;
        EXPECT_EQ(c.accepted, gef_check_gefid(c.file, context)) << c.file;
        if (!c.accepted) {
            const auto* d = findDiagnostic(context, 9);
            ASSERT_NE(nullptr, d) << c.file;
            EXPECT_EQ(GEF_FATAL, d->severity);
        }
    }
}

TEST(GefHeader, SplitsRecordsIntoTrimmedFields) {
    // Splitting rules behind the table: a line end separates fields as a comma does, so "firm,\n
    // 123" has an empty field between the two, and a record that ends in a line end has an empty
    // last field. A comma after an odd number of backslashes belongs to the field, after an even
    // number it separates; the backslashes stay. The 0x81 literals are split in two because a hex
    // escape would otherwise take in the digits after it.
    const struct {
        const char* text;
        const char* keyword;
        std::vector<std::string> fields;
        // The number of characters up to the '#' of the next record, or up to the end of the text.
        // For the first case that is 26 for the record and 1 for its line end.
        long consumed;
    } cases[] = {
        {"#COLUMNINFO= 1, m, name, 1\n#NEXT", "COLUMNINFO", {"1", "m", "name", "1", ""}, 27},
        {"  #  TESTID =CPT 1\r\n", "TESTID", {"CPT 1", ""}, 20},
        {"#PROJECTID= a\\, b, c", "PROJECTID", {"a\\, b", "c"}, 20},
        {"#PROJECTID= a\\\\, b", "PROJECTID", {"a\\\\", "b"}, 18},
        {"#PROJECTID= a\\\\\\, b", "PROJECTID", {"a\\\\\\, b"}, 19},
        {"#COMPANYID= firm,\n 123, 31\n#", "COMPANYID", {"firm", "", "123", "31", ""}, 27},
        {"#TESTID= CPT 1\r#NEXT", "TESTID", {"CPT 1", ""}, 15},
        {"#COMPANYID= firm,\r 123, 31\r\n#", "COMPANYID", {"firm", "", "123", "31", ""}, 28},
        // 0x81 before six digits is itself and the digits, never a carried letter.
        {"#TESTID= CPT\x81"
         "000141X\r\n",
         "TESTID",
         {"CPT\x81"
          "000081000141X",
          ""},
         22},
    };
    for (const auto& c : cases) {
        gef_context context;
        gef_parsed_record record;
        // gef_parse_record writes this only when it meets the end of the header, which none of
        // these texts has.
        std::size_t dataStart = 0;
        EXPECT_EQ(c.consumed, gef_parse_record(context, c.text, record, dataStart)) << c.text;
        EXPECT_EQ(c.keyword, record.keyword) << c.text;
        EXPECT_EQ(c.fields, record.fields) << c.text;
    }
}

// The field is cut to 1023 characters, but the count returned covers the whole record of more than
// 2000. Were it to stop at the cut, the rest of the comment would be parsed as a new record.
TEST(GefHeader, CutsOverlongFields) {
    gef_context context;
    gef_parsed_record record;
    std::size_t dataStart = 0;
    const auto text = "#COMMENT= " + std::string(2000, 'x') + "\n#";
    EXPECT_GT(gef_parse_record(context, text, record, dataStart), 2000);
    EXPECT_EQ(1023u, record.fields.front().size());
    EXPECT_NE(nullptr, findDiagnostic(context, 1010));
}

// The answer 0 marks the end of the header, and dataStart is the first byte after the line end: 7
// for "#EOH=\r\n", 6 for "#EOH=\r". The '=' may be missing. Exactly one line end is skipped, as
// binary data may follow at once.
TEST(GefHeader, EohRecordGivesTheStartOfTheData) {
    gef_context context;
    gef_parsed_record record;
    std::size_t dataStart = 0;
    EXPECT_EQ(0, gef_parse_record(context, "#EOH=\r\n1;2;!", record, dataStart));
    EXPECT_EQ(7u, dataStart);
    EXPECT_EQ(0, gef_parse_record(context, "#eoh =\n", record, dataStart));
    EXPECT_EQ(7u, dataStart);
    EXPECT_EQ(0, gef_parse_record(context, "#EOH=\r1 2\r", record, dataStart));
    EXPECT_EQ(6u, dataStart);
    EXPECT_EQ(0, gef_parse_record(context, "#EOH\r\n\x01\x02", record, dataStart));
    EXPECT_EQ(6u, dataStart);
}

TEST(GefHeader, ReadsHeadersWithEveryLineEnd) {
    for (const char* lineEnd : {"\r", "\r\n"}) {
        // The size is taken after the line ends are changed, so dataStart must count the bytes of
        // the text as it is read: "\r\n" makes the header one byte longer per line than "\r".
        const auto file = geftest::withLineEnds(header("#TESTID= CPT-01\n"), lineEnd);
        gef_context context;
        std::size_t dataStart = 0;
        ASSERT_TRUE(gef_read_header(context, file + "0.0 1.0", dataStart)) << lineEnd;
        EXPECT_EQ(file.size(), dataStart);
        EXPECT_EQ("CPT-01", context.find(GEF_TESTID)->text(1));
        EXPECT_EQ(2, context.find(GEF_COLUMN)->number(1));
        EXPECT_EQ("cone resistance", context.find(GEF_COLUMNINFO, 2)->text(3));
    }
}

// The answer -1 is kept apart from 0: here the text ran out without a '#', while 0 means that the
// header came to its end.
TEST(GefHeader, RecordWithoutHashIsReported) {
    gef_context context;
    gef_parsed_record record;
    std::size_t dataStart = 0;
    EXPECT_EQ(-1, gef_parse_record(context, "\n\n", record, dataStart));
    EXPECT_NE(nullptr, findDiagnostic(context, 11));
}

TEST(GefHeader, ReadsHeaderAndDefaultsDatatype) {
    gef_context context;
    const auto file = header("#TESTID= CPT-01\n") + "0.0 1.0\n";
    std::size_t dataStart = 0;
    ASSERT_TRUE(gef_read_header(context, file, dataStart));
    // The data row "0.0 1.0\n" is 8 characters long, so the header ends 8 before the end of the
    // file.
    EXPECT_EQ(file.size() - 8, dataStart);
    // The header text has no #DATATYPE; the reader stores one itself, so later steps can ask for
    // it without a test.
    EXPECT_EQ("REAL8", context.find(GEF_DATATYPE)->text(1));
    EXPECT_EQ("CPT-01", context.find(GEF_TESTID)->text(1));
    EXPECT_EQ("cone resistance", context.find(GEF_COLUMNINFO, 2)->text(3));
    EXPECT_EQ(2, context.find(GEF_COLUMNINFO, 2)->number(4));
}

// The records are sound as far as they go, but without #EOH there is no place where data could
// start.
TEST(GefHeader, FileEndingBeforeEohIsRejected) {
    gef_context context;
    std::size_t dataStart = 0;
    EXPECT_FALSE(gef_read_header(context, "#GEFID= 1, 1, 0\n#FILEOWNER= x\n", dataStart));
    ASSERT_NE(nullptr, findDiagnostic(context, 11));
}

// Indexes 251 and 0 are dropped with a diagnostic each, while 1500 is accepted without one, which
// the count of two confirms. For the column record value2 holds 250, the highest index allowed,
// and not the index that was given.
TEST(GefKeywordStore, DropsOutOfRangeIndexes) {
    gef_context context;
    gef_set_keyword(context, "COLUMNINFO", {"251", "m", "x", "1"});
    gef_set_keyword(context, "MEASUREMENTTEXT", {"0", "a", "b"});
    gef_set_keyword(context, "MEASUREMENTTEXT", {"1500", "a", "b"});
    EXPECT_EQ(nullptr, context.find(GEF_COLUMNINFO, 251));
    ASSERT_EQ(2u, context.diagnostics.size());
    const auto& columnInfo = context.diagnostics[0];
    EXPECT_EQ(36, columnInfo.code);
    EXPECT_EQ(GEF_COLUMNINFO, columnInfo.value1);
    EXPECT_EQ(250, columnInfo.value2);
    EXPECT_EQ(GEF_ERROR, columnInfo.severity);
    EXPECT_EQ(GEF_WARNING, context.diagnostics[1].severity);
    EXPECT_NE(nullptr, context.find(GEF_MEASUREMENTTEXT, 1500));
}

// A surplus field costs a diagnostic and not the record. Records with an index give 56, with the
// index 3 and the 4 fields allowed; others give 34. Empty surplus fields, as a line end leaves
// behind, are not reported, so #TESTID adds nothing to the count.
TEST(GefKeywordStore, KeepsRecordsWithSurplusFields) {
    gef_context context;
    gef_set_keyword(context, "COLUMNINFO", {"3", "m", "x", "1", "extra"});
    gef_set_keyword(context, "TESTID", {"S1", "", ""});
    gef_set_keyword(context, "FILEOWNER", {"me", "extra"});
    EXPECT_NE(nullptr, context.find(GEF_COLUMNINFO, 3));
    ASSERT_EQ(2u, context.diagnostics.size());
    EXPECT_EQ(56, context.diagnostics[0].code);
    EXPECT_EQ(3, context.diagnostics[0].value1);
    EXPECT_EQ(4, context.diagnostics[0].value2);
    EXPECT_EQ(34, context.diagnostics[1].code);
    EXPECT_EQ("me", context.find(GEF_FILEOWNER)->text(1));
}

// Takes the store by itself, without the parser: the name is refused there, so no entry is made
// for a caller to find.
TEST(GefKeywordStore, UnknownKeywordIsReportedAndIgnored) {
    gef_context context;
    gef_set_keyword(context, "COLUMNINFOX", {"1"});
    EXPECT_TRUE(context.keywords.empty());
    ASSERT_NE(nullptr, findDiagnostic(context, 4));
    EXPECT_EQ(GEF_WARNING, findDiagnostic(context, 4)->severity);
}

TEST(GefKeywordStore, SecondGefidIsFatalAndNotStored) {
    gef_context context;
    gef_set_keyword(context, "GEFID", {"1", "1", "0"});
    gef_set_keyword(context, "GEFID", {"1", "0", "0"});
    // The second field is 1 in the first record and 0 in the second, so this shows that the first
    // one stayed.
    EXPECT_EQ(1, context.find(GEF_GEFID)->number(2));
    ASSERT_NE(nullptr, findDiagnostic(context, 24));
    EXPECT_EQ(GEF_FATAL, findDiagnostic(context, 24)->severity);
}

// An empty or missing field answers with a default: 0.0 for the addition, and 1 and the largest
// 32-bit int for the first and last scan, which together cover every scan. has() still says that
// the field was not given.
TEST(GefKeywordStore, AppliesFieldDefaults) {
    gef_context context;
    gef_set_keyword(context, "COLUMNAMPLIFIER", {"2", "", "2.5"});
    gef_set_keyword(context, "TIMECOLUMN", {"4"});
    gef_set_keyword(context, "COLUMNSEPARATOR", {""});
    const auto* amplifier = context.find(GEF_COLUMNAMPLIFIER, 2);
    EXPECT_EQ(0.0, amplifier->number(2));
    EXPECT_EQ(2.5, amplifier->number(3));
    EXPECT_EQ(1, amplifier->number(4));
    EXPECT_EQ(2147483647, amplifier->number(5));
    EXPECT_FALSE(amplifier->has(4));
    EXPECT_EQ("s", context.find(GEF_TIMECOLUMN)->text(3));
    // The flag records that the unit "s" was assumed and did not come from the file.
    EXPECT_TRUE(context.time_column_default);
    // An empty separator field means a blank, which the trimming of fields would have removed.
    EXPECT_EQ(" ", context.find(GEF_COLUMNSEPARATOR)->text(1));
}

// A frequency is stored as its inverse, so 50 Hz becomes 1 / 50 = 0.02 s. Zero has no inverse, and
// -0.0 counts as zero too; both are skipped with a note. Frequencies and times share one list, in
// the order of the records.
TEST(GefKeywordStore, ScanFrequencyBecomesScanTimeAndZeroIsSkipped) {
    gef_context context;
    gef_set_keyword(context, "SCANFREQUENCY", {"0"});
    gef_set_keyword(context, "SCANFREQUENCY", {"-0.0", "2"});
    EXPECT_TRUE(context.scan_entries.empty());
    const auto* d = findDiagnostic(context, 57);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ("Een scanfrequentie van 0 Hz wordt overgeslagen.", d->text);
    EXPECT_EQ(GEF_NOTE, d->severity);
    gef_set_keyword(context, "SCANFREQUENCY", {"50"});
    gef_set_keyword(context, "SCANTIME", {"0.5", "3"});
    ASSERT_EQ(2u, context.scan_entries.size());
    EXPECT_NEAR(0.02, context.scan_entries[0].number(1), 1e-9);
    EXPECT_EQ(1, context.scan_entries[0].number(2));
    EXPECT_EQ(0.5, context.scan_entries[1].number(1));
}

// Each loop offers one record more than the list takes. The list stays at its limit, the last
// record is dropped, and 36 names the keyword that ran over.
TEST(GefKeywordStore, FixedCapacitiesReportTheOverflow) {
    gef_context context;
    for (int i = 0; i < kGefMaxComments + 1; ++i)
        gef_set_keyword(context, "COMMENT", {"line"});
    for (int i = 0; i < kGefMaxScanEntries + 1; ++i)
        gef_set_keyword(context, "SCANTIME", {"0.1"});
    EXPECT_EQ(static_cast<std::size_t>(kGefMaxComments), context.comments.size());
    EXPECT_EQ(static_cast<std::size_t>(kGefMaxScanEntries), context.scan_entries.size());
    EXPECT_TRUE(geftest::hasDiagnostic(context, 36, GEF_COMMENT));
    EXPECT_TRUE(geftest::hasDiagnostic(context, 36, GEF_SCANTIME));
}

// Items are separated by one or more blanks and the letter may have either case. All values are
// doubles, so I5 becomes a floating format without decimals and not an integer one. The unknown X3
// still gives "%g", which keeps the formats in step with the columns.
TEST(GefKeywordStore, ReportDataFormatGivesOneOutputFormatPerItem) {
    gef_context context;
    gef_set_keyword(context, "REPORTDATAFORMAT", {"F8.3 e12.4  I5 G7 X3"});
    const std::vector<std::string> formats = {"%8.3lf", "%12.4le", "%5.0lf", "%7lg", "%g"};
    EXPECT_EQ(formats, context.output_formats);
    EXPECT_NE(nullptr, findDiagnostic(context, 23));
}

// Only a letter with whole numbers becomes a format: nothing else of the text
// may reach printf.
TEST(GefKeywordStore, MalformedReportDataFormatItemsGiveThePlainFormat) {
    // Besides stray characters the list holds numbers with a digit too many, a sign, and a letter
    // without a width. Each item must give exactly one plain format, with the refused text in the
    // diagnostic.
    for (const char* item :
         {"F%n", "F8.3%s", "E8.%d", "F123.4", "F8.345", "Fx", "F", "I5.x", "F-8.3", "F8,3"}) {
        gef_context context;
        gef_set_keyword(context, "REPORTDATAFORMAT", {item});
        EXPECT_EQ(std::vector<std::string>{"%g"}, context.output_formats) << item;
        const auto* d = findDiagnostic(context, 23);
        ASSERT_NE(nullptr, d) << item;
        EXPECT_EQ(item, d->text);
    }
}

// Past the limit gef_push_error answers false and leaves the list as it was, so a file full of
// errors cannot make it grow without end.
TEST(GefDiagnostics, ListHoldsAThousandRecords) {
    gef_context context;
    for (std::size_t i = 0; i < kGefMaxDiagnostics; ++i)
        ASSERT_TRUE(gef_push_error(context, 4, 0, 0, 0, "", GEF_WARNING));
    EXPECT_FALSE(gef_push_error(context, 4, 0, 0, 0, "", GEF_WARNING));
    EXPECT_EQ(kGefMaxDiagnostics, context.diagnostics.size());
}

TEST(GefDiagnostics, TextIsCutAtTabOrLineFeed) {
    gef_context context;
    gef_push_error(context, 57, 0, 1, 2, "first\tsecond", GEF_NOTE);
    EXPECT_EQ("first", context.diagnostics[0].text);
    // The readable form puts the code, severity, standing text, own text and the two values in one
    // line; a tab or line feed in the own text would break that up.
    EXPECT_EQ("GEF 57 (opmerking): scanfrequentie van 0 Hz: first [1, 2]",
              gef_diagnostic_text(context.diagnostics[0]));
}

struct DateCase {
    const char* date;
    int diagnostic; // 0: none of 51, 52, 59, 60
};

// A wrong date is reported but does not refuse the header. Month 13 gives 51, a day outside 1 to
// 31 gives 52, and a day its month does not have gives 60: 1900 is no leap year, as it divides by
// 100 but not by 400, while 2000 is one. The year 99 gives 59.
TEST(GefHeaderCheck, ValidatesTheFileDate) {
    const DateCase cases[] = {
        {"2001, 2, 29", 60}, {"2000, 2, 29", 0},  {"1900, 2, 29", 60},
        {"2024, 2, 29", 0},  {"2024, 4, 31", 60}, {"2024, 13, 1", 51},
        {"2024, 1, 0", 52},  {"2024, 1, 32", 52}, {"99, 1, 1", 59},
    };
    for (const auto& c : cases) {
        gef_context context;
        auto file = header();
        file.replace(file.find("2024, 1, 31"), 11, c.date);
        std::size_t dataStart = 0;
        EXPECT_TRUE(gef_read_header(context, file, dataStart)) << c.date;
        // All four date codes are looked at, so a date may give only the one expected and no
        // second one.
        for (const int code : {51, 52, 59, 60})
            EXPECT_EQ(code == c.diagnostic, findDiagnostic(context, code) != nullptr)
                << c.date << " diagnostic " << code;
    }
}

TEST(GefHeaderCheck, MissingRequiredKeywordsRejectTheHeader) {
    const struct {
        const char* remove;
        int code;
        // The number of the missing field, or 0 when the whole record is gone.
        int field;
    } cases[] = {
        {"#FILEOWNER= Sondeerbedrijf\n", GEF_FILEOWNER, 0},
        {"#FILEDATE= 2024, 1, 31\n", GEF_FILEDATE, 0},
        {"#PROJECTID= P1\n", GEF_PROJECTID, 0},
        {"#COLUMN= 2\n", GEF_COLUMN, 0},
        {", cone resistance, 2", GEF_COLUMNINFO, 3},
        {"#COLUMNINFO= 2, MPa, cone resistance, 2\n", GEF_COLUMNINFO, 0},
        {"31\n", GEF_FILEDATE, 3},
    };
    for (const auto& c : cases) {
        gef_context context;
        auto file = header();
        file.erase(file.find(c.remove), std::string(c.remove).size());
        // Removing "31\n" also takes the line end of the date record. It is put back before the
        // next '#', so only the day is missing.
        if (std::string(c.remove) == "31\n")
            file.insert(file.find("#PROJECTID"), "\n");
        std::size_t dataStart = 0;
        EXPECT_FALSE(gef_read_header(context, file, dataStart)) << c.remove;
        const auto* d = findDiagnostic(context, 43);
        ASSERT_NE(nullptr, d) << c.remove;
        EXPECT_EQ(c.code, d->value1) << c.remove;
        EXPECT_EQ(c.field, d->value2) << c.remove;
        EXPECT_EQ(GEF_FATAL, d->severity) << c.remove;
    }
}

// Three columns are announced and two are described. Replacing the name and number by ", 2"
// empties field 3 but leaves field 4 in place. The check goes on after the first gap, so both
// columns are named in one run.
TEST(GefHeaderCheck, MissingColumnInfoNamesTheColumn) {
    gef_context context;
    std::size_t dataStart = 0;
    auto file = header("#COLUMN= 3\n");
    file.replace(file.find("cone resistance, 2"), 18, ", 2");
    EXPECT_FALSE(gef_read_header(context, file, dataStart));
    std::vector<std::string> texts;
    for (const auto& d : context.diagnostics)
        if (d.code == 43)
            texts.push_back(d.text);
    EXPECT_EQ((std::vector<std::string>{"#COLUMNINFO 2 mist veld 3", "#COLUMNINFO 3 ontbreekt"}),
              texts);
}

// Only the quantity number, field 4 of the record, is taken away here. The name in field 3 is
// required, this number is not.
TEST(GefHeaderCheck, MissingQuantityNumberIsOnlyAWarning) {
    gef_context context;
    auto file = header();
    file.replace(file.find("cone resistance, 2"), 18, "cone resistance");
    std::size_t dataStart = 0;
    EXPECT_TRUE(gef_read_header(context, file, dataStart));
    EXPECT_EQ(GEF_WARNING, gef_check_header(context));
}

} // namespace
