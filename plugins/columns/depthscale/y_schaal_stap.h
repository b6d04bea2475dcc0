#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace y_schaal {

// The smallest stored true or paper step (1/1000 cm): a hundredth of it is
// the tick distance, which must be at least 1.
constexpr std::int32_t kleinsteStap = 100;

// A stored step raised to the smallest one the ticks can use.
std::int32_t GeldigeStap(std::int32_t stap);

// The tick distance for a paper step: the largest of r, 1.5r, 2r, 2.5r and
// 5r (r a power of ten; 1.5r and 2.5r only from r = 10) that does not
// exceed the depth per paper step x; none when x is below 1.
std::optional<std::int32_t> PapierStapAfstand(std::int32_t x);

// The 1-2-5 value nearest to a, searched decade by decade from 1.
std::int32_t AutomatischeStap(std::int32_t a);

// A tick label: the depth (mm) in the unit ("mm", "cm", "dm", "m"; any
// other text counts as mm), negated when heights are shown. A whole number,
// unless the step between ticks (mm) is a fraction of the unit: then with
// the decimals the step needs.
std::string Label(std::int32_t diepte, const std::string& eenheid, bool hoogte,
                  std::int32_t stap = 0);

} // namespace y_schaal
