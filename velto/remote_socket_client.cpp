#include "velto/remote_socket_client.h"

#include <cerrno>
#include <memory>

#include "platform/socket.h"
#include "platform/socket_frame.h"
#include "velto/remote_socket_error.h"

namespace {

std::string secondsText(std::chrono::milliseconds wait) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait).count();
    return wait.count() % 1000 == 0 ? std::to_string(seconds) + " s"
                                    : std::to_string(wait.count()) + " ms";
}

// Why a connection or a reply failed, as the user is told it.
std::string reasonText(const platform::SocketError& error, std::chrono::milliseconds wait) {
    using Cause = platform::SocketError::Cause;
    const std::string noAnswer =
        wait.count() < 0 ? "geen antwoord" : "geen antwoord binnen " + secondsText(wait);
    switch (error.cause()) {
    case Cause::unknownHost:
        return "onbekende host";
    case Cause::timedOut:
        return noAnswer;
    case Cause::closed:
        return "de server verbrak de verbinding";
    case Cause::cannotConnect:
        if (error.systemError() == ECONNREFUSED)
            return "de verbinding werd geweigerd (geen server op die poort)";
        if (error.systemError() == ETIMEDOUT)
            return noAnswer;
        break;
    default:
        break;
    }
    return error.what();
}

platform::Timeout socketWait(std::chrono::milliseconds wait) {
    return wait.count() < 0 ? platform::noTimeout : wait;
}

// The server's connect to its database ends at its own login time-out, as
// long as ours by default: a client's connect waits this much longer, so that
// the server's reason arrives before the client gives up.
constexpr std::chrono::seconds serverLoginRoom{5};

// Sends a request and waits for its one reply; any failure closes the socket,
// since a late reply would be taken for the answer to the next request. The
// first reply answers the login and is waited for as long as the connect; so
// is the connect to a database through the server, with room for its reason.
class SocketChannel : public kzlClass_RAPIChannel {
public:
    SocketChannel(platform::TcpSocket socket, RapiTimeouts timeouts, std::size_t maximumMessage,
                  std::string& failure)
        : socket_(std::move(socket)), timeouts_(timeouts), maximumMessage_(maximumMessage),
          failure_(failure) {}

    std::string DoRAPICall(const std::string& request) override {
        const std::chrono::milliseconds wait = waitFor(request);
        const platform::Deadline deadline(socketWait(wait));
        try {
            platform::sendFrame(socket_, request, deadline.left());
            std::string reply = platform::receiveFrame(socket_, maximumMessage_, deadline.left());
            answered_ = true;
            return reply;
        } catch (const platform::SocketError& error) {
            failure_ = reasonText(error, wait);
            socket_.close();
            return std::string();
        }
    }
    bool IsOpen() const override { return socket_.isOpen(); }

private:
    std::chrono::milliseconds waitFor(const std::string& request) const {
        if (!answered_)
            return timeouts_.login;
        const bool connect = request.starts_with("APIDriverConnect\t");
        if (connect && timeouts_.login.count() >= 0)
            return timeouts_.login + serverLoginRoom;
        return timeouts_.reply;
    }

    platform::TcpSocket socket_;
    RapiTimeouts timeouts_;
    std::size_t maximumMessage_;
    std::string& failure_;
    bool answered_ = false;
};

} // namespace

kzlClass_RAPISocketClient::kzlClass_RAPISocketClient(const std::string& host, long port, int,
                                                     std::string* errors, RapiTimeouts timeouts,
                                                     std::size_t maximumMessage) {
    try {
        if (port <= 0 || port > 65535)
            throw platform::SocketError(platform::SocketError::Cause::cannotConnect,
                                        "ongeldige poort");
        platform::TcpSocket socket =
            platform::TcpSocket::connect(host, std::uint16_t(port), socketWait(timeouts.login));
        SetChannel(
            std::make_unique<SocketChannel>(std::move(socket), timeouts, maximumMessage, failure_));
        SetConnected(1);
    } catch (const platform::SocketError& error) {
        const bool created = error.cause() != platform::SocketError::Cause::cannotCreate;
        failure_ = created ? reasonText(error, timeouts.login) : "";
        if (!errors)
            return;
        auto append = [errors](const std::string& text) {
            if (!errors->empty())
                *errors += "\n";
            *errors += text;
        };
        if (!created)
            append(RapiSocketNotCreatedText(port, error.systemError()));
        append("Kon geen connectie maken met " + host + ":" + std::to_string(port) +
               (failure_.empty() ? "" : ": " + failure_));
    }
}

std::string kzlClass_RAPISocketClient::FailureReason() const {
    return failure_;
}
