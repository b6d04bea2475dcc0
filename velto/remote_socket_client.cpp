#include "velto/remote_socket_client.h"

#include <memory>

#include "platform/socket.h"
#include "platform/socket_frame.h"
#include "velto/remote_socket_error.h"

namespace {

// Sends a request and waits for its one reply; any failure closes the socket,
// since a late reply would be taken for the answer to the next request.
class SocketChannel : public kzlClass_RAPIChannel {
public:
    SocketChannel(platform::TcpSocket socket, std::chrono::milliseconds timeout,
                  std::size_t maximumMessage)
        : socket_(std::move(socket)), timeout_(timeout), maximumMessage_(maximumMessage) {}

    std::string DoRAPICall(const std::string& request) override {
        try {
            platform::sendFrame(socket_, request);
            return platform::receiveFrame(socket_, maximumMessage_, timeout_);
        } catch (const platform::SocketError&) {
            socket_.close();
            return std::string();
        }
    }
    bool IsOpen() const override { return socket_.isOpen(); }

private:
    platform::TcpSocket socket_;
    std::chrono::milliseconds timeout_;
    std::size_t maximumMessage_;
};

} // namespace

kzlClass_RAPISocketClient::kzlClass_RAPISocketClient(const std::string& host, long port, int,
                                                     std::string* errors,
                                                     std::chrono::milliseconds timeout,
                                                     std::size_t maximumMessage) {
    try {
        if (port <= 0 || port > 65535)
            throw platform::SocketError(platform::SocketError::Cause::cannotConnect, "port");
        platform::TcpSocket socket =
            platform::TcpSocket::connect(host, std::uint16_t(port), timeout);
        SetChannel(std::make_unique<SocketChannel>(std::move(socket), timeout, maximumMessage));
        SetConnected(1);
    } catch (const platform::SocketError& error) {
        if (!errors)
            return;
        auto append = [errors](const std::string& text) {
            if (!errors->empty())
                *errors += "\n";
            *errors += text;
        };
        if (error.cause() == platform::SocketError::Cause::cannotCreate)
            append(RapiSocketNotCreatedText(port, error.systemError()));
        append("Kon geen connectie maken met " + host + ":" + std::to_string(port));
    }
}
