/*
 * Converts numbers, flags, times and identities to text, and some of them back, largely through
 * the platform's readers and formatters. StrToInt and StrToDouble hand on just the value that was
 * read, so a caller gets no word on how the reading went.
 */
#include "framework/helpers/conversion_helpers.h"

#include "platform/guid.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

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
    return platform::readInteger(text).value;
}

bool StrToBool(std::string_view text) {
    // The match is exact: True, yes or a 1 with a blank beside it all count as false.
    return text == "TRUE" || text == "true" || text == "1";
}

std::string BoolToStr(bool value) {
    return value ? "TRUE" : "FALSE";
}

double StrToDouble(std::string_view text, platform::DecimalMark mark) {
    return platform::readNumber(text, mark).value;
}

std::string DoubleToStr(double value, int decimals) {
    std::string text;
    AppendDoubleToStr(text, value, decimals);
    return text;
}

void AppendDoubleToStr(std::string& text, double value, int decimals) {
    // The point says how many digits stand before the decimal mark: digits 1234 with point 2 give
    // 12.34, digits 5 with point -2 give 0.005. The mark is a full stop whatever the locale.
    const platform::FixedDigits fixed = platform::fixedDigits(value, decimals);
    // The 3 spare characters are for the sign and the leading zero with its mark.
    text.reserve(text.size() + fixed.digits.size() + std::size_t(std::max(-fixed.point, 0)) + 3);
    if (fixed.negative)
        text += '-';
    if (fixed.point > 0) {
        const auto point = std::size_t(fixed.point);
        text.append(fixed.digits, 0, point);
        text += '.';
        text.append(fixed.digits, point);
    } else {
        text += "0.";
        text.append(std::size_t(-fixed.point), '0');
        text += fixed.digits;
    }
}

std::string TimeToStr(std::time_t moment) {
    std::tm local{};
    // Gives local time, and fills the caller's own structure where localtime would use a shared
    // one. Months count from 0 and years from 1900, hence the additions below.
    localtime_r(&moment, &local);
    return twoDigits(local.tm_mday) + "/" + twoDigits(local.tm_mon + 1) + "/" +
           std::to_string(local.tm_year + 1900) + " " + twoDigits(local.tm_hour) + ":" +
           twoDigits(local.tm_min) + ":" + twoDigits(local.tm_sec);
}

std::string NewGUIDStr() {
    const platform::Guid guid = platform::Guid::create();
    // The common form, 8-4-4-4-12 digits: every identity the same length.
    std::array<char, 48> text{};
    // The text takes 36 characters and a closing null, so it fits the buffer and the returned
    // length is the real one.
    const int length =
        std::snprintf(text.data(), text.size(), "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                      unsigned(guid.data1), unsigned(guid.data2), unsigned(guid.data3),
                      unsigned(guid.data4[0]), unsigned(guid.data4[1]), unsigned(guid.data4[2]),
                      unsigned(guid.data4[3]), unsigned(guid.data4[4]), unsigned(guid.data4[5]),
                      unsigned(guid.data4[6]), unsigned(guid.data4[7]));
    return std::string(text.data(), std::size_t(length));
}
