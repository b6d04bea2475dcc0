#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/tests/odbc_connect.h"

#include <gtest/gtest.h>

using testsupport::OdbcEnvironment;
using testsupport::OdbcTest;
using testsupport::PostgresCluster;
using testsupport::selectOneThrough;

TEST_F(OdbcTest, OpensThrowawayPostgresByConnectionString) {
    const auto cluster = PostgresCluster::running();
    EXPECT_EQ("1", selectOneThrough(OdbcEnvironment::postgresConnectionString(cluster)));
}

TEST_F(OdbcTest, OpensThrowawayPostgresByDataSourceName) {
    odbc().addPostgresDataSource("Centraal", PostgresCluster::running());
    EXPECT_EQ("1", selectOneThrough("DSN=Centraal;"));
}
