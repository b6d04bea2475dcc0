#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/tests/odbc_connect.h"

#include <cstdlib>

#include <gtest/gtest.h>

using testsupport::OdbcEnvironment;
using testsupport::OdbcTest;
using testsupport::selectOneThrough;

TEST_F(OdbcTest, PointsTheDriverManagerAtItsOwnFolder) {
    EXPECT_EQ(odbc().folder().string(), std::getenv("ODBCSYSINI"));
    EXPECT_EQ((odbc().folder() / "odbc.ini").string(), std::getenv("ODBCINI"));
}

TEST_F(OdbcTest, OpensSqliteFileByConnectionString) {
    EXPECT_EQ("1", selectOneThrough(OdbcEnvironment::sqliteConnectionString(scratch("a.db"))));
}

TEST_F(OdbcTest, OpensSqliteFileByDataSourceName) {
    odbc().addSqliteDataSource("Lokaal", scratch("lokaal.db"));
    EXPECT_EQ("1", selectOneThrough("DSN=Lokaal;"));
}

TEST(OdbcEnvironment, RestoresThePreviousConfigurationWhenDone) {
    setenv("ODBCSYSINI", "/before", 1);
    { OdbcEnvironment odbc; }
    EXPECT_STREQ("/before", std::getenv("ODBCSYSINI"));
    unsetenv("ODBCSYSINI");
}
