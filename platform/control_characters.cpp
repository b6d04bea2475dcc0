/*
 * Goes through the text one UTF-8 character at a time and copies it or writes it out as an escape,
 * so the result can be longer than the input.
 */
#include "platform/control_characters.h"

#include "platform/text.h"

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
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        char32_t character = 0;
        // ASCII needs no decoding; character then stays 0, which keeps it out of the C1 test
        // below.
        const std::size_t length =
            byte < 0x80 ? 1 : utf8CharacterLength(utf8.substr(i), &character);
        if (byte == '\n')
            out += "\\n";
        else if (byte == '\r')
            out += "\\r";
        else if (byte == '\t')
            out += "\\t";
        else if (byte < 0x20 || byte == 0x7F || length == 0)
            out += "\\x" + hex(byte);
        else if (character >= 0x80 && character <= 0x9F)
            out += "\\u00" + hex(static_cast<unsigned char>(character));
        else
            out += utf8.substr(i, length);
        // A malformed byte has length 0; stepping over just that byte keeps the loop moving and
        // gives the next one its own chance.
        i += length == 0 ? 1 : length;
    }
    return out;
}

} // namespace platform
