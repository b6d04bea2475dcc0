// A department's load on the server's defaults: many clients at work at once
// are all served, and many clients that leave without tidying up leave no
// descriptor, lock or memory behind.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tools/velto-server/tests/velto_server_fixture.h"
#include "tools/velto-server/tests/wire_client.h"

using namespace velto_server_test;

namespace {

// Longer than any place or lock a client of the load may wait for.
constexpr platform::Timeout patient{120000};

class VeltoServerLoadTest : public VeltoServerTest {
protected:
    // Runs work(client number) on threads, count clients in all.
    template <typename Work> static void onThreads(int threads, int count, Work work) {
        std::vector<std::thread> running;
        std::atomic<int> next = 0;
        for (int thread = 0; thread < threads; ++thread) {
            running.emplace_back([&] {
                for (int client = next++; client < count; client = next++)
                    work(client);
            });
        }
        for (std::thread& thread : running)
            thread.join();
    }
    // A client that leaves in one of the ways a program may end: with a
    // query open, in the middle of a fetch, inside a transaction begun in
    // SQL or by the driver.
    void leaveUntidily(int number) {
        WireClient client(port_, patient);
        client.openStatement();
        const std::string id = std::to_string(1000 + number);
        switch (number % 10) {
        case 1:
            client.call("APIExecDirect", {client.statement, "BEGIN"});
            client.call("APIExecDirect", {client.statement, "DELETE FROM boring WHERE id = 1"});
            break;
        case 2:
            client.call("APISetConnectAttr", {client.connection, "102", "0", "FALSE"});
            client.call("APIExecDirect",
                        {client.statement, "INSERT INTO boring VALUES (" + id + ", 'weg', NULL)"});
            break;
        default:
            break;
        }
        const std::string open = client.allocate(SQL_HANDLE_STMT, client.connection);
        client.call("APIExecDirect", {open, "SELECT naam FROM boring"});
        if (number % 2 == 1)
            platform::sendFrame(client.socket(), "APIFetch\t" + open + "\t");
    }
};

} // namespace

TEST_F(VeltoServerLoadTest, AHundredClientsAtWorkAreAllServedOnTheDefaults) {
    constexpr int clients = 100;
    constexpr int inserts = 20;
    std::atomic<int> written = 0;
    onThreads(clients, clients, [&](int number) {
        try {
            WireClient client(port_, patient);
            client.openStatement();
            for (int insert = 0; insert < inserts; ++insert) {
                const std::string id = std::to_string(100 + number * inserts + insert);
                auto reply =
                    client.call("APIExecDirect", {client.statement, "INSERT INTO boring VALUES (" +
                                                                        id + ", 'L', NULL)"});
                EXPECT_EQ(succeeded, reply[0])
                    << number << ": " << client.diagnostic(SQL_HANDLE_STMT, client.statement);
                written += reply[0] == succeeded;
            }
            client.call("APIFreeHandle", {"3", client.statement});
            client.call("APIDisconnect", {client.connection});
        } catch (const platform::SocketError& error) {
            ADD_FAILURE() << "client " << number << ": " << error.what();
        }
    });
    EXPECT_EQ(clients * inserts, written.load());
    EXPECT_EQ(std::vector<std::string>{std::to_string(clients * inserts) + "|"},
              rows(*local_, "SELECT COUNT(*) FROM boring WHERE naam = 'L'"));
}

TEST_F(VeltoServerLoadTest, AThousandUntidyDeparturesLeaveNothingBehind) {
    const std::size_t descriptors = server_.openDescriptors();
    // The first clients bring the server's memory to what serving takes.
    onThreads(4, 100, [&](int number) { leaveUntidily(number); });
    ASSERT_TRUE(eventually([&] { return server_.openDescriptors() <= descriptors; }));
    [[maybe_unused]] const std::size_t resident = server_.memoryKiB("VmRSS");
    onThreads(4, 1000, [&](int number) { leaveUntidily(number); });
    EXPECT_TRUE(eventually([&] { return server_.openDescriptors() <= descriptors; }))
        << server_.openDescriptors() << " descriptors, " << descriptors << " at start";
    EXPECT_EQ(0u, server_.descriptorsOn("MAIN.db"));
    // Nothing rolled back stays, no lock is held, and a new client is served.
    EXPECT_EQ(std::vector<std::string>{"2|"}, rows(*local_, "SELECT COUNT(*) FROM boring"));
    run(*local_, {"INSERT INTO boring VALUES (3, 'B3', NULL)"});
    WireClient client(port_);
    client.openStatement();
    EXPECT_EQ(succeeded, client.call("APIExecDirect",
                                     {client.statement, "DELETE FROM boring WHERE id = 3"})[0]);
#ifndef __SANITIZE_ADDRESS__
    // What a thousand clients' connections would hold, had they stayed, is far more.
    // The sanitizers' quarantine keeps freed memory resident, so it is left out there.
    EXPECT_LT(server_.memoryKiB("VmRSS"), resident + 64 * 1024)
        << resident << " KiB after the first clients";
#endif
}
