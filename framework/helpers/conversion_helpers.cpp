#include "framework/helpers/conversion_helpers.h"

#include "framework/helpers/number_scan.h"
#include "framework/helpers/text_helpers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>

namespace {

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string IntToStr(int value) {
    return std::to_string(value);
}

std::string LongToStr(long value) {
    return std::to_string(value);
}

int StrToInt(std::string_view text) {
    return scanInteger(text);
}

bool StrToBool(std::string_view text) {
    return text == "TRUE" || text == "true" || text == "1";
}

std::string BoolToStr(bool value) {
    return value ? "TRUE" : "FALSE";
}

double StrToDouble(std::string_view text) {
    return scanDouble(ReplaceStr(text, ",", "."));
}

std::string DoubleToStr(double value, int decimals) {
    decimals = std::max(decimals, 0);
    // Room for the 309 integer digits of the largest double, sign, point and decimals.
    std::string text(320 + std::size_t(decimals), '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::fixed, decimals);
    text.resize(std::size_t(result.ptr - text.data()));
    if (decimals == 0 && std::isfinite(value))
        text += '.';
    return text;
}

std::string TimeToStr(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return twoDigits(local.tm_mday) + "/" + twoDigits(local.tm_mon + 1) + "/" +
           std::to_string(local.tm_year + 1900) + " " + twoDigits(local.tm_hour) + ":" +
           twoDigits(local.tm_min) + ":" + twoDigits(local.tm_sec);
}

std::string NewGUIDStr() {
    std::random_device source;
    std::array<std::uint8_t, 16> bytes{};
    for (auto& byte : bytes)
        byte = std::uint8_t(source());
    bytes[6] = std::uint8_t((bytes[6] & 0x0F) | 0x40); // version 4: random
    bytes[8] = std::uint8_t((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    const auto data1 = std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
                       std::uint32_t(bytes[2]) << 8 | bytes[3];
    const unsigned data2 = unsigned(bytes[4]) << 8 | bytes[5];
    const unsigned data3 = unsigned(bytes[6]) << 8 | bytes[7];
    std::array<char, 48> text{};
    int length =
        std::snprintf(text.data(), text.size(), "%X-%X-%X-", unsigned(data1), data2, data3);
    for (std::size_t i = 8; i < bytes.size(); ++i)
        length += std::snprintf(text.data() + length, text.size() - std::size_t(length), "%02X",
                                unsigned(bytes[i]));
    return std::string(text.data(), std::size_t(length));
}
