/*
 * Reads single settings of an ODBC data source added for the test; a setting it lacks, an unknown
 * source and an empty name give an empty text.
 */
#include "velto/data_source_setting.h"

#include <gtest/gtest.h>

#include "tools/testsupport/odbc_environment.h"

namespace {

using DataSourceSettingTest = testsupport::OdbcTest;

TEST_F(DataSourceSettingTest, ReadsASettingOfTheDataSourcesInEffect) {
    odbc().addSqliteDataSource("Lokaal", scratch("lokaal.db"));
    EXPECT_EQ(scratch("lokaal.db").string(), DataSourceSetting("Lokaal", "Database"));
    EXPECT_EQ("SQLite3", DataSourceSetting("Lokaal", "Driver"));
    EXPECT_EQ("", DataSourceSetting("Lokaal", "Servername"));
    EXPECT_EQ("", DataSourceSetting("Elders", "Database"));
    EXPECT_EQ("", DataSourceSetting("", "Database"));
}

} // namespace
