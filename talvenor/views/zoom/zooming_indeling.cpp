/*
 * Computes where pages stand in the column and how large the column appears in device units. Sizes
 * are worked out in double and cut to whole units.
 */
#include "talvenor/views/zoom/zooming_indeling.h"

#include <algorithm>

// Only the ratio counts, so any pixel resolution gives the same height apart from rounding.
std::int32_t ZoomPapier::HoogteVoorPrinter(std::int32_t horizontaal, std::int32_t verticaal) {
    if (horizontaal <= 0 || verticaal <= 0)
        return standaardHoogte;
    return std::int32_t(double(verticaal) * (double(standaardBreedte) / double(horizontaal)));
}

platform::Size ZoomPapier::TotaleGrootte() const {
    return {3 * boven + breedte, aantal * (afstand + hoogte) + 2 * afstand};
}

// Page 1 starts at 50; with the default height, page 2 starts at 50 + 6775 = 6825.
platform::Rect ZoomPapier::Pagina(int i) const {
    const std::int32_t top = boven + (i - 1) * (hoogte + afstand);
    return {afstand, top, afstand + breedte, top + hoogte};
}

namespace zoom_extent {

namespace {

// Clamping before the cast keeps large values from overflowing the integer.
std::int32_t Grens(double waarde) {
    return std::int32_t(std::clamp(waarde, double(kleinste), double(grootste)));
}

} // namespace

platform::Size PasBreedte(std::int32_t clientBreedte, platform::Size totaal) {
    const double cx = std::max(clientBreedte - 20, 1);
    const double cy = totaal.cx > 0 ? cx / totaal.cx * totaal.cy : cx;
    return {Grens(cx), Grens(cy)};
}

platform::Size PasHoogte(std::int32_t clientHoogte, std::int32_t paginas, platform::Size totaal) {
    const double cy = double(std::max(clientHoogte, 1)) * (paginas > 0 ? paginas : 1);
    const double cx = totaal.cy > 0 ? cy / totaal.cy * totaal.cx : cy;
    return {Grens(cx), Grens(cy)};
}

platform::Size PasPagina(platform::Size printbaar, const ZoomPapier& papier,
                         platform::Size totaal) {
    // The smaller ratio wins: 6600 x 4700 gives min(1.375, 0.704), so a 4950 x 6975 column becomes
    // 3485 x 4911.
    const double schaal = std::min(double(std::max(printbaar.cx, 1)) / std::max(papier.breedte, 1),
                                   double(std::max(printbaar.cy, 1)) / std::max(papier.hoogte, 1));
    return {std::max(1, std::int32_t(totaal.cx * schaal)),
            std::max(1, std::int32_t(totaal.cy * schaal))};
}

std::optional<platform::Size> In(platform::Size extent) {
    // Refusing the step, rather than clamping one side, keeps the proportions.
    if (std::max(extent.cx, extent.cy) > grootste / 2)
        return std::nullopt;
    return platform::Size{extent.cx * 2, extent.cy * 2};
}

std::optional<platform::Size> Uit(platform::Size extent) {
    if (std::min(extent.cx, extent.cy) / 2 < kleinste)
        return std::nullopt;
    return platform::Size{extent.cx / 2, extent.cy / 2};
}

} // namespace zoom_extent
