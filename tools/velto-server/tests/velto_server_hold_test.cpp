// Clients that would hold a place of the server for ever: a request that
// trickles in or stops half way, a reply never taken, a statement that never
// ends or whose client went, and a full server that would end a connection
// in the middle of its transaction.
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tools/velto-server/tests/velto_server_fixture.h"
#include "tools/velto-server/tests/wire_client.h"

using namespace velto_server_test;

namespace {

constexpr const char* endless =
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c";

class VeltoServerHoldTest : public VeltoServerTest {
protected:
    platform::TcpSocket connect() const {
        return platform::TcpSocket::connect("127.0.0.1", std::uint16_t(std::stoi(port_)),
                                            platform::Timeout(5000));
    }
    // True when the server closed the socket within the time.
    static bool closedWithin(platform::TcpSocket& socket, std::chrono::seconds time) {
        try {
            socket.receive(1, time);
        } catch (const platform::SocketError& error) {
            return error.cause() == platform::SocketError::Cause::closed;
        }
        return true;
    }
};

} // namespace

TEST_F(VeltoServerHoldTest, ARequestMustArriveWholeWithinTheRequestTimeOut) {
    ASSERT_NO_FATAL_FAILURE(startServer("request-timeout=1"));
    for (bool trickle : {false, true}) {
        platform::TcpSocket socket = connect();
        // A frame of 200 bytes, of which a few come.
        socket.send(std::string(1, char(200)) + "API");
        const auto start = std::chrono::steady_clock::now();
        bool closed = false;
        while (!closed && std::chrono::steady_clock::now() - start < 30s) {
            if (trickle) {
                try {
                    socket.send("x");
                } catch (const platform::SocketError&) {
                    closed = true;
                }
            }
            closed = closed || socket.isClosedByPeer();
            std::this_thread::sleep_for(300ms);
        }
        EXPECT_TRUE(closed) << (trickle ? "a byte at a time" : "stopped half way");
    }
    expectStillServing();
}

TEST_F(VeltoServerHoldTest, AReplyNeverTakenHoldsNoPlace) {
    ASSERT_NO_FATAL_FAILURE(
        startServer("request-timeout=1\nmaximum-connections=1\nmaximum-message=33554432"));
    platform::TcpSocket socket = connect();
    // The reply echoes the request: more than the socket buffers hold.
    platform::sendFrame(socket, "VeltoServerGetVersion\t" + std::string(16u << 20, 'x') + "\t");
    EXPECT_TRUE(servedWithin(60s));
}

TEST_F(VeltoServerHoldTest, AStatementIsCancelledAtTheStatementTimeOut) {
    ASSERT_NO_FATAL_FAILURE(startServer("statement-timeout=1"));
    WireClient client(port_);
    client.openStatement();
    auto reply = client.call("APIExecDirect", {client.statement, endless});
    if (reply[0] == succeeded)
        reply = client.call("APIFetch", {client.statement});
    EXPECT_NE(succeeded, reply[0]);
    expectStillServing();
}

TEST_F(VeltoServerHoldTest, ALockWaitTheClientAsksForEndsAtTheStatementTimeOut) {
    // With a journal, a reader in its transaction keeps the file, so the
    // writer's commit waits.
    ASSERT_NO_FATAL_FAILURE(startServer("statement-timeout=1\nwrite-ahead-log=no"));
    WireClient reader(port_);
    reader.openStatement();
    ASSERT_EQ(succeeded,
              reader.call("APISetConnectAttr", {reader.connection, "102", "0", "FALSE"})[0]);
    ASSERT_EQ(succeeded,
              reader.call("APIExecDirect", {reader.statement, "SELECT COUNT(*) FROM boring"})[0]);
    WireClient writer(port_);
    writer.open();
    ASSERT_EQ(succeeded, writer.connect("DSN=MAIN;Timeout=600000"));
    writer.statement = writer.allocate(SQL_HANDLE_STMT, writer.connection);
    ASSERT_EQ(succeeded,
              writer.call("APISetConnectAttr", {writer.connection, "102", "0", "FALSE"})[0]);
    ASSERT_EQ(succeeded,
              writer.call("APIExecDirect",
                          {writer.statement, "INSERT INTO boring VALUES (3, 'B3', NULL)"})[0]);
    EXPECT_NE(succeeded, writer.call("APIEndTran", {"2", writer.connection, "0"})[0]);
}

TEST_F(VeltoServerHoldTest, AStatementStopsWhenItsClientGoes) {
    ASSERT_NO_FATAL_FAILURE(startServer("maximum-connections=1"));
    {
        WireClient client(port_);
        client.openStatement();
        platform::sendFrame(client.socket(),
                            "APIExecDirect\t" + client.statement + "\t" + endless + "\t");
        std::this_thread::sleep_for(300ms);
    }
    EXPECT_TRUE(servedWithin(60s));
}

TEST_F(VeltoServerHoldTest, AFullServerEndsAConnectionWithoutATransactionFirst) {
    ASSERT_NO_FATAL_FAILURE(startServer("maximum-connections=2\neviction-idle=0"));
    WireClient writer(port_);
    writer.openStatement();
    ASSERT_EQ(succeeded,
              writer.call("APISetConnectAttr", {writer.connection, "102", "0", "FALSE"})[0]);
    ASSERT_EQ(succeeded,
              writer.call("APIExecDirect",
                          {writer.statement, "INSERT INTO boring VALUES (3, 'B3', NULL)"})[0]);
    WireClient idle(port_);
    idle.open();
    // A third client makes room: the idle one goes, though it waited less long.
    WireClient newcomer(port_);
    newcomer.open();
    expectEnded(idle, "haar plaats ging naar een nieuwe client");
    EXPECT_EQ(succeeded, writer.call("APIEndTran", {"2", writer.connection, "0"})[0]);
    EXPECT_EQ(std::vector<std::string>{"3|"}, rows(*local_, "SELECT COUNT(*) FROM boring"));
}

TEST_F(VeltoServerHoldTest, ALockWaitEndsWhenItsClientGoes) {
    // With a journal, SQLite keeps the files of a closed connection while
    // another holds a lock on them (with write-ahead logging, while another is open).
    ASSERT_NO_FATAL_FAILURE(
        startServer("statement-timeout=3600\ntransaction-timeout=3600\nwrite-ahead-log=no"));
    WireClient holder(port_);
    holder.openStatement();
    ASSERT_EQ(succeeded, holder.call("APIExecDirect", {holder.statement, "BEGIN EXCLUSIVE"})[0]);
    const std::size_t held = server_.descriptorsOn("MAIN.db");
    const std::size_t threads = server_.threads();
    {
        WireClient waiter(port_);
        waiter.open();
        ASSERT_EQ(succeeded, waiter.connect("DSN=MAIN;Timeout=600000"));
        waiter.statement = waiter.allocate(SQL_HANDLE_STMT, waiter.connection);
        platform::sendFrame(waiter.socket(), "APIExecDirect\t" + waiter.statement +
                                                 "\tINSERT INTO boring VALUES (3, 'B3', NULL)\t");
        std::this_thread::sleep_for(300ms);
    }
    // The waiter's thread ends; its file, SQLite closes once the holder's lock goes.
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (server_.threads() > threads && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(threads, server_.threads());
    EXPECT_EQ(succeeded, holder.call("APIExecDirect", {holder.statement, "COMMIT"})[0]);
    EXPECT_EQ(held, server_.descriptorsOn("MAIN.db"));
}

TEST_F(VeltoServerHoldTest, ATransactionHoldingOthersUpEndsAtTheTransactionTimeOut) {
    ASSERT_NO_FATAL_FAILURE(startServer("statement-timeout=120\ntransaction-timeout=1"));
    WireClient holder(port_);
    holder.openStatement();
    for (const char* statement : {"BEGIN IMMEDIATE", "INSERT INTO boring VALUES (3, 'B3', NULL)"})
        ASSERT_EQ(succeeded, holder.call("APIExecDirect", {holder.statement, statement})[0]);
    WireClient waiter(port_);
    waiter.open();
    ASSERT_EQ(succeeded, waiter.connect("DSN=MAIN;Timeout=100000"));
    waiter.statement = waiter.allocate(SQL_HANDLE_STMT, waiter.connection);
    EXPECT_EQ(succeeded,
              waiter.call("APIExecDirect",
                          {waiter.statement, "INSERT INTO boring VALUES (4, 'B4', NULL)"})[0]);
    expectEnded(holder, "haar transactie hield een ander langer dan 1 s op");
    EXPECT_EQ(std::vector<std::string>{"1|2|4|"},
              rows(*local_, "SELECT group_concat(id, '|') FROM boring"));
}
