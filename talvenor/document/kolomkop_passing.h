#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device_context.h"
#include "platform/logical_font.h"

// How a column heading fits over its column, so that no two headings overlap:
// its lines, the stored font it is written in (before the ×20 of drawing) and
// whether it stands turned upright.
struct KolomkopPassing {
    std::vector<std::string> regels;
    platform::LogicalFont font;
    bool rechtop = false;
};

// The stored font with its height and width times the factor, at least 1 high.
platform::LogicalFont Verkleind(const platform::LogicalFont& font, double factor);

// The heading over a column `breedte` wide: as it is when it fits, else
// wrapped at its spaces, else in a smaller font down to half its height,
// else turned upright, smaller where the column is narrower than the text is
// high. The device context measures; its font is selected back.
KolomkopPassing PasKolomkop(platform::DeviceContext& dc, const std::string& tekst,
                            const platform::LogicalFont& font, std::int32_t breedte);
