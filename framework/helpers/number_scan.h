#pragma once

#include <cstdint>
#include <string_view>

// Reading numbers as the C runtime's atoi and atof do in the "C" locale,
// whatever the process locale is.

// White space as the "C" locale's isspace sees it.
bool isCSpace(char character);

// Leading white space, optional sign, decimal digits; 0 without digits.
// Values beyond the 32-bit range are clamped to it.
std::int32_t scanInteger(std::string_view text);

// Leading white space, optional sign, digits with an optional "." and fraction,
// an optional exponent; 0 when the text does not begin with a number.
double scanDouble(std::string_view text);
