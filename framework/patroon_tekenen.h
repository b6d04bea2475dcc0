#pragma once

#include "platform/device_context.h"

#include <string_view>

class kzlClass_WeergavePatroon;

// Draws a display pattern into its rectangle as the columns do: a pattern
// with a component lets the component draw (told first whether it draws to
// DXF); a plain one fills the rectangle with its background colour, its
// hatch in the line colour over it and its text turned upright. Background
// and text go to the drawing target (a DXF target records them); the hatch
// brush to the plain device context behind it, and to a DXF target as lines.
void TekenWeergavePatroon(kzlClass_WeergavePatroon& patroon, platform::DeviceContext* doel,
                          platform::DeviceContext* plain);

// A pattern's font height (points) in HIMETRIC units of the measuring context,
// negative as a character height.
std::int32_t PatroonTekstHoogte(const platform::DeviceContext& dc, std::int32_t hoogte);

// The text turned by 270 degrees (top to bottom), centred in the rectangle.
void TekstVerticaalGecentreerd(platform::DeviceContext* dc, std::string_view tekst,
                               const platform::LogicalFont& font, const platform::Rect& rect,
                               std::uint32_t opties);
