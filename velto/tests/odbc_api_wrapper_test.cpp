/*
 * Tests the ODBC wrapper in its two modes: local, where calls go to the database's own driver, and
 * remote, where they go through a client to a server. The diagnostic tests share a statement
 * handle on which a query has just failed and read its messages in several ways. The remote tests
 * need no real server: they use a closed port, a port that stays silent, a name that does not
 * resolve, and a fake client supplied through the client factory.
 */
#include "velto/odbc_api_wrapper.h"

#include <gtest/gtest.h>

#include "platform/socket.h"

#include "velto/tests/sqlite_database.h"

namespace {

// A statement handle whose first diagnostic record holds a failed execution.
class FailedStatement : public SqliteDatabaseTest {
protected:
    void SetUp() override {
        SqliteDatabaseTest::SetUp();
        api = database.GetAPI();
        api->APIAllocHandle(SQL_HANDLE_STMT, database.GetConnectionHandle(), &statement);
        // The failure leaves a diagnostic record on the handle. Another ODBC call on the same
        // handle would clear it, so the tests only read diagnostics from here on.
        ASSERT_EQ(SQL_ERROR, api->APIExecDirect(statement, "SELECT * FROM nowhere"));
    }
    void TearDown() override {
        // The statement is freed while the connection it was allocated on still exists.
        api->APIFreeHandle(SQL_HANDLE_STMT, statement);
        SqliteDatabaseTest::TearDown();
    }

    kzlClass_ODBCAPIWrapper* api = nullptr;
    SQLHANDLE statement = SQL_NULL_HANDLE;
};

// Answers every request with the request's name and a version.
class EchoChannel : public kzlClass_RAPIChannel {
public:
    std::string DoRAPICall(const std::string& request) override {
        // The name runs up to the first tab; a request without a tab is used whole. The tab at the
        // end closes the answer's field and is not part of the version read from it.
        return request.substr(0, request.find('\t')) + " 4.3.7\t";
    }
};

class FakeRemoteClient : public kzlClass_RAPIClient {
public:
    FakeRemoteClient() {
        SetChannel(std::make_unique<EchoChannel>());
        // The client counts as connected from the start, so no connection is attempted.
        SetConnected(1);
    }
};

// A loopback port on which nothing listens.
long closedPort() {
    // Port 0 lets the system choose a free port. The listener closes when the function returns,
    // after the number has been read, so a connection to that port is refused.
    platform::TcpListener listener("127.0.0.1", 0);
    return listener.port();
}

} // namespace

TEST_F(FailedStatement, CollectsErrorsOnlyForFailures) {
    std::string messages;
    // The result code passed in decides, not the record on the handle. The return value is 1 when
    // nothing is added and 0 when a message is.
    EXPECT_EQ(1,
              api->AddODBCAPIError(SQL_SUCCESS_WITH_INFO, SQL_HANDLE_STMT, statement, &messages));
    EXPECT_EQ("", messages);
    EXPECT_EQ(0, api->AddODBCAPIError(SQL_ERROR, SQL_HANDLE_STMT, statement, &messages));
    EXPECT_EQ(0u, messages.find("State: HY000 - ")) << messages;
    EXPECT_NE(std::string::npos, messages.find("nowhere"));
    // Without a string to add to, even an error gives 1.
    EXPECT_EQ(1, api->AddODBCAPIError(SQL_ERROR, SQL_HANDLE_STMT, statement, nullptr));
}

TEST_F(FailedStatement, CollectsWarningsOnlyForNeitherSuccessNorError) {
    std::string messages;
    EXPECT_EQ(1, api->AddODBCAPIWarning(SQL_ERROR, SQL_HANDLE_STMT, statement, &messages));
    EXPECT_EQ(1, api->AddODBCAPIWarning(SQL_SUCCESS, SQL_HANDLE_STMT, statement, &messages));
    EXPECT_EQ("", messages);
    EXPECT_EQ(0,
              api->AddODBCAPIWarning(SQL_SUCCESS_WITH_INFO, SQL_HANDLE_STMT, statement, &messages));
    // SQL_NO_DATA counts as a warning too, though the record on the handle is still that of the
    // failed query.
    EXPECT_EQ(0, api->AddODBCAPIWarning(SQL_NO_DATA, SQL_HANDLE_STMT, statement, &messages));
    size_t lineBreak = messages.find('\n');
    ASSERT_NE(std::string::npos, lineBreak);
    // Two calls read the same record, so the text must be one message twice with a single line
    // break between. Reading a diagnostic does not use it up.
    EXPECT_EQ(messages.substr(0, lineBreak), messages.substr(lineBreak + 1));
    EXPECT_EQ(0u, messages.find("State: "));
}

TEST_F(FailedStatement, ReportsAnUnreadableDiagnostic) {
    std::string messages;
    // A null handle has no record to read, so a fixed text is added instead.
    api->AddODBCAPIMessage(SQL_HANDLE_STMT, SQL_NULL_HANDLE, &messages);
    EXPECT_EQ("Fout bij opvragen foutmelding", messages);
}

TEST_F(SqliteDatabaseTest, ListsTablesOfEverySchemaForAnEmptyName) {
    execute("CREATE TABLE grondsoort (code TEXT)");
    kzlClass_ODBCAPIWrapper* api = database.GetAPI();
    SQLHANDLE statement = SQL_NULL_HANDLE;
    api->APIAllocHandle(SQL_HANDLE_STMT, database.GetConnectionHandle(), &statement);
    // Catalog, schema and type stay empty and the table must still be found, so an empty name may
    // not narrow the search.
    std::string catalog, schema, table = "grondsoort", type;
    ASSERT_TRUE(SQL_SUCCEEDED(api->APITables(statement, &catalog, &schema, &table, &type)));
    ASSERT_TRUE(SQL_SUCCEEDED(api->APIFetch(statement)));
    std::string name;
    // Column 3 of the ODBC table list is the table name.
    api->APIGetData(statement, 3, &name);
    EXPECT_EQ("grondsoort", name);
    api->APIFreeHandle(SQL_HANDLE_STMT, statement);
}

TEST(OdbcApiWrapper, StartsLocalAndReportsItsMode) {
    kzlClass_ODBCAPIWrapper api;
    EXPECT_EQ(0, api.GetRemoteExecute(nullptr, nullptr, nullptr));
    // The starting values differ from the expected ones, so the check shows that local mode
    // overwrites all three.
    std::string host = "x", version = "y";
    long port = 9;
    EXPECT_EQ(0, api.GetRemoteExecute(&host, &port, &version));
    EXPECT_EQ("", host);
    EXPECT_EQ(0, port);
    EXPECT_EQ("", version);
}

TEST(OdbcApiWrapper, FailsToGoRemoteWithoutAServer) {
    kzlClass_ODBCAPIWrapper api;
    std::string errors = "earlier";
    // Kept in a variable because each call of closedPort may give another number.
    long closed = closedPort();
    EXPECT_EQ(0, api.SetRemoteExecute("127.0.0.1", closed, 0, &errors));
    EXPECT_EQ("earlier\nKon geen connectie maken met 127.0.0.1:" + std::to_string(closed) +
                  ": de verbinding werd geweigerd (geen server op die poort)",
              errors);
    std::string host;
    long port = 0;
    // A failed connection leaves the wrapper in remote mode with the host and port it was given.
    // Later calls then fail with state 08S01 instead of running locally, until SetLocalExecute is
    // called.
    EXPECT_EQ(1, api.GetRemoteExecute(&host, &port, nullptr));
    EXPECT_EQ("127.0.0.1", host);
    EXPECT_EQ(closed, port);
    SQLHANDLE environment = SQL_NULL_HANDLE;
    EXPECT_EQ(SQL_ERROR, api.APIAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment));
    std::string messages;
    api.AddODBCAPIMessage(SQL_HANDLE_ENV, environment, &messages);
    EXPECT_EQ("State: 08S01 - ##NOT CONNECTED TO SERVER##", messages);
    api.SetLocalExecute();
    EXPECT_EQ(0, api.GetRemoteExecute(&host, &port, nullptr));
    EXPECT_EQ("", host);
}

// Why a server cannot be reached: nothing on its port, a name that does not
// resolve, or a port that takes the connection and never answers (a stopped
// server), which the login time-out ends.
TEST(OdbcApiWrapper, SaysWhyItReachesNoServer) {
    // The system completes connections to a listening port even if the program does not accept
    // them, so connecting works and only the answer stays out. The listener has to live until the
    // loop ends.
    platform::TcpListener silent("127.0.0.1", 0);
    struct Case {
        std::string host;
        long port;
        std::string reason;
    };
    const Case cases[] = {
        {"127.0.0.1", closedPort(), "de verbinding werd geweigerd (geen server op die poort)"},
        {"geen-server.invalid", 7700, "onbekende host"},
        {"127.0.0.1", silent.port(), "geen antwoord binnen 1 s"},
    };
    ConnectionTimeouts timeouts;
    // The time-out also appears in the expected reason, "binnen 1 s".
    timeouts.login = std::chrono::seconds(1);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.host);
        kzlClass_ODBCAPIWrapper api;
        std::string errors;
        EXPECT_EQ(0, api.SetRemoteExecute(test.host, test.port, 0, &errors, timeouts));
        EXPECT_EQ("Kon geen connectie maken met " + test.host + ":" + std::to_string(test.port) +
                      ": " + test.reason,
                  errors);
    }
}

TEST(OdbcApiWrapper, AsksAConnectedServerForItsVersion) {
    // The factory ignores the host and port, so "server" and 4711 are never contacted.
    SetRemoteClientFactory([](const std::string&, long, int, std::string*) {
        return std::make_unique<FakeRemoteClient>();
    });
    kzlClass_ODBCAPIWrapper api;
    std::string errors;
    EXPECT_EQ(1, api.SetRemoteExecute("server", 4711, 0, &errors));
    // The factory is set outside the wrapper, so it is cleared here to keep later tests from
    // getting the fake client.
    SetRemoteClientFactory(nullptr);
    std::string version;
    api.GetRemoteExecute(nullptr, nullptr, &version);
    EXPECT_EQ("VeltoServerGetVersion 4.3.7", version);
    EXPECT_EQ("", errors);
}
