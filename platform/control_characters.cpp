#include "platform/control_characters.h"

namespace platform {
namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

std::string hex(unsigned char byte) {
    return {hexDigits[byte >> 4], hexDigits[byte & 0xF]};
}

} // namespace

std::string escapeControlCharacters(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const bool c1 = byte == 0xC2 && i + 1 < utf8.size() &&
                        static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if (byte == '\n')
            out += "\\n";
        else if (byte == '\r')
            out += "\\r";
        else if (byte == '\t')
            out += "\\t";
        else if (byte < 0x20 || byte == 0x7F)
            out += "\\x" + hex(byte);
        else if (c1)
            out += "\\u00" + hex(static_cast<unsigned char>(utf8[++i]));
        else
            out += utf8[i];
    }
    return out;
}

} // namespace platform
