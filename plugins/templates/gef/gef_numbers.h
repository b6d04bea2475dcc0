#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Reads a number at position as scanf's "%lf" does in the "C" locale (leading
// white space skipped) and moves position behind it; none leaves position
// unchanged. The data block is read value by value with it.
std::optional<double> gef_scan_double(std::string_view text, std::size_t& position);
