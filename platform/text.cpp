/*
 * Converts text between Windows-1252 and UTF-8, maps the case of Windows-1252 letters, and reads
 * and writes decimal numbers without regard to locale. System text is scanned for plain bytes and
 * seven-byte carried forms, UTF-8 for sequences, and the public functions mostly supply what
 * happens to the pieces found. Pure ASCII skips that scan in conversion and case mapping, since it
 * cannot contain the carrier mark. Number reading and fixed formatting first try a cheap exact
 * route, then fall back on from_chars or on 17 digits from to_chars. Nothing but constant tables
 * is shared, so calls need no particular order.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/carried_byte.h"
#include "platform/carried_text.h"

namespace platform {
namespace {

// Code points of 0x80..0x9F; the five undefined bytes map to their C1 controls.
constexpr std::array<char32_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80..0x9F a byte equals its code point, so only that block needs the table: 0x80 gives
// U+20AC, 0xE9 stays U+00E9. The parameter must be unsigned, as a negative char would miss the
// range test and widen to a huge code point.
char32_t codePointOf(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? highControls[byte - 0x80] : char32_t(byte);
}

// Splits the code point into six-bit groups, highest first, behind a lead byte that tells the
// length: U+20AC becomes E2 82 AC. Surrogates and values above 0x10FFFF are not tested for, so the
// caller must pass a real code point.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// '?' is both the answer for a character without a byte and the byte of '?' itself;
// fitsWindows1252 tells the two apart.
char byteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // Searches the table backwards, so U+20AC gives 0x80. Of the code points U+0080..U+009F only
    // the five undefined ones stand in it: U+0081 gives byte 0x81, but U+0080 gives '?'.
    for (std::size_t i = 0; i < highControls.size(); ++i)
        if (highControls[i] == c)
            return char(0x80 + i);
    return '?';
}

bool fitsWindows1252(char32_t c) {
    return c == U'?' || byteOf(c) != '?';
}

// Each character of the UTF-8 text in turn: its code point, or none for a
// byte that begins no valid sequence.
template <typename Visit> void eachCharacter(std::string_view text, Visit visit) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        // A sequence cut off by the end of the text is reported like a bad lead byte, and one byte
        // is skipped.
        if (length == 0 || i + length > text.size()) {
            visit(std::optional<char32_t>());
            ++i;
            continue;
        }
        // The shifted mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for
        // three, 0x07 for four. C3 A9 starts as 3 and ends as (3 << 6) | 0x29 = 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        visit(valid ? std::optional(c) : std::nullopt);
        // After a broken sequence only the lead byte is skipped, so a character right behind it is
        // still found: C3 41 reports none and then 'A'.
        i += valid ? length : 1;
    }
}

constexpr std::size_t carriedDigits = 6;
constexpr std::size_t carriedLength = 1 + carriedDigits;
constexpr char32_t firstSurrogate = 0xD800;
constexpr char32_t lastSurrogate = 0xDFFF;
constexpr char32_t lastCodePoint = 0x10FFFF;

// What a carried form may hold: a character Windows-1252 lacks, a byte
// (carried_byte.h), or the mark's own character, carried where digits follow it.
bool carriable(char32_t c) {
    if (c > lastCodePoint)
        return false;
    // Surrogates are not characters, so a carried value in this range can only stand for a byte,
    // and isCarriedByte decides which of them count.
    if (c >= firstSurrogate && c <= lastSurrogate)
        return isCarriedByte(c);
    // The mark is a char that may be negative, hence the cast to get 0x81. Characters that have a
    // byte of their own are refused, so the mark followed by "000041" is not a carried 'A' but
    // seven plain bytes.
    return c == char32_t(static_cast<unsigned char>(carrierMark)) || !fitsWindows1252(c);
}

// Lower-case digits give -1, which keeps one single spelling for a carried character and matches
// what carriedCharacter writes.
int carriedDigitValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// Passes each byte to the append function, and each carried character to the
// carried function with its character.
template <typename Append, typename AppendCarried>
std::string eachByteOrCarriedCharacter(std::string_view text, Append append,
                                       AppendCarried appendCarried) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        // A mark that begins no valid carried form falls through to the plain branch and counts as
        // an ordinary byte, so each turn consumes at least one byte.
        if (text[i] == carrierMark && carriedCharacterLength(text.substr(i), &c)) {
            appendCarried(out, c, text.substr(i, carriedLength));
            i += carriedLength;
        } else {
            append(out, text[i++]);
        }
    }
    return out;
}

// Passes each byte to the append function, but copies the carried characters
// as they stand.
template <typename Append>
std::string eachByteKeepingCarried(std::string_view text, Append append) {
    // The hex digits of a carried form must escape the mapping: lower-casing "00FB01" to "00fb01"
    // would leave a sequence that carriedCharacterLength no longer recognises.
    return eachByteOrCarriedCharacter(
        text, append,
        [](std::string& out, char32_t, std::string_view carried) { out.append(carried); });
}

constexpr char32_t replacementCharacter = 0xFFFD;

// ASCII, most text by far, holds no carried character and changes only in the
// letters from first to last.
std::string asciiCase(std::string_view text, char first, char last) {
    std::string out(text);
    // ASCII capitals and small letters differ only in bit 0x20, so flipping it serves both
    // directions: 'a' 0x61 and 'A' 0x41.
    for (char& c : out)
        if (c >= first && c <= last)
            c = char(c ^ 0x20);
    return out;
}

// Applies the case mapping to every character, leaving the carried ones be.
template <typename Map> std::string mapCase(std::string_view text, Map map) {
    return eachByteKeepingCarried(text, [&map](std::string& out, char c) { out += map(c); });
}

// Letters whose capital sits elsewhere than 0x20 below them.
struct CasePair {
    unsigned char upper;
    unsigned char lower;
};
constexpr CasePair irregularPairs[] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
// The two signs sit inside the accented letter ranges exactly 0x20 apart, so without being
// excluded they would turn into each other.
constexpr unsigned char multiplicationSign = 0xD7;
constexpr unsigned char divisionSign = 0xF7;

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipSpace(std::string_view text, std::size_t i) {
    while (i < text.size() && isSpace(text[i]))
        ++i;
    return i;
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

// Where from_chars refuses a value as out of range: infinity when its leading
// digit stands at a positive power of ten, else zero.
double outOfRange(std::string_view mantissa, std::size_t integerDigits, long exponent) {
    // Works out the power of ten of the first nonzero digit: "123" gives 2, and "0.05" with one
    // integer digit finds index 3 and gives -2. The mantissa must hold a nonzero digit;
    // readAnyNumber ensures it, because exactDecimal has already answered for zeros.
    const std::size_t first = mantissa.find_first_not_of("0.");
    const long leading =
        first < integerDigits ? long(integerDigits - first) - 1 : -long(first - integerDigits);
    return leading + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

// The value of integer.fraction × 10^exponent when one multiplication or
// division of exact doubles gives it, and so rounds it correctly as from_chars
// does: at most 2^53 as a whole number of digits, the scale within 10^±22.
std::optional<double> exactDecimal(std::string_view integer, std::string_view fraction,
                                   long exponent) {
    // 10^22 is the largest power of ten that a double holds exactly, which sets the limit of the
    // table and of the scale.
    static constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t largestExact = std::uint64_t(1) << 53;
    constexpr std::size_t maximumDigits = 19; // below 2^64
    // For all zeros or an empty text find_first_not_of gives npos, which min turns into the size,
    // so the count is 0.
    const auto withoutLeadingZeros = [](std::string_view digits) {
        return digits.size() - std::min(digits.find_first_not_of('0'), digits.size());
    };
    const std::size_t integerDigits = withoutLeadingZeros(integer);
    // Zeros at the start of the fraction count only when the integer part has a nonzero digit:
    // "1.005" has four significant digits, "0.005" one.
    const std::size_t significant =
        integerDigits > 0 ? integerDigits + fraction.size() : withoutLeadingZeros(fraction);
    if (significant > maximumDigits)
        return std::nullopt;
    std::uint64_t digits = 0;
    for (const char c : integer)
        digits = digits * 10 + std::uint64_t(c - '0');
    for (const char c : fraction)
        digits = digits * 10 + std::uint64_t(c - '0');
    // Zero is settled before the scale is tested, so "0e99999" is zero whatever its exponent. The
    // caller adds the sign.
    if (digits == 0)
        return 0.0;
    // The fraction digits were read as part of a whole number, so the exponent shrinks by their
    // count: 12.5e3 is 125 with scale 3 - 1 = 2, giving 12500.
    const long scale = exponent - long(fraction.size());
    if (digits > largestExact || scale < -22 || scale > 22)
        return std::nullopt;
    const double whole = double(digits);
    // A negative scale divides by the positive power, since 0.1 and its like are not exact doubles
    // and multiplying by them would round twice.
    return scale >= 0 ? whole * powersOfTen[scale] : whole / powersOfTen[-scale];
}

} // namespace

// The accented range starts at 0xE0, just past ß (0xDF), which therefore stays as it is. Bytes
// without a pair are returned unchanged.
char toUpper(char c) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != divisionSign))
        return char(b - 0x20);
    for (const auto& pair : irregularPairs)
        if (b == pair.lower)
            return char(pair.upper);
    return c;
}

char toLower(char c) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != multiplicationSign))
        return char(b + 0x20);
    for (const auto& pair : irregularPairs)
        if (b == pair.upper)
            return char(pair.lower);
    return c;
}

std::string toUpper(std::string_view text) {
    if (isAscii(text))
        return asciiCase(text, 'a', 'z');
    return mapCase(text, [](char c) { return toUpper(c); });
}

std::string toLower(std::string_view text) {
    if (isAscii(text))
        return asciiCase(text, 'A', 'Z');
    return mapCase(text, [](char c) { return toLower(c); });
}

NumberReading<std::int32_t> readInteger(std::string_view text) {
    std::size_t i = skipSpace(text, 0);
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    const std::size_t end = skipDigits(text, i);
    if (end == i)
        return {};
    // The limit is 2^31, one more than the largest positive value, so that the most negative value
    // can be reached as a magnitude.
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t magnitude = 0;
    // Clamping after each digit keeps the product far below the 64-bit range however many digits
    // follow. The loop still runs over all of them, and the length covers them too.
    for (; i < end; ++i)
        magnitude = std::min(limit, magnitude * 10 + (text[i] - '0'));
    // "-99999999999" saturates at -2147483648, while the positive side gives up one and ends at
    // 2147483647.
    const std::int64_t value = negative ? -magnitude : std::min(magnitude, limit - 1);
    return {std::int32_t(value), end};
}

NumberReading<double> readAnyNumber(std::string_view text, DecimalMark mark) {
    std::size_t i = skipSpace(text, 0);
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    const std::size_t integerEnd = skipDigits(text, i);
    const std::string_view integer = text.substr(i, integerEnd - i);
    std::string_view fraction;
    std::size_t end = integerEnd;
    const bool point =
        end < text.size() &&
        (text[end] == '.' || (text[end] == ',' && mark == DecimalMark::pointOrComma));
    // A mark with no digits behind it is still taken when integer digits precede it, so "5." has
    // length 2.
    if (point) {
        const std::size_t fractionEnd = skipDigits(text, end + 1);
        fraction = text.substr(end + 1, fractionEnd - end - 1);
        end = fractionEnd;
    }
    // A sign or a mark alone is no number, and the length 0 says so even if white space was
    // skipped.
    if (integer.empty() && fraction.empty())
        return {};

    long exponent = 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        const bool negativeExponent = e < text.size() && text[e] == '-';
        if (e < text.size() && (text[e] == '-' || text[e] == '+'))
            ++e;
        const std::size_t exponentEnd = skipDigits(text, e);
        // An 'e' without digits behind it is left unread: "1e+" gives 1 with length 1.
        if (exponentEnd > e) {
            // The cap prevents overflow of the long and is far beyond what a double reaches for
            // ordinary lengths of digits.
            for (; e < exponentEnd; ++e)
                exponent = std::min(exponent * 10 + (text[e] - '0'), 100000L);
            exponent = negativeExponent ? -exponent : exponent;
            end = exponentEnd;
        }
    }

    // Negating the result rather than the digits keeps the sign of zero, so "-0" reads as -0.0.
    if (const auto value = exactDecimal(integer, fraction, exponent))
        return {negative ? -*value : *value, end};
    // The number is spelled anew for from_chars, which knows only '.' as the mark and accepts no
    // leading '+'. The sign is left out and applied at the end.
    std::string mantissa(integer);
    if (point)
        mantissa += '.';
    mantissa += fraction;
    const std::string number = mantissa + 'e' + std::to_string(exponent);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves the value untouched when it is out of range, so infinity or zero has to be
    // chosen here.
    if (result.ec == std::errc::result_out_of_range)
        value = outOfRange(mantissa, integer.size(), exponent);
    return {negative ? -value : value, end};
}

namespace {

// Both shortcuts below rest on this: when a decimal text of at most 14
// digits that ends within the decimals asked reads back as the value, the 17
// significant digits differ from it only beyond the 15th digit, so rounding
// them at the decimals gives that text's own digits.
constexpr int exactDigits = 14;

// The exponent of a scientific text whose 'e' stands at e.
int exponentOf(std::string_view scientific, std::size_t e) {
    int exponent = 0;
    // from_chars reads a '-' but refuses a '+', so only the plus is stepped over: "e+01" is read
    // from "01", "e-02" from "-02".
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1),
                    scientific.data() + scientific.size(), exponent);
    return exponent;
}

// The digits of a value that is a whole number of units of its last decimal,
// as readings are: that number, when it divides back to the value exactly.
bool wholeUnitsDigits(double value, int decimals, FixedDigits& fixed) {
    constexpr std::array<double, exactDigits> scales{1e0, 1e1, 1e2, 1e3,  1e4,  1e5,  1e6,
                                                     1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13};
    // The table ends at 10^13, so more decimals must go to shortestDigits or the long way.
    if (decimals >= exactDigits)
        return false;
    const double scale = scales[std::size_t(decimals)];
    const double magnitude = std::fabs(value);
    // 12.34 with 2 decimals gives 1234 units, and 1234 / 100 is again 12.34, so the digits are
    // "1234" with the point at 4 - 2 = 2. For 0.05 they are "5" with the point at -1.
    const double units = std::nearbyint(magnitude * scale);
    // Written as a negated range so that a NaN would fail as well. The division is correctly
    // rounded, so equality proves that the decimal text reads back as the value. The result is
    // touched only after this test.
    if (!(units >= 1 && units < 1e14) || units / scale != magnitude)
        return false;
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::int64_t(units)).ptr;
    fixed.digits.assign(buffer, end);
    fixed.point = int(end - buffer) - decimals;
    return true;
}

// The digits when the shortest text of the value ends within the decimals.
bool shortestDigits(double value, int decimals, FixedDigits& fixed) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string_view scientific(buffer, std::size_t(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    if (e == std::string_view::npos)
        return false;
    // Scientific notation has one digit before its point, hence the added 1: "1.234e+01" has its
    // point after two digits.
    const int pointPosition = exponentOf(scientific, e) + 1;
    const int kept = pointPosition + decimals;
    const int significant = e == 1 ? 1 : int(e) - 1;
    // Fewer kept than significant digits means real rounding is needed, which is not done here:
    // 1.005 with 2 decimals keeps 3 of 4 digits.
    if (kept < significant || kept > exactDigits)
        return false;
    fixed.digits.reserve(std::size_t(kept));
    fixed.digits.assign(1, scientific[0]);
    if (e > 1)
        fixed.digits.append(scientific.substr(2, e - 2));
    // Pads to the decimals asked: 0.025 with 14 decimals keeps -1 + 14 = 13 digits, "25" and
    // eleven zeros.
    fixed.digits.resize(std::size_t(kept), '0');
    fixed.point = pointPosition;
    return true;
}

} // namespace

FixedDigits fixedDigits(double value, int decimals) {
    constexpr int maximumDecimals = 340;
    constexpr int significantDigits = 17;
    decimals = std::clamp(decimals, 0, maximumDecimals);
    FixedDigits fixed;
    fixed.negative = std::signbit(value);
    if (!std::isfinite(value)) {
        fixed.digits = std::isnan(value) ? "nan" : "inf";
        fixed.point = int(fixed.digits.size());
        return fixed;
    }
    // This is the result for zero, no digits and only decimals after the point. Both shortcuts
    // leave it alone when they fail, and the return for tiny values below relies on it.
    fixed.point = -decimals;
    if (value == 0)
        return fixed;
    if (wholeUnitsDigits(value, decimals, fixed) || shortestDigits(value, decimals, fixed))
        return fixed;

    // d.dddddddddddddddde±x: 17 significant digits, the runtime library's precision.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string_view scientific(buffer, std::size_t(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    const int pointPosition = exponentOf(scientific, e) + 1;

    const int kept = pointPosition + decimals;
    // The value is below a tenth of the last decimal's unit and cannot round up: 0.001 with 1
    // decimal has kept = -2 + 1 = -1.
    if (kept < 0)
        return fixed;
    // The digit after the kept ones decides the rounding; past the 17th it is 0.
    const auto digit = [&](int i) {
        return i == 0                  ? scientific[0]
               : i < significantDigits ? scientific[std::size_t(i) + 1]
                                       : '0';
    };
    // Looks at one digit of the 17, so halves go away from zero: 0.125 with 2 decimals becomes
    // 0.13. The double nearest 1.005 prints as 1.0049999999999999, where the deciding digit is 4,
    // so it becomes 1.00.
    const bool roundUp = digit(kept) >= '5';
    fixed.digits.reserve(std::size_t(kept) + 1);
    for (int i = 0; i < kept; ++i)
        fixed.digits += digit(i);
    fixed.point = pointPosition;
    if (roundUp) {
        // Carries through trailing nines: 9.996 with 2 decimals keeps "999", which turns into
        // "000".
        int i = kept - 1;
        for (; i >= 0 && fixed.digits[std::size_t(i)] == '9'; --i)
            fixed.digits[std::size_t(i)] = '0';
        if (i >= 0) {
            ++fixed.digits[std::size_t(i)];
        } else {
            // The carry ran off the front, or no digit was kept. "000" becomes "1000" with the
            // point moved to 2, thus 10.00; 0.05 with 1 decimal has kept 0 and becomes "1" with
            // the point at 0, thus 0.1.
            fixed.digits.insert(fixed.digits.begin(), '1');
            ++fixed.point;
        }
    }
    return fixed;
}

std::string formatFixed(double value, int decimals) {
    const FixedDigits fixed = fixedDigits(value, decimals);
    std::string text = fixed.negative ? "-" : "";
    if (!std::isfinite(value))
        return text + fixed.digits;
    const bool hasDecimals = fixed.digits.size() > std::size_t(std::max(fixed.point, 0));
    if (fixed.point > 0) {
        text += fixed.digits.substr(0, std::size_t(fixed.point));
        if (hasDecimals)
            text += "." + fixed.digits.substr(std::size_t(fixed.point));
    } else if (decimals <= 0) {
        text += "0";
    } else {
        // A negative point counts the zeros between the mark and the first digit: "5" with point
        // -1 gives "0.05". For zero with 2 decimals the digits are empty and the zeros alone give
        // "0.00".
        text += "0." + std::string(std::size_t(-fixed.point), '0') + fixed.digits;
    }
    return text;
}

bool isAscii(std::string_view text) {
    // Eight bytes at a time: texts are checked on every row read.
    constexpr std::uint64_t highBits = 0x8080808080808080;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= text.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        // memcpy reads the word whatever the alignment of the text, and byte order does not matter
        // since the mask is the same in all eight bytes.
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & highBits)
            return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}

std::string carriedCharacter(char32_t character) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // Fills the string with the mark, then overwrites all but the first byte from the last digit
    // backwards: U+0142 becomes the mark and "000142".
    std::string out(carriedLength, carrierMark);
    for (std::size_t k = carriedDigits; k > 0; --k, character >>= 4)
        out[k] = digits[character & 0xF];
    return out;
}

std::size_t carriedCharacterLength(std::string_view text, char32_t* character) {
    if (text.size() < carriedLength || text[0] != carrierMark)
        return 0;
    char32_t c = 0;
    for (std::size_t k = 1; k <= carriedDigits; ++k) {
        const int digit = carriedDigitValue(text[k]);
        if (digit < 0)
            return 0;
        c = (c << 4) | char32_t(digit);
    }
    // Six valid digits are not enough; without this test ordinary text after a lone mark could be
    // swallowed as a character.
    if (!carriable(c))
        return 0;
    // Written only on success, so a caller's variable keeps its value when 0 is returned.
    if (character)
        *character = c;
    return carriedLength;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count)
        i += text[i] == carrierMark && carriedCharacterLength(text.substr(i)) ? carriedLength : 1;
    return count;
}

std::string windows1252ToUtf8(std::string_view text) {
    // Plain ASCII, most text by far, reads the same in both.
    if (isAscii(text))
        return std::string(text);
    // A carried byte goes through shownCarriedByte because its value lies among the surrogates,
    // which UTF-8 cannot encode; other carried characters are encoded directly.
    return eachByteOrCarriedCharacter(
        text,
        [](std::string& out, char c) {
            appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
        },
        [](std::string& out, char32_t c, std::string_view carried) {
            if (isCarriedByte(c))
                out += shownCarriedByte(carried);
            else
                appendUtf8(out, c);
        });
}

std::string utf8ToWindows1252(std::string_view text) {
    // Plain ASCII, most text by far, reads the same in both.
    if (isAscii(text))
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    // Gives one byte per character, but one '?' for each byte that fails to decode, so a broken
    // sequence may leave several.
    eachCharacter(text, [&out](std::optional<char32_t> c) { out += c ? byteOf(*c) : '?'; });
    return out;
}

std::string utf8ToCarriedWindows1252(std::string_view text) {
    if (isAscii(text))
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = utf8CharacterLength(text.substr(i), &c);
        if (length == 0) {
            // Carries just the one byte and tries again at the next, so a valid character after a
            // broken sequence is still decoded.
            out += carriedByte(static_cast<unsigned char>(text[i++]));
            continue;
        }
        i += length;
        if (!fitsWindows1252(c)) {
            out += carriedCharacter(c);
        } else if (const char byte = byteOf(c); byte != carrierMark) {
            out += byte;
        } else {
            // U+0081 has the same byte as the mark, so what to write depends on the text behind
            // it. The index has already moved past the character, so the rest starts right there.
            out += markReadBefore(text.substr(i));
        }
    }
    return out;
}

std::vector<char32_t> charactersOutsideWindows1252(std::string_view utf8) {
    std::vector<char32_t> found;
    eachCharacter(utf8, [&found](std::optional<char32_t> c) {
        if (c && !fitsWindows1252(*c) && std::find(found.begin(), found.end(), *c) == found.end())
            found.push_back(*c);
    });
    return found;
}

std::string characterNames(const std::vector<char32_t>& characters) {
    std::string names;
    for (const char32_t character : characters) {
        // The longest code point gives " (U+10FFFF)", 11 characters and the terminator, which
        // fits.
        char code[16];
        std::snprintf(code, sizeof code, " (U+%04X)", static_cast<unsigned>(character));
        names += (names.empty() ? "" : ", ") + utf8ToCarriedWindows1252(utf8Of(character)) + code;
    }
    return names;
}

std::string utf8Of(char32_t character) {
    std::string out;
    appendUtf8(out, character);
    return out;
}

std::size_t utf8CharacterLength(std::string_view text, char32_t* character) {
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text.front());
    // 0xC0 and 0xC1 could only begin overlong forms and 0xF5 upwards only values beyond U+10FFFF,
    // so they are refused as lead bytes.
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || text.size() < length)
        return 0;
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (next & 0x3F);
    }
    // Indexed by length, the smallest code point that needs that many bytes. It catches overlong
    // forms the lead byte cannot show: E0 9F BF decodes to 0x7FF, below 0x800, and is refused.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    if (character)
        *character = c;
    return length;
}

bool isUtf8(std::string_view text) {
    // An empty text passes, as the loop finds nothing to refuse.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8CharacterLength(text.substr(i));
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string replaceCarriedCharacters(std::string_view text,
                                     const std::function<std::string(char32_t)>& replacement) {
    // The backslash is picked out before the general case for carried bytes, which would hand it
    // to the replacement function as U+FFFD. The only carried character that fits Windows-1252 is
    // U+0081, since carriable refuses the others, and it returns to its single byte.
    return eachByteOrCarriedCharacter(
        text, [](std::string& out, char c) { out += c; },
        [&replacement](std::string& out, char32_t c, std::string_view) {
            if (c == carriedByteBase + carriedBackslash)
                out += char(carriedBackslash);
            else if (isCarriedByte(c))
                out += replacement(replacementCharacter);
            else if (fitsWindows1252(c))
                out += byteOf(c);
            else
                out += replacement(c);
        });
}

} // namespace platform
