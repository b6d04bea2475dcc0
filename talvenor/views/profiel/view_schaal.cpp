/*
 * Works out at which zoom the paper and its grey workspace are shown, and how wide that workspace
 * is. BerekenSchaal first caps the margins, then picks the zoom, builds a trial mapping with
 * BerekenMapping and uses it to widen the margins until the paper sits in the middle. Nothing is
 * kept between calls, so a new window size, paper or mode needs a new BerekenSchaal, and its
 * margins and zoom then go into BerekenMapping for the final mapping.
 */
#include "talvenor/views/profiel/view_schaal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "framework/helpers/conversion_helpers.h"
#include "talvenor/views/profiel/uitlijning.h"
#include "talvenor/views/profiel/view_zoom.h"

namespace {

// LOGPIXELS × 254000 / 100: the 0.01 mm of one inch at 100 %.
constexpr std::int64_t eenheidPerInch = 254000;

// Multiplies in double because the product can pass 32 bits. The result is held between 1 and the
// largest int32, so an extent is never zero. Zoom 100 at 96 dpi with a window of 23000 gives
// 869.29, so 869 pixels.
std::int32_t ViewportDeel(std::int32_t zoom, std::int32_t dpi, std::int32_t window) {
    const double deel = double(zoom) * double(dpi) * double(window) / double(eenheidPerInch);
    const double grens = double(std::numeric_limits<std::int32_t>::max());
    return std::max<std::int32_t>(1, std::int32_t(std::min(deel, grens)));
}

// The zoom that fits `logisch` units in `pixels` at `dpi`, one percent over.
std::int32_t PassendeZoom(std::int32_t pixels, std::int32_t dpi, std::int32_t logisch) {
    // Without a resolution or a size there is nothing to fit, and the division below would fail on
    // zero.
    if (dpi <= 0 || logisch <= 0)
        return 100;
    // The division truncates before the 1 is added: 800 pixels at 96 dpi for 23000 units gives
    // 92.03, so 92 and then 93.
    return std::int32_t(std::int64_t(pixels) * eenheidPerInch / (std::int64_t(dpi) * logisch)) + 1;
}

// Half of the room left over, plus 2, but not less than the standard margin: room 30000 and paper
// 21000 give 4502, while paper larger than the room gives 1000.
std::int32_t Centreer(std::int32_t ruimte, std::int32_t papier) {
    return std::max(ViewMarges::standaard, (ruimte - papier) / 2 + 2);
}

} // namespace

// The fit codes 101 to 103 also lie inside the percentage range; BerekenSchaal reads them as
// modes, so they cannot be asked for as percentages.
bool IsBruikbareSchaal(std::int32_t modus) {
    return modus == schaal_modus::helePagina || modus == schaal_modus::paginaBreedte ||
           modus == schaal_modus::paginaHoogte ||
           (modus >= view_zoom::kleinste && modus <= view_zoom::grootste);
}

platform::CoordinateMapping ViewMapping::Mapping(platform::Size dpi,
                                                 platform::Point viewportOrigin) const {
    platform::CoordinateMapping mapping(dpi);
    mapping.setMode(platform::MapMode::anisotropic);
    mapping.setWindowExtent(windowExtent);
    mapping.setViewportExtent(viewportExtent);
    mapping.setWindowOrigin(windowOrigin);
    mapping.setViewportOrigin(viewportOrigin);
    return mapping;
}

ViewMapping BerekenMapping(platform::Size papier, const ViewMarges& marges, std::int32_t zoom,
                           platform::Size dpi) {
    ViewMapping mapping;
    // The height is negative because logical y runs up and device y runs down; the viewport extent
    // below negates it back to stay positive.
    mapping.windowExtent = {std::max(1, marges.links + marges.rechts + papier.cx),
                            -std::max(1, marges.boven + marges.onder + papier.cy)};
    // The origin is the workspace's top left corner, which leaves paper point (0, 0) one margin in
    // from the left and the top.
    mapping.windowOrigin = {-marges.links, marges.boven};
    mapping.viewportExtent = {ViewportDeel(zoom, dpi.cx, mapping.windowExtent.cx),
                              ViewportDeel(zoom, dpi.cy, -mapping.windowExtent.cy)};
    return mapping;
}

ViewSchaal BerekenSchaal(std::int32_t schaalModus, ViewMarges marges, platform::Size papier,
                         platform::Size venster, platform::Size dpi) {
    ViewSchaal schaal;
    schaal.zoom = schaalModus;
    // Margins widened by an earlier centring are cut back here, otherwise they would count as part
    // of the size to fit. Only the local copy changes.
    for (std::int32_t* marge : {&marges.links, &marges.rechts, &marges.boven, &marges.onder})
        *marge = std::min(*marge, ViewMarges::grootste);
    const std::int32_t breedte = papier.cx + marges.links + marges.rechts;
    const std::int32_t hoogte = papier.cy + marges.boven + marges.onder;
    const bool passend = schaalModus == schaal_modus::helePagina ||
                         schaalModus == schaal_modus::paginaBreedte ||
                         schaalModus == schaal_modus::paginaHoogte;
    // The tighter direction decides, so that width and height both fit.
    if (schaalModus == schaal_modus::helePagina)
        schaal.zoom = std::min(PassendeZoom(venster.cx, dpi.cx, breedte),
                               PassendeZoom(venster.cy, dpi.cy, hoogte));
    else if (schaalModus == schaal_modus::paginaBreedte)
        schaal.zoom = PassendeZoom(venster.cx, dpi.cx, breedte);
    else if (schaalModus == schaal_modus::paginaHoogte)
        schaal.zoom = PassendeZoom(venster.cy, dpi.cy, hoogte);

    const platform::CoordinateMapping mapping =
        BerekenMapping(papier, marges, schaal.zoom, dpi).Mapping(dpi, {});
    if (passend) {
        // The window in paper units at the zoom just chosen, so room and paper can be compared
        // directly.
        const platform::Size logisch = mapping.toLogical(venster);
        const std::int32_t lw = std::abs(logisch.cx), lh = std::abs(logisch.cy);
        // The direction that was fitted keeps its capped margins; only the other one is centred. A
        // whole page is centred both ways.
        if (schaalModus != schaal_modus::paginaBreedte)
            marges.links = marges.rechts = Centreer(lw, papier.cx);
        if (schaalModus != schaal_modus::paginaHoogte)
            marges.boven = marges.onder = Centreer(lh, papier.cy);
    } else {
        // For a percentage the spare room is taken in pixels and converted at 2540 units per inch:
        // a window of 1000 and a drawing of 869 pixels at 96 dpi leave 3466 units, so margins of
        // 1735. A resolution of zero keeps the capped margins.
        const platform::Size apparaat = mapping.toDevice(platform::Size{breedte, hoogte});
        const std::int32_t dw = std::abs(apparaat.cx), dh = std::abs(apparaat.cy);
        if (dpi.cx > 0)
            marges.links = marges.rechts =
                std::max(ViewMarges::standaard, ((venster.cx - dw) * 2540 / dpi.cx) / 2 + 2);
        if (dpi.cy > 0)
            marges.boven = marges.onder =
                std::max(ViewMarges::standaard, ((venster.cy - dh) * 2540 / dpi.cy) / 2 + 2);
    }
    schaal.marges = marges;
    return schaal;
}

// Both directions share one zoom, so the same padded number is printed twice.
std::string SchaalTekst(std::int32_t zoom) {
    const std::string n = Uitgelijnd(zoom, IntToStr(zoom));
    return "Schaal: x=" + n + "% y=" + n + "%";
}
