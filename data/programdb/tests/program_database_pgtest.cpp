/*
 * Runs the create command against PostgreSQL and inspects what it leaves behind. The fixture makes
 * a central and a local database for each of its tests and opens a session on both; the separate
 * PostgresCreateCommand tests cover a single database, a failing second one and a silent server.
 * The command is given conninfo strings, while the sessions need ODBC connection strings for the
 * same databases.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/programdb/tests/program_database_check.h"
#include "platform/socket.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"

namespace {

using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;
using testsupport::PostgresCluster;

class NewPostgresProgramDatabases : public testsupport::OdbcTest {
protected:
    // The order matters: both databases must exist before the command fills them, and the sessions
    // open only once it has succeeded. If the assertion fails, SetUp returns early with the
    // session pointers still null, and GoogleTest then skips the test body.
    void SetUp() override {
        centralCluster_ = PostgresCluster::freshDatabase("programdb_main");
        localCluster_ = PostgresCluster::freshDatabase("programdb_user");
        ASSERT_EQ(program_database_check::runCreateCommand(
                      {"--postgres", centralCluster_.conninfo(), localCluster_.conninfo()}),
                  0);
        central_ = std::make_unique<OdbcSession>(centralConnection());
        local_ = std::make_unique<OdbcSession>(localConnection());
    }

    std::string centralConnection() const {
        return OdbcEnvironment::postgresConnectionString(centralCluster_);
    }
    std::string localConnection() const {
        return OdbcEnvironment::postgresConnectionString(localCluster_);
    }

    OdbcSession& central() { return *central_; }
    OdbcSession& local() { return *local_; }

private:
    PostgresCluster centralCluster_;
    PostgresCluster localCluster_;
    // Declared after the clusters, so the sessions are destroyed before them.
    std::unique_ptr<OdbcSession> central_;
    std::unique_ptr<OdbcSession> local_;
};

TEST_F(NewPostgresProgramDatabases, LocalOneCountsAsSynchronisedWithCentralOne) {
    program_database_check::expectSynchronisedPair(central(), local());
}

TEST_F(NewPostgresProgramDatabases, RunEveryListedStatement) {
    // One failure is added per statement, so a single run shows all that fail on either database.
    for (OdbcSession* database : {&central(), &local()})
        for (const auto& failure : program_database_check::failingStatements(*database))
            ADD_FAILURE() << failure;
}

TEST_F(NewPostgresProgramDatabases, RunEveryListedStatementThroughTheLibrary) {
    for (const std::string& connection : {centralConnection(), localConnection()})
        for (const auto& failure : program_database_check::failingLibraryStatements(connection))
            ADD_FAILURE() << failure;
}

TEST_F(NewPostgresProgramDatabases, RefuseARowThatRefersToNothing) {
    EXPECT_THROW(central().execute("INSERT INTO criteriumeenheid (criteriumeenheidID, criteriumID, "
                                   "criteriumeenheid, naam) VALUES (1, 99, 'Z', 'Zand')"),
                 std::runtime_error);
}

// A department shares one central database; each workstation makes its own
// local one.
TEST(PostgresCreateCommand, MakesTheCentralDatabaseAloneWhenGivenOne) {
    // With one conninfo the command makes a central database: it has an identity but no
    // sync_databaseID row, and the legend table rorudoz is filled.
    const PostgresCluster central = PostgresCluster::freshDatabase("programdb_only_main");
    ASSERT_EQ(program_database_check::runCreateCommand({"--postgres", central.conninfo()}), 0);
    OdbcSession database(OdbcEnvironment::postgresConnectionString(central));
    EXPECT_NE(database.value("SELECT waarde FROM s_database WHERE parameter = 'databaseID'"), "");
    EXPECT_EQ(database.value("SELECT count(*) FROM s_database WHERE parameter = 'sync_databaseID'"),
              "0");
    EXPECT_NE(database.value("SELECT count(*) FROM rorudoz"), "0");
}

TEST(PostgresCreateCommand, MakesNeitherDatabaseWhenTheSecondOneFails) {
    const PostgresCluster central = PostgresCluster::freshDatabase("programdb_half_main");
    // Same server, but a database name that is expected not to exist, so the command can reach the
    // first database and must fail on the second. Counting the tables of the current schema then
    // shows that the first one was left without any.
    PostgresCluster missing = PostgresCluster::running();
    missing.database = "programdb_no_such_database";
    EXPECT_NE(program_database_check::runCreateCommand(
                  {"--postgres", central.conninfo(), missing.conninfo()}),
              0);
    OdbcSession database(OdbcEnvironment::postgresConnectionString(central));
    EXPECT_EQ(database.value("SELECT count(*) FROM information_schema.tables "
                             "WHERE table_schema = current_schema()"),
              "0");
}

// A server that takes the connection and never answers (a stopped one) is
// given up after the command's own connect time-out.
TEST(PostgresCreateCommand, GivesUpOnAServerThatDoesNotAnswer) {
    ::unsetenv("PGCONNECT_TIMEOUT");
    // Port 0 lets the system pick a free port, which is read back below. With PGCONNECT_TIMEOUT
    // cleared, the environment does not set the waiting time for the command.
    platform::TcpListener silent("127.0.0.1", 0);
    PostgresCluster stopped = PostgresCluster::running();
    stopped.port = silent.port();
    EXPECT_NE(program_database_check::runCreateCommand({"--postgres", stopped.conninfo()}), 0);
}

} // namespace
