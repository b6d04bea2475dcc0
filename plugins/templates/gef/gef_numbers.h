#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Number reading as the GEF format's C conventions expect, independent of the
// process locale: "." is the decimal point.

// Reads a number at position as scanf's "%lf" does (leading white space
// skipped) and moves position behind it; none leaves position unchanged.
std::optional<double> gef_scan_double(std::string_view text, std::size_t& position);

// The leading number of a text as atof reads it; 0 when there is none.
double gef_to_double(std::string_view text);

// The leading integer of a text as atoi reads it, held to 32 bits; 0 when
// there is none.
int gef_to_int(std::string_view text);

bool gef_is_space(char character);
