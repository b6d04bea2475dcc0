/*
 * Turns the units of a legend into rows and draws rows onto the A4 pages of a PDF. OverzichtRegels
 * collects the rows, whose pattern pointers are borrowed from the legend, so the legend must
 * outlive the writing. SchrijfOverzichtPdf divides the rows over pages and gives each page a
 * device context of its own on one shared painter; TekenPagina draws the heading, its slice of the
 * rows and the page number. Drawing a row changes the rectangle and key of its pattern, so a
 * pattern shared by rows holds the values of the last one drawn.
 */
#include "talvenor/shell/rorudoz_overzicht/rorudoz_overzicht.h"

#include "framework/display_pattern.h"
#include "framework/patroon_tekenen.h"
#include "platform/painter/painter_device_context.h"
#include "platform/text.h"
#include "talvenor/document/criterium_eenheid.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/rorudoz_eenheid_weergave.h"
#include "talvenor/document/sbb5_direct.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <algorithm>

namespace {

// A4 in 0.01 mm, y up from the page's top left corner.
constexpr std::int32_t paginaBreedte = 21000;
constexpr std::int32_t paginaHoogte = 29700;
constexpr std::int32_t marge = 2000;
constexpr std::int32_t regelHoogte = 2700;
constexpr std::int32_t staalBreedte = 3000;
constexpr std::int32_t staalHoogte = 2000;
// With nine rows the last starts at -4600 - 8 * 2700 = -26200 and its swatch ends at -28200, still
// on the page. A tenth would end at -30900, below the edge at -29700, so regelsPerPagina has to
// change along with these sizes.
constexpr std::int32_t eersteRegel = -4600;

platform::LogicalFont Letter(std::int32_t hoogte, std::int32_t gewicht) {
    platform::LogicalFont font;
    // In the Windows LOGFONT convention a negative height asks for the height of the characters
    // rather than of the whole text cell.
    font.height = -hoogte;
    font.weight = gewicht;
    font.setFaceName("Arial");
    return font;
}

void TekenRegel(platform::DeviceContext& dc, const OverzichtRegel& regel, std::int32_t y) {
    // As y runs up, the bottom is y minus the height: the first row gives 2000, -4600, 5000,
    // -6600.
    const platform::Rect staal{marge, y, marge + staalBreedte, y - staalHoogte};
    regel.patroon->setRect(staal);
    regel.patroon->setKey(regel.sleutel);
    TekenWeergavePatroon(*regel.patroon, &dc, &dc);
    // The frame follows the pattern so that it lies on top, and the null brush keeps the rectangle
    // from filling over the pattern.
    dc.selectPen({platform::PenStyle::solid, 20, platform::black});
    dc.selectStockObject(platform::stock::nullBrush);
    dc.rectangle(staal);
    // Set for each row, so the text does not depend on the state in which the pattern drawing
    // leaves the context.
    dc.setTextColour(platform::black);
    dc.setBackgroundMode(platform::BackgroundMode::transparent);
    dc.selectFont(Letter(450, platform::LogicalFont::boldWeight));
    const std::int32_t tekstY = y - staalHoogte / 2 + 250;
    dc.textOut({marge + staalBreedte + 800, tekstY}, regel.code);
    dc.selectFont(Letter(450, platform::LogicalFont::normalWeight));
    dc.textOut({marge + staalBreedte + 3500, tekstY}, regel.naam);
}

void TekenPagina(platform::DeviceContext& dc, const std::string& titel,
                 const std::string& ondertitel, const std::vector<OverzichtRegel>& regels,
                 std::size_t pagina, std::size_t paginas) {
    // Comes first, because the coordinates and font heights below are in this mode's 0.01 mm.
    dc.setMapMode(platform::MapMode::highMetric);
    dc.setBackgroundMode(platform::BackgroundMode::transparent);
    dc.setTextColour(platform::black);
    dc.selectFont(Letter(700, platform::LogicalFont::boldWeight));
    dc.textOut({marge, -marge}, titel);
    dc.selectFont(Letter(400, platform::LogicalFont::normalWeight));
    dc.textOut({marge, -marge - 900}, ondertitel);
    dc.selectPen({platform::PenStyle::solid, 20, platform::black});
    dc.moveTo({marge, -3600});
    dc.lineTo({paginaBreedte - marge, -3600});
    const std::size_t eerste = pagina * regelsPerPagina;
    // Stops at the last row on a page that is not full: with 10 rows, page index 1 runs from 9 to
    // 10. Without rows both ends are 0 and just the heading and page number are drawn.
    const std::size_t laatste = std::min(regels.size(), eerste + regelsPerPagina);
    for (std::size_t n = eerste; n < laatste; ++n)
        TekenRegel(dc, regels[n],
                   eersteRegel - static_cast<std::int32_t>(n - eerste) * regelHoogte);
    dc.selectFont(Letter(350, platform::LogicalFont::normalWeight));
    dc.textOut({paginaBreedte / 2 - 500, -(paginaHoogte - marge)},
               std::to_string(pagina + 1) + " / " + std::to_string(paginas));
}

} // namespace

std::vector<OverzichtRegel> OverzichtRegels(const kzlClass_Rorudoz& rorudoz) {
    std::vector<OverzichtRegel> regels;
    for (const kzlClass_RorudozEenheidWeergave* eenheid : rorudoz.GetEenheidWeergaven()) {
        // The direct unit stands for every SBB5 code of a layer: no pattern of its own.
        if (!eenheid->GetWeergavePatroon() || !eenheid->GetEenheid() ||
            eenheid->GetSleutel() == sbb5Direct)
            continue;
        regels.push_back({eenheid->GetEenheid()->GetCode(), eenheid->GetEenheid()->GetNaam(),
                          eenheid->GetWeergavePatroon(), eenheid->GetSleutel()});
    }
    return regels;
}

bool SchrijfOverzichtPdf(const std::filesystem::path& bestand, const std::string& titel,
                         const std::string& ondertitel, const std::vector<OverzichtRegel>& regels) {
    // Page size, margins and resolution are set before the painter begins, so they hold from the
    // first page. Zero margins put the origin in the corner of the paper, and marge makes the
    // visible margin.
    QPdfWriter pdf(QString::fromStdString(bestand.string()));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(300);
    // QString::fromStdString expects UTF-8, while the title comes in as Windows-1252.
    pdf.setTitle(QString::fromStdString(platform::windows1252ToUtf8(titel)));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    // Division rounded up: 9 rows give 17 / 9 = 1 page and 10 give 18 / 9 = 2. For 0 rows it gives
    // 0, which the max raises to 1.
    const std::size_t paginas =
        std::max<std::size_t>(1, (regels.size() + regelsPerPagina - 1) / regelsPerPagina);
    for (std::size_t pagina = 0; pagina < paginas; ++pagina) {
        // Beginning the painter has already opened the first page, so a new one is asked for from
        // the second on.
        if (pagina > 0 && !pdf.newPage())
            return false;
        platform::PainterDeviceContext dc(painter, true);
        TekenPagina(dc, titel, ondertitel, regels, pagina, paginas);
    }
    return painter.end();
}
