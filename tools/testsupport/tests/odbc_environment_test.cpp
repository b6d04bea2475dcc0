#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"

#include <cstdlib>

#include <gtest/gtest.h>

using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;
using testsupport::OdbcTest;

TEST_F(OdbcTest, PointsTheDriverManagerAtItsOwnFolder) {
    EXPECT_EQ(OdbcEnvironment::driverFolder().string(), std::getenv("ODBCSYSINI"));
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

// The driver manager reads ODBCSYSINI once a process and keeps the values it
// read for a while: each configuration in turn still reaches its own data
// source and the drivers, after the one before it has gone.
TEST(OdbcEnvironment, EachConfigurationInTurnConnectsToItsOwnDataSource) {
    for (const char* name : {"eerste", "tweede", "derde"}) {
        SCOPED_TRACE(name);
        OdbcEnvironment odbc;
        const auto database = odbc.folder() / (std::string(name) + ".db");
        odbc.addSqliteDataSource("Lokaal", database);
        EXPECT_EQ(database.string(),
                  OdbcSession("DSN=Lokaal;")
                      .value("SELECT file FROM pragma_database_list WHERE name = 'main'"));
        EXPECT_EQ("1", OdbcSession(OdbcEnvironment::sqliteConnectionString(odbc.folder() / "b.db"))
                           .value("SELECT 1"));
    }
}

TEST(OdbcEnvironment, RestoresThePreviousConfigurationWhenDone) {
    setenv("ODBCSYSINI", "/before", 1);
    { OdbcEnvironment odbc; }
    EXPECT_STREQ("/before", std::getenv("ODBCSYSINI"));
    unsetenv("ODBCSYSINI");
}
