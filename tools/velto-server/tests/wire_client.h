#pragma once

#include <string>
#include <vector>

#include <sql.h>

#include <gtest/gtest.h>

#include "platform/socket.h"
#include "platform/socket_frame.h"
#include "velto/remote_text.h"

namespace velto_server_test {

constexpr const char* succeeded = "0";

// A client speaking the frame protocol itself, without the call layer.
class WireClient {
public:
    // replyTimeout: how long a reply is waited for.
    explicit WireClient(const std::string& port,
                        platform::Timeout replyTimeout = platform::Timeout(20000))
        : socket_(platform::TcpSocket::connect("127.0.0.1", std::uint16_t(std::stoi(port)),
                                               platform::Timeout(5000))),
          replyTimeout_(replyTimeout) {}
    // On a connection made already.
    explicit WireClient(platform::TcpSocket socket,
                        platform::Timeout replyTimeout = platform::Timeout(20000))
        : socket_(std::move(socket)), replyTimeout_(replyTimeout) {}

    // The reply's result and items: [0] the result, [n] item n.
    std::vector<std::string> call(const std::string& function,
                                  const std::vector<std::string>& items = {}) {
        std::string request = function;
        for (const std::string& item : items)
            request += "\t" + item;
        platform::sendFrame(socket_, request + "\t");
        return RapiCutItems(platform::receiveFrame(socket_, 1u << 26, replyTimeout_));
    }
    std::string allocate(int type, const std::string& input) {
        auto reply = call("APIAllocHandle", {std::to_string(type), input, " "});
        EXPECT_EQ(succeeded, reply[0]);
        return reply.at(3);
    }
    // An environment for ODBC 3 and a connection handle on it.
    void open() {
        environment = allocate(SQL_HANDLE_ENV, "0");
        EXPECT_EQ(succeeded, call("APISetEnvAttr", {environment, "200", "3", "FALSE"})[0]);
        connection = allocate(SQL_HANDLE_DBC, environment);
    }
    std::string connect(const std::string& text) {
        return call("APIDriverConnect", {connection, "0", text, " ", "0"})[0];
    }
    // Connected to MAIN with a statement handle.
    void openStatement() {
        open();
        ASSERT_EQ(succeeded, connect("DSN=MAIN"));
        statement = allocate(SQL_HANDLE_STMT, connection);
    }
    std::string diagnostic(int type, const std::string& handle) {
        return call("APIGetDiagRec", {std::to_string(type), handle, "1", " ", "0", " "}).at(6);
    }

    std::string environment, connection, statement;

    platform::TcpSocket& socket() { return socket_; }

private:
    platform::TcpSocket socket_;
    platform::Timeout replyTimeout_;
};

// The server ended the connection: its next call is answered with the
// reason, holding the words, and the connection is closed.
inline void expectEnded(WireClient& client, const std::string& words) {
    auto reply = client.call("APIAllocHandle", {"1", "0", " "});
    EXPECT_EQ("-1", reply[0]);
    EXPECT_EQ(0u, reply.at(1).rfind("RAPI-FAREWELL:", 0)) << reply.at(1);
    EXPECT_NE(std::string::npos, reply.at(1).find(words)) << reply.at(1);
    EXPECT_THROW(client.call("APIAllocHandle", {"1", "0", " "}), platform::SocketError);
}

} // namespace velto_server_test
