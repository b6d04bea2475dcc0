#pragma once

#include <optional>
#include <string>
#include <vector>

namespace delvo3 {

// The four values of the supplement-layers dialog; a value is present when
// its field is filled in (and enabled).
struct LaagIntervallen {
    std::optional<long> boven;
    std::optional<long> onder;
    std::optional<long> aantal;
    std::optional<long> interval;
};

// At most this many depths are generated.
inline constexpr int kMaxAanvulRijen = 101;

// The depths, as whole numbers, from the first of these that is given: top,
// bottom and interval (top + interval ... bottom, the last step shorter when
// needed); top, bottom and number (steps of at least 1, truncated); top,
// number and interval; bottom, number and interval (ending at bottom). Empty
// when no case applies or its values give nothing.
std::vector<std::string> GenereerDieptes(const LaagIntervallen& waarden);

} // namespace delvo3
