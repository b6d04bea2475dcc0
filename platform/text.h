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
// it as its own UTF-8 bytes; windows1252ToUtf8 reads that form back.
std::string windows1252ToUtf8(std::string_view text);
// Characters outside Windows-1252 (and invalid UTF-8) become "?".
std::string utf8ToWindows1252(std::string_view text);
// Characters outside Windows-1252 are carried; invalid UTF-8 and the C1
// controls Windows-1252 lacks become "?".
std::string utf8ToCarriedWindows1252(std::string_view text);
// The characters of the UTF-8 text that Windows-1252 cannot hold, each once,
// in order of appearance.
std::vector<char32_t> charactersOutsideWindows1252(std::string_view utf8);
// The UTF-8 bytes of one character.
std::string utf8Of(char32_t character);
// The length of the well-formed UTF-8 character at the text's start (1 for
// ASCII), else 0; character, when given, receives its code point.
std::size_t utf8CharacterLength(std::string_view text, char32_t* character = nullptr);
// The text with each character it carries as UTF-8 written as the function
// gives it, its Windows-1252 bytes as they stand.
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
// As strtod: white space, sign, digits, decimal mark and fraction, an exponent
// with e or E; no hexadecimal, infinity or NaN forms.
NumberReading<double> readNumber(std::string_view text, DecimalMark mark = DecimalMark::point);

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
