/*
 * Rounds first and converts last, because casting a double outside the 32-bit range is undefined.
 */
#include "plugins/templates/common/afronden.h"

#include <cmath>
#include <limits>

std::optional<std::int32_t> RondAf(double waarde) {
    if (!std::isfinite(waarde))
        return std::nullopt;
    // Rounding before the range check matters: 2147483647.4 still fits, 2147483647.5 does not.
    const double afgerond = std::round(waarde);
    if (afgerond < std::numeric_limits<std::int32_t>::min() ||
        afgerond > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(afgerond);
}
