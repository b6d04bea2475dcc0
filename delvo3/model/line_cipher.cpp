/*
 * XORs text with a repeating key, keeping its length; the same call turns the result back if the
 * text holds no byte 0, 10 or 26.
 */
#include "delvo3/model/line_cipher.h"

namespace delvo3 {

namespace {

constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kEndOfFile = 26;

} // namespace

std::string LineCipher(std::string_view text, std::string_view key, int /*mode*/) {
    if (key.empty() || text.empty()) {
        return {};
    }
    std::string result(text);
    std::size_t keyIndex = 0;
    for (char& c : result) {
        const auto mixed = static_cast<unsigned char>(c ^ key[keyIndex]);
        // 'A' (65) under key 'K' (75) would give 10, so it stays 'A', in both directions.
        if (mixed != 0 && mixed != kLineFeed && mixed != kEndOfFile) {
            c = static_cast<char>(mixed);
        }
        keyIndex = (keyIndex + 1) % key.size();
    }
    return result;
}

} // namespace delvo3
