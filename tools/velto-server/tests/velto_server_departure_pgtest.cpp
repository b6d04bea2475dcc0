// Clients of a PostgreSQL source that go inside a transaction, with a query
// open: the server's session on the database ends with them, and so do their
// locks.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/velto-server/tests/velto_server_process.h"
#include "tools/velto-server/tests/wire_client.h"

using namespace velto_server_test;
using namespace std::chrono_literals;

namespace {

// Each test gets a fresh database with one row in boring, a server that offers it as PG, and
// session_, which goes to the database directly and not through the server. That session prepares
// the table and observes the outcome, so it must hold no lock the clients would wait for.
class VeltoServerPostgresDepartureTest : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        cluster_ = testsupport::PostgresCluster::freshDatabase("velto_server_departure");
        // Without a port there is no database to test on; the fatal assertion ends the setup here
        // and the test body does not run.
        ASSERT_NE(0, cluster_.port);
        odbc().addPostgresDataSource("PG", cluster_);
        session_.emplace(testsupport::OdbcEnvironment::postgresConnectionString(cluster_));
        session_->execute("CREATE TABLE boring (id INTEGER, naam TEXT)");
        session_->execute("INSERT INTO boring VALUES (1, 'B1')");
        ASSERT_NO_FATAL_FAILURE(server_.start(scratch(""), "statement-timeout=5", {"PG"}));
    }

    // Sessions on the test's database other than the checking one.
    int otherSessions() {
        // The checking session leaves itself out by its own process id, so 0 means that nobody
        // else is connected to this database.
        return std::stoi(session_->value("SELECT count(*) FROM pg_stat_activity WHERE datname = '" +
                                         cluster_.database + "' AND pid <> pg_backend_pid()"));
    }
    // Updates the same row the tests' holders have updated, so it waits as long as one of them
    // keeps that row locked. The result is succeeded, or otherwise a text telling which step
    // failed: "connect", or the reply code with the diagnostic.
    std::string updateByANewClient() {
        WireClient client(server_.port());
        client.open();
        if (client.connect("DSN=PG") != succeeded)
            return "connect";
        client.statement = client.allocate(SQL_HANDLE_STMT, client.connection);
        auto reply = client.call("APIExecDirect",
                                 {client.statement, "UPDATE boring SET naam = 'N' WHERE id = 1"});
        return reply[0] == succeeded
                   ? reply[0]
                   : reply[0] + " " + client.diagnostic(SQL_HANDLE_STMT, client.statement);
    }

    testsupport::PostgresCluster cluster_;
    // Optional because its connection string is known only once SetUp has the database.
    std::optional<testsupport::OdbcSession> session_;
    VeltoServerProcess server_;
};

} // namespace

TEST_F(VeltoServerPostgresDepartureTest, AClientLeavingInsideATransactionReleasesItsSession) {
    // By SQL, and by the driver with autocommit off.
    const std::vector<std::string> begins = {"BEGIN", "", "BEGIN", ""};
    for (const std::string& begin : begins) {
        {
            WireClient client(server_.port());
            client.open();
            ASSERT_EQ(succeeded, client.connect("DSN=PG"));
            client.statement = client.allocate(SQL_HANDLE_STMT, client.connection);
            if (begin.empty()) {
                ASSERT_EQ(succeeded, client.call("APISetConnectAttr",
                                                 {client.connection, "102", "0", "FALSE"})[0]);
            }
            // ACCESS EXCLUSIVE conflicts with every other table lock, even that of a plain SELECT,
            // so until this transaction ends no other session can read or update boring.
            for (const std::string& statement :
                 {begin, std::string("UPDATE boring SET naam = 'held' WHERE id = 1"),
                  std::string("LOCK TABLE boring IN ACCESS EXCLUSIVE MODE")}) {
                if (!statement.empty()) {
                    ASSERT_EQ(succeeded,
                              client.call("APIExecDirect", {client.statement, statement})[0])
                        << statement;
                }
            }
            // A second statement on the same connection shares its session, so it may read the
            // table that session has locked. Its result is left unfetched, and the client goes at
            // the end of this block with both query and transaction open.
            const std::string open = client.allocate(SQL_HANDLE_STMT, client.connection);
            ASSERT_EQ(succeeded,
                      client.call("APIExecDirect", {open, "SELECT naam FROM boring"})[0]);
        }
        // The server handles the departure in its own time, hence the polling. The new client
        // comes only afterwards, as its own session would be counted too.
        EXPECT_TRUE(eventually([&] { return otherSessions() == 0; }))
            << "'" << begin << "': " << otherSessions() << " sessions left";
        EXPECT_EQ(succeeded, updateByANewClient()) << "'" << begin << "'";
        EXPECT_EQ("N", session_->value("SELECT naam FROM boring WHERE id = 1"));
    }
}

TEST_F(VeltoServerPostgresDepartureTest, ATransactionHoldingOthersUpEndsAtTheTransactionTimeOut) {
    // The statement limit of 60 s lies far above the transaction limit of 1 s, so the waiting
    // update is freed by the end of the holder's transaction and not cut off by its own limit.
    ASSERT_NO_FATAL_FAILURE(
        server_.start(scratch(""), "statement-timeout=60\ntransaction-timeout=1", {"PG"}));
    // By SQL, and by the driver with autocommit off.
    for (const bool bySql : {true, false}) {
        WireClient holder(server_.port());
        holder.open();
        ASSERT_EQ(succeeded, holder.connect("DSN=PG"));
        holder.statement = holder.allocate(SQL_HANDLE_STMT, holder.connection);
        if (bySql)
            ASSERT_EQ(succeeded, holder.call("APIExecDirect", {holder.statement, "BEGIN"})[0]);
        else
            ASSERT_EQ(succeeded, holder.call("APISetConnectAttr",
                                             {holder.connection, "102", "0", "FALSE"})[0]);
        // This locks row 1, the row the new client updates next; from then on the holder is idle
        // but holds another up.
        ASSERT_EQ(succeeded, holder.call("APIExecDirect",
                                         {holder.statement,
                                          "UPDATE boring SET naam = 'held' WHERE id = 1"})[0]);
        // The waiter goes on once the holder has been ended and its work rolled back.
        EXPECT_EQ(succeeded, updateByANewClient()) << (bySql ? "BEGIN" : "autocommit off");
        expectEnded(holder, "haar transactie hield een ander");
        EXPECT_EQ("N", session_->value("SELECT naam FROM boring WHERE id = 1"));
        // Puts the first value back, so that the N found in the second round can only come from
        // that round's update and not from the first.
        session_->execute("UPDATE boring SET naam = 'B1' WHERE id = 1");
    }
}

TEST_F(VeltoServerPostgresDepartureTest, AnIdleTransactionThatHoldsNobodyUpStays) {
    ASSERT_NO_FATAL_FAILURE(
        server_.start(scratch(""), "statement-timeout=60\ntransaction-timeout=1", {"PG"}));
    WireClient holder(server_.port());
    holder.open();
    ASSERT_EQ(succeeded, holder.connect("DSN=PG"));
    holder.statement = holder.allocate(SQL_HANDLE_STMT, holder.connection);
    // Leaves the transaction idle with a lock on row 1, as in the test before; the difference is
    // that nobody asks for that lock.
    for (const char* statement : {"BEGIN", "UPDATE boring SET naam = 'mine' WHERE id = 1"})
        ASSERT_EQ(succeeded, holder.call("APIExecDirect", {holder.statement, statement})[0]);
    // A reader is not held up, so the transaction is not the server's to end.
    WireClient reader(server_.port());
    reader.open();
    ASSERT_EQ(succeeded, reader.connect("DSN=PG"));
    reader.statement = reader.allocate(SQL_HANDLE_STMT, reader.connection);
    // The table has one row, so pg_sleep(2) runs once and the query lasts about 2 s, twice the
    // transaction limit. PostgreSQL lets a plain SELECT read the last committed version of a
    // locked row, so the reader does not wait for the holder.
    EXPECT_EQ(succeeded, reader.call("APIExecDirect", {reader.statement,
                                                       "SELECT pg_sleep(2), naam FROM boring"})[0]);
    // The commit shows that the transaction outlived its limit, and the direct session sees 'mine'
    // only because it was committed.
    EXPECT_EQ(succeeded, holder.call("APIExecDirect", {holder.statement, "COMMIT"})[0]);
    EXPECT_EQ("mine", session_->value("SELECT naam FROM boring WHERE id = 1"));
}
