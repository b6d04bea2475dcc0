/*
 * Turns the start of a text into an integer or a double, whatever the process locale. Both readers
 * let skipSpaceAndSign find the sign and the first digit, after which skipDigits bounds the
 * digits. scanInteger adds these up itself, whereas scanDouble marks off the longest valid number
 * and hands just that piece to strtod_l. Text after the number is ignored.
 */
#include "framework/helpers/number_scan.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace {

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t position) {
    while (position < text.size() && isDigit(text[position]))
        ++position;
    return position;
}

// Skips white space and reads a sign; returns where the digits start.
std::size_t skipSpaceAndSign(std::string_view text, bool& negative) {
    std::size_t position = 0;
    while (position < text.size() && isCSpace(text[position]))
        ++position;
    negative = position < text.size() && text[position] == '-';
    if (position < text.size() && (text[position] == '-' || text[position] == '+'))
        ++position;
    return position;
}

} // namespace

bool isCSpace(char character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

std::int32_t scanInteger(std::string_view text) {
    bool negative = false;
    const std::size_t start = skipSpaceAndSign(text, negative);
    const std::size_t end = skipDigits(text, start);
    // One past the maximum, because the magnitude of -2147483648 is 2147483648 and must get
    // through unchanged.
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t magnitude = 0;
    // Stopping once the magnitude passes the limit keeps the 64-bit sum from overflowing on long
    // digit runs: 99999999999 stops at 9999999999, which the clamp makes 2147483647.
    for (std::size_t i = start; i < end && magnitude <= limit; ++i)
        magnitude = magnitude * 10 + (text[i] - '0');
    const std::int64_t value = negative ? -magnitude : magnitude;
    return std::int32_t(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

double scanDouble(std::string_view text) {
    bool negative = false;
    const std::size_t start = skipSpaceAndSign(text, negative);
    const std::size_t integerEnd = skipDigits(text, start);
    std::size_t end = integerEnd;
    if (end < text.size() && text[end] == '.')
        end = skipDigits(text, end + 1);
    if (integerEnd == start && end - start <= 1)
        return 0.0; // no digits, or a lone "."
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+'))
            ++exponent;
        // The exponent counts only if digits follow: "1e" and "1e+" leave end before the "e" and
        // read as 1.
        const std::size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    // strtod in the "C" locale also gives atof's infinity or zero out of range.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    // The copy gives strtod_l its terminating null and holds just the marked characters, so
    // hexadecimal, "inf" and "nan" forms cannot reach it.
    const std::string number(text.substr(start, end - start));
    const double value = strtod_l(number.c_str(), nullptr, cLocale);
    return negative ? -value : value;
}
