/*
 * Checks that a running PostgreSQL cluster can be reached over ODBC, once by a full connection
 * string and once by a data source that is registered first and then opened by its name.
 */
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"

#include <gtest/gtest.h>

using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;
using testsupport::OdbcTest;
using testsupport::PostgresCluster;

TEST_F(OdbcTest, OpensThrowawayPostgresByConnectionString) {
    const auto cluster = PostgresCluster::running();
    EXPECT_EQ("1",
              OdbcSession(OdbcEnvironment::postgresConnectionString(cluster)).value("SELECT 1"));
}

TEST_F(OdbcTest, OpensThrowawayPostgresByDataSourceName) {
    odbc().addPostgresDataSource("Centraal", PostgresCluster::running());
    EXPECT_EQ("1", OdbcSession("DSN=Centraal;").value("SELECT 1"));
}
