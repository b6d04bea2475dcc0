#pragma once

#include <string>
#include <string_view>

namespace delvo3 {

inline constexpr int kVersleutelen = 1;
inline constexpr int kOntsleutelen = 0;

// XOR with the repeated key, leaving a byte as it is where the result would be
// NUL, line feed or byte 26, so an enciphered line stays one line of a text
// file. Both modes compute the same; an empty key or text gives "".
std::string LineCipher(std::string_view text, std::string_view key, int mode);
inline std::string LineDecipher(std::string_view text, std::string_view key) {
    return LineCipher(text, key, kOntsleutelen);
}

} // namespace delvo3
