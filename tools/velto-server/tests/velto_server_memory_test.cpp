// A hostile client's memory: the variables mirrored for it, its bindings, its
// requests and what SQLite takes for its statements count against its own
// share of the server's memory, so a well-behaved client is still served and
// the server's resident memory stays within what it was configured to take.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/velto-server/tests/velto_server_fixture.h"
#include "tools/velto-server/tests/wire_client.h"

using namespace velto_server_test;

namespace {

constexpr std::size_t mebibyte = 1024 * 1024;

class VeltoServerMemoryTest : public VeltoServerTest {
protected:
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
    for (; open < 100; ++open) {
        const std::string statement = hostile.allocate(SQL_HANDLE_STMT, hostile.connection);
        if (hostile.call("APIExecDirect", {statement, "SELECT randomblob(1000000)"})[0] !=
            succeeded)
            break;
    }
    EXPECT_LT(open, 100);
    EXPECT_EQ(succeeded, wellBehavedWork());
    EXPECT_EQ(std::vector<std::string>{"3|"}, rows(*local_, "SELECT COUNT(*) FROM boring"));
}
