#pragma once

#include <cstdint>
#include <optional>

// The whole number nearest to the value, a half rounded away from zero;
// nothing when the value has no whole 32-bit form (infinite, not a number,
// out of range).
std::optional<std::int32_t> RondAf(double waarde);
