/*
 * A depth is rounded first and checked afterwards, so exactly 100,000,000 mm either way still
 * passes and a failed rounding yields nothing.
 */
#include "plugins/templates/common/tekenbereik.h"

#include "plugins/templates/common/afronden.h"

#include <cmath>

std::optional<std::int32_t> TekenbareDiepte(double millimeters) {
    const std::optional<std::int32_t> afgerond = RondAf(millimeters);
    if (!afgerond || *afgerond < -grootsteTekenbareDiepte || *afgerond > grootsteTekenbareDiepte)
        return std::nullopt;
    return afgerond;
}
