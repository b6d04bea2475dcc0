/*
 * Reads real LAS sample files from the test data directory and compares header values, units,
 * curve names and data rows with what the files hold. Values are compared as text, so the tests
 * also fix that the reader neither rounds nor reformats them. Missing data is expected to give a
 * successful read with one message, while a file that is no LAS must make Lees return false with a
 * message. The last test goes through the whole directory, so a new sample is covered as soon as
 * it is added.
 */
#include "plugins/templates/las/las_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;
using Rows = std::vector<std::vector<std::string>>;

std::string sample(const std::string& name) {
    return std::string(SUITE_TEST_DATA_DIR) + "/" + name;
}

// A fatal assertion cannot be used in a function that returns a value, so a failed read is
// recorded and the object is still returned. Callers therefore guard their own indexing with
// ASSERT_EQ on the row count.
kzlClass_LASBestand readSample(const std::string& name) {
    kzlClass_LASBestand las;
    EXPECT_TRUE(las.Lees(sample(name))) << name;
    return las;
}

const Names kSampleCurves = {"DEPT", "DT", "RHOB", "NPHI", "SFLU", "SFLA", "ILM", "ILD"};
// Trailing zeros count: "1670.000" would not match "1670.0". The eight values stand in the order
// of kSampleCurves.
const std::vector<std::string> kSampleFirstRow = {"1670.000", "123.450", "2550.000", "0.450",
                                                  "123.450",  "123.450", "110.200",  "105.600"};

// Holds the expectations that differ per file. The curve names, first row and units are the same
// for all cases and stand in the test itself.
struct SampleCase {
    const char* file;
    const char* well;
    const char* null;
    int rows;
};

// The samples hold the same log in different layouts, such as tab delimiters or another encoding,
// so one set of expected curves serves them all. The decimal comma file fits as well because its
// first row is written with points; its commas are checked in KeepsDecimalCommasAsWritten.
TEST(LasSampleFiles, ReadTheSampleLogs) {
    const SampleCase cases[] = {
        {"1.2_sample.las", "ANY ET AL OIL WELL #12", "-999.2500", 3},
        {"2.0_sample_2.0.las", "AAAAA_2", "-999.25", 3},
        {"2.0_sample_2.0_tab_dlm.las", "AAAAA_2", "-999.25", 3},
        {"colon_pick_end.las", "AAAAA_2", "-999.25", 3},
        {"comma_decimal_mark.las", "ANY ET AL OIL WELL #12", "-999.2500", 3},
        {"encodings_cp1252.las", "ANY ET AL OIL WELL #12", "-999.2500", 3},
        {"sample_null.las", "ANY ET AL OIL WELL #12", "-999.2500", 3},
    };
    for (const auto& c : cases) {
        const auto las = readSample(c.file);
        EXPECT_EQ(c.well, las.GetWellSectie().ZoekWaarde("WELL")) << c.file;
        EXPECT_EQ(c.null, las.GetWellSectie().ZoekWaarde("NULL")) << c.file;
        EXPECT_EQ("M", las.GetWellSectie().ZoekEenheid("STRT")) << c.file;
        EXPECT_EQ("US/M", las.GetCurveSectie().ZoekEenheid("DT")) << c.file;
        EXPECT_EQ(kSampleCurves, las.GetData().GetKolomNamen()) << c.file;
        // This protects front() on the next line against an empty list. When it fails, the whole
        // test ends and the remaining cases are not run.
        ASSERT_EQ(c.rows, las.GetData().GetAantalRijen()) << c.file;
        EXPECT_EQ(kSampleFirstRow, las.GetData().GetRijen().front()) << c.file;
        EXPECT_TRUE(las.GetMeldingen().empty()) << c.file;
    }
}

// Compares complete rows rather than the first one, so a difference in any value of any row
// between the two versions is found.
TEST(LasSampleFiles, Version12And20GiveTheSameCurves) {
    const auto version12 = readSample("1.2_sample.las");
    for (const char* file : {"2.0_sample_2.0.las", "2.0_sample_2.0_tab_dlm.las"}) {
        const auto version20 = readSample(file);
        EXPECT_EQ(version12.GetData().GetKolomNamen(), version20.GetData().GetKolomNamen()) << file;
        EXPECT_EQ(version12.GetData().GetRijen(), version20.GetData().GetRijen()) << file;
    }
}

// In a wrapped file one row of values is spread over several lines, so the reader has to join
// lines until all 36 curves have a value. The files differ in length, 5 rows against 2, and
// therefore just the first two rows are compared.
TEST(LasSampleFiles, WrappedVersion12And20GiveTheSameCurves) {
    const auto version12 = readSample("1.2_sample_wrapped.las");
    const auto version20 = readSample("2.0_sample_2.0_wrapped.las");
    EXPECT_EQ("ANY ET AL XX-XX-XX-XX", version12.GetWellSectie().ZoekWaarde("WELL"));
    EXPECT_EQ("ANY ET AL 12-34-12-34", version20.GetWellSectie().ZoekWaarde("WELL"));
    EXPECT_EQ(36u, version12.GetData().GetKolomNamen().size());
    EXPECT_EQ(version12.GetData().GetKolomNamen(), version20.GetData().GetKolomNamen());
    // Both row counts are fatal, because the loop and the lines after it index rows 0 and 1
    // directly.
    ASSERT_EQ(5, version12.GetData().GetAantalRijen());
    ASSERT_EQ(2, version20.GetData().GetAantalRijen());
    for (int row = 0; row < 2; ++row) {
        const auto& values = version20.GetData().GetRijen()[row];
        EXPECT_EQ(36u, values.size());
        EXPECT_EQ(version12.GetData().GetRijen()[row], values);
    }
    EXPECT_EQ("909.875000", version20.GetData().GetRijen()[1][0]);
    // Index 35 is the last of the 36 columns, which shows that the second row was completed to its
    // end.
    EXPECT_EQ("0.0000", version20.GetData().GetRijen()[1][35]);
    EXPECT_TRUE(version12.GetMeldingen().empty());
    EXPECT_TRUE(version20.GetMeldingen().empty());
}

TEST(LasSampleFiles, ReadsTheMinimalLog) {
    const auto las = readSample("2.0_sample_2.0_minimal.las");
    EXPECT_EQ("ANY ET AL 12-34-12-34", las.GetWellSectie().ZoekWaarde("WELL"));
    EXPECT_EQ("635.0000", las.GetWellSectie().ZoekWaarde("STRT"));
    EXPECT_EQ((Names{"DEPT", "RHOB", "NPHI", "MSFL", "SFLA", "ILM", "ILD", "SP"}),
              las.GetData().GetKolomNamen());
    ASSERT_EQ(2, las.GetData().GetAantalRijen());
    // The second row lies 0.1250 below the start value of 635.0000, so this log runs towards
    // smaller depths.
    EXPECT_EQ("634.8750", las.GetData().GetRijen()[1][0]);
}

TEST(LasSampleFiles, ReadsTheShortBoreholeLog) {
    const auto las = readSample("6038187_v1.2_short.las");
    EXPECT_EQ("Scorpio E1", las.GetWellSectie().ZoekWaarde("WELL"));
    EXPECT_EQ("-99999", las.GetWellSectie().ZoekWaarde("NULL"));
    // The leading zero must survive, which it would not if the value went through a number.
    EXPECT_EQ("0560160", las.GetParameterSectie().ZoekWaarde("X"));
    EXPECT_EQ("6686430", las.GetParameterSectie().ZoekWaarde("Y"));
    EXPECT_EQ("G/CM3", las.GetCurveSectie().ZoekEenheid("DNEAR"));
    EXPECT_EQ((Names{"DEPT", "CALI", "DFAR", "DNEAR", "GAMN", "NEUT", "PR", "SP", "COND"}),
              las.GetData().GetKolomNamen());
    EXPECT_EQ(121, las.GetData().GetAantalRijen());
    EXPECT_EQ("12.0000", las.GetData().GetRijen().front()[0]);
    EXPECT_TRUE(las.GetMeldingen().empty());
}

// A colon also separates a header value from its description, so the reader must not cut at the
// first one: "21:30 23-JAN-2001" has to stay whole, and so does the unit "hh:mm".
TEST(LasSampleFiles, KeepsTimesInHeaderValues) {
    const auto las = readSample("colon_pick_end.las");
    EXPECT_EQ("21:30 23-JAN-2001", las.GetParameterSectie().ZoekWaarde("TCS"));
    EXPECT_EQ("hh:mm", las.GetParameterSectie().ZoekEenheid("TCS"));
    EXPECT_EQ("23:15 23-JAN-2001", las.GetParameterSectie().ZoekWaarde("TIML"));
    EXPECT_EQ("GEL CHEM", las.GetParameterSectie().ZoekWaarde("MUD"));
}

TEST(LasSampleFiles, KeepsDecimalCommasAsWritten) {
    const auto las = readSample("comma_decimal_mark.las");
    EXPECT_EQ("2710,1000", las.GetParameterSectie().ZoekWaarde("MDEN"));
    // The second row's fifth value is SFLU. The comma must neither become a point nor split the
    // value into two columns.
    EXPECT_EQ("123,420", las.GetData().GetRijen()[1][4]);
}

TEST(LasSampleFiles, KeepsNullValuesAsWritten) {
    const auto las = readSample("sample_null.las");
    // Row 2, column 7 is the ILD value of the last row. It equals the NULL value of the header,
    // and the reader hands it on instead of blanking it.
    EXPECT_EQ("-999.2500", las.GetData().GetRijen()[2][7]);
}

// A file that stops after its header still counts as read, since readSample expects Lees to
// succeed. The absence of data appears only as a message and a row count of 0.
TEST(LasSampleFiles, HeaderOnlyFileReportsTheMissingData) {
    const auto las = readSample("header_only.las");
    EXPECT_EQ("GUSHER", las.GetWellSectie().ZoekWaarde("WELL"));
    EXPECT_EQ("ft", las.GetWellSectie().ZoekEenheid("STRT"));
    EXPECT_EQ("9000.00000", las.GetWellSectie().ZoekWaarde("STRT"));
    EXPECT_EQ(21, las.GetCurveSectie().GetAantal());
    // The unit holds a point itself, so only the first point after the mnemonic may be taken as
    // the separator.
    EXPECT_EQ("dB.mW", las.GetCurveSectie().ZoekEenheid("F1_S11_REF_AMP"));
    EXPECT_EQ(0, las.GetData().GetAantalRijen());
    ASSERT_EQ(1u, las.GetMeldingen().size());
    // Searches for a fragment, so the rest of the message may change without breaking the test.
    EXPECT_NE(std::string::npos, las.GetMeldingen()[0].find("geen gegevenssectie (~A)"));
}

// Unlike the header-only file, these two give the message about missing measurements, not the one
// about a missing data section, and the curve DEPT is still known as a column.
TEST(LasSampleFiles, FilesWithoutDataRowsAreReported) {
    for (const char* file : {"blank_line.las", "missing_a_section.las"}) {
        const auto las = readSample(file);
        EXPECT_EQ("-999.25", las.GetWellSectie().ZoekWaarde("STRT")) << file;
        EXPECT_EQ((Names{"DEPT"}), las.GetData().GetKolomNamen()) << file;
        EXPECT_EQ(0, las.GetData().GetAantalRijen()) << file;
        ASSERT_EQ(1u, las.GetMeldingen().size()) << file;
        EXPECT_NE(std::string::npos, las.GetMeldingen()[0].find("bevat geen meetwaarden")) << file;
    }
}

// Calls Lees directly because readSample would record the expected refusal as a failure.
TEST(LasSampleFiles, RejectsAFileThatIsNoLas) {
    kzlClass_LASBestand las;
    EXPECT_FALSE(las.Lees(sample("not_a_las_file.las")));
    ASSERT_EQ(1u, las.GetMeldingen().size());
    EXPECT_NE(std::string::npos, las.GetMeldingen()[0].find("is geen LAS-bestand"));
}

// Every sample file here, the odd ones included, either reads or is refused
// with a message; none may bring the reader down.
TEST(LasSampleFiles, EverySampleReadsOrIsRefusedWithAMessage) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SUITE_TEST_DATA_DIR)) {
        // The comparison is case-sensitive and the iterator does not enter subdirectories, so a
        // sample named ".LAS" or placed deeper is not tested.
        if (entry.path().extension() != ".las")
            continue;
        ++files;
        kzlClass_LASBestand las;
        if (!las.Lees(entry.path().string()))
            EXPECT_FALSE(las.GetMeldingen().empty()) << entry.path();
        else
            EXPECT_GT(las.GetVersieSectie().GetAantal() + las.GetWellSectie().GetAantal(), 0)
                << entry.path();
    }
    // Without this check a directory with no samples would let the test pass without reading
    // anything.
    EXPECT_GT(files, 0);
}

} // namespace
