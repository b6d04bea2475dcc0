#include "velto/odbc_api_wrapper.h"

#include <gtest/gtest.h>

#include "velto/tests/sqlite_database.h"

namespace {

// A statement handle whose first diagnostic record holds a failed execution.
class FailedStatement : public SqliteDatabaseTest {
protected:
    void SetUp() override {
        SqliteDatabaseTest::SetUp();
        api = database.GetAPI();
        api->APIAllocHandle(SQL_HANDLE_STMT, database.GetConnectionHandle(), &statement);
        ASSERT_EQ(SQL_ERROR, api->APIExecDirect(statement, "SELECT * FROM nowhere"));
    }
    void TearDown() override {
        api->APIFreeHandle(SQL_HANDLE_STMT, statement);
        SqliteDatabaseTest::TearDown();
    }

    kzlClass_ODBCAPIWrapper* api = nullptr;
    SQLHANDLE statement = SQL_NULL_HANDLE;
};

class FakeRemoteClient : public kzlClass_RemoteClient {
public:
    bool IsConnected() const override { return true; }
    std::string Request(const std::string& function) override { return function + " 4.3.7"; }
};

} // namespace

TEST_F(FailedStatement, CollectsErrorsOnlyForFailures) {
    std::string messages;
    EXPECT_EQ(1,
              api->AddODBCAPIError(SQL_SUCCESS_WITH_INFO, SQL_HANDLE_STMT, statement, &messages));
    EXPECT_EQ("", messages);
    EXPECT_EQ(0, api->AddODBCAPIError(SQL_ERROR, SQL_HANDLE_STMT, statement, &messages));
    EXPECT_EQ(0u, messages.find("State: HY000 - ")) << messages;
    EXPECT_NE(std::string::npos, messages.find("nowhere"));
    EXPECT_EQ(1, api->AddODBCAPIError(SQL_ERROR, SQL_HANDLE_STMT, statement, nullptr));
}

TEST_F(FailedStatement, CollectsWarningsOnlyForNeitherSuccessNorError) {
    std::string messages;
    EXPECT_EQ(1, api->AddODBCAPIWarning(SQL_ERROR, SQL_HANDLE_STMT, statement, &messages));
    EXPECT_EQ(1, api->AddODBCAPIWarning(SQL_SUCCESS, SQL_HANDLE_STMT, statement, &messages));
    EXPECT_EQ("", messages);
    EXPECT_EQ(0,
              api->AddODBCAPIWarning(SQL_SUCCESS_WITH_INFO, SQL_HANDLE_STMT, statement, &messages));
    EXPECT_EQ(0, api->AddODBCAPIWarning(SQL_NO_DATA, SQL_HANDLE_STMT, statement, &messages));
    size_t lineBreak = messages.find('\n');
    ASSERT_NE(std::string::npos, lineBreak);
    EXPECT_EQ(messages.substr(0, lineBreak), messages.substr(lineBreak + 1));
    EXPECT_EQ(0u, messages.find("State: "));
}

TEST_F(FailedStatement, ReportsAnUnreadableDiagnostic) {
    std::string messages;
    api->AddODBCAPIMessage(SQL_HANDLE_STMT, SQL_NULL_HANDLE, &messages);
    EXPECT_EQ("Fout bij opvragen foutmelding", messages);
}

TEST_F(SqliteDatabaseTest, ListsTablesOfEverySchemaForAnEmptyName) {
    execute("CREATE TABLE grondsoort (code TEXT)");
    kzlClass_ODBCAPIWrapper* api = database.GetAPI();
    SQLHANDLE statement = SQL_NULL_HANDLE;
    api->APIAllocHandle(SQL_HANDLE_STMT, database.GetConnectionHandle(), &statement);
    std::string catalog, schema, table = "grondsoort", type;
    ASSERT_TRUE(SQL_SUCCEEDED(api->APITables(statement, &catalog, &schema, &table, &type)));
    ASSERT_TRUE(SQL_SUCCEEDED(api->APIFetch(statement)));
    std::string name;
    api->APIGetData(statement, 3, &name);
    EXPECT_EQ("grondsoort", name);
    api->APIFreeHandle(SQL_HANDLE_STMT, statement);
}

TEST(OdbcApiWrapper, StartsLocalAndReportsItsMode) {
    kzlClass_ODBCAPIWrapper api;
    EXPECT_EQ(0, api.GetRemoteExecute(nullptr, nullptr, nullptr));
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
    EXPECT_EQ(0, api.SetRemoteExecute("server", 4711, 0, &errors));
    EXPECT_EQ("earlier\nKon geen connectie maken met server:4711", errors);
    std::string host;
    long port = 0;
    EXPECT_EQ(1, api.GetRemoteExecute(&host, &port, nullptr));
    EXPECT_EQ("server", host);
    EXPECT_EQ(4711, port);
    SQLHANDLE environment = SQL_NULL_HANDLE;
    EXPECT_EQ(SQL_ERROR, api.APIAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment));
    api.SetLocalExecute();
    EXPECT_EQ(0, api.GetRemoteExecute(&host, &port, nullptr));
    EXPECT_EQ("", host);
}

TEST(OdbcApiWrapper, AsksAConnectedServerForItsVersion) {
    SetRemoteClientFactory([](const std::string&, long, int, std::string*) {
        return std::make_unique<FakeRemoteClient>();
    });
    kzlClass_ODBCAPIWrapper api;
    std::string errors;
    EXPECT_EQ(1, api.SetRemoteExecute("server", 4711, 0, &errors));
    SetRemoteClientFactory(nullptr);
    std::string version;
    api.GetRemoteExecute(nullptr, nullptr, &version);
    EXPECT_EQ("VeltoServerGetVersion 4.3.7", version);
    EXPECT_EQ("", errors);
}
