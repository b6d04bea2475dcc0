#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/socket.h"

namespace platform {

// Messages on a socket travel as archive strings: a 1-, 3- or 7-byte length
// prefix and the Windows-1252 bytes.
// The time-out is for the whole message to be taken.
void sendFrame(TcpSocket& socket, std::string_view text, Timeout timeout = noTimeout);

// One message: one archive string, joined with the strings that already wait
// behind it. A length above maximumLength throws SocketError (tooLong) before
// anything of the text is read; the connection is then out of step and must
// be closed. The time-out is for the whole message: a peer that sends it a
// byte at a time does not get longer.
std::string receiveFrame(TcpSocket& socket, std::size_t maximumLength, Timeout timeout);
// The same, telling taking each string's length before its text is read; it
// may throw to refuse the text (which is then left unread).
std::string receiveFrame(TcpSocket& socket, std::size_t maximumLength, Timeout timeout,
                         const std::function<void(std::size_t)>& taking);

// The frame's length above maximumLength.
class FrameTooLong : public SocketError {
public:
    explicit FrameTooLong(std::size_t length)
        : SocketError(Cause::failed, "Bericht te lang (" + std::to_string(length) + " bytes)"),
          length_(length) {}
    std::size_t length() const { return length_; }

private:
    std::size_t length_;
};

} // namespace platform
