#pragma once

#include <cstdint>
#include <string>

// The horizontal measures of the tubes of an installation column.
namespace buis_maten {

struct Bereik {
    std::int32_t links = 0;
    std::int32_t rechts = 0;
    friend bool operator==(const Bereik&, const Bereik&) = default;
};

// The whole number after "BDI=" in a segment's text, up to the next space;
// 0 when the text has none.
std::int32_t Diameter(const std::string& tekst);

// The slot of the k-th visible tube (from 1) of g − 1 visible tubes in a
// column from left over width: from W·(2k − 1)/(2g) to W·2k/(2g).
Bereik Slot(std::int32_t left, std::int32_t breedte, std::int32_t g, std::int32_t k);

// A segment of diameter d in its slot, narrowed by the largest diameter of
// the column: the slot keeps its middle part, a quarter of what the diameter
// leaves off on either side. The slot itself without a largest diameter.
Bereik Versmald(const Bereik& slot, std::int32_t diameter, std::int32_t grootste);

} // namespace buis_maten
