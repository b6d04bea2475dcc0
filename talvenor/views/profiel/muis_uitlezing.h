#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/geometry.h"

class kzlClass_Profiel;

// The mouse read-outs of the profile views' status bar and the tooltip text.
namespace muis_uitlezing {
inline constexpr const char* papierLeeg = "Mouse position (paper): (--,--) mm";
inline constexpr const char* wereldLeeg = "Mouse position (x,y,z): (--,--,--) m";
// Longer tooltip texts are cut to their first 75 characters and "(...)".
inline constexpr std::size_t tooltipLengte = 80;
inline constexpr std::size_t tooltipBegin = 75;
} // namespace muis_uitlezing

// The paper position of a logical point in mm from the paper's top left
// (the hard margins added), "--" outside the paper (its edges excluded).
std::string PapierPositieTekst(platform::Point logisch, platform::Size papier,
                               std::int32_t hardeMargeX, std::int32_t hardeMargeY);
// The world position (along the line, level) in thousandths of a metre,
// "--" when there is none; the level shows in the middle place as well.
std::string WereldPositieTekst(std::optional<std::pair<std::int32_t, std::int32_t>> wereld);
// The profile's world position of a logical point inside its background.
std::optional<std::pair<std::int32_t, std::int32_t>> WereldPositie(const kzlClass_Profiel& profiel,
                                                                   platform::Point logisch);
std::string TooltipTekst(const std::string& tekst);
