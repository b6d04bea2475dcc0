#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"

#include <cstdlib>

#include <gtest/gtest.h>

using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;
using testsupport::OdbcTest;

TEST_F(OdbcTest, PointsTheDriverManagerAtItsOwnFolder) {
    EXPECT_EQ(odbc().folder().string(), std::getenv("ODBCSYSINI"));
    EXPECT_EQ((odbc().folder() / "odbc.ini").string(), std::getenv("ODBCINI"));
}

TEST_F(OdbcTest, OpensSqliteFileByConnectionString) {
    EXPECT_EQ(
        "1",
        OdbcSession(OdbcEnvironment::sqliteConnectionString(scratch("a.db"))).value("SELECT 1"));
}

TEST_F(OdbcTest, OpensSqliteFileByDataSourceName) {
    odbc().addSqliteDataSource("Lokaal", scratch("lokaal.db"));
    EXPECT_EQ("1", OdbcSession("DSN=Lokaal;").value("SELECT 1"));
}

TEST(OdbcEnvironment, RestoresThePreviousConfigurationWhenDone) {
    setenv("ODBCSYSINI", "/before", 1);
    { OdbcEnvironment odbc; }
    EXPECT_STREQ("/before", std::getenv("ODBCSYSINI"));
    unsetenv("ODBCSYSINI");
}
