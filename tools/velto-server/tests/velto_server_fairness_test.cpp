// One client cannot hold the others: connections that send nothing hold no
// place, one address cannot take every place, a client's own lock wait ends
// when it asked, and the server's log stays one message a line, said once.
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include "tools/velto-server/tests/velto_server_fixture.h"
#include "tools/velto-server/tests/wire_client.h"

using namespace velto_server_test;

namespace {

class VeltoServerFairnessTest : public VeltoServerTest {
protected:
    // A connection to the server from another loopback address.
    platform::TcpSocket connectFrom(const std::string& source) const {
        const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        inet_pton(AF_INET, source.c_str(), &address.sin_addr);
        EXPECT_EQ(0, ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        address.sin_port = htons(std::uint16_t(std::stoi(port_)));
        EXPECT_EQ(0, ::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
        return platform::TcpSocket(descriptor);
    }
    // The lines of the server's log holding the text.
    std::vector<std::string> logLines(const std::string& text) const {
        std::istringstream log(server_.log());
        std::vector<std::string> found;
        for (std::string line; std::getline(log, line);)
            if (line.find(text) != std::string::npos)
                found.push_back(line);
        return found;
    }
    // A client's first call, on a connection of its own; "-1" and the reason
    // when it was turned away.
    static std::vector<std::string> firstCall(WireClient& client) {
        return client.call("APIAllocHandle", {"1", "0", " "});
    }
};

} // namespace

TEST_F(VeltoServerFairnessTest, ConnectionsThatSendNothingHoldNoPlace) {
    ASSERT_NO_FATAL_FAILURE(startServer("maximum-connections=4\nfirst-request-timeout=1"));
    // Silent connections, each opened again as soon as the server closes it:
    // more than places and newcomers waiting for one together.
    std::atomic<bool> halt = false;
    std::atomic<int> toldWhy = 0;
    std::vector<std::thread> silent;
    for (int i = 0; i < 12; ++i) {
        silent.emplace_back([&] {
            while (!halt) {
                try {
                    platform::TcpSocket socket = platform::TcpSocket::connect(
                        "127.0.0.1", std::uint16_t(std::stoi(port_)), platform::Timeout(5000));
                    while (!halt && !socket.isClosedByPeer())
                        std::this_thread::sleep_for(20ms);
                    if (!halt && socket.hasPendingData() &&
                        platform::receiveFrame(socket, 4096, platform::Timeout(1000))
                                .find("geen volledig verzoek binnen 1 s") != std::string::npos)
                        ++toldWhy;
                } catch (const platform::SocketError&) {
                    std::this_thread::sleep_for(50ms);
                }
            }
        });
    }
    std::this_thread::sleep_for(2500ms);
    int served = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        try {
            auto remote = manager(remoteName());
            served +=
                rows(*remote, "SELECT COUNT(*) FROM boring") == std::vector<std::string>{"2|"};
        } catch (const std::exception&) {
        }
    }
    halt = true;
    for (std::thread& thread : silent)
        thread.join();
    EXPECT_EQ(5, served);
    EXPECT_GT(toldWhy.load(), 0);
    // Said once, not once per connection, and each message a line of its own.
    EXPECT_EQ(1u, logLines("geen volledig verzoek").size()) << server_.log();
    std::istringstream log(server_.log());
    for (std::string line; std::getline(log, line);) {
        EXPECT_EQ(0u, line.rfind("velto-server: ", 0)) << line;
        EXPECT_EQ(std::string::npos, line.find("velto-server: ", 1)) << line;
    }
}

TEST_F(VeltoServerFairnessTest, OneAddressCannotTakeEveryPlace) {
    ASSERT_NO_FATAL_FAILURE(
        startServer("maximum-connections=4\nmaximum-connections-per-address=3\nrequest-timeout=1"));
    // Three clients of one address at work, the server not yet full.
    std::vector<std::unique_ptr<WireClient>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<WireClient>(port_));
        held.back()->openStatement();
    }
    // A fourth of that address waits, is turned away and told why.
    WireClient more(port_);
    const auto refused = firstCall(more);
    EXPECT_EQ("-1", refused[0]);
    EXPECT_NE(std::string::npos, refused.at(1).find("al 3 verbindingen vanaf 127.0.0.1"))
        << refused.at(1);
    // Named by the setting that raises it (behind an SSH tunnel every user shares one address).
    EXPECT_NE(std::string::npos, refused.at(1).find("(maximum-connections-per-address)"))
        << refused.at(1);
    // A client of another address takes the last place.
    WireClient other(connectFrom("127.0.0.2"));
    EXPECT_EQ(succeeded, firstCall(other)[0]);
    for (auto& client : held)
        EXPECT_EQ(succeeded, client->call("APIExecDirect", {client->statement, "SELECT 1"})[0]);
}

TEST_F(VeltoServerFairnessTest, TheSoftDescriptorLimitIsRaisedToTheHardOneAtStart) {
    // Started with a soft limit of 200 under a hard one of 4096.
    rlimit own{};
    ASSERT_EQ(0, getrlimit(RLIMIT_NOFILE, &own));
    if (own.rlim_max < 4096)
        GTEST_SKIP() << "the hard descriptor limit is below 4096";
    ASSERT_NO_FATAL_FAILURE(server_.start(scratch(""), "", {"MAIN"}, 200, 4096));
    std::ifstream limits("/proc/" + std::to_string(server_.id()) + "/limits");
    std::string openFiles;
    for (std::string line; std::getline(limits, line);)
        if (line.rfind("Max open files", 0) == 0)
            openFiles = line;
    std::istringstream fields(openFiles.substr(std::string("Max open files").size()));
    std::size_t soft = 0, hard = 0;
    fields >> soft >> hard;
    EXPECT_EQ(4096u, soft) << openFiles;
    EXPECT_EQ(4096u, hard) << openFiles;
    EXPECT_EQ(1u, logLines("(4096 bestandsdescriptoren)").size()) << server_.log();
}

TEST_F(VeltoServerFairnessTest, AClientsOwnTimeoutEndsItsLockWait) {
    ASSERT_NO_FATAL_FAILURE(startServer("statement-timeout=60\ntransaction-timeout=60"));
    WireClient holder(port_);
    holder.openStatement();
    // The holder lets go a while after the waiter asked: a waiter that keeps
    // to its own time-out has given up by then.
    for (const auto& [timeout, letGoAfter] : {std::pair{0, 1500ms}, std::pair{3000, 4500ms}}) {
        for (const char* statement :
             {"BEGIN IMMEDIATE", "INSERT INTO boring VALUES (3, 'h', NULL)"})
            ASSERT_EQ(succeeded, holder.call("APIExecDirect", {holder.statement, statement})[0]);
        WireClient waiter(port_);
        waiter.open();
        ASSERT_EQ(succeeded, waiter.connect("DSN=MAIN;Timeout=" + std::to_string(timeout)));
        waiter.statement = waiter.allocate(SQL_HANDLE_STMT, waiter.connection);
        std::thread letGo([&, letGoAfter = letGoAfter] {
            std::this_thread::sleep_for(letGoAfter);
            EXPECT_EQ(succeeded, holder.call("APIExecDirect", {holder.statement, "ROLLBACK"})[0]);
        });
        const auto reply = waiter.call(
            "APIExecDirect", {waiter.statement, "INSERT INTO boring VALUES (4, 'w', NULL)"});
        letGo.join();
        EXPECT_EQ("-1", reply[0]) << "Timeout=" << timeout;
        EXPECT_NE(std::string::npos,
                  waiter.diagnostic(SQL_HANDLE_STMT, waiter.statement).find("locked"))
            << "Timeout=" << timeout;
    }
    EXPECT_EQ(std::vector<std::string>{"2|"}, rows(*local_, "SELECT COUNT(*) FROM boring"));
}

TEST_F(VeltoServerFairnessTest, ALongSelectHoldsNeitherAWriterNorReadersUp) {
    ASSERT_NO_FATAL_FAILURE(startServer("statement-timeout=120"));
    // A SELECT over the table that runs far longer than the others wait.
    WireClient reader(port_, platform::Timeout(120000));
    reader.openStatement();
    // The driver steps through a result: the SELECT runs as its row is fetched.
    ASSERT_EQ(succeeded, reader.call("APIExecDirect",
                                     {reader.statement,
                                      "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                                      "FROM c WHERE x < 2000000000) SELECT count(*) FROM c, "
                                      "boring"})[0]);
    platform::sendFrame(reader.socket(), "APIFetch\t" + reader.statement + "\t");
    std::this_thread::sleep_for(300ms);
    WireClient writer(port_);
    writer.open();
    ASSERT_EQ(succeeded, writer.connect("DSN=MAIN;Timeout=5000"));
    writer.statement = writer.allocate(SQL_HANDLE_STMT, writer.connection);
    EXPECT_EQ(succeeded,
              writer.call("APIExecDirect",
                          {writer.statement, "INSERT INTO boring VALUES (3, 'B3', NULL)"})[0])
        << writer.diagnostic(SQL_HANDLE_STMT, writer.statement);
    WireClient other(port_);
    other.open();
    ASSERT_EQ(succeeded, other.connect("DSN=MAIN;Timeout=5000"));
    other.statement = other.allocate(SQL_HANDLE_STMT, other.connection);
    EXPECT_EQ(succeeded,
              other.call("APIExecDirect", {other.statement, "SELECT COUNT(*) FROM boring"})[0]);
    // The long SELECT was still running all the while; it ends with its client.
    EXPECT_FALSE(reader.socket().waitForData(platform::Timeout(0)));
    reader.socket().shutdown();
    EXPECT_EQ(std::vector<std::string>{"3|"}, rows(*local_, "SELECT COUNT(*) FROM boring"));
}
