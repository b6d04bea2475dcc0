/*
 * Holds the drawing elements of a report page and the page lists that own them. The Zet methods of
 * fonts, pens and texts also work on the device context: a font is selected at once, and a text
 * set after it is measured in that font, so elements must be set in drawing order. Each element
 * keeps its bottom up to date when it moves, and GetHoogte builds on that. Pages hand elements to
 * each other by moving the owning pointers.
 */
#include "talvenor/views/report/rapport_element.h"

#include "framework/text_drawing.h"
#include "platform/coordinate_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

// A line may run upwards, so its bottom is the larger y of the two ends.
void kzlClass_RapportLijn::Zet(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    m_X1 = x1;
    m_Y1 = y1;
    m_X2 = x2;
    m_Y2 = y2;
    m_Bodem = std::max(y1, y2);
}

void kzlClass_RapportLijn::Verschuif(std::int32_t dy) {
    m_Y1 += dy;
    m_Y2 += dy;
    m_Bodem += dy;
}

// Select the right font on the context first, since the bottom depends on it. A later SetTekst
// leaves this bottom as measured here.
void kzlClass_RapportTekst::Zet(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                const std::string& tekst, int uitlijning,
                                platform::DeviceContext& dc) {
    m_X1 = x1;
    m_Y1 = y1;
    m_X2 = x2;
    m_Tekst = tekst;
    m_Uitlijning = uitlijning;
    m_Bodem = static_cast<std::int32_t>(DrawTextBlock(&dc, x1, x2, y1, tekst, false, uitlijning));
}

void kzlClass_RapportTekst::Verschuif(std::int32_t dy) {
    m_Y1 += dy;
    m_Bodem += dy;
}

void kzlClass_RapportFont::Zet(const platform::LogicalFont& font, platform::DeviceContext& dc) {
    m_Font = font;
    // The size is kept apart because MaakFont overwrites the font's height; MaakFont can then run
    // again for another device without scaling twice.
    m_Size = font.height;
    MaakFont(dc);
    dc.selectFont(m_Font);
}

// The product is truncated, so size 10 gives 5 device units, not 6. Going through a physical size
// and 72 points per inch ties the result to the device's resolution; the width uses half that size
// and the horizontal resolution.
void kzlClass_RapportFont::MaakFont(const platform::DeviceContext& dc) {
    // A size in points of 0.6 device unit, as large on every device.
    const auto n = static_cast<std::int32_t>(m_Size * 0.599999999988);
    const platform::Size himetric = dc.deviceToHimetric({n, n});
    const platform::Size perInch = dc.capabilities().pixelsPerInch;
    m_Font.height = -platform::mulDiv(himetric.cx, perInch.cy, 72);
    m_Font.width = -platform::mulDiv(himetric.cx / 2, perInch.cx, 72);
}

void kzlClass_RapportPen::Zet(std::int32_t breedte, platform::Colour kleur,
                              platform::DeviceContext& dc) {
    m_Pen = {platform::PenStyle::solid, breedte, kleur};
    dc.selectPen(m_Pen);
}

void kzlClass_RapportBitmap::Zet(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                 std::int32_t y2) {
    m_X1 = x1;
    m_Y1 = y1;
    m_X2 = x2;
    m_Y2 = y2;
    m_Bodem = y2;
}

void kzlClass_RapportPagina::VoegToe(std::unique_ptr<kzlClass_RapportElement> element) {
    if (element)
        m_Elementen.push_back(std::move(element));
}

// Every later index moves up by one, so an index noted earlier for NeemVanaf no longer fits.
void kzlClass_RapportPagina::VoegVooraan(std::unique_ptr<kzlClass_RapportElement> element) {
    if (element)
        m_Elementen.insert(m_Elementen.begin(), std::move(element));
}

// The other list must not be this one, as the loop adds to m_Elementen while it walks the other.
void kzlClass_RapportPagina::NeemOver(kzlClass_RapportPagina& andere) {
    for (auto& element : andere.m_Elementen)
        m_Elementen.push_back(std::move(element));
    // The moved pointers are null by now and would break any later walk over that page.
    andere.m_Elementen.clear();
}

std::vector<std::unique_ptr<kzlClass_RapportElement>>
kzlClass_RapportPagina::NeemVanaf(std::size_t index) {
    std::vector<std::unique_ptr<kzlClass_RapportElement>> rest;
    for (std::size_t i = index; i < m_Elementen.size(); ++i)
        rest.push_back(std::move(m_Elementen[i]));
    // The minimum matters: with an index past the end a plain resize would add null elements. Now
    // the page stays whole and the result is empty.
    m_Elementen.resize(std::min(index, m_Elementen.size()));
    return rest;
}

void kzlClass_RapportPagina::Verschuif(std::int32_t dy) {
    for (const auto& element : m_Elementen)
        element->Verschuif(dy);
}

// Hidden elements count too, because only the kind is tested. A line from 10 to 20 and a text from
// 15 to 60 give 50.
std::int32_t kzlClass_RapportPagina::GetHoogte() const {
    std::int32_t top = std::numeric_limits<std::int32_t>::max();
    std::int32_t bodem = std::numeric_limits<std::int32_t>::min();
    for (const auto& element : m_Elementen) {
        if (!element->IsZichtbaarDeel())
            continue;
        top = std::min(top, element->GetTop());
        bodem = std::max(bodem, element->GetBodem());
    }
    // Without a line or text the start values are still reversed, and subtracting them would
    // overflow; the height is then 0.
    return bodem < top ? 0 : bodem - top;
}

// Passed to kzlClass_RapportFont::Zet, the height of 10 becomes the size that is scaled to the
// device.
platform::LogicalFont RapportStandaardFont() {
    platform::LogicalFont font;
    font.height = 10;
    font.width = 10;
    font.weight = platform::LogicalFont::normalWeight;
    font.setFaceName("Arial");
    return font;
}
