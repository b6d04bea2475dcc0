/*
 * Makes, reads and writes GUIDs by way of a 16-byte array in text order. Creation fills that array
 * with random bytes and parsing fills it from hex digits; both then pass through fromBytes(), so
 * the byte order is settled in one place. Writing formats the fields directly in the same order.
 */
#include "platform/guid.h"

#include <cstdio>
#include <random>

#include <sys/random.h>

namespace platform {
namespace {

// 32 hex digits, four hyphens and two braces.
constexpr std::size_t textLength = 38;

void fillRandom(std::uint8_t* bytes, std::size_t count) {
    // A short count or an error from getrandom() leads to the fallback, which refills the whole
    // buffer and keeps the low eight bits of each draw.
    if (::getrandom(bytes, count, 0) == ssize_t(count))
        return;
    std::random_device device;
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = std::uint8_t(device());
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The GUID's fields read as one big-endian 128-bit number, as its text shows it.
using Bytes = std::array<std::uint8_t, 16>;

Guid fromBytes(const Bytes& bytes) {
    Guid guid;
    guid.data1 = std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
                 std::uint32_t(bytes[2]) << 8 | bytes[3];
    guid.data2 = std::uint16_t(bytes[4] << 8 | bytes[5]);
    guid.data3 = std::uint16_t(bytes[6] << 8 | bytes[7]);
    for (std::size_t i = 0; i < guid.data4.size(); ++i)
        guid.data4[i] = bytes[8 + i];
    return guid;
}

} // namespace

Guid Guid::create() {
    Bytes bytes{};
    fillRandom(bytes.data(), bytes.size());
    // Version 4 in the top nibble of data3, the variant bits 10 on top of data4.
    bytes[6] = std::uint8_t((bytes[6] & 0x0F) | 0x40);
    // The mask keeps six random bits and the result lies between 0x80 and 0xBF, so the fourth
    // group of the text starts with 8, 9, A or B.
    bytes[8] = std::uint8_t((bytes[8] & 0x3F) | 0x80);
    return fromBytes(bytes);
}

std::optional<Guid> Guid::parse(std::string_view text) {
    if (text.size() != textLength || text.front() != '{' || text.back() != '}')
        return std::nullopt;
    Bytes bytes{};
    std::size_t digit = 0;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        // The hyphens follow groups of 8, 4, 4 and 4 digits, counted from index 1 after the brace.
        if (i == 9 || i == 14 || i == 19 || i == 24) {
            if (text[i] != '-')
                return std::nullopt;
            continue;
        }
        const int value = hexValue(text[i]);
        if (value < 0)
            return std::nullopt;
        // The first digit of a pair moves up when the second arrives: "A7" gives 0x0A, then 0xA7.
        // The length check leaves exactly 32 digits, so the index ends at 15.
        bytes[digit / 2] = std::uint8_t(bytes[digit / 2] << 4 | value);
        ++digit;
    }
    return fromBytes(bytes);
}

std::string Guid::text() const {
    char buffer[textLength + 1];
    std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  unsigned(data1), unsigned(data2), unsigned(data3), data4[0], data4[1], data4[2],
                  data4[3], data4[4], data4[5], data4[6], data4[7]);
    return buffer;
}

std::string newGuidText() {
    return Guid::create().text();
}

} // namespace platform
