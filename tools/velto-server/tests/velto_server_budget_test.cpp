// What each client is charged: an open statement what it costs, a request
// what cutting it costs, SQLite's temporary storage what it holds; a client
// within its share waits for room the others free, and a refusal says whose
// limit was reached.
#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tools/velto-server/tests/velto_server_fixture.h"
#include "tools/velto-server/tests/wire_client.h"

using namespace velto_server_test;

namespace {

constexpr const char* clientShareFull = "het deel van deze client is vol";
constexpr const char* serverFull = "het geheugen van de server is vol";

class VeltoServerBudgetTest : public VeltoServerTest {
protected:
    // The statement's result, or the first diagnostic when it failed.
    static std::string run(WireClient& client, const std::string& statement,
                           const std::string& sql) {
        auto reply = client.call("APIExecDirect", {statement, sql});
        return reply[0] == succeeded ? succeeded : client.diagnostic(SQL_HANDLE_STMT, statement);
    }
    // The statement run and its first row fetched (the driver steps through
    // a result as it is fetched); the first diagnostic when either failed.
    static std::string runAndFetch(WireClient& client, const std::string& statement,
                                   const std::string& sql) {
        const std::string result = run(client, statement, sql);
        if (result != succeeded)
            return result;
        return client.call("APIFetch", {statement})[0] == succeeded
                   ? succeeded
                   : client.diagnostic(SQL_HANDLE_STMT, statement);
    }
    static std::string runAndFetch(WireClient& client, const std::string& sql) {
        return runAndFetch(client, client.statement, sql);
    }
    std::size_t logLines(const std::string& text) const {
        std::istringstream log(server_.log());
        std::size_t found = 0;
        for (std::string line; std::getline(log, line);)
            found += line.find(text) != std::string::npos;
        return found;
    }
};

} // namespace

TEST_F(VeltoServerBudgetTest, ANewcomerIsServedBesideClientsHoldingManyOpenStatements) {
    // A value read takes room for twice the longest one the server allows.
    ASSERT_NO_FATAL_FAILURE(startServer("maximum-value=1048576"));
    std::vector<std::unique_ptr<WireClient>> holders;
    for (int holder = 0; holder < 4; ++holder) {
        holders.push_back(std::make_unique<WireClient>(port_));
        WireClient& client = *holders.back();
        client.open();
        ASSERT_EQ(succeeded, client.connect("DSN=MAIN"));
        for (int open = 0; open < 255; ++open) {
            const std::string statement = client.allocate(SQL_HANDLE_STMT, client.connection);
            ASSERT_EQ(succeeded, run(client, statement, "SELECT id, naam FROM boring"))
                << "holder " << holder << ", statement " << open;
        }
    }
    WireClient newcomer(port_);
    newcomer.openStatement();
    ASSERT_EQ(succeeded, runAndFetch(newcomer, "SELECT naam FROM boring ORDER BY id"));
    EXPECT_EQ("B1", newcomer.call("APIGetText", {newcomer.statement, "1", " ", " "}).at(3));
}

TEST_F(VeltoServerBudgetTest, ANewcomerIsServedHoweverManyClientsHoldStatementsUpToTheirLimit) {
    ASSERT_NO_FATAL_FAILURE(startServer("request-memory=16777216\nrequest-timeout=1"));
    for (const int count : {4, 8, 16}) {
        // Each opens statements until it is refused, and keeps them.
        std::vector<std::unique_ptr<WireClient>> holders;
        for (int holder = 0; holder < count; ++holder) {
            holders.push_back(std::make_unique<WireClient>(port_));
            WireClient& client = *holders.back();
            client.open();
            ASSERT_EQ(succeeded, client.connect("DSN=MAIN"));
            for (int open = 0; open < 1000; ++open) {
                const auto reply = client.call("APIAllocHandle", {"3", client.connection, " "});
                if (reply[0] != succeeded)
                    break;
                run(client, reply.at(3), "SELECT id, naam FROM boring");
            }
        }
        WireClient newcomer(port_);
        newcomer.openStatement();
        ASSERT_EQ(succeeded, runAndFetch(newcomer, "SELECT naam FROM boring ORDER BY id"))
            << count << " holders";
        EXPECT_EQ("B1", newcomer.call("APIGetText", {newcomer.statement, "1", " ", " "}).at(3))
            << count << " holders";
    }
}

TEST_F(VeltoServerBudgetTest, ARefusalForMemorySaysWhoseLimitWasReached) {
    ASSERT_NO_FATAL_FAILURE(startServer("request-memory=2097152\nrequest-timeout=1"));
    // Four clients take their whole quarter in statements; a fifth, within
    // its own, finds the server full.
    std::vector<std::unique_ptr<WireClient>> holders;
    for (int holder = 0; holder < 5; ++holder) {
        holders.push_back(std::make_unique<WireClient>(port_));
        WireClient& client = *holders.back();
        client.open();
        ASSERT_EQ(succeeded, client.connect("DSN=MAIN"));
        std::vector<std::string> reply;
        for (int open = 0; open < 1000; ++open)
            if ((reply = client.call("APIAllocHandle", {"3", client.connection, " "}))[0] !=
                succeeded)
                break;
        ASSERT_NE(succeeded, reply[0]);
        const auto refusal =
            client.call("APIGetDiagRec", {"2", client.connection, "1", " ", "0", " "});
        EXPECT_EQ("HY001", refusal.at(4));
        if (holder < 4) {
            EXPECT_NE(std::string::npos, refusal.at(6).find(clientShareFull)) << refusal.at(6);
            EXPECT_NE(std::string::npos, refusal.at(6).find("geef statements vrij"))
                << refusal.at(6);
        } else {
            EXPECT_NE(std::string::npos, refusal.at(6).find(serverFull)) << refusal.at(6);
            EXPECT_EQ(std::string::npos, refusal.at(6).find("deze client")) << refusal.at(6);
        }
    }
    // Room one holder gives back is the last one's.
    WireClient& last = *holders.back();
    holders.erase(holders.begin());
    EXPECT_TRUE(eventually([&] {
        return last.call("APIAllocHandle", {"3", last.connection, " "})[0] == succeeded;
    }));
}

TEST_F(VeltoServerBudgetTest, AStatementWithinItsShareWaitsForSqliteMemoryOthersFree) {
    ASSERT_NO_FATAL_FAILURE(startServer("sqlite-memory=50331648\nrequest-timeout=10"));
    // Five clients hold rows of 1 MB open until they are refused: the last
    // ones by the server's limit, with less room left than one more row needs.
    std::vector<std::unique_ptr<WireClient>> holders;
    for (int holder = 0; holder < 5; ++holder) {
        holders.push_back(std::make_unique<WireClient>(port_, platform::Timeout(60000)));
        WireClient& client = *holders.back();
        client.openStatement();
        for (int row = 0; row < 100; ++row)
            if (runAndFetch(client, client.allocate(SQL_HANDLE_STMT, client.connection),
                            "SELECT printf('%.*c', 1000000, 'x')") != succeeded)
                break;
    }
    // A newcomer's row, within its share, waits until a holder that goes makes room.
    WireClient newcomer(port_, platform::Timeout(60000));
    newcomer.openStatement();
    std::thread freeing([&] {
        std::this_thread::sleep_for(1s);
        holders[0].reset();
    });
    const std::string result =
        runAndFetch(newcomer, newcomer.statement, "SELECT printf('%.*c', 1000000, 'x')");
    freeing.join();
    EXPECT_EQ(succeeded, result);
}

TEST_F(VeltoServerBudgetTest, ARequestOfManyItemsIsChargedForCuttingIt) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' red zones and quarantine are part of the server's peak";
#endif
    ASSERT_NO_FATAL_FAILURE(startServer("maximum-message=4194304\nrequest-memory=134217728"));
    WireClient client(port_, platform::Timeout(120000));
    client.openStatement();
    const std::size_t before = server_.memoryKiB("VmHWM");
    const auto reply = client.call("APIExecDirect", {std::string(4 * 1024 * 1024 - 64, '\t')});
    EXPECT_EQ("-1", reply[0]);
    // The text is 4 MiB; cut into four million items it would take hundreds.
    EXPECT_LT(server_.memoryKiB("VmHWM"), before + 64 * 1024);
    EXPECT_EQ(succeeded, run(client, client.statement, "SELECT COUNT(*) FROM boring"));
}

TEST_F(VeltoServerBudgetTest, TemporaryStorageIsChargedAsTheClientsMemory) {
    ASSERT_NO_FATAL_FAILURE(startServer("sqlite-memory=33554432"));
    WireClient client(port_);
    client.openStatement();
    // Some 60 MB of distinct values in a temporary index, beyond the
    // client's 8 MiB, a quarter of the server's.
    const std::string refusal =
        runAndFetch(client, "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
                            "LIMIT 500000) SELECT count(DISTINCT randomblob(100)) FROM c");
    EXPECT_NE(std::string::npos, refusal.find("out of memory")) << refusal;
    EXPECT_EQ(succeeded, run(client, client.statement, "SELECT COUNT(*) FROM boring"));
}

TEST_F(VeltoServerBudgetTest, ALargeResultIsSteppedThroughNotHeldWhole) {
    ASSERT_NO_FATAL_FAILURE(startServer("sqlite-memory=67108864"));
    WireClient client(port_, platform::Timeout(120000));
    client.openStatement();
    EXPECT_EQ(succeeded,
              runAndFetch(client, "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM "
                                  "c LIMIT 2000000) SELECT x, 'regel ' || x FROM c"));
}

TEST_F(VeltoServerBudgetTest, BrokenRequestsAfterAGoodOneAreLoggedOnceWithACount) {
    for (int connection = 0; connection < 20; ++connection) {
        WireClient client(port_);
        client.call("APIAllocHandle", {"1", "0", " "});
        // A length marker no archive string has.
        client.socket().send(std::string("\xFF\xFE\xFF", 3));
        EXPECT_TRUE(eventually([&] { return client.socket().isClosedByPeer(); }));
    }
    EXPECT_TRUE(eventually([&] { return logLines("Ongeldige tekstlengte") > 0; }));
    EXPECT_EQ(1u, logLines("Ongeldige tekstlengte")) << server_.log();
}

TEST_F(VeltoServerBudgetTest, AStatementCutAtItsTimeLimitSaysSo) {
    ASSERT_NO_FATAL_FAILURE(startServer("statement-timeout=1"));
    WireClient client(port_);
    client.openStatement();
    ASSERT_NE(succeeded, runAndFetch(client, "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL "
                                             "SELECT x + 1 FROM c) SELECT COUNT(*) FROM c"));
    const auto diagnostic =
        client.call("APIGetDiagRec", {"3", client.statement, "1", " ", "0", " "});
    EXPECT_EQ("HYT00", diagnostic.at(4));
    EXPECT_NE(std::string::npos, diagnostic.at(6).find("de tijdslimiet van 1 s"))
        << diagnostic.at(6);
}

TEST_F(VeltoServerBudgetTest, ATooLongRequestIsRefusedAsOverALimit) {
    WireClient client(port_);
    client.openStatement();
    EXPECT_EQ("-1", client.call("APIExecDirect",
                                {client.statement, std::string(maximumMessage + 1, 'q')})[0]);
    const auto diagnostic =
        client.call("APIGetDiagRec", {"3", client.statement, "1", " ", "0", " "});
    EXPECT_EQ("54000", diagnostic.at(4)) << diagnostic.at(6);
}
