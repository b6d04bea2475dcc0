// A database that takes the server's connection but never answers fails the
// connect at the server's login time-out, so the client is told why instead
// of waiting for ever.
#include <string>

#include <gtest/gtest.h>

#include "platform/socket.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/postgres_cluster.h"
#include "tools/velto-server/tests/velto_server_process.h"
#include "tools/velto-server/tests/wire_client.h"

using namespace velto_server_test;

namespace {

class VeltoServerLoginTest : public testsupport::OdbcTest {};

} // namespace

TEST_F(VeltoServerLoginTest, ADatabaseThatNeverAnswersFailsTheConnectAtTheLoginTimeout) {
    // Takes connections (the system completes them) and never answers.
    platform::TcpListener silent("127.0.0.1", 0);
    testsupport::PostgresCluster nowhere;
    nowhere.host = "127.0.0.1";
    nowhere.port = silent.port();
    nowhere.user = "nobody";
    nowhere.database = "nothing";
    odbc().addPostgresDataSource("SILENT", nowhere);
    VeltoServerProcess server;
    ASSERT_NO_FATAL_FAILURE(server.start(scratch(""), "login-timeout=1", {"SILENT"}));
    // Far longer than the login time-out: the reply comes, it does not time out.
    WireClient client(server.port(), platform::Timeout(120000));
    client.open();
    EXPECT_EQ(std::to_string(SQL_ERROR), client.connect("DSN=SILENT;UID=nobody"));
    EXPECT_NE("", client.diagnostic(SQL_HANDLE_DBC, client.connection));
}
