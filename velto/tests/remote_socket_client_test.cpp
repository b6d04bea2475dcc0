#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/socket.h"
#include "platform/socket_frame.h"
#include "velto/remote_socket_client.h"

namespace {

// A server that answers the login, then takes requests and answers none (its
// database does not answer), until the client goes.
void answerOnlyTheLogin(platform::TcpListener& listener) {
    try {
        platform::TcpSocket socket = listener.accept(std::chrono::seconds(60));
        platform::receiveFrame(socket, 1 << 20, std::chrono::seconds(60));
        platform::sendFrame(socket, "4.3.7\t");
        for (;;)
            platform::receiveFrame(socket, 1 << 20, std::chrono::seconds(600));
    } catch (const platform::SocketError&) {
    }
}

} // namespace

// A connect to a database through the server waits as a login does, not as
// long as a statement may take.
TEST(RapiSocketClient, AConnectThroughTheServerWaitsAsLongAsALogin) {
    platform::TcpListener listener("127.0.0.1", 0);
    std::thread server(answerOnlyTheLogin, std::ref(listener));
    std::string errors;
    kzlClass_RAPISocketClient client(
        "127.0.0.1", listener.port(), 0, &errors,
        RapiTimeouts(std::chrono::seconds(1), std::chrono::seconds(30)));
    client.NewFunction("VeltoServerGetVersion");
    EXPECT_EQ(client.ExecuteFunction(), "4.3.7");
    client.NewFunction("APIDriverConnect");
    client.AddParameter("DSN=centraal");
    client.ExecuteFunction();
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(client.FailureReason(), "geen antwoord binnen 6 s");
    server.join();
    EXPECT_EQ(errors, "");
}
