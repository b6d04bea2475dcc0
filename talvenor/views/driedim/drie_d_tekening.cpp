/*
 * Paints the picture in layers that cover each other: background, floor grid, then the blocks in
 * the order DrieDProjectie sorted them. Grid and blocks share the canvas centre and the same
 * perspective division, so the foot lines end on the floor.
 */
#include "talvenor/views/driedim/drie_d_tekening.h"

namespace {

const platform::Colour rasterKleur = platform::rgb(255, 0, 0);
const platform::Colour blokKleur = platform::rgb(200, 200, 200);

void Lijn(platform::DeviceContext& dc, platform::Point van, platform::Point naar) {
    dc.moveTo(van);
    dc.lineTo(naar);
}

// Lines across at depths 125 to 725 and lines into the depth from -76800 to 76800.
void TekenVloer(platform::DeviceContext& dc, platform::Point m) {
    dc.selectPen({platform::PenStyle::insideFrame, 1, rasterKleur});
    // The depths match the projection's F: at 125 the line lies 204 below the centre, at 725 only
    // 35.
    for (int d = 125; d <= 725; d += 25)
        Lijn(dc, {m.x - 76800 / d, m.y + 25600 / d}, {m.x + 76800 / d, m.y + 25600 / d});
    for (int u = -76800; u <= 76800; u += 6400)
        Lijn(dc, {m.x + u / 125, m.y + 204}, {m.x + u / 725, m.y + 35});
    Lijn(dc, {0, 0}, {20, 20});
}

} // namespace

void TekenDrieD(platform::DeviceContext& dc, platform::Size canvas,
                const std::vector<DrieDLocatie>& locaties) {
    dc.fillSolidRect({0, 0, canvas.cx, canvas.cy}, platform::black);
    const platform::Point midden{canvas.cx / 2, canvas.cy / 2};
    TekenVloer(dc, midden);
    const DrieDProjectie projectie(locaties, midden);
    // TekenVloer leaves the red pen selected, so the foot lines need their own.
    dc.selectPen({platform::PenStyle::insideFrame, 1, blokKleur});
    for (const DrieDBlok& blok : projectie.GetBlokken()) {
        dc.fillSolidRect(blok.rect, blokKleur);
        Lijn(dc, blok.rect.topLeft(), {blok.rect.left, blok.vloerY});
    }
}
