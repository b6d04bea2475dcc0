/*
 * Draws the overview in two mappings on one device context. The axes and the red line go through
 * mappings whose y runs upwards, the line's stretched so that the bounds of all points and
 * locations fill the area. While that mapping is in force the device position of each point, each
 * location and the marker is recorded. The context then returns to plain pixels, in which labels,
 * squares, circles, legend and marker icon keep their size at any scale. Coordinates are divided
 * by 1000 before they reach the mapping.
 */
#include "talvenor/dialogs/profiellijn/locatiekaart_tekening.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/logical_font.h"
#include "talvenor/dialogs/profiellijn/profiellijn_tekst.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiellijn.h"

namespace {

using platform::Point;
using platform::Rect;

// The square reaches 5 pixels from its centre and the circle 3, so at 8 pixels or less the two
// about touch and a join would add nothing.
constexpr std::int32_t verbindingMinimum = 8; // pixels
constexpr std::int32_t vierkant = 5;
constexpr std::int32_t cirkel = 3;
constexpr std::int32_t markeringHoogte = 32;
constexpr std::int32_t achtPunten = -11; // 8 points at 96 pixels per inch

// Integer division drops the rest: 1999 and 1001 both give 1.
Point Meters(std::int32_t x, std::int32_t y) {
    return {x / 1000, y / 1000};
}

platform::Pen Pen(platform::Colour kleur) {
    return {platform::PenStyle::insideFrame, 1, kleur};
}

struct Grenzen {
    std::int32_t minX, minY, maxX, maxY;
    void Neem(std::int32_t x, std::int32_t y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

// `punten` must not be empty, as the first one supplies the starting values. The locations count
// too, since a circle may lie outside the line itself.
Grenzen BepaalGrenzen(const std::vector<kzlClass_ProfielLocatie*>& punten) {
    const kzlClass_ProfielLocatie& eerste = *punten.front();
    Grenzen grenzen{eerste.GetX(), eerste.GetY(), eerste.GetX(), eerste.GetY()};
    for (const kzlClass_ProfielLocatie* punt : punten) {
        grenzen.Neem(punt->GetX(), punt->GetY());
        for (const kzlClass_Locatie* locatie : punt->GetLocaties())
            grenzen.Neem(locatie->GetX(), locatie->GetY());
    }
    // Divided like Meters, so the bounds match the points that are drawn.
    return {grenzen.minX / 1000, grenzen.minY / 1000, grenzen.maxX / 1000, grenzen.maxY / 1000};
}

Rect RondOm(Point punt, std::int32_t pixels) {
    return {punt.x - pixels, punt.y - pixels, punt.x + pixels, punt.y + pixels};
}

// A profile location and its locations in device pixels, taken while the
// world mapping is in force; they are drawn in pixels.
struct PixelPunt {
    const kzlClass_ProfielLocatie* punt;
    Point plaats;
    std::vector<std::pair<const kzlClass_Locatie*, Point>> locaties;
};

// Only right while the world mapping is set: logicalToDevice answers for the mapping of the
// moment. The result borrows the point and its locations.
PixelPunt NaarPixels(const platform::DeviceContext& dc, const kzlClass_ProfielLocatie& punt) {
    PixelPunt pixels{&punt, dc.logicalToDevice(Meters(punt.GetX(), punt.GetY())), {}};
    for (const kzlClass_Locatie* locatie : punt.GetLocaties())
        pixels.locaties.emplace_back(locatie,
                                     dc.logicalToDevice(Meters(locatie->GetX(), locatie->GetY())));
    return pixels;
}

// Joins come first and the square and circles over them. The label shows coordinates divided by
// 1000000, so 123456789 reads as 123.
void TekenProfielLocatie(platform::DeviceContext& dc, const PixelPunt& pixels,
                         const kzlClass_Locatie* huidigeLocatie) {
    const kzlClass_ProfielLocatie& punt = *pixels.punt;
    const Point plaats = pixels.plaats;
    const std::string label = GeheelGetal(punt.GetVolgnummer()) + ". (" +
                              GeheelGetal(punt.GetX() / 1000000) + "," +
                              GeheelGetal(punt.GetY() / 1000000) + ")";
    dc.textOut({plaats.x + 10, plaats.y - 18}, label);

    dc.selectPen(Pen(locatiekaart_kleur::verbinding));
    for (const auto& [locatie, eigen] : pixels.locaties) {
        const double afstand = std::hypot(double(eigen.x) - plaats.x, double(eigen.y) - plaats.y);
        // The distance is cut to whole pixels: 8.9 counts as 8 and gets no join, 9.0 gets one.
        if (static_cast<std::int64_t>(afstand) > verbindingMinimum) {
            dc.moveTo(eigen);
            dc.lineTo(plaats);
        }
    }
    dc.selectPen(Pen(locatiekaart_kleur::profielLocatie));
    dc.rectangle(RondOm(plaats, vierkant));
    for (const auto& [locatie, eigen] : pixels.locaties) {
        dc.selectPen(Pen(locatie == huidigeLocatie ? locatiekaart_kleur::huidigeLocatie
                                                   : locatiekaart_kleur::locatie));
        dc.ellipse(RondOm(eigen, cirkel));
    }
}

// The device point the marker stands on; none without a current object.
std::optional<Point> MarkeringsPunt(const platform::DeviceContext& dc,
                                    const LocatiekaartOverzicht& overzicht) {
    if (overzicht.huidigeLocatie)
        return dc.logicalToDevice(
            Meters(overzicht.huidigeLocatie->GetX(), overzicht.huidigeLocatie->GetY()));
    if (overzicht.huidigPunt)
        return dc.logicalToDevice(
            Meters(overzicht.huidigPunt->GetX(), overzicht.huidigPunt->GetY()));
    return std::nullopt;
}

// The origins are set back as well as the mode, so that (0, 0) is the top left corner again.
void PixelMapping(platform::DeviceContext& dc) {
    dc.setMapMode(platform::MapMode::text);
    dc.setWindowOrigin({0, 0});
    dc.setViewportOrigin({0, 0});
}

} // namespace

void TekenOverzicht(platform::DeviceContext& dc, platform::Size grootte,
                    const LocatiekaartOverzicht& overzicht) {
    const std::int32_t w = grootte.cx;
    const std::int32_t h = grootte.cy;
    const int staat = dc.saveState();
    dc.fillSolidRect({0, 0, w - 6, h - 16}, platform::white);

    dc.setMapMode(platform::MapMode::anisotropic);
    dc.setWindowOrigin({0, 0});
    dc.setWindowExtent({1, 1});
    // The origin lies 16 pixels above the bottom and y counts upwards. With h = 316, logical y 20
    // is device y 280 and h - 36 = 280 is device y 20.
    dc.setViewportOrigin({0, h - 16});
    dc.setViewportExtent({1, -1});
    dc.moveTo({20, 20});
    dc.lineTo({20, h - 36});
    dc.moveTo({20, 20});
    dc.lineTo({w - 26, 20});

    platform::LogicalFont font;
    font.height = achtPunten;
    dc.selectFont(font);

    std::optional<Point> markering;
    const std::vector<kzlClass_ProfielLocatie*> punten =
        overzicht.lijn ? overzicht.lijn->GetProfielLocaties().GetElements()
                       : std::vector<kzlClass_ProfielLocatie*>{};
    if (!punten.empty()) {
        const Grenzen grenzen = BepaalGrenzen(punten);
        dc.setWindowOrigin({grenzen.minX, grenzen.minY});
        // The + 1 keeps the extent from being zero when all points share an x or y.
        dc.setWindowExtent({grenzen.maxX - grenzen.minX + 1, grenzen.maxY - grenzen.minY + 1});
        dc.setViewportOrigin({30, h - 46});
        // Negative for an area higher than 76 pixels, so y runs upwards. With w = 466 the width is
        // 400 pixels; for x from 100 to 199 the extent is 100, and 199 lands on 30 + 99 * 4 = 426.
        dc.setViewportExtent({w - 66, 76 - h});

        // Without a fill the squares and circles leave the lines beneath them visible.
        dc.selectBrush(platform::Brush::null());
        dc.selectPen(Pen(locatiekaart_kleur::lijn));
        std::vector<Point> lijn;
        for (const kzlClass_ProfielLocatie* punt : punten)
            lijn.push_back(Meters(punt->GetX(), punt->GetY()));
        dc.polyline(lijn);
        std::vector<PixelPunt> pixels;
        for (const kzlClass_ProfielLocatie* punt : punten)
            pixels.push_back(NaarPixels(dc, *punt));
        markering = MarkeringsPunt(dc, overzicht);
        // Labels, squares and circles have sizes in pixels.
        PixelMapping(dc);
        for (const PixelPunt& punt : pixels)
            TekenProfielLocatie(dc, punt, overzicht.huidigeLocatie);
    }

    // Needed again for an empty line, where the mapping of the axes is still in force.
    PixelMapping(dc);
    dc.textOut({28, h - 26}, "     projectielocatie          locatie");
    dc.selectBrush(platform::Brush::null());
    dc.selectPen(Pen(locatiekaart_kleur::profielLocatie));
    dc.rectangle({23, h - 21, 33, h - 11});
    dc.selectPen(Pen(locatiekaart_kleur::locatie));
    dc.ellipse({150, h - 19, 156, h - 13});

    // Same preference as MarkeringsPunt, so icon and place belong to the same object.
    const std::optional<platform::Picture>& icoon =
        overzicht.huidigeLocatie ? overzicht.locatieMarkering : overzicht.puntMarkering;
    // `markering` is empty when the line has no points. An icon 32 pixels high stands with its
    // lower left corner on the point.
    if (markering && icoon)
        dc.drawPicture({markering->x, markering->y - markeringHoogte, markering->x + icoon->size.cx,
                        markering->y - markeringHoogte + icoon->size.cy},
                       *icoon);
    dc.restoreState(staat);
}
