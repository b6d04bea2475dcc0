#include <gtest/gtest.h>

#include "data/programdb/tests/program_database_check.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"

namespace {

using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;
using testsupport::PostgresCluster;

class NewPostgresProgramDatabases : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        const PostgresCluster central = PostgresCluster::freshDatabase("programdb_main");
        const PostgresCluster local = PostgresCluster::freshDatabase("programdb_user");
        ASSERT_EQ(program_database_check::runCreateCommand(
                      {"--postgres", central.conninfo(), local.conninfo()}),
                  0);
        central_ =
            std::make_unique<OdbcSession>(OdbcEnvironment::postgresConnectionString(central));
        local_ = std::make_unique<OdbcSession>(OdbcEnvironment::postgresConnectionString(local));
    }

    OdbcSession& central() { return *central_; }
    OdbcSession& local() { return *local_; }

private:
    std::unique_ptr<OdbcSession> central_;
    std::unique_ptr<OdbcSession> local_;
};

TEST_F(NewPostgresProgramDatabases, LocalOneCountsAsSynchronisedWithCentralOne) {
    program_database_check::expectSynchronisedPair(central(), local());
}

TEST_F(NewPostgresProgramDatabases, RunEveryListedStatement) {
    for (OdbcSession* database : {&central(), &local()})
        for (const auto& failure : program_database_check::failingStatements(*database))
            ADD_FAILURE() << failure;
}

TEST_F(NewPostgresProgramDatabases, RefuseARowThatRefersToNothing) {
    EXPECT_THROW(central().execute("INSERT INTO criteriumeenheid (criteriumeenheidID, criteriumID, "
                                   "criteriumeenheid, naam) VALUES (1, 99, 'Z', 'Zand')"),
                 std::runtime_error);
}

} // namespace
