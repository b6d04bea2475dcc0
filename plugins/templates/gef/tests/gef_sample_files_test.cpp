/*
 * Reads sample GEF files from the test data folder and checks what the reader leaves in a
 * gef_context, both for files that read and for files that are refused. A read fills a fresh
 * context, and its diagnostics stay there when gef_read_file returns false, so the reasons for a
 * refusal can be looked up afterwards. The last test goes over the whole folder and reads each
 * file twice, with the default block size and with blocks of 7.
 */
#include "plugins/templates/gef/gef_reader.h"

#include "gef_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

std::string sample(const char* name) {
    return std::string(SUITE_TEST_DATA_DIR) + "/" + name;
}

TEST(GefSampleFiles, ReadsConePenetrationTest) {
    gef_context context;
    ASSERT_TRUE(gef_read_file(context, sample("cpt.gef")));
    EXPECT_EQ("CPTU17.8 + 83BITE", gef_get_test_id(context));
    EXPECT_EQ(10, gef_get_column_count(context));
    EXPECT_EQ(1004, gef_get_row_count(context));
    EXPECT_EQ(1004, gef_get_last_scan(context));
    EXPECT_EQ(31000, gef_get_xy_code(context));
    EXPECT_EQ(79578.38, gef_get_x(context));
    EXPECT_EQ(424838.97, gef_get_y(context));
    EXPECT_EQ(31000, gef_get_z_code(context));
    EXPECT_EQ(-0.09, gef_get_z(context));
    EXPECT_EQ("Conusweerstand", gef_get_column_name(context, 2));
    EXPECT_EQ(13, gef_get_column_quantity(context, 3));
    EXPECT_EQ(-999999, gef_get_column_void(context, 2));
    // A void is handed out as it stands in the column: scan 1 gives the void value itself, and a
    // caller has to compare it with gef_get_column_void.
    EXPECT_EQ(-999999, gef_get_value(context, 2, 1));
    EXPECT_EQ(0.013, gef_get_value(context, 2, 2));
    // Columns and scans count from 1, so scan 1004 is the last of the 1004 rows.
    EXPECT_EQ(20.05, gef_get_value(context, 1, 1004));
    EXPECT_EQ(20.004, gef_get_value(context, 10, 1004));
}

TEST(GefSampleFiles, ReadsConePenetrationTestWithMoreRowsThanLastScan) {
    gef_context context;
    ASSERT_TRUE(gef_read_file(context, sample("cpt2.gef")));
    EXPECT_EQ("N04-25", gef_get_test_id(context));
    EXPECT_EQ(8, gef_get_column_count(context));
    EXPECT_EQ(1039, gef_get_row_count(context));
    EXPECT_EQ(1035, gef_get_last_scan(context));
    EXPECT_EQ(116509, gef_get_x(context));
    EXPECT_EQ(469890, gef_get_y(context));
    EXPECT_EQ(-1.63, gef_get_z(context));
    EXPECT_EQ(10.34, gef_get_value(context, 1, 1035));
    // Scan 1039 lies 4 beyond the last scan the file gives, 1035, and can still be read.
    EXPECT_EQ(10.38, gef_get_value(context, 1, 1039));
    EXPECT_EQ(12.6132, gef_get_value(context, 2, 1039));
}

TEST(GefSampleFiles, ReadsBoreholeWithRowTexts) {
    gef_context context;
    ASSERT_TRUE(gef_read_file(context, sample("example_bore.gef")));
    EXPECT_EQ("B25D0598", gef_get_test_id(context));
    EXPECT_EQ(9, gef_get_column_count(context));
    EXPECT_EQ(102, gef_get_row_count(context));
    EXPECT_EQ(115300, gef_get_x(context));
    EXPECT_EQ(480250, gef_get_y(context));
    EXPECT_EQ(-4.0, gef_get_z(context));
    EXPECT_EQ(7.40, gef_get_value(context, 1, 1));
    EXPECT_EQ(12.50, gef_get_value(context, 2, 1));
    EXPECT_EQ((gef_row_text{1, "'NBE';'GM';"}), context.row_texts.front());
}

TEST(GefSampleFiles, RejectsFileWithoutRequiredKeywords) {
    gef_context context;
    EXPECT_FALSE(gef_read_file(context, sample("cpt_pre_excavated.gef")));
    // The keyword is compared with value1, so each of the two keywords needs its own diagnostic
    // 43.
    EXPECT_TRUE(geftest::hasDiagnostic(context, 43, GEF_COLUMN));
    EXPECT_TRUE(geftest::hasDiagnostic(context, 43, GEF_FILEOWNER));
    EXPECT_NE(nullptr, geftest::findDiagnostic(context, 37));
}

TEST(GefSampleFiles, RejectsColumnsWithoutColumnInfo) {
    gef_context context;
    EXPECT_FALSE(gef_read_file(context, sample("cpt_voids.gef")));
    EXPECT_TRUE(geftest::hasDiagnostic(context, 43, GEF_COLUMNINFO));
    EXPECT_NE(nullptr, geftest::findDiagnostic(context, 37));
}

// Every sample file here either reads or is rejected with diagnostics saying
// why, the same when read in small blocks; none may bring the reader down.
TEST(GefSampleFiles, EverySampleReadsOrIsRejectedWithADiagnosticInAnyBlockSize) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SUITE_TEST_DATA_DIR)) {
        if (entry.path().extension() != ".gef")
            continue;
        ++files;
        gef_context context;
        const bool read = gef_read_file(context, entry.path().string());
        if (read)
            EXPECT_GT(gef_get_row_count(context), 0) << entry.path();
        else
            EXPECT_FALSE(context.diagnostics.empty()) << entry.path();
        // Rows across the ends of small blocks read as in the whole file.
        gef_context inBlocks;
        EXPECT_EQ(read, gef_read_file(inBlocks, entry.path().string(), 7)) << entry.path();
        EXPECT_EQ(geftest::describe(context), geftest::describe(inBlocks)) << entry.path();
        // The values are compared exactly, so a number split over two blocks has to give the very
        // same double.
        EXPECT_EQ(context.values, inBlocks.values) << entry.path();
    }
    // Without this count a folder holding no .gef file would pass, as the loop would check
    // nothing.
    EXPECT_GT(files, 0);
}

} // namespace
