#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A file name is the system's bytes, and need not be UTF-8. A byte of it that
// is no part of a character the system's text can hold goes into a path text
// carried as the character U+DC00 + byte, in the three bytes of UTF-8's form
// (as Python's "surrogateescape"), beside the characters text.h carries;
// toNativePath gives it back as the byte it was, and windows1252ToUtf8 shows
// it as U+FFFD. A backslash that is a letter of a name, as on this system,
// is carried the same way, so that it separates no folders; it shows as
// itself.

inline constexpr unsigned char carriedBackslash = '\\';

inline std::string carriedByte(unsigned char byte) {
    return {char(0xED), char(0xB0 | (byte >> 6)), char(0x80 | (byte & 0x3F))};
}

// The byte that the carried byte at the text's start stands for.
inline unsigned char byteCarried(std::string_view text) {
    return static_cast<unsigned char>(((text[1] & 3) << 6) | (text[2] & 0x3F));
}

// The length of the carried byte at the text's start (3), else 0.
inline std::size_t carriedByteLength(std::string_view text) {
    if (text.size() < 3)
        return 0;
    const auto first = static_cast<unsigned char>(text[0]);
    const auto second = static_cast<unsigned char>(text[1]);
    const auto third = static_cast<unsigned char>(text[2]);
    if (first != 0xED || second < 0xB0 || second > 0xB3 || (third & 0xC0) != 0x80)
        return 0;
    const unsigned char byte = byteCarried(text);
    return byte >= 0x80 || byte == carriedBackslash ? 3 : 0;
}

// How a carried byte shows: a backslash as itself, any other byte as U+FFFD.
inline std::string shownCarriedByte(std::string_view text) {
    return byteCarried(text) == carriedBackslash ? std::string(1, char(carriedBackslash))
                                                 : std::string("\xEF\xBF\xBD");
}

} // namespace platform
