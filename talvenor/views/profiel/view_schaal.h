#pragma once

#include <cstdint>
#include <string>

#include "platform/coordinate_mapping.h"
#include "platform/geometry.h"

// The view's scale modes; any other value is a zoom percentage.
namespace schaal_modus {
inline constexpr std::int32_t helePagina = 101;
inline constexpr std::int32_t paginaBreedte = 102;
inline constexpr std::int32_t paginaHoogte = 103;
} // namespace schaal_modus

// Whether the view can show a scale mode: a fit mode or 5 % to 5000 %.
bool IsBruikbareSchaal(std::int32_t modus);

// The grey workspace shown around the paper, in 0.01 mm.
struct ViewMarges {
    static constexpr std::int32_t standaard = 1000;
    static constexpr std::int32_t grootste = 1000;

    std::int32_t links = standaard;
    std::int32_t rechts = standaard;
    std::int32_t boven = standaard;
    std::int32_t onder = standaard;

    friend bool operator==(const ViewMarges&, const ViewMarges&) = default;
};

// The screen mapping of the paper with its workspace at a zoom: paper x from
// 0 to its width, y from 0 down to minus its height; 100 % is true size at
// the device's logical resolution.
struct ViewMapping {
    platform::Point windowOrigin;
    platform::Size windowExtent;
    platform::Size viewportExtent;

    // An anisotropic mapping with these values; the viewport origin is the
    // scroll offset.
    platform::CoordinateMapping Mapping(platform::Size dpi, platform::Point viewportOrigin) const;
};

ViewMapping BerekenMapping(platform::Size papier, const ViewMarges& marges, std::int32_t zoom,
                           platform::Size dpi);

// The effective zoom and the margins for a scale mode in a window of the
// given outer size (pixels): the fit modes fit the paper with its workspace,
// and the workspace grows to centre the paper in the window.
struct ViewSchaal {
    std::int32_t zoom = 100;
    ViewMarges marges;
};
ViewSchaal BerekenSchaal(std::int32_t schaalModus, ViewMarges marges, platform::Size papier,
                         platform::Size venster, platform::Size dpi);

// "Schaal: x=N% y=N%" with N padded to four places.
std::string SchaalTekst(std::int32_t zoom);
