#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The system's text is Windows-1252 bytes; these convert at the boundaries.
// Where a character outside Windows-1252 must not be lost (a file name, a
// message that shows a letter, text read from a UTF-8 file), the text carries
// it as byte 0x81, which Windows-1252 leaves undefined, and the six upper-case
// hex digits of its code point: no Windows-1252 text spells that, so every
// Windows-1252 text reads as it stands. A lone 0x81 is the character U+0081,
// as the other undefined bytes are theirs; where six such digits follow it, it
// is carried itself (0x81 "000081") to stay one.
inline constexpr char carrierMark = '\x81';
// The carried form of a character (or of a byte, carried_byte.h).
std::string carriedCharacter(char32_t character);
// The length of the carried form at the text's start (7), else 0; character,
// when given, receives what it carries.
std::size_t carriedCharacterLength(std::string_view text, char32_t* character = nullptr);
// The letters of a system text: a carried character counts one.
std::size_t characterCount(std::string_view text);

// Whether every byte is below 0x80: such a text reads the same as system text
// and as UTF-8, and carries nothing.
bool isAscii(std::string_view text);

// The UTF-8 text of a system text: carried characters as themselves, carried
// bytes as carried_byte.h shows them.
std::string windows1252ToUtf8(std::string_view text);
// Characters outside Windows-1252 (and invalid UTF-8) become "?".
std::string utf8ToWindows1252(std::string_view text);
// Characters outside Windows-1252 are carried, and so is each byte that
// begins no valid UTF-8 sequence (as carried_byte.h carries it, showing as
// U+FFFD): nothing becomes "?".
std::string utf8ToCarriedWindows1252(std::string_view text);
// The characters of the UTF-8 text that Windows-1252 cannot hold, each once,
// in order of appearance.
std::vector<char32_t> charactersOutsideWindows1252(std::string_view utf8);
// The characters for the user, each as itself and its code point, as system
// text: "ł (U+0142), 😀 (U+1F600)".
std::string characterNames(const std::vector<char32_t>& characters);
// The UTF-8 bytes of one character.
std::string utf8Of(char32_t character);
// The length of the well-formed UTF-8 character at the text's start (1 for
// ASCII), else 0; character, when given, receives its code point.
std::size_t utf8CharacterLength(std::string_view text, char32_t* character = nullptr);
// Whether the text is well-formed UTF-8 throughout.
bool isUtf8(std::string_view text);
// The system text with each character it carries written as the function
// gives it (a carried byte as U+FFFD, a carried backslash as "\\"), its
// Windows-1252 bytes as they stand.
std::string replaceCarriedCharacters(std::string_view text,
                                     const std::function<std::string(char32_t)>& replacement);

// Case mapping of Windows-1252 letters, accented ones included; ß and µ have
// no single-byte capital and stay, ÿ and Ÿ pair up.
char toUpper(char c);
char toLower(char c);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

// Numbers never follow the user's locale: "." is written, and "," is read as
// decimal mark only where the caller asks for it.
enum class DecimalMark { point, pointOrComma };

// A number read from the start of a text, and how many characters it took
// (0 when the text does not begin with one, the value then being 0).
template <typename T> struct NumberReading {
    T value = 0;
    std::size_t length = 0;
};

// As strtol in base 10: white space, an optional sign, digits; saturates at
// the limits of the system's 32-bit int and long.
NumberReading<std::int32_t> readInteger(std::string_view text);
// As readNumber, for any number of digits and any exponent.
NumberReading<double> readAnyNumber(std::string_view text, DecimalMark mark);

// Numbers of up to this many digits are below 2^53: exact as doubles.
inline constexpr std::ptrdiff_t kExactDigits = 15;

// digits / 10^decimals with the sign, for at most kExactDigits digits: one
// exact division, which rounds correctly.
inline double exactDecimal(std::uint64_t digits, std::ptrdiff_t decimals, bool negative) {
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Below 2^53 the digits convert exactly, as a signed number most simply.
    const double value = double(static_cast<std::int64_t>(digits)) / powersOfTen[decimals];
    return negative ? -value : value;
}

// As strtod: white space, sign, digits, decimal mark and fraction, an exponent
// with e or E; no hexadecimal, infinity or NaN forms. Readings are mostly a
// few digits and a decimal mark: up to 15 digits (below 2^53) are read here in
// one pass and scaled by one exact division, which rounds correctly; the rest
// goes to readAnyNumber.
inline NumberReading<double> readNumber(std::string_view text,
                                        DecimalMark mark = DecimalMark::point) {
    constexpr std::ptrdiff_t exactDigits = kExactDigits;
    const auto isDigit = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
    const auto isMark = [mark](char c) {
        return c == '.' || (c == ',' && mark == DecimalMark::pointOrComma);
    };
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* at = begin;
    while (at < end && (*at == ' ' || static_cast<unsigned char>(*at - '\t') <= '\r' - '\t'))
        ++at;
    const bool negative = at < end && *at == '-';
    if (at < end && (*at == '-' || *at == '+'))
        ++at;
    std::uint64_t digits = 0;
    const char* const integerStart = at;
    const char* stop = end - at > exactDigits ? at + exactDigits : end;
    for (; at < stop && isDigit(*at); ++at)
        digits = digits * 10 + std::uint64_t(*at - '0');
    std::ptrdiff_t decimals = 0;
    if (at < end && isMark(*at)) {
        const char* const fractionStart = ++at;
        const std::ptrdiff_t room = exactDigits - (fractionStart - 1 - integerStart);
        stop = end - at > room ? at + room : end;
        for (; at < stop && isDigit(*at); ++at)
            digits = digits * 10 + std::uint64_t(*at - '0');
        decimals = at - fractionStart;
        if (decimals == 0 && fractionStart - 1 == integerStart)
            return {};
    } else if (at == integerStart) {
        return {};
    }
    // More digits than read here, an exponent or a second mark.
    if (at < end && (isDigit(*at) || *at == 'e' || *at == 'E' || isMark(*at)))
        return readAnyNumber(text, mark);
    return {exactDecimal(digits, decimals, negative), std::size_t(at - begin)};
}

// The decimal digits of |value| rounded to a fixed number of decimals, as the
// runtime library's fixed conversion gives them: 17 significant digits, then
// zeros; halves away from zero; no point, `point` digits stand before it (zero
// or negative when the value is below 1, the digits then possibly empty).
struct FixedDigits {
    std::string digits;
    int point = 0;
    bool negative = false;
};
FixedDigits fixedDigits(double value, int decimals);
// Fixed-point text with exactly `decimals` decimals after a "."; none and no
// point for 0 decimals. The sign stays on values that round to zero.
std::string formatFixed(double value, int decimals);

} // namespace platform
