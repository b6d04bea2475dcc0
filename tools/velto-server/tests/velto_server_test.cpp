/*
 * Drives a running server through the client classes and checks that remote work gives what local
 * work gives, and that a connection which is refused, lost or silent ends with a clear error. The
 * fixture supplies the server, its port and local_, a manager on the same data that does not go
 * through the server and so serves as the measure for the remote one. Tests that need other
 * settings start the server anew before they connect. The last two tests call the ODBC wrapper
 * directly, to check the caller's variables that are bound by address.
 */
#include "tools/velto-server/tests/velto_server_fixture.h"

#include <gtest/gtest.h>

using namespace velto_server_test;

TEST_F(VeltoServerTest, ARemoteQueryGivesTheRowsOfALocalOne) {
    auto remote = manager(remoteName());
    ASSERT_EQ(1, remote->IsDatabaseConnectionOpen());
    std::string query = "SELECT id, naam, opmerking FROM boring ORDER BY id";
    std::vector<std::string> expected = rows(*local_, query);
    // The number of rows is checked first, since two empty lists would also be equal.
    ASSERT_EQ(2u, expected.size());
    EXPECT_EQ(expected, rows(*remote, query));
}

TEST_F(VeltoServerTest, AStatementInARemoteTransactionIsRolledBackOrCommitted) {
    auto remote = manager(remoteName());
    std::string count = "SELECT COUNT(*) FROM boring";
    ASSERT_EQ(1, remote->BeginTrans());
    run(*remote, {"INSERT INTO boring VALUES (3, 'B3', NULL)"});
    // Within its own transaction the client sees the two rows of the fixture and its new one. Each
    // value is followed by a bar, hence "3|".
    EXPECT_EQ(std::vector<std::string>{"3|"}, rows(*remote, count));
    ASSERT_EQ(1, remote->Rollback());
    // local_ stands outside the transaction, so it shows what is left in the database after the
    // rollback.
    EXPECT_EQ(std::vector<std::string>{"2|"}, rows(*local_, count));

    // The same row is inserted again, now to be kept: the commit makes the count on local_ go from
    // 2 to 3.
    ASSERT_EQ(1, remote->BeginTrans());
    run(*remote, {"INSERT INTO boring VALUES (3, 'B3', NULL)"});
    ASSERT_EQ(1, remote->Commit());
    EXPECT_EQ(std::vector<std::string>{"3|"}, rows(*local_, count));
}

TEST_F(VeltoServerTest, ARemoteCatalogueCallListsWhatALocalOneLists) {
    auto remote = manager(remoteName());
    auto names = [](kzlClass_SetManager& on) {
        std::string listed;
        // A null recordset skips the loop and gives an empty list. Each name is followed by a
        // space, so the expected text ends in one.
        kzlClass_EmptyRecordset* columns = on.GetODBCColumns("", "", "boring", "", nullptr, 0);
        for (; columns && !columns->IsEOF(); columns->MoveNext())
            listed += columns->sGetMember("COLUMN_NAME") + " ";
        on.CloseQuery(columns);
        return listed;
    };
    // The local list is held against fixed names first; otherwise two empty lists would pass the
    // comparison below.
    EXPECT_EQ("id naam opmerking ", names(*local_));
    EXPECT_EQ(names(*local_), names(*remote));
}

TEST_F(VeltoServerTest, ServesOnlyTheDataSourcesOfItsConfiguration) {
    auto remote = manager("");
    std::string errors;
    // The manager starts without a connection, so the refusal comes from this Connect and its
    // reason lands in errors, with the name that was asked for.
    EXPECT_EQ(0, remote->Connect(remoteName("SECRET"), &errors));
    EXPECT_NE(std::string::npos, errors.find("niet bediend door deze server: SECRET")) << errors;
}

// SIGTERM and SIGINT end the server well, its connections closed and its
// port file gone (so the sanitizers see the whole server as it ends).
TEST_F(VeltoServerTest, AStopSignalEndsTheServerWithItsConnectionsClosed) {
    for (const auto& [number, name] :
         {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGINT, "SIGINT"}}) {
        SCOPED_TRACE(name);
        // Each pass needs a new server, because the signal of the pass before has ended the last
        // one.
        ASSERT_NO_FATAL_FAILURE(startServer(""));
        auto remote = manager(remoteName());
        ASSERT_EQ(1, remote->IsDatabaseConnectionOpen());
        server_.stop(number);
        expectNotConnected(*remote);
        // The log must name the signal that was sent, which tells a stop by SIGTERM from one by
        // SIGINT.
        EXPECT_NE(std::string::npos, server_.log().find(std::string("gestopt door ") + name))
            << server_.log();
    }
}

TEST_F(VeltoServerTest, AKilledServerGivesTheNotConnectedPath) {
    auto remote = manager(remoteName());
    ASSERT_EQ(1, remote->IsDatabaseConnectionOpen());
    // SIGKILL cannot be caught, so the server sends no last word: the client learns of its end
    // only because the system closes the connection.
    signal(SIGKILL);
    auto start = std::chrono::steady_clock::now();
    expectNotConnected(*remote);
    // Not the reply's time-out of a minute: a closed connection is seen at once.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

TEST_F(VeltoServerTest, AClientTheServerEndsOrTurnsAwayIsToldWhy) {
    ASSERT_NO_FATAL_FAILURE(
        startServer("maximum-connections=1\nrequest-timeout=1\neviction-idle=3600"));
    // The one place is held; the next client is turned away.
    auto holder = manager(remoteName());
    ASSERT_EQ(1, holder->IsDatabaseConnectionOpen());
    auto remote = manager(remoteName());
    EXPECT_EQ(0, remote->IsDatabaseConnectionOpen());
    std::string errors;
    // A statement on the refused manager must fail with the reason for the refusal, not just with
    // a general error.
    EXPECT_EQ(0, remote->Statement("DELETE FROM boring", 0, &errors, 1));
    EXPECT_NE(std::string::npos,
              errors.find("##NOT CONNECTED TO SERVER## nieuwe verbinding "
                          "geweigerd: de server is vol (1 clients, maximum-connections)"))
        << errors;
    // The count is still 2: the refused DELETE reached no table, and the holder kept its place and
    // is still served.
    EXPECT_EQ(std::vector<std::string>{"2|"}, rows(*holder, "SELECT COUNT(*) FROM boring"));
}

// The time-out is short beside the default minute, yet long enough for a
// sanitizer build on a busy machine to connect within it.
TEST_F(VeltoServerTest, AServerThatDoesNotAnswerIsGivenUpAfterTheTimeOut) {
    // The factory is set before the manager is made, so that the manager's connection gets the
    // time-out of 2 s.
    SetRemoteClientFactory([](const std::string& host, long port, int show, std::string* errors) {
        return std::make_unique<kzlClass_RAPISocketClient>(host, port, show, errors, 2s);
    });
    auto remote = manager(remoteName());
    ASSERT_EQ(1, remote->IsDatabaseConnectionOpen());
    // A stopped server keeps its socket open, so unlike after SIGKILL no closed connection is seen
    // and only the time-out can end the wait.
    signal(SIGSTOP);
    auto start = std::chrono::steady_clock::now();
    expectNotConnected(*remote);
    // The 2 s asked for, not the default minute.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    // A stopped process acts on an ordinary stop signal only once it is continued, so the server
    // is woken before the test ends.
    signal(SIGCONT);
}

TEST_F(VeltoServerTest, AnOversizedRequestIsRefusedOnItsOwnConnectionOnly) {
    platform::TcpSocket socket = platform::TcpSocket::connect(
        "127.0.0.1", std::uint16_t(std::stoi(port_)), platform::Timeout(5000));
    // One byte over the limit, sent on a bare socket without the client classes. The reply is a
    // result of -1 and its closing tab, with no items.
    platform::sendFrame(socket, std::string(maximumMessage + 1, 'x'));
    EXPECT_EQ("-1\t", platform::receiveFrame(socket, maximumMessage, platform::Timeout(5000)));
    // A new connection after the refusal shows that the server itself went on.
    auto remote = manager(remoteName());
    EXPECT_EQ(1, remote->IsDatabaseConnectionOpen());
}

TEST_F(VeltoServerTest, BoundNumbersAndDatesKeepTheirTypeAcrossTheServer) {
    kzlClass_Database database;
    database.SetErrorsInMessageboxes(0);
    std::string messages;
    ASSERT_EQ(1, database.Open("ODBC;DSN=MAIN", &messages, 0, "127.0.0.1", std::stol(port_), 3))
        << messages;
    kzlClass_ODBCAPIWrapper* api = database.GetAPI();
    ASSERT_EQ(1,
              database.ExecuteSQL("CREATE TABLE meting (n INTEGER, d REAL, t TEXT)", &messages, 0))
        << messages;

    // Each value with a guard behind it that a text written into it would overrun.
    struct {
        SQLINTEGER n = 42;
        char guard1[8] = "guard1";
        double d = -2.5;
        char guard2[8] = "guard2";
        TIMESTAMP_STRUCT t{2024, 2, 29, 13, 5, 9, 0};
        char guard3[8] = "guard3";
    } in, out{0, "guard1", 0, "guard2", {}, "guard3"};
    // Used for both directions: zero as input for the fixed-size values, then overwritten by the
    // fetch with the length of each column.
    SQLLEN indicators[3] = {0, 0, 0};
    SQLHANDLE statement = SQL_NULL_HANDLE;
    ASSERT_EQ(SQL_SUCCESS,
              api->APIAllocHandle(SQL_HANDLE_STMT, database.GetConnectionHandle(), &statement));
    // Binding passes addresses, not values: in and indicators must stay alive until the statement
    // has been executed.
    api->APIBindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_LONG, SQL_INTEGER, 0, 0, &in.n, 0,
                          &indicators[0]);
    api->APIBindParameter(statement, 2, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &in.d, 0,
                          &indicators[1]);
    // The column size of 19 is the length of the date written out to the second: "2024-02-29
    // 13:05:09".
    api->APIBindParameter(statement, 3, SQL_PARAM_INPUT, SQL_C_TIMESTAMP, SQL_TIMESTAMP, 19, 0,
                          &in.t, 0, &indicators[2]);
    ASSERT_TRUE(
        SQL_SUCCEEDED(api->APIExecDirect(statement, "INSERT INTO meting VALUES (?, ?, ?)")));
    api->APIFreeHandle(SQL_HANDLE_STMT, statement);
    ASSERT_EQ(SQL_SUCCESS,
              api->APIEndTran(SQL_HANDLE_DBC, database.GetConnectionHandle(), SQL_COMMIT));

    ASSERT_EQ(SQL_SUCCESS,
              api->APIAllocHandle(SQL_HANDLE_STMT, database.GetConnectionHandle(), &statement));
    ASSERT_TRUE(SQL_SUCCEEDED(api->APIExecDirect(statement, "SELECT n, d, t FROM meting")));
    // The columns are bound after the statement has run; the fetch is what fills them. Since out
    // starts with zeros, the values checked below can only have come from it.
    api->APIBindCol(statement, 1, SQL_C_LONG, &out.n, 0, &indicators[0]);
    api->APIBindCol(statement, 2, SQL_C_DOUBLE, &out.d, 0, &indicators[1]);
    api->APIBindCol(statement, 3, SQL_C_TIMESTAMP, &out.t, 0, &indicators[2]);
    ASSERT_TRUE(SQL_SUCCEEDED(api->APIFetch(statement)));
    EXPECT_EQ(42, out.n);
    EXPECT_EQ(-2.5, out.d);
    EXPECT_EQ(2024, out.t.year);
    EXPECT_EQ(29, out.t.day);
    EXPECT_EQ(13, out.t.hour);
    EXPECT_EQ(9, out.t.second);
    EXPECT_STREQ("guard1", out.guard1);
    EXPECT_STREQ("guard2", out.guard2);
    EXPECT_STREQ("guard3", out.guard3);
    // The length is the 4 bytes of the integer; the text "42" would have given 2.
    EXPECT_EQ(SQLLEN(sizeof(SQLINTEGER)), indicators[0]);
    api->APIFreeHandle(SQL_HANDLE_STMT, statement);
    database.Close(nullptr);
}

TEST_F(VeltoServerTest, AReleasedBoundVariableTakesItsStatementAlong) {
    kzlClass_Database database;
    database.SetErrorsInMessageboxes(0);
    std::string messages;
    ASSERT_EQ(1, database.Open("ODBC;DSN=MAIN", &messages, 0, "127.0.0.1", std::stol(port_), 3))
        << messages;
    kzlClass_ODBCAPIWrapper* api = database.GetAPI();
    SQLHANDLE statement = SQL_NULL_HANDLE;
    api->APIAllocHandle(SQL_HANDLE_STMT, database.GetConnectionHandle(), &statement);
    ASSERT_TRUE(SQL_SUCCEEDED(api->APIExecDirect(statement, "SELECT naam FROM boring")));
    char name[64] = "";
    SQLLEN length = 0;
    api->APIBindCol(statement, 1, SQL_C_CHAR, name, sizeof(name), &length);
    // The server's mirrors go before the statement does: no fetch may write into them.
    api->ReleaseBoundColumns(statement);
    // Releasing the bound columns ended the statement on the server, so the handle is no longer
    // valid for a fetch, yet the client may still free it without an error.
    EXPECT_EQ(SQL_INVALID_HANDLE, api->APIFetch(statement));
    EXPECT_EQ(SQL_SUCCESS, api->APIFreeHandle(SQL_HANDLE_STMT, statement));
    // The connection itself outlives the released statement and can still change the table.
    EXPECT_EQ(1, database.ExecuteSQL("DELETE FROM boring", &messages, 0)) << messages;
    database.Close(nullptr);
}
