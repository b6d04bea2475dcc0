#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace platform {

// A file name is the system's bytes, and need not be UTF-8. A byte of it that
// is no part of a character the system's text can hold goes into a path text
// carried as the character U+DC00 + byte (as Python's "surrogateescape"), in
// the carried form text.h gives every character; toNativePath gives it back
// as the byte it was, and windows1252ToUtf8 shows it as U+FFFD. A backslash
// that is a letter of a name, as on this system, is carried the same way, so
// that it separates no folders; it shows as itself.

inline constexpr unsigned char carriedBackslash = '\\';
inline constexpr char32_t carriedByteBase = 0xDC00;

inline std::string carriedByte(unsigned char byte) {
    return carriedCharacter(carriedByteBase + byte);
}

// Whether the character a carried form holds stands for a byte.
inline bool isCarriedByte(char32_t character) {
    return character == carriedByteBase + carriedBackslash ||
           (character >= carriedByteBase + 0x80 && character <= carriedByteBase + 0xFF);
}

// The length of the carried byte at the text's start, else 0.
inline std::size_t carriedByteLength(std::string_view text) {
    char32_t character = 0;
    const std::size_t length = carriedCharacterLength(text, &character);
    return length > 0 && isCarriedByte(character) ? length : 0;
}

// The byte that the carried byte at the text's start stands for.
inline unsigned char byteCarried(std::string_view text) {
    char32_t character = 0;
    carriedCharacterLength(text, &character);
    return static_cast<unsigned char>(character - carriedByteBase);
}

// How a carried byte shows: a backslash as itself, any other byte as U+FFFD.
inline std::string shownCarriedByte(std::string_view text) {
    return byteCarried(text) == carriedBackslash ? std::string(1, char(carriedBackslash))
                                                 : std::string("\xEF\xBF\xBD");
}

} // namespace platform
