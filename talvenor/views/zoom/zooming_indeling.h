#pragma once

#include <cstdint>
#include <optional>

#include "platform/geometry.h"

// The column of pages of the zooming view, in logical units with y down.
struct ZoomPapier {
    // Without a printer: a portrait page 4800 wide.
    static constexpr std::int32_t standaardBreedte = 4800;
    static constexpr std::int32_t standaardHoogte = 6675;

    std::int32_t breedte = standaardBreedte;
    std::int32_t hoogte = standaardHoogte;
    std::int32_t aantal = 0;
    std::int32_t afstand = 100;
    std::int32_t boven = 50;

    // The height of a page 4800 wide with the printer's proportions; the
    // default without a printable area.
    static std::int32_t HoogteVoorPrinter(std::int32_t horizontaal, std::int32_t verticaal);
    // The whole column with its workspace.
    platform::Size TotaleGrootte() const;
    // Page i (from 1), y down.
    platform::Rect Pagina(int i) const;
};

// The viewport extents (device units) of the zooming view. Zooming doubles
// or halves them but never beyond these bounds: the view always shows
// something and its scroll range fits an int.
namespace zoom_extent {
inline constexpr std::int32_t kleinste = 16;
inline constexpr std::int32_t grootste = 1 << 22;

// The page width fitted to a client width, less room for a scroll bar.
platform::Size PasBreedte(std::int32_t clientBreedte, platform::Size totaal);
// One page about as high as the client area.
platform::Size PasHoogte(std::int32_t clientHoogte, std::int32_t paginas, platform::Size totaal);
// The extent that shows one whole page in a printable area (device units),
// as large as it fits.
platform::Size PasPagina(platform::Size printbaar, const ZoomPapier& papier, platform::Size totaal);
// None when the step would leave the bounds.
std::optional<platform::Size> In(platform::Size extent);
std::optional<platform::Size> Uit(platform::Size extent);
} // namespace zoom_extent
