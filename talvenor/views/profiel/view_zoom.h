#pragma once

#include <cstdint>
#include <optional>

// The zoom steps of the profile views and where the view scrolls to so
// that the point under the mouse stays in sight.
namespace view_zoom {
inline constexpr std::int32_t kleinste = 5;
inline constexpr std::int32_t grootste = 5000;

// The next step up or down from a zoom percentage; the ends stay.
std::int32_t StapIn(std::int32_t zoom);
std::int32_t StapUit(std::int32_t zoom);

// One scroll direction of the view in device units: the position, the size
// of the whole drawing and the visible part.
struct ScrollAs {
    std::int32_t positie = 0;
    std::int32_t totaal = 0;
    std::int32_t zicht = 0;
};

// The drawing's coordinate that stays in sight: the one under the mouse
// (client coordinate), else the middle of the visible part.
std::int32_t Anker(const ScrollAs& as, std::optional<std::int32_t> muis);
// The position that brings the anchor into the middle after the drawing
// changed size; the start when the old drawing had no size.
std::int32_t NieuwePositie(std::int32_t anker, const ScrollAs& oud, const ScrollAs& nieuw);
} // namespace view_zoom
