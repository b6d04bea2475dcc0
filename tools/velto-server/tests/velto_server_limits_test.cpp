// What one client may hold of the server: its handles are bounded and come
// back as numbers that tell nothing of the server's memory, its descriptors
// leave room for newcomers, and its transaction, however begun, outlasts an
// idle client when the server is full.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "tools/velto-server/tests/velto_server_fixture.h"
#include "tools/velto-server/tests/wire_client.h"

using namespace velto_server_test;

namespace {

constexpr int enoughTries = 200;

class VeltoServerLimitsTest : public VeltoServerTest {
protected:
    // Handles of the type on input until the server refuses one; how many it gave.
    static int allocateUntilRefused(WireClient& client, int type, const std::string& input) {
        int count = 0;
        while (count < enoughTries &&
               client.call("APIAllocHandle", {std::to_string(type), input, " "})[0] == succeeded)
            ++count;
        return count;
    }
    // Connection handles on the client's environment, each connected to MAIN,
    // until one is refused or fails to connect.
    static void connectUntilRefused(WireClient& client) {
        for (int count = 0; count < enoughTries; ++count) {
            auto reply = client.call("APIAllocHandle", {"2", client.environment, " "});
            if (reply[0] != succeeded)
                return;
            client.connection = reply.at(3);
            if (client.connect("DSN=MAIN") != succeeded)
                return;
        }
    }
};

} // namespace

TEST_F(VeltoServerLimitsTest, HandlesBeyondTheClientsBoundAreRefusedWithTheBound) {
    ASSERT_NO_FATAL_FAILURE(startServer("maximum-statements=20\nmaximum-connection-handles=6"));
    WireClient client(port_);
    client.openStatement();
    // The statement made, nineteen more, then the bound.
    EXPECT_EQ(19, allocateUntilRefused(client, SQL_HANDLE_STMT, client.connection));
    EXPECT_EQ("Meer statements dan de server per client toestaat: 20",
              client.diagnostic(SQL_HANDLE_DBC, client.connection));
    ASSERT_EQ(succeeded, client.call("APIFreeHandle", {"3", client.statement})[0]);
    EXPECT_EQ(1, allocateUntilRefused(client, SQL_HANDLE_STMT, client.connection));
    // An environment and a connection made, four more, then none of either kind.
    EXPECT_EQ(4, allocateUntilRefused(client, SQL_HANDLE_DBC, client.environment));
    EXPECT_EQ("Meer connecties dan de server per client toestaat: 6",
              client.diagnostic(SQL_HANDLE_ENV, client.environment));
    EXPECT_EQ(0, allocateUntilRefused(client, SQL_HANDLE_ENV, "0"));
    expectStillServing();
}

TEST_F(VeltoServerLimitsTest, HandleNumbersTellNothingOfTheServersMemory) {
    WireClient client(port_);
    client.openStatement();
    std::ifstream maps("/proc/" + std::to_string(server_.id()) + "/maps");
    std::vector<std::pair<std::uint64_t, std::uint64_t>> mapped;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream range(line);
        std::uint64_t start = 0, end = 0;
        char dash = 0;
        range >> std::hex >> start >> dash >> end;
        mapped.emplace_back(start, end);
    }
    ASSERT_FALSE(mapped.empty());
    for (const std::string& handle : {client.environment, client.connection, client.statement}) {
        const std::uint64_t value = std::stoull(handle);
        for (const auto& [start, end] : mapped)
            EXPECT_FALSE(value >= start && value < end) << handle << " lies in the server's memory";
    }
    // A number of another kind, or one never given, is no handle.
    EXPECT_EQ(std::to_string(SQL_INVALID_HANDLE),
              client.call("APIExecDirect", {client.connection, "SELECT 1"})[0]);
    EXPECT_EQ(std::to_string(SQL_INVALID_HANDLE),
              client.call("APIExecDirect", {"999999", "SELECT 1"})[0]);
    EXPECT_EQ(succeeded, client.call("APIExecDirect", {client.statement, "SELECT 1"})[0]);
}

TEST_F(VeltoServerLimitsTest, OneClientCannotTakeEveryDescriptor) {
    ASSERT_NO_FATAL_FAILURE(server_.limitDescriptors(40));
    WireClient greedy(port_);
    greedy.open();
    connectUntilRefused(greedy);
    EXPECT_EQ("Meer connecties dan de server per client toestaat: 4",
              greedy.diagnostic(SQL_HANDLE_ENV, greedy.environment));
    EXPECT_TRUE(servedWithin(10s));
}

TEST_F(VeltoServerLimitsTest, OutOfDescriptorsAnIdleClientMakesRoom) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' own checks need free descriptors";
#endif
    // Clients of many databases each, on a server whose limit was lowered after it started.
    ASSERT_NO_FATAL_FAILURE(startServer("maximum-connection-handles=16"));
    ASSERT_NO_FATAL_FAILURE(server_.limitDescriptors(24));
    WireClient first(port_);
    first.open();
    connectUntilRefused(first);
    // The second runs out of descriptors: a connect fails with the driver's error.
    WireClient second(port_);
    second.open();
    connectUntilRefused(second);
    EXPECT_TRUE(servedWithin(10s));
    expectEnded(first, "haar plaats ging naar een nieuwe client");
}

TEST_F(VeltoServerLimitsTest, ATransactionBegunInSqlOutlastsAnIdleClient) {
    const std::pair<std::string, std::string> transactions[] = {
        {"BEGIN", "COMMIT"},
        {"SAVEPOINT s", "RELEASE s"},
    };
    for (const auto& [begin, end] : transactions) {
        ASSERT_NO_FATAL_FAILURE(startServer("maximum-connections=2\neviction-idle=0"));
        WireClient writer(port_);
        writer.openStatement();
        ASSERT_EQ(succeeded, writer.call("APIExecDirect", {writer.statement, begin})[0]);
        ASSERT_EQ(succeeded,
                  writer.call("APIExecDirect",
                              {writer.statement, "INSERT INTO boring VALUES (3, 'B3', NULL)"})[0]);
        WireClient idle(port_);
        idle.open();
        // A third client makes room: the idle one goes, though it waited less long.
        WireClient newcomer(port_);
        newcomer.open();
        expectEnded(idle, "haar plaats ging naar een nieuwe client");
        try {
            EXPECT_EQ(succeeded, writer.call("APIExecDirect", {writer.statement, end})[0]);
        } catch (const platform::SocketError& error) {
            ADD_FAILURE() << begin << ": the writer was ended: " << error.what();
        }
        EXPECT_EQ(std::vector<std::string>{"3|"}, rows(*local_, "SELECT COUNT(*) FROM boring"))
            << begin;
        run(*local_, {"DELETE FROM boring WHERE id = 3"});
    }
}

TEST_F(VeltoServerLimitsTest, ARequestBeyondTheBoundIsRefusedAndTheClientGoesOn) {
    WireClient client(port_);
    client.openStatement();
    const std::string longText = "SELECT '" + std::string(maximumMessage, 'x') + "'";
    EXPECT_EQ("-1", client.call("APIExecDirect", {client.statement, longText})[0]);
    EXPECT_EQ("Verzoek groter dan de server toestaat (bytes): " + std::to_string(maximumMessage),
              client.diagnostic(SQL_HANDLE_STMT, client.statement));
    EXPECT_EQ(succeeded, client.call("APIExecDirect", {client.statement, "SELECT 1"})[0]);
}

TEST_F(VeltoServerLimitsTest, BindingsAreBoundedAndGoWithTheirStatementAndConnection) {
    ASSERT_NO_FATAL_FAILURE(startServer("maximum-bindings=4"));
    WireClient client(port_);
    client.openStatement();
    auto bind = [&](const std::string& statement, const std::string& number) {
        return client.call("APIBindCol", {statement, number, "1", "RAPI-RP:1000:3:", "8192",
                                          "RAPI-RP:1001:0:0"})[0];
    };
    const std::string bound = "Meer gebonden kolommen en parameters dan de server per client "
                              "toestaat: 4";
    // A number beyond the bound, then the fifth binding, are refused.
    EXPECT_EQ("-1", bind(client.statement, "20000"));
    EXPECT_EQ(bound, client.diagnostic(SQL_HANDLE_STMT, client.statement));
    for (const char* number : {"1", "2", "3", "4", "4"})
        EXPECT_EQ(succeeded, bind(client.statement, number)) << number;
    const std::string other = client.allocate(SQL_HANDLE_STMT, client.connection);
    EXPECT_EQ("-1", bind(other, "1"));
    EXPECT_EQ(bound, client.diagnostic(SQL_HANDLE_STMT, other));
    // Freeing the statement frees its bindings; so does a disconnect.
    ASSERT_EQ(succeeded, client.call("APIFreeHandle", {"3", client.statement})[0]);
    for (const char* number : {"1", "2", "3", "4"})
        EXPECT_EQ(succeeded, bind(other, number)) << number;
    ASSERT_EQ(succeeded, client.call("APIDisconnect", {client.connection})[0]);
    ASSERT_EQ(succeeded, client.connect("DSN=MAIN"));
    const std::string third = client.allocate(SQL_HANDLE_STMT, client.connection);
    EXPECT_EQ(succeeded, bind(third, "4"));
    EXPECT_EQ(succeeded, client.call("APIExecDirect", {third, "SELECT 1, 2, 3, 4"})[0]);
    EXPECT_EQ(succeeded, client.call("APIFetch", {third})[0]);
}

TEST_F(VeltoServerLimitsTest, ANewcomerWaitsForAPlaceAndEndsNoClientAtWork) {
    ASSERT_NO_FATAL_FAILURE(startServer("maximum-connections=1\neviction-idle=30"));
    WireClient worker(port_);
    worker.openStatement();
    std::string newcomerResult;
    std::thread newcomer([&] {
        WireClient client(port_);
        client.open();
        newcomerResult = client.connect("DSN=MAIN");
    });
    // Requests with short pauses between them, as a client at work sends them.
    for (int request = 0; request < 20; ++request) {
        EXPECT_EQ(succeeded, worker.call("APIExecDirect",
                                         {worker.statement, "SELECT COUNT(*) FROM boring"})[0]);
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(succeeded, worker.call("APIDisconnect", {worker.connection})[0]);
    worker.socket().shutdown();
    newcomer.join();
    EXPECT_EQ(succeeded, newcomerResult);
}

TEST_F(VeltoServerLimitsTest, ServesNoMoreClientsThanItsDescriptorsAllow) {
    // The server finds a limit of 120 at start: fewer clients of three
    // databases each than maximum-connections.
    ASSERT_NO_FATAL_FAILURE(server_.start(scratch(""),
                                          "request-timeout=1\nmaximum-connection-handles=4\n"
                                          "maximum-connections-per-address=1000",
                                          {"MAIN"}, 120));
    port_ = server_.port();
    std::vector<std::unique_ptr<WireClient>> clients;
    int served = 0;
    for (int count = 0; count < 16; ++count) {
        clients.push_back(std::make_unique<WireClient>(port_));
        WireClient& client = *clients.back();
        // One turned away is told why.
        const auto first = client.call("APIAllocHandle", {"1", "0", " "});
        if (first[0] != succeeded) {
            EXPECT_NE(std::string::npos, first.at(1).find("geen plaats vrijgekomen"))
                << first.at(1);
            continue;
        }
        client.environment = first.at(3);
        EXPECT_EQ(succeeded,
                  client.call("APISetEnvAttr", {client.environment, "200", "3", "FALSE"})[0]);
        client.connection = client.allocate(SQL_HANDLE_DBC, client.environment);
        // A client given a place connects every database it may.
        for (int database = 0; database < 3; ++database) {
            if (database > 0)
                client.connection = client.allocate(SQL_HANDLE_DBC, client.environment);
            EXPECT_EQ(succeeded, client.connect("DSN=MAIN")) << count << " " << database;
        }
        ++served;
    }
    EXPECT_GT(served, 0);
    EXPECT_LT(served, 16);
}

TEST_F(VeltoServerLimitsTest, RequestsAndBindingsShareTheServersMemory) {
    ASSERT_NO_FATAL_FAILURE(
        startServer("request-memory=2097152\nmaximum-bindings=1000\nrequest-timeout=1"));
    WireClient client(port_);
    client.openStatement();
    const std::string other = client.allocate(SQL_HANDLE_STMT, client.connection);
    const std::string noMemory = "geen geheugen vrij voor dit verzoek (out of memory)";
    int bound = 0;
    while (bound < 100 && client.call("APIBindCol", {client.statement, std::to_string(bound + 1),
                                                     "1", "RAPI-RP:1000:3:", "8192",
                                                     "RAPI-RP:1001:0:0"})[0] == succeeded)
        ++bound;
    EXPECT_GT(bound, 0);
    EXPECT_LT(bound, 100);
    EXPECT_NE(std::string::npos,
              client.diagnostic(SQL_HANDLE_STMT, client.statement).find(noMemory));
    // What is kept takes at most part of the client's quarter of the
    // server's memory: a long statement that needs the rest finds no room
    // until the bindings go.
    const std::string longStatement = "SELECT '" + std::string(60000, 'x') + "'";
    EXPECT_EQ("-1", client.call("APIExecDirect", {other, longStatement})[0]);
    EXPECT_NE(std::string::npos, client.diagnostic(SQL_HANDLE_STMT, other).find(noMemory));
    ASSERT_EQ(succeeded, client.call("APIFreeHandle", {"3", client.statement})[0]);
    EXPECT_EQ(succeeded, client.call("APIExecDirect", {other, longStatement})[0]);
}
