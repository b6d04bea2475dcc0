/*
 * Reads a tube's diameter from its text and turns diameters into horizontal ranges, in whole units
 * throughout.
 */
#include "plugins/columns/installation/buis_maten.h"

#include "platform/text.h"

#include <cmath>

namespace buis_maten {

namespace {

constexpr std::string_view diameterTag = "BDI";

} // namespace

std::int32_t Diameter(const std::string& tekst) {
    const std::size_t tag = tekst.find(diameterTag);
    if (tag == std::string::npos)
        return 0;
    // The equals sign need not follow the tag directly: "BDI =40" gives 40.
    const std::size_t gelijk = tekst.find('=', tag + diameterTag.size());
    if (gelijk == std::string::npos)
        return 0;
    const std::size_t begin = gelijk + 1;
    const std::size_t eind = tekst.find(' ', begin);
    return platform::readInteger(std::string_view(tekst).substr(
                                     begin, eind == std::string::npos ? eind : eind - begin))
        .value;
}

Bereik Slot(std::int32_t left, std::int32_t breedte, std::int32_t g, std::int32_t k) {
    // Widened to 64 bits so that the products with k cannot overflow before the division.
    const std::int64_t w = breedte;
    return {static_cast<std::int32_t>(left + w * (2 * k - 1) / (2 * g)),
            static_cast<std::int32_t>(left + w * 2 * k / (2 * g))};
}

Bereik Versmald(const Bereik& slot, std::int32_t diameter, std::int32_t grootste) {
    if (grootste <= 0)
        return slot;
    const std::int32_t breedte = slot.rechts - slot.links;
    // For 63 of 125 in a slot 100 wide, 50.4 is cut to 50; a quarter of the remaining 50 is 12, so
    // 100..200 becomes 112..188.
    const auto deel = static_cast<std::int32_t>(std::trunc(double(diameter) / grootste * breedte));
    const std::int32_t rest = breedte - deel;
    return {slot.links + rest / 4, slot.rechts - rest / 4};
}

} // namespace buis_maten
