/*
 * Keeps amounts as 64-bit whole numbers of ten-thousandths, with a status that tells valid,
 * invalid and null apart. Amounts come in from whole units, a double or text, and each way checks
 * the range and gives an invalid amount instead of one that has wrapped round. The operators
 * calculate first and leave it to outcome() to decide between null, invalid and the calculated
 * value.
 */
#include "platform/currency.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr int decimals = 4;
constexpr const char* invalidCurrencyText = "Ongeldig bedrag";
// 2^63: one past the largest amount, and the magnitude of the smallest.
constexpr double scaledLimit = 9223372036854775808.0;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

Currency::Currency(std::int64_t units, std::int32_t fractionalUnits) {
    std::int64_t scaled = 0;
    // The fraction must be smaller than one unit but may have the other sign: 1 unit and -5000
    // fractional units make 0.5.
    const bool fits = fractionalUnits > -scale && fractionalUnits < scale &&
                      !__builtin_mul_overflow(units, scale, &scaled) &&
                      !__builtin_add_overflow(scaled, fractionalUnits, &scaled);
    *this = fits ? Currency(scaled, Status::valid) : Currency(0, Status::invalid);
}

// For example, 0.03125 is 312.5 ten-thousandths and becomes 312, while 0.09375 is 937.5 and
// becomes 938.
Currency Currency::fromDouble(double value) {
    // The default rounding mode rounds halves to even.
    const double scaled = std::nearbyint(value * scale);
    // Written as a negated test so that NaN, for which both comparisons are false, is invalid as
    // well. The upper limit itself does not fit in 64 bits.
    if (!(scaled >= -scaledLimit && scaled < scaledLimit))
        return Currency(0, Status::invalid);
    return Currency(std::int64_t(scaled), Status::valid);
}

Currency Currency::parse(std::string_view text, DecimalMark mark) {
    const Currency invalid(0, Status::invalid);
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;

    // The magnitude in ten-thousandths; 2^63 still fits for a negative amount.
    const std::uint64_t limit = negative ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
    std::uint64_t magnitude = 0;
    int digits = 0;
    // -1 means that no decimal mark has been seen; from the mark on it counts the digits behind
    // it.
    int fractionDigits = -1;
    char firstDropped = '0';
    bool droppedMore = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++digits;
            // Digits past the fourth decimal no longer change the magnitude; only the first of
            // them, and whether a later one is not zero, is kept for rounding.
            if (fractionDigits >= decimals) {
                droppedMore = droppedMore || (fractionDigits > decimals && c != '0');
                if (fractionDigits == decimals)
                    firstDropped = c;
                ++fractionDigits;
                continue;
            }
            if (fractionDigits >= 0)
                ++fractionDigits;
            if (__builtin_mul_overflow(magnitude, std::uint64_t(10), &magnitude) ||
                __builtin_add_overflow(magnitude, std::uint64_t(c - '0'), &magnitude))
                return invalid;
        } else if (fractionDigits < 0 &&
                   (c == '.' || (c == ',' && mark == DecimalMark::pointOrComma))) {
            // A second mark does not get here but ends the loop, so "1,234.5" is invalid and the
            // comma is never taken as a thousands separator.
            fractionDigits = 0;
        } else {
            break;
        }
    }
    while (i < text.size() && isBlank(text[i]))
        ++i;
    // At least one digit is needed, before or behind the mark: "5." and ".5" pass, an empty text
    // or a lone sign does not.
    if (digits == 0 || i != text.size())
        return invalid;

    // Fills up to four decimals: "1.5" arrives as 15 with one decimal and becomes 15000.
    for (int d = std::max(fractionDigits, 0); d < decimals; ++d)
        if (__builtin_mul_overflow(magnitude, std::uint64_t(10), &magnitude))
            return invalid;
    if (magnitude > limit)
        return invalid;
    const bool half = firstDropped == '5' && !droppedMore;
    // Halves go to the even neighbour: "1.23455" becomes 1.2346 and "1.23445" becomes 1.2344, but
    // "1.234451" is past the half and becomes 1.2345.
    if (firstDropped > '5' || (firstDropped == '5' && droppedMore) || (half && magnitude % 2 == 1))
        ++magnitude;
    // Rounding up can pass the limit after all: 922337203685477.58075 is invalid, while the same
    // amount with a minus sign just fits.
    if (magnitude > limit)
        return invalid;
    // Negating while still unsigned also works for 2^63, which has no positive signed counterpart.
    const std::int64_t scaled = negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
    return Currency(scaled, Status::valid);
}

std::string Currency::format() const {
    if (isNull())
        return {};
    if (!isValid())
        return invalidCurrencyText;
    const std::uint64_t magnitude =
        scaled_ < 0 ? 0 - std::uint64_t(scaled_) : std::uint64_t(scaled_);
    std::string text = scaled_ < 0 ? "-" : "";
    text += std::to_string(magnitude / scale);
    std::string fraction = std::to_string(magnitude % scale);
    if (fraction != "0") {
        // The leading zeros are put back before the trailing ones go: 10500 leaves "500", which
        // becomes "0500" and then "05", giving "1.05".
        fraction.insert(0, std::size_t(decimals) - fraction.size(), '0');
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "." + fraction;
    }
    return text;
}

Currency Currency::outcome(const Currency& a, const Currency& b, bool failed, std::int64_t value) {
    // Null goes before invalid, so null combined with an invalid amount is null.
    if (a.isNull() || b.isNull())
        return null();
    if (!a.isValid() || !b.isValid() || failed)
        return Currency(0, Status::invalid);
    return Currency(value, Status::valid);
}

Currency operator+(const Currency& a, const Currency& b) {
    std::int64_t sum = 0;
    const bool overflow = __builtin_add_overflow(a.scaled_, b.scaled_, &sum);
    return Currency::outcome(a, b, overflow, sum);
}

Currency operator-(const Currency& a, const Currency& b) {
    std::int64_t difference = 0;
    const bool overflow = __builtin_sub_overflow(a.scaled_, b.scaled_, &difference);
    return Currency::outcome(a, b, overflow, difference);
}

Currency operator*(const Currency& a, std::int64_t factor) {
    std::int64_t product = 0;
    const bool overflow = __builtin_mul_overflow(a.scaled_, factor, &product);
    return Currency::outcome(a, a, overflow, product);
}

Currency operator/(const Currency& a, std::int64_t divisor) {
    // Dividing by zero and dividing the smallest amount by -1 have no valid result, so the
    // division below is skipped for them. Other divisions cut off towards zero: 0.0005 / 2 gives
    // 0.0002.
    const bool failed =
        divisor == 0 || (divisor == -1 && a.scaled_ == std::numeric_limits<std::int64_t>::min());
    return Currency::outcome(a, a, failed, failed ? 0 : a.scaled_ / divisor);
}

} // namespace platform
