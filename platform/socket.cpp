/*
 * Wraps TCP connections and a listening socket, and reports failures as SocketError with a cause
 * the caller can act on. TcpSocket::connect() resolves the host and tries its addresses in turn;
 * TcpListener binds one address and hands out a TcpSocket for each accepted connection. Waiting
 * goes through poll(), with a negative time-out meaning no limit, so that sending, receiving and
 * accepting can give up in time. The descriptor is the only state of a TcpSocket: -1 means closed,
 * and each method checks for that or relies on its caller having done so.
 */
#include "platform/socket.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

std::string systemError(int error) {
    return std::strerror(error);
}

// The default for error is evaluated at the call, so it takes errno as the failed system call left
// it; callers that do other work in between must save errno and pass it. With error 0 the message
// has no system text.
[[noreturn]] void fail(SocketError::Cause cause, const std::string& what, int error = errno) {
    throw SocketError(cause, error ? what + ": " + systemError(error) : what, error);
}

struct AddressListDeleter {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};
using AddressList = std::unique_ptr<addrinfo, AddressListDeleter>;

AddressList resolve(const std::string& host, std::uint16_t port, bool passive) {
    addrinfo hints{};
    // Both IPv4 and IPv6 addresses may come back, which is why the code that reads an address
    // looks at its family first.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = passive ? AI_PASSIVE : 0;
    addrinfo* list = nullptr;
    std::string service = std::to_string(port);
    int status = getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
    if (status != 0)
        throw SocketError(passive ? SocketError::Cause::cannotConnect
                                  : SocketError::Cause::unknownHost,
                          host + ": " + std::string(gai_strerror(status)));
    return AddressList(list);
}

int pollTimeout(Timeout timeout) {
    // Any negative time-out becomes -1, which poll() takes as waiting without end.
    return timeout.count() < 0 ? -1 : int(timeout.count());
}

// Connects one address without blocking longer than the time-out; created
// tells whether a socket could be made for it.
int connectWithin(const addrinfo& address, Timeout timeout, int* error, bool* created) {
    int descriptor =
        ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol);
    *created = descriptor >= 0;
    // No socket at all, for instance for an address family the system lacks; created stays false,
    // so that connect() can tell this from a refused connection.
    if (descriptor < 0) {
        *error = errno;
        return -1;
    }
    int flags = fcntl(descriptor, F_GETFL);
    // Non-blocking for the connect only: it returns at once with EINPROGRESS, and poll() does the
    // waiting with a time-out.
    fcntl(descriptor, F_SETFL, flags | O_NONBLOCK);
    int status = ::connect(descriptor, address.ai_addr, address.ai_addrlen);
    if (status != 0 && errno == EINPROGRESS) {
        pollfd wait{descriptor, POLLOUT, 0};
        int ready = 0;
        do
            ready = poll(&wait, 1, pollTimeout(timeout));
        while (ready < 0 && errno == EINTR);
        socklen_t length = sizeof(*error);
        *error = ETIMEDOUT;
        // Writable means that the attempt has ended, not that it succeeded. SO_ERROR replaces the
        // ETIMEDOUT set above with the outcome, 0 for a connection; when poll() ran out of time,
        // ETIMEDOUT stands.
        if (ready > 0)
            getsockopt(descriptor, SOL_SOCKET, SO_ERROR, error, &length);
        status = *error == 0 ? 0 : -1;
    } else if (status != 0) {
        *error = errno;
    }
    if (status != 0) {
        ::close(descriptor);
        return -1;
    }
    // Blocking again, as send() without a time-out counts on it.
    fcntl(descriptor, F_SETFL, flags);
    int on = 1;
    // Small messages go out at once instead of waiting to be joined with later ones.
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    return descriptor;
}

} // namespace

// The first address that connects wins. The time-out holds for each address, so two silent
// addresses with five seconds each can take ten.
TcpSocket TcpSocket::connect(const std::string& host, std::uint16_t port, Timeout timeout) {
    AddressList addresses = resolve(host, port, false);
    int error = 0;
    bool anyCreated = false;
    for (addrinfo* address = addresses.get(); address; address = address->ai_next) {
        bool created = false;
        int descriptor = connectWithin(*address, timeout, &error, &created);
        if (descriptor >= 0)
            return TcpSocket(descriptor);
        anyCreated = anyCreated || created;
    }
    // The error is that of the last address tried; cannotCreate is reported only if no address got
    // a socket.
    fail(anyCreated ? SocketError::Cause::cannotConnect : SocketError::Cause::cannotCreate,
         host + ":" + std::to_string(port), error);
}

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
    // Without this check, moving a socket to itself would close the connection.
    if (this != &other) {
        close();
        descriptor_ = other.descriptor_;
        other.descriptor_ = -1;
    }
    return *this;
}

void TcpSocket::close() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
    // Marks the socket closed, so that a second close() cannot hit a descriptor number that has
    // since been given to something else.
    descriptor_ = -1;
}

bool TcpSocket::waitFor(short events, Timeout timeout) const {
    pollfd wait{descriptor_, events, 0};
    for (;;) {
        int ready = poll(&wait, 1, pollTimeout(timeout));
        // True also when poll() reports an error or hang-up instead of the event asked for; the
        // send or recv that follows then tells what happened.
        if (ready >= 0)
            return ready > 0;
        if (errno != EINTR)
            fail(SocketError::Cause::failed, "poll");
    }
}

void TcpSocket::send(std::string_view bytes, Timeout timeout) {
    if (!isOpen())
        throw SocketError(SocketError::Cause::closed, "Geen verbinding");
    // One deadline for the whole text, however many pieces it goes out in.
    const Deadline deadline(timeout);
    while (!bytes.empty()) {
        if (timeout.count() >= 0 && !waitFor(POLLOUT, deadline.left()))
            throw SocketError(SocketError::Cause::timedOut,
                              "Antwoord niet afgenomen binnen de wachttijd");
        // MSG_NOSIGNAL turns a vanished reader into EPIPE instead of SIGPIPE. With a time-out the
        // call must not block, as there may be room for only part of the text; the loop goes back
        // to waiting instead.
        ssize_t sent = ::send(descriptor_, bytes.data(), bytes.size(),
                              MSG_NOSIGNAL | (timeout.count() >= 0 ? MSG_DONTWAIT : 0));
        if (sent < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (sent < 0)
            fail(errno == EPIPE || errno == ECONNRESET ? SocketError::Cause::closed
                                                       : SocketError::Cause::failed,
                 "send");
        // The system may take less than offered: if 4 of 10 bytes went, the next round offers the
        // other 6.
        bytes.remove_prefix(std::size_t(sent));
    }
}

// Returns exactly length bytes or throws; what had arrived before a time-out or a broken
// connection is dropped with the exception. A length of 0 returns at once without reading.
std::string TcpSocket::receive(std::size_t length, Timeout timeout) {
    if (!isOpen())
        throw SocketError(SocketError::Cause::closed, "Geen verbinding");
    std::string bytes(length, '\0');
    std::size_t received = 0;
    const Deadline deadline(timeout);
    while (received < length) {
        if (!waitFor(POLLIN, deadline.left()))
            throw SocketError(SocketError::Cause::timedOut, "Geen antwoord binnen de wachttijd");
        ssize_t count = ::recv(descriptor_, bytes.data() + received, length - received, 0);
        if (count < 0 && errno == EINTR)
            continue;
        // At least one byte was asked for, so 0 can only mean that the other side has finished
        // sending.
        if (count == 0)
            throw SocketError(SocketError::Cause::closed, "Verbinding verbroken");
        if (count < 0)
            fail(errno == ECONNRESET ? SocketError::Cause::closed : SocketError::Cause::failed,
                 "recv");
        received += std::size_t(count);
    }
    return bytes;
}

bool TcpSocket::hasPendingData() const {
    if (!isOpen())
        return false;
    char byte = 0;
    // Peeking leaves the byte for receive(). At the end of the connection poll() reports readable
    // but recv gives 0, so this is false where waitForData() is true.
    return waitFor(POLLIN, Timeout(0)) &&
           ::recv(descriptor_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

bool TcpSocket::waitForData(Timeout timeout) const {
    return isOpen() && waitFor(POLLIN, timeout);
}

bool TcpSocket::isClosedByPeer() const {
    if (!isOpen())
        return true;
    pollfd wait{descriptor_, POLLRDHUP, 0};
    // Looks without waiting or reading. POLLRDHUP already comes when the other side has finished
    // sending, even if data it sent before is still unread.
    return poll(&wait, 1, 0) > 0 && (wait.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

void TcpSocket::shutdown() const {
    // Ends both directions but keeps the descriptor, so its number cannot be reused while another
    // thread is still waiting on it; that thread's wait ends.
    if (isOpen())
        ::shutdown(descriptor_, SHUT_RDWR);
}

void TcpSocket::stopReading() const {
    // Only the reading side ends; answers can still be sent.
    if (isOpen())
        ::shutdown(descriptor_, SHUT_RD);
}

std::string TcpSocket::peerAddress() const {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    // An empty text stands for a closed socket or an address that cannot be had; this method does
    // not throw SocketError.
    if (!isOpen() || getpeername(descriptor_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return std::string();
    char text[INET6_ADDRSTRLEN] = {};
    const void* bytes =
        address.ss_family == AF_INET6
            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(&address)->sin6_addr)
            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(&address)->sin_addr);
    return inet_ntop(address.ss_family, bytes, text, sizeof(text)) ? std::string(text)
                                                                   : std::string();
}

TcpListener::TcpListener(const std::string& address, std::uint16_t port) {
    AddressList addresses = resolve(address, port, true);
    // Only the first address is listened on, even if the name has several.
    const addrinfo& first = *addresses;
    descriptor_ = ::socket(first.ai_family, first.ai_socktype | SOCK_CLOEXEC, first.ai_protocol);
    if (descriptor_ < 0)
        fail(SocketError::Cause::cannotCreate, "socket");
    int on = 1;
    // Allows binding the port again right after a restart, while old connections on it are still
    // winding down.
    setsockopt(descriptor_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    if (::bind(descriptor_, first.ai_addr, first.ai_addrlen) != 0 ||
        ::listen(descriptor_, SOMAXCONN) != 0) {
        // Saved first, as close() may change errno. The descriptor is closed by hand because the
        // destructor does not run when a constructor throws.
        int error = errno;
        ::close(descriptor_);
        fail(SocketError::Cause::cannotListen, address + ":" + std::to_string(port), error);
    }
    sockaddr_storage bound{};
    socklen_t length = sizeof(bound);
    // Asks the system which port was bound: with port 0 it picks a free one, and port_ must hold
    // that number.
    getsockname(descriptor_, reinterpret_cast<sockaddr*>(&bound), &length);
    port_ = bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                        : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
}

TcpListener::~TcpListener() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void TcpListener::stop() const {
    // On Linux this wakes a thread waiting in accept(), whose accept4 then fails, so that accept()
    // throws with cause failed. The descriptor itself stays open until the destructor.
    if (descriptor_ >= 0)
        ::shutdown(descriptor_, SHUT_RDWR);
}

TcpSocket TcpListener::accept(Timeout timeout) {
    pollfd wait{descriptor_, POLLIN, 0};
    for (;;) {
        int ready = poll(&wait, 1, pollTimeout(timeout));
        if (ready == 0)
            throw SocketError(SocketError::Cause::timedOut, "Geen verbinding binnen de wachttijd");
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            fail(SocketError::Cause::failed, "poll");
        int connection = ::accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            int on = 1;
            setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
            return TcpSocket(connection);
        }
        // A caller that gave up between poll() and accept4, or a signal, is no failure of the
        // listener; it waits for the next connection.
        if (errno != EINTR && errno != ECONNABORTED)
            fail(SocketError::Cause::failed, "accept");
    }
}

} // namespace platform
