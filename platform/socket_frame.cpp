#include "platform/socket_frame.h"

#include <cstdint>

#include "platform/archive.h"

namespace platform {

namespace {

constexpr std::uint8_t longMarker = 0xFF;
constexpr std::uint16_t wideMarker = 0xFFFF;
// The archive's marker of a wide string, which our messages never are.
constexpr std::uint16_t unicodeMarker = 0xFFFE;

std::uint32_t littleEndian(const std::string& bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = bytes.size(); i > 0; --i)
        value = (value << 8) | std::uint8_t(bytes[i - 1]);
    return value;
}

// One archive string; its prefix is read first, so a long frame is refused
// before its text is, and its text is read once, into the string returned.
std::string receiveString(TcpSocket& socket, std::size_t maximumLength, const Deadline& deadline,
                          const std::function<void(std::size_t)>& taking) {
    std::uint32_t length = std::uint8_t(socket.receive(1, deadline.left())[0]);
    if (length == longMarker) {
        length = littleEndian(socket.receive(2, deadline.left()));
        // As the archive reads it: a wide string's marker is damage.
        if (length == unicodeMarker)
            throw SocketError(SocketError::Cause::failed, "Ongeldige tekstlengte in het bericht");
        if (length == wideMarker)
            length = littleEndian(socket.receive(4, deadline.left()));
    }
    if (length > maximumLength)
        throw FrameTooLong(length);
    if (taking)
        taking(length);
    return socket.receive(length, deadline.left());
}

} // namespace

void sendFrame(TcpSocket& socket, std::string_view text, Timeout timeout) {
    Archive archive = Archive::storeToBuffer();
    archive << text;
    const Archive::Bytes& bytes = archive.buffer();
    socket.send(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                timeout);
}

std::string receiveFrame(TcpSocket& socket, std::size_t maximumLength, Timeout timeout) {
    return receiveFrame(socket, maximumLength, timeout, nullptr);
}

std::string receiveFrame(TcpSocket& socket, std::size_t maximumLength, Timeout timeout,
                         const std::function<void(std::size_t)>& taking) {
    const Deadline deadline(timeout);
    std::string text = receiveString(socket, maximumLength, deadline, taking);
    while (socket.hasPendingData()) {
        std::string more = receiveString(socket, maximumLength - text.size(), deadline, taking);
        text += more;
    }
    return text;
}

} // namespace platform
