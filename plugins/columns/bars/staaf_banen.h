#pragma once

#include <cstdint>
#include <vector>

class kzlClass_StaafWeergave;

// How the bars column sets overlapping bars side by side.
namespace staaf_banen {

// The horizontal layout of the lanes, in logical units.
struct BaanMaten {
    std::int32_t kolomLinks = 0;
    std::int32_t linkermarge = 100;
    std::int32_t staafbreedte = 200;
    std::int32_t staafmarge = 100;
};

// Gives every bar, in list order, the first lane (from 1) in which no bar
// overlaps it vertically; bars that only touch share a lane. Then places them.
void VerdeelBanen(const std::vector<kzlClass_StaafWeergave*>& staven, const BaanMaten& maten);

// Sets every bar's left and right edge from its lane; top and bottom stay.
void PlaatsBanen(const std::vector<kzlClass_StaafWeergave*>& staven, const BaanMaten& maten);

} // namespace staaf_banen
