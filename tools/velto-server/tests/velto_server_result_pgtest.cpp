// A PostgreSQL source's results reach the server in blocks of rows: a huge
// SELECT left open keeps the server within its configured memory, and what a
// client does beside an open result is done as it asked.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/velto-server/tests/velto_server_process.h"
#include "tools/velto-server/tests/wire_client.h"

using namespace velto_server_test;

namespace {

// Half of this goes to sqlite-memory and half to request-memory, 16777216 bytes each. The whole is
// also the limit that the growth of the server's peak is held against.
constexpr std::size_t configuredMemory = 32 * 1024 * 1024;
// About 300 MB of rows.
constexpr const char* hugeSelect =
    "SELECT b.naam, g, repeat('x', 100) FROM boring b, generate_series(1, 3000000) g";

// session_ is a connection of the test's own, outside the server, so a row that it counts has
// really been committed and is not just visible within a client's transaction.
class VeltoServerPostgresResultTest : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        cluster_ = testsupport::PostgresCluster::freshDatabase("velto_server_result");
        ASSERT_NE(0, cluster_.port);
        odbc().addPostgresDataSource("PG", cluster_);
        session_.emplace(testsupport::OdbcEnvironment::postgresConnectionString(cluster_));
        session_->execute("CREATE TABLE boring (id INTEGER, naam TEXT)");
        session_->execute("INSERT INTO boring VALUES (1, 'B1')");
        // A fatal assertion inside start only returns from start, so the wrapper is needed to end
        // SetUp as well.
        ASSERT_NO_FATAL_FAILURE(
            server_.start(scratch(""),
                          "sqlite-memory=" + std::to_string(configuredMemory / 2) +
                              "\nrequest-memory=" + std::to_string(configuredMemory / 2),
                          {"PG"}));
    }

    static std::string run(WireClient& client, const std::string& statement,
                           const std::string& text) {
        // Success gives exactly "0". For any other result the diagnostic is fetched from the same
        // statement and put behind it, so a failed comparison prints the reason.
        auto reply = client.call("APIExecDirect", {statement, text});
        return reply[0] == succeeded
                   ? reply[0]
                   : reply[0] + " " + client.diagnostic(SQL_HANDLE_STMT, statement);
    }
    // A client that opens the huge SELECT and reads its first rows.
    void openHugeResult(WireClient& client, std::string& statement) {
        client.open();
        ASSERT_EQ(succeeded, client.connect("DSN=PG"));
        statement = client.allocate(SQL_HANDLE_STMT, client.connection);
        ASSERT_EQ(succeeded, run(client, statement, hugeSelect));
        // Three rows of three million are read and the statement is neither read out nor freed,
        // which leaves the result open for the caller.
        for (int row = 0; row < 3; ++row)
            ASSERT_EQ(succeeded, client.call("APIFetch", {statement})[0]);
    }
    // Counts the sessions on this test's database except session_ itself, so zero means that the
    // server holds none there.
    int otherSessions() {
        return std::stoi(session_->value("SELECT count(*) FROM pg_stat_activity WHERE datname = '" +
                                         cluster_.database + "' AND pid <> pg_backend_pid()"));
    }

    testsupport::PostgresCluster cluster_;
    std::optional<testsupport::OdbcSession> session_;
    VeltoServerProcess server_;
};

} // namespace

TEST_F(VeltoServerPostgresResultTest, AHugeResultLeftOpenStaysWithinTheServersMemory) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' red zones and quarantine are part of the server's peak";
#endif
    // VmHWM is the highest resident size so far, so memory taken and given back between the two
    // readings still counts.
    const std::size_t before = server_.memoryKiB("VmHWM");
    WireClient hostile(server_.port());
    std::string open;
    ASSERT_NO_FATAL_FAILURE(openHugeResult(hostile, open));

    // The second client works while the first still holds its result, so the peak covers both.
    WireClient wellBehaved(server_.port());
    wellBehaved.open();
    ASSERT_EQ(succeeded, wellBehaved.connect("DSN=PG"));
    wellBehaved.statement = wellBehaved.allocate(SQL_HANDLE_STMT, wellBehaved.connection);
    EXPECT_EQ(succeeded,
              run(wellBehaved, wellBehaved.statement, "INSERT INTO boring VALUES (2, 'B2')"));
    EXPECT_EQ(succeeded, run(wellBehaved, wellBehaved.statement, "SELECT naam FROM boring"));
    // One row from SetUp and one from the insert, seen from outside the server.
    EXPECT_EQ("2", session_->value("SELECT count(*) FROM boring"));

    // KiB times 1024 gives bytes: a growth of 32767 KiB passes, one of 32768 KiB is exactly the
    // limit and fails.
    EXPECT_LT((server_.memoryKiB("VmHWM") - before) * 1024, configuredMemory);
}

TEST_F(VeltoServerPostgresResultTest,
       WorkBesideAnOpenResultIsCommittedAndTheResultEndsWithItsClient) {
    {
        // The block ends the client without freeing a statement or disconnecting; the server has
        // only the closed socket to go by.
        WireClient client(server_.port());
        std::string open;
        ASSERT_NO_FATAL_FAILURE(openHugeResult(client, open));
        // A second statement on the same connection as the open result, not on a connection of its
        // own.
        const std::string other = client.allocate(SQL_HANDLE_STMT, client.connection);
        ASSERT_EQ(succeeded, run(client, other, "INSERT INTO boring VALUES (2, 'B2')"));
        ASSERT_EQ(succeeded, run(client, other, "UPDATE boring SET naam = 'N' WHERE id = 1"));
        // Committed as it was done, while the result is still open.
        EXPECT_EQ("N", session_->value("SELECT string_agg(naam, ',') FROM boring WHERE id = 1"));
        EXPECT_EQ("2", session_->value("SELECT count(*) FROM boring"));
    }
    // The server ends its PostgreSQL session some time after the socket closes, so the zero is
    // waited for.
    EXPECT_TRUE(eventually([&] { return otherSessions() == 0; }));
    // Nothing of the result holds the table any more.
    WireClient next(server_.port());
    next.open();
    ASSERT_EQ(succeeded, next.connect("DSN=PG"));
    next.statement = next.allocate(SQL_HANDLE_STMT, next.connection);
    // ALTER TABLE needs a lock that conflicts with the one a running SELECT holds, so it would
    // wait if the old result's transaction were still open.
    EXPECT_EQ(succeeded, run(next, next.statement, "ALTER TABLE boring ADD COLUMN diepte REAL"));
    EXPECT_EQ("2", session_->value("SELECT count(*) FROM boring"));
}
