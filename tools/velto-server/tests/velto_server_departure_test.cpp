// Clients that go without tidying up: with a query open, in the middle of a
// fetch, inside a transaction begun by the driver or in SQL. What they held
// (statements, locks, the database's file) is the server's again.
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tools/velto-server/tests/velto_server_fixture.h"
#include "tools/velto-server/tests/wire_client.h"

using namespace velto_server_test;

namespace {

class VeltoServerDepartureTest : public VeltoServerTest {
protected:
    // A client that runs a query, reads a row of it when asked, and leaves.
    void leaveWithAnOpenQuery(bool midFetch) {
        WireClient client(port_);
        client.openStatement();
        ASSERT_EQ(succeeded,
                  client.call("APIExecDirect", {client.statement, "SELECT naam FROM boring"})[0]);
        if (midFetch)
            platform::sendFrame(client.socket(), "APIFetch\t" + client.statement + "\t");
    }
    bool databaseDescriptorsFallTo(std::size_t count) {
        return eventually([&] { return server_.descriptorsOn("MAIN.db") <= count; });
    }
    // A new client's insert with a short lock wait.
    std::string insertByANewClient() {
        WireClient client(port_);
        client.open();
        const std::string connected = client.connect("DSN=MAIN;Timeout=2000");
        if (connected != succeeded)
            return "connect: " + connected;
        client.statement = client.allocate(SQL_HANDLE_STMT, client.connection);
        auto reply = client.call("APIExecDirect",
                                 {client.statement, "INSERT INTO boring VALUES (9, 'N', '')"});
        return reply[0] == succeeded
                   ? reply[0]
                   : reply[0] + " " + client.diagnostic(SQL_HANDLE_STMT, client.statement);
    }
};

} // namespace

TEST_F(VeltoServerDepartureTest, ClientsLeavingWithAnOpenQueryLeaveNoDescriptorBehind) {
    ASSERT_NO_FATAL_FAILURE(startServer("maximum-connections=4"));
    ASSERT_NO_FATAL_FAILURE(server_.limitDescriptors(30));
    // More departures than the server has descriptors left.
    for (int client = 0; client < 60; ++client) {
        ASSERT_NO_FATAL_FAILURE(leaveWithAnOpenQuery(client % 2 == 1)) << client;
        ASSERT_TRUE(databaseDescriptorsFallTo(0))
            << "client " << client << " left " << server_.descriptorsOn("MAIN.db");
    }
    EXPECT_EQ(succeeded, insertByANewClient());
}

TEST_F(VeltoServerDepartureTest, AClientLeavingInsideATransactionReleasesItsLocks) {
    ASSERT_NO_FATAL_FAILURE(startServer("statement-timeout=10"));
    // By SQL, and by the driver with autocommit off.
    const std::vector<std::vector<std::string>> transactions = {
        {"BEGIN IMMEDIATE"},
        {"BEGIN EXCLUSIVE"},
        {"BEGIN", "INSERT INTO boring VALUES (3, 'B3', NULL)"},
        {"SAVEPOINT s", "DELETE FROM boring"},
        {"", "INSERT INTO boring VALUES (3, 'B3', NULL)"},
    };
    for (const auto& statements : transactions) {
        {
            WireClient client(port_);
            client.openStatement();
            if (statements[0].empty()) {
                ASSERT_EQ(succeeded, client.call("APISetConnectAttr",
                                                 {client.connection, "102", "0", "FALSE"})[0]);
            }
            for (const std::string& statement : statements) {
                if (!statement.empty()) {
                    ASSERT_EQ(succeeded,
                              client.call("APIExecDirect", {client.statement, statement})[0])
                        << statement;
                }
            }
            const std::string open = client.allocate(SQL_HANDLE_STMT, client.connection);
            ASSERT_EQ(succeeded,
                      client.call("APIExecDirect", {open, "SELECT naam FROM boring"})[0]);
        }
        EXPECT_TRUE(databaseDescriptorsFallTo(0)) << statements[0];
        EXPECT_TRUE(eventually([&] { return insertByANewClient() == succeeded; }))
            << statements[0] << ": " << insertByANewClient();
        EXPECT_EQ(std::vector<std::string>{"3|"}, rows(*local_, "SELECT COUNT(*) FROM boring"))
            << statements[0];
        run(*local_, {"DELETE FROM boring WHERE id = 9"});
    }
}
