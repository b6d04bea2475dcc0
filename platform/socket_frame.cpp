#include "platform/socket_frame.h"

#include <cstdint>

#include "platform/archive.h"

namespace platform {

namespace {

constexpr std::uint8_t longMarker = 0xFF;
constexpr std::uint16_t wideMarker = 0xFFFF;

std::uint32_t littleEndian(const std::string& bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = bytes.size(); i > 0; --i)
        value = (value << 8) | std::uint8_t(bytes[i - 1]);
    return value;
}

// One archive string; its prefix is read first, so a long frame is refused
// before its text is.
std::string receiveString(TcpSocket& socket, std::size_t maximumLength, const Deadline& deadline) {
    std::string prefix = socket.receive(1, deadline.left());
    std::uint32_t length = std::uint8_t(prefix[0]);
    if (length == longMarker) {
        std::string word = socket.receive(2, deadline.left());
        prefix += word;
        length = littleEndian(word);
        if (length == wideMarker) {
            std::string wide = socket.receive(4, deadline.left());
            prefix += wide;
            length = littleEndian(wide);
        }
    }
    if (length > maximumLength)
        throw FrameTooLong(length);
    // The archive decodes what came, so both ends share one reading of the prefix.
    std::string whole = prefix + socket.receive(length, deadline.left());
    Archive archive = Archive::loadFromBuffer(Archive::Bytes(whole.begin(), whole.end()));
    std::string text;
    try {
        archive >> text;
    } catch (const ArchiveError& error) {
        throw SocketError(SocketError::Cause::failed, error.what());
    }
    return text;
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
    const Deadline deadline(timeout);
    std::string text = receiveString(socket, maximumLength, deadline);
    while (socket.hasPendingData()) {
        std::string more = receiveString(socket, maximumLength - text.size(), deadline);
        text += more;
    }
    return text;
}

} // namespace platform
