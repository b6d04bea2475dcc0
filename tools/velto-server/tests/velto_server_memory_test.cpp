// A hostile client's memory: the variables mirrored for it, its bindings, its
// requests and what SQLite takes for its statements count against its own
// share of the server's memory, so a well-behaved client is still served and
// the server's resident memory stays within what it was configured to take.
#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tools/velto-server/tests/velto_server_fixture.h"
#include "tools/velto-server/tests/wire_client.h"

using namespace velto_server_test;

namespace {

constexpr std::size_t mebibyte = 1024 * 1024;

class VeltoServerMemoryTest : public VeltoServerTest {
protected:
    // A server of the default budgets taking requests of 4 MiB, and that many
    // clients on it, each with a statement open.
    void startWithManyClients(int clients, std::vector<std::unique_ptr<WireClient>>& connected) {
        ASSERT_NO_FATAL_FAILURE(startServer(
            "maximum-message=4194304\nrequest-memory=134217728\nsqlite-memory=268435456"));
        for (int i = 0; i < clients; ++i) {
            connected.push_back(std::make_unique<WireClient>(port_, platform::Timeout(120000)));
            connected.back()->openStatement();
        }
    }

    // Each client runs its statement, all at once; what refused each, nothing
    // for one that succeeded.
    static std::vector<std::optional<std::string>>
    runAtOnce(std::vector<std::unique_ptr<WireClient>>& connected,
              const std::function<std::string(std::size_t)>& statementOf) {
        std::vector<std::optional<std::string>> refusals(connected.size());
        std::vector<std::thread> sending;
        for (std::size_t i = 0; i < connected.size(); ++i) {
            sending.emplace_back([&, i] {
                WireClient& client = *connected[i];
                if (client.call("APIExecDirect", {client.statement, statementOf(i)})[0] !=
                    succeeded)
                    refusals[i] = client.diagnostic(SQL_HANDLE_STMT, client.statement);
            });
        }
        for (std::thread& thread : sending)
            thread.join();
        return refusals;
    }

    // A well-behaved client's work that needs a few MiB of SQLite's memory.
    std::string wellBehavedWork() {
        WireClient client(port_);
        client.openStatement();
        for (const char* statement :
             {"SELECT length(randomblob(4000000))", "INSERT INTO boring VALUES (3, 'B3', NULL)"}) {
            auto reply = client.call("APIExecDirect", {client.statement, statement});
            if (reply[0] != succeeded)
                return reply[0] + " " + client.diagnostic(SQL_HANDLE_STMT, client.statement);
        }
        return succeeded;
    }
};

} // namespace

TEST_F(VeltoServerMemoryTest, MirroredVariablesCountAgainstTheClientsShare) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' red zones and quarantine are part of the server's peak";
#endif
    ASSERT_NO_FATAL_FAILURE(startServer("maximum-message=4194304\nrequest-memory=134217728"));
    const std::size_t before = server_.memoryKiB("VmHWM");
    WireClient hostile(port_);
    // Text variables of 1 MiB each that the client never releases.
    int refused = 0;
    for (int request = 0; request < 100; ++request) {
        std::vector<std::string> items;
        for (int variable = 0; variable < 3; ++variable)
            items.push_back("RAPI-RP:" + std::to_string(1000 + request * 3 + variable) +
                            ":2:" + std::string(mebibyte, 'x'));
        refused += hostile.call("VeltoServerGetVersion", items)[0] == "-1";
    }
    EXPECT_GT(refused, 0);
    EXPECT_EQ(succeeded, wellBehavedWork());
    // The server's whole request memory is 128 MiB; the variables alone would be 600.
    EXPECT_LT(server_.memoryKiB("VmHWM"), before + 256 * 1024);
}

TEST_F(VeltoServerMemoryTest, OneClientsStatementsCannotTakeSqlitesMemoryFromTheOthers) {
    ASSERT_NO_FATAL_FAILURE(startServer("sqlite-memory=67108864\nmaximum-bindings=64"));
    WireClient hostile(port_);
    hostile.openStatement();
    // Every binding it may have, then statements that each keep a MiB open.
    for (int column = 1; column <= 64; ++column) {
        hostile.call("APIBindCol", {hostile.statement, std::to_string(column), "1",
                                    "RAPI-RP:" + std::to_string(2 * column) + ":3:", "8192",
                                    "RAPI-RP:" + std::to_string(2 * column + 1) + ":0:0"});
    }
    int open = 0;
    std::string refusal;
    for (; open < 100; ++open) {
        const std::string statement = hostile.allocate(SQL_HANDLE_STMT, hostile.connection);
        if (hostile.call("APIExecDirect", {statement, "SELECT randomblob(1000000)"})[0] !=
            succeeded) {
            refusal = hostile.diagnostic(SQL_HANDLE_STMT, statement);
            break;
        }
    }
    EXPECT_LT(open, 100);
    // Told in words a user understands, not SQLite's number.
    EXPECT_NE(std::string::npos, refusal.find("out of memory")) << refusal;
    EXPECT_EQ(succeeded, wellBehavedWork());
    EXPECT_EQ(std::vector<std::string>{"3|"}, rows(*local_, "SELECT COUNT(*) FROM boring"));
}

TEST_F(VeltoServerMemoryTest, ManyLargeRequestsAtOnceStayNearTheRequestMemory) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' red zones and quarantine are part of the server's peak";
#endif
    constexpr int clients = 20;
    std::vector<std::unique_ptr<WireClient>> connected;
    ASSERT_NO_FATAL_FAILURE(startWithManyClients(clients, connected));
    const std::size_t before = server_.memoryKiB("VmHWM");
    // Requests of nearly 4 MiB each, all at once.
    const std::vector<std::optional<std::string>> refusals =
        runAtOnce(connected, [](std::size_t i) {
            return "SELECT " + std::to_string(i) + " -- " + std::string(4 * mebibyte - 300, 'q');
        });
    for (const std::optional<std::string>& refusal : refusals) {
        if (refusal) {
            EXPECT_NE(refusal->find("out of memory"), std::string::npos) << *refusal;
        }
    }
    EXPECT_GT(std::count(refusals.begin(), refusals.end(), std::nullopt), 0);
    // 128 MiB for requests and 256 for SQLite, which holds the driver's
    // copies of a statement; the requests themselves are 80 MiB, and each
    // takes some twelve times that while it is carried out.
    EXPECT_LT(server_.memoryKiB("VmHWM"), before + 384 * 1024);
}

// Compound SELECTs of some 200,000 terms each, all at once: SQLite parses
// each into many small allocations before it refuses it. What the server
// holds stays within its two budgets, counted as the memory they take.
TEST_F(VeltoServerMemoryTest, ManyLargeCompoundSelectsAtOnceStayWithinTheBudgets) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' red zones and quarantine are part of the server's peak";
#endif
    constexpr int clients = 20;
    std::vector<std::unique_ptr<WireClient>> connected;
    ASSERT_NO_FATAL_FAILURE(startWithManyClients(clients, connected));
    const std::size_t before = server_.memoryKiB("VmHWM");
    std::string statement = "SELECT 1";
    while (statement.size() < 4 * mebibyte - 400)
        statement += " UNION ALL SELECT 1";
    const std::vector<std::optional<std::string>> refusals =
        runAtOnce(connected, [&statement](std::size_t) { return statement; });
    EXPECT_EQ(std::count(refusals.begin(), refusals.end(), std::nullopt), 0);
    // 256 MiB for SQLite and 128 for requests, beyond what the server held
    // with its clients before, and a tenth more: the allocator's rounding and
    // what it has not yet given back while twenty statements come and go
    // (329 to 409 MiB in all on a busy machine; 767 before SQLite's
    // allocations were counted as the memory they take).
    EXPECT_LT(server_.memoryKiB("VmHWM"), before + 384 * 1024 * 11 / 10)
        << "before: " << before << " KiB";
}

TEST_F(VeltoServerMemoryTest, AReplyDoesNotSendTheRequestBack) {
    ASSERT_NO_FATAL_FAILURE(startServer("maximum-message=4194304"));
    WireClient client(port_);
    client.openStatement();
    const std::string statement = "SELECT 1 -- " + std::string(mebibyte, 'q');
    platform::sendFrame(client.socket(),
                        "APIExecDirect\t" + client.statement + "\t" + statement + "\t");
    const std::string reply =
        platform::receiveFrame(client.socket(), 8 * mebibyte, platform::Timeout(20000));
    EXPECT_EQ(0u, reply.rfind("0\t", 0));
    EXPECT_LT(reply.size(), 1024u);
}

TEST_F(VeltoServerMemoryTest, OpenStatementsCountAgainstTheClientsShare) {
    ASSERT_NO_FATAL_FAILURE(startServer("request-memory=4194304\nmaximum-statements=1000"));
    WireClient client(port_);
    client.openStatement();
    std::vector<std::string> statements;
    std::vector<std::string> reply;
    while (statements.size() < 1000 &&
           (reply = client.call("APIAllocHandle", {"3", client.connection, " "}))[0] == succeeded)
        statements.push_back(reply.at(3));
    EXPECT_LT(statements.size(), 100u);
    const auto refusal = client.call("APIGetDiagRec", {"2", client.connection, "1", " ", "0", " "});
    EXPECT_EQ("HY001", refusal.at(4));
    EXPECT_NE(std::string::npos, refusal.at(6).find("out of memory")) << refusal.at(6);
    // A statement freed makes room for another.
    ASSERT_FALSE(statements.empty());
    EXPECT_EQ(succeeded, client.call("APIFreeHandle", {"3", statements.back()})[0]);
    EXPECT_EQ(succeeded, client.call("APIAllocHandle", {"3", client.connection, " "})[0]);
    EXPECT_EQ(succeeded, client.call("APIExecDirect", {client.statement, "SELECT 1"})[0]);
}
