#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A socket operation that failed: the cause says what to tell the user, the
// system's error number (errno, 0 when none) what went wrong. A connection
// that timed out is cannotConnect with ETIMEDOUT; unknownHost is a name that
// did not resolve.
class SocketError : public std::runtime_error {
public:
    enum class Cause {
        cannotCreate,
        cannotConnect,
        unknownHost,
        cannotListen,
        timedOut,
        closed,
        failed
    };

    SocketError(Cause cause, const std::string& message, int systemError = 0)
        : std::runtime_error(message), cause_(cause), systemError_(systemError) {}
    Cause cause() const { return cause_; }
    int systemError() const { return systemError_; }

private:
    Cause cause_;
    int systemError_;
};

using Timeout = std::chrono::milliseconds;
// Wait as long as it takes.
inline constexpr Timeout noTimeout{-1};

// One time-out shared by several waits; noTimeout stays that.
class Deadline {
public:
    explicit Deadline(Timeout timeout)
        : timeout_(timeout), end_(std::chrono::steady_clock::now() + timeout) {}
    Timeout left() const {
        if (timeout_.count() < 0)
            return timeout_;
        return std::max(Timeout(0), std::chrono::duration_cast<Timeout>(
                                        end_ - std::chrono::steady_clock::now()));
    }

private:
    Timeout timeout_;
    std::chrono::steady_clock::time_point end_;
};

// A blocking TCP connection. Every wait has a time-out; a failure throws
// SocketError. Moving hands the descriptor over; the destructor closes it.
class TcpSocket {
public:
    // Resolves host (a name or an address) and connects within the time-out;
    // cannotCreate when no socket could be made for any of its addresses.
    static TcpSocket connect(const std::string& host, std::uint16_t port, Timeout timeout);

    explicit TcpSocket(int descriptor = -1) : descriptor_(descriptor) {}
    TcpSocket(TcpSocket&& other) noexcept : descriptor_(other.descriptor_) {
        other.descriptor_ = -1;
    }
    TcpSocket& operator=(TcpSocket&& other) noexcept;
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;
    ~TcpSocket() { close(); }

    bool isOpen() const { return descriptor_ >= 0; }
    void close();

    // All of the bytes; throws timedOut when the peer has not taken them
    // within the time-out.
    void send(std::string_view bytes, Timeout timeout = noTimeout);
    // Exactly length bytes; throws timedOut when the time-out passes first and
    // closed when the peer ends the connection.
    std::string receive(std::size_t length, Timeout timeout);
    // True when bytes can be read without waiting.
    bool hasPendingData() const;
    // True when bytes (or the peer's close) arrived within the time-out.
    bool waitForData(Timeout timeout) const;
    // True when the peer has closed its end or the connection broke; unread
    // bytes do not count. Never waits.
    bool isClosedByPeer() const;
    // Ends the connection for every wait on it, in any thread: they see it
    // closed. The descriptor stays until close().
    void shutdown() const;
    // Ends the reading side only: waits to read see the connection closed,
    // while a last message can still be sent.
    void stopReading() const;
    // The peer's address as text ("127.0.0.1", "::1"); empty when unknown.
    std::string peerAddress() const;

private:
    // False when the time-out passed.
    bool waitFor(short events, Timeout timeout) const;

    int descriptor_;
};

// A listening TCP socket on one address.
class TcpListener {
public:
    // Port 0 lets the system choose; port() tells which.
    TcpListener(const std::string& address, std::uint16_t port);
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;
    ~TcpListener();

    std::uint16_t port() const { return port_; }
    // The next connection; throws timedOut when none came within the time-out.
    TcpSocket accept(Timeout timeout = noTimeout);
    // Takes no more connections: an accept waiting in another thread fails.
    void stop() const;

private:
    int descriptor_ = -1;
    std::uint16_t port_ = 0;
};

} // namespace platform
