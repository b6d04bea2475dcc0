#pragma once

#include <optional>

#include "platform/device_context.h"
#include "platform/picture.h"

class kzlClass_Locatie;
class kzlClass_ProfielLocatie;
class kzlClass_Profiellijn;

// The XY overview of a profile line in the location-map overview: the line
// through the profile locations, each with its label and square, its
// locations as circles joined to it, a legend and a marker on the current
// object. x and y are scaled apart to fill the area.
struct LocatiekaartOverzicht {
    const kzlClass_Profiellijn* lijn = nullptr;
    const kzlClass_ProfielLocatie* huidigPunt = nullptr;
    const kzlClass_Locatie* huidigeLocatie = nullptr;
    // The marker icons: on the current location, else on the current
    // profile location.
    std::optional<platform::Picture> locatieMarkering;
    std::optional<platform::Picture> puntMarkering;
};

// Draws the overview into an area of `grootte` device pixels; the context
// starts in its text mapping and gets its pen, font and mapping back.
void TekenOverzicht(platform::DeviceContext& dc, platform::Size grootte,
                    const LocatiekaartOverzicht& overzicht);

namespace locatiekaart_kleur {
inline constexpr platform::Colour lijn = platform::rgb(255, 0, 0);
inline constexpr platform::Colour verbinding = platform::rgb(150, 150, 150);
inline constexpr platform::Colour profielLocatie = platform::rgb(0, 0, 255);
inline constexpr platform::Colour locatie = platform::rgb(0, 190, 0);
inline constexpr platform::Colour huidigeLocatie = platform::rgb(255, 0, 0);
} // namespace locatiekaart_kleur
