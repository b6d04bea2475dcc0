/*
 * Paints a display pattern either by handing over to its component or by filling, hatching and
 * lettering the rectangle itself. TekenWeergavePatroon makes that choice between a saved and a
 * restored state of the plain context. TekenPlat then works in layers, background first, hatch
 * over it, text last, and gets its font height from PatroonTekstHoogte before
 * TekstVerticaalGecentreerd turns and places the text.
 */
#include "framework/patroon_tekenen.h"

#include "framework/contracts/weergave_patroon_interface.h"
#include "framework/display_pattern.h"

#include <cmath>

namespace {

// In tenths of a degree, the unit of a logical font's escapement: 270 degrees.
constexpr std::int32_t rechtopEscapement = 2700;
constexpr double tekstHoogteFactor = 0.599999999988;
constexpr std::int32_t puntenPerInch = 72;

void TekenPlat(kzlClass_WeergavePatroon& patroon, platform::DeviceContext* doel,
               platform::DeviceContext* plain) {
    const platform::Rect rect = patroon.GetRect();
    doel->fillSolidRect(rect, patroon.GetAchtergrondkleur());
    if (patroon.GetBrush() != kzlClass_WeergavePatroon::noHatch) {
        // The hatch lines lie on the background colour, whatever the caller left selected.
        plain->setBackgroundMode(platform::BackgroundMode::opaque);
        plain->setBackgroundColour(patroon.GetAchtergrondkleur());
        const platform::Brush arcering{platform::BrushStyle::hatched,
                                       static_cast<platform::HatchStyle>(patroon.GetBrush()),
                                       patroon.GetLijnkleur()};
        plain->fillRect(rect, arcering);
    }
    if (patroon.GetTekst().empty())
        return;
    doel->setTextColour(patroon.GetTekstkleur());
    // A drawing target writes its texts in the pen's colour.
    doel->selectPen({platform::PenStyle::solid, 1, patroon.GetTekstkleur()});
    platform::LogicalFont font = patroon.GetLogFont();
    // The height is measured on plain even when the text itself goes to a DXF target.
    font.height = PatroonTekstHoogte(*plain, font.height);
    const platform::LogicalFont vorige = doel->selectFont(font);
    TekstVerticaalGecentreerd(doel, patroon.GetTekst(), font, rect, platform::text_out::clipped);
    doel->selectFont(vorige);
}

} // namespace

// The pattern's font height (points) as HIMETRIC units of the measuring context.
std::int32_t PatroonTekstHoogte(const platform::DeviceContext& dc, std::int32_t hoogte) {
    // The factor lies just under 0.6 and the product is cut off, so a height of 10 gives 5, not 6.
    // At 96 pixels per inch that is 5 * 96 / 72 = 6.67, rounded to 7, and -7 goes into the
    // conversion.
    const auto verkleind = static_cast<std::int64_t>(std::trunc(hoogte * tekstHoogteFactor));
    const auto pixels = static_cast<std::int32_t>(
        std::llround(double(verkleind) * dc.capabilities().pixelsPerInch.cy / puntenPerInch));
    return dc.deviceToHimetric(platform::Size{-pixels, 0}).cx;
}

void TekenWeergavePatroon(kzlClass_WeergavePatroon& patroon, platform::DeviceContext* doel,
                          platform::DeviceContext* plain) {
    if (!doel || !plain)
        return;
    const int staat = plain->saveState();
    if (IWeergavePatroonInterface* component = patroon.GetComponent()) {
        component->setObj(patroon.GetDXF() ? weergave_patroon::set_tag::dxfOn
                                           : weergave_patroon::set_tag::dxfOff,
                          nullptr);
        component->Draw(doel);
    } else {
        // Without DXF both arguments are the same context, so the fill, hatch and text all land on
        // plain.
        TekenPlat(patroon, patroon.GetDXF() ? doel : plain, plain);
    }
    plain->restoreState(staat);
}

void TekstVerticaalGecentreerd(platform::DeviceContext* dc, std::string_view tekst,
                               const platform::LogicalFont& font, const platform::Rect& rect,
                               std::uint32_t opties) {
    platform::LogicalFont gedraaid = font;
    gedraaid.escapement = rechtopEscapement;
    const platform::LogicalFont vorige = dc->selectFont(gedraaid);
    // Measured with the turned font selected; cx is used as the length of the text and cy as the
    // height of its line.
    const platform::Size maat = dc->textExtent(tekst);
    dc->setTextAlign(platform::text_align::bottom);
    dc->setBackgroundMode(platform::BackgroundMode::transparent);
    // For a rectangle from (0, 0) to (20, 100) and a text of 40 by 10 the point is (15, 30): half
    // the line height past the middle across, half the text length before the middle along.
    const platform::Point punt{maat.cy / 2 + rect.right - (rect.right - rect.left) / 2,
                               rect.bottom - maat.cx / 2 - (rect.bottom - rect.top) / 2};
    dc->extTextOut(punt, opties, rect, tekst);
    dc->selectFont(vorige);
}
