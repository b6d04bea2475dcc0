#pragma once

#include "platform/text.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A money amount as the databases hand it over: a 64-bit count of
// ten-thousandths, with a valid, invalid or null status.
class Currency {
public:
    enum class Status { valid, invalid, null };
    static constexpr std::int64_t scale = 10000;

    // Zero, valid.
    Currency() = default;
    // Whole units and ten-thousandths (-9999 to 9999); invalid when they do not fit.
    Currency(std::int64_t units, std::int32_t fractionalUnits);
    static Currency fromScaled(std::int64_t scaled) { return Currency(scaled, Status::valid); }
    // Rounded to the nearest ten-thousandth, halves to even; invalid out of range.
    static Currency fromDouble(double value);
    static Currency null() { return Currency(0, Status::null); }
    // White space, a sign, digits and up to one decimal mark, white space;
    // more than four decimals round halves to even. Anything else, or an
    // amount out of range, gives an invalid currency.
    static Currency parse(std::string_view text, DecimalMark mark = DecimalMark::point);

    Status status() const { return status_; }
    bool isValid() const { return status_ == Status::valid; }
    bool isNull() const { return status_ == Status::null; }
    std::int64_t scaled() const { return scaled_; }
    double toDouble() const { return double(scaled_) / scale; }

    // "-1234.5": a "." and only the decimals needed, no grouping, whatever the
    // locale; "" when null, "Ongeldig bedrag" when invalid.
    std::string format() const;

    // Null when either side is null, else invalid when either is invalid, the
    // result overflows or a division is by zero. Division truncates.
    friend Currency operator+(const Currency& a, const Currency& b);
    friend Currency operator-(const Currency& a, const Currency& b);
    friend Currency operator*(const Currency& a, std::int64_t factor);
    friend Currency operator/(const Currency& a, std::int64_t divisor);
    Currency operator-() const { return Currency() - *this; }

    friend bool operator==(const Currency&, const Currency&) = default;
    // Orders amounts; the status is not looked at.
    friend std::strong_ordering operator<=>(const Currency& a, const Currency& b) {
        return a.scaled_ <=> b.scaled_;
    }

private:
    Currency(std::int64_t scaled, Status status) : scaled_(scaled), status_(status) {}
    // The outcome of an operation on a and b that gave value, or failed.
    static Currency outcome(const Currency& a, const Currency& b, bool failed, std::int64_t value);

    std::int64_t scaled_ = 0;
    Status status_ = Status::valid;
};

} // namespace platform
