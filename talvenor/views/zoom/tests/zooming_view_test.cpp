/*
 * Tests the page geometry and zoom arithmetic as plain functions, then the same rules through a
 * real widget. A small subclass writes a numbered header and footer on each page, so that the text
 * of a printed PDF shows which pages came out and whether they are complete. The widget test zooms
 * far past both bounds before it fits and prints.
 */
#include <QApplication>
#include <QPrinter>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "platform/ui/testing/widget_test.h"
#include "talvenor/views/zoom/zooming_view.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

TEST(ZoomPapier, PageHeightFollowsThePrintersProportions) {
    EXPECT_EQ(ZoomPapier::HoogteVoorPrinter(4800, 6784), 6784);
    // Landscape paper gives a page lower than it is wide: 2550 * 4800 / 3300 is 3709.09, cut to
    // 3709.
    EXPECT_EQ(ZoomPapier::HoogteVoorPrinter(3300, 2550), 3709);
    EXPECT_EQ(ZoomPapier::HoogteVoorPrinter(0, 0), 6675);
}

TEST(ZoomPapier, PagesStandBelowEachOther) {
    ZoomPapier papier;
    papier.hoogte = 4900;
    papier.aantal = 2;
    // Width is 3 * 50 + 4800 = 4950; height is 2 * (100 + 4900) + 2 * 100 = 10200.
    EXPECT_EQ(papier.TotaleGrootte(), (platform::Size{4950, 10200}));
    EXPECT_EQ(papier.Pagina(2), (platform::Rect{100, 5050, 4900, 9950}));
}

// On landscape paper a portrait page is printed whole, as high as the paper.
TEST(ZoomExtent, APrintedPageFitsThePrintableAreaWhole) {
    ZoomPapier papier;
    papier.aantal = 1;
    const platform::Size totaal = papier.TotaleGrootte();
    for (const platform::Size printbaar :
         {platform::Size{4800, 6675}, platform::Size{6600, 4700}, platform::Size{2400, 6675}}) {
        const platform::Size extent = zoom_extent::PasPagina(printbaar, papier, totaal);
        // The extent covers the whole column with its margins, so it is scaled back to the part
        // that the page itself takes up.
        const double breedte = double(extent.cx) / totaal.cx * papier.breedte;
        const double hoogte = double(extent.cy) / totaal.cy * papier.hoogte;
        EXPECT_LE(breedte, printbaar.cx);
        EXPECT_LE(hoogte, printbaar.cy);
        // At least one direction must be nearly filled; the 1% leaves room for extents cut to
        // whole units.
        EXPECT_GE(std::max(breedte / printbaar.cx, hoogte / printbaar.cy), 0.99);
    }
}

TEST(ZoomExtent, FitsAndZoomsWithinBounds) {
    EXPECT_EQ(zoom_extent::PasBreedte(1020, {4950, 10200}).cx, 1000);
    platform::Size extent{1000, 2061};
    extent = *zoom_extent::Uit(extent);
    extent = *zoom_extent::Uit(extent);
    // Two halvings: 1000 to 500 to 250, and 2061 to 1030 to 515, with the remainder dropped each
    // time.
    EXPECT_EQ(extent, (platform::Size{250, 515}));
    // Never down to nothing, never beyond what a scroll range holds.
    int stappen = 0;
    // From 250 x 515 this takes three steps, to 31 x 64; another would bring the width to 15,
    // below the minimum of 16.
    while (const auto kleiner = zoom_extent::Uit(extent)) {
        extent = *kleiner;
        ++stappen;
    }
    EXPECT_GE(extent.cx, zoom_extent::kleinste);
    EXPECT_LT(stappen, 10);
    while (const auto groter = zoom_extent::In(extent))
        extent = *groter;
    EXPECT_LE(std::max(extent.cx, extent.cy), zoom_extent::grootste);
    // Zooming in must stop only when another doubling would pass the bound. Here the height grows
    // from 64 to exactly 1 << 22.
    EXPECT_GT(extent.cy, zoom_extent::grootste / 2);
}

// Pages that say their number.
class GenummerdeView : public CZoomingView {
public:
    explicit GenummerdeView(int paginas) {
        m_Papier.aantal = paginas;
        // The base constructor computed the total for zero pages, so it has to be computed again
        // once the count is set.
        m_sizeTotaal = GetTotaleGrootte();
    }

protected:
    void DrawPage(platform::DeviceContext& dc, int pagina, platform::Point linksBoven) override {
        platform::LogicalFont font;
        font.height = -200;
        font.setFaceName("DejaVu Sans");
        const platform::LogicalFont oud = dc.selectFont(font);
        dc.textOut({linksBoven.x + 400, linksBoven.y + 400}, "Pagina " + std::to_string(pagina));
        // The footer stands 400 units above the bottom edge, so it goes missing if a page is cut
        // off below.
        dc.textOut({linksBoven.x + 400, linksBoven.y + m_Papier.hoogte - 400},
                   "Voet " + std::to_string(pagina));
        dc.selectFont(oud);
    }
};

class ZoomingViewTest : public platform::ui::testing::WidgetTest {};

TEST_F(ZoomingViewTest, ZoomsWithinBoundsAndPrintsEveryPage) {
    GenummerdeView view(2);
    view.resize(520, 600);
    view.show();
    QApplication::processEvents();
    view.OnInitialUpdate();
    // The fit keeps 20 pixels free, which is why the extent is narrower than the viewport.
    EXPECT_EQ(view.GetViewport().cx, view.viewport()->width() - 20);
    // More steps than the bounds allow, so the last calls must leave the extent alone.
    for (int keer = 0; keer < 40; ++keer)
        view.OnZoomIn();
    EXPECT_LE(view.GetViewport().cy, zoom_extent::grootste);
    for (int keer = 0; keer < 80; ++keer)
        view.OnZoomOut();
    EXPECT_GE(view.GetViewport().cx, zoom_extent::kleinste);
    view.OnFitHeight();
    // The extent spans the whole column, so two pages take twice the client height.
    EXPECT_EQ(view.GetViewport().cy, view.viewport()->height() * 2);
    view.OnFitWidth();
    QApplication::processEvents();
    saveScreenshot(view, "zooming_view");

    // Whole pages on paper of either orientation.
    for (const auto orientatie : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const testsupport::TemporaryFolder map;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageOrientation(orientatie);
        printer.setOutputFileName(QString::fromStdString((map.path() / "z.pdf").string()));
        ASSERT_TRUE(view.Druk(printer));
        ASSERT_EQ(
            testsupport::runProgram({PDFTOTEXT_COMMAND, "-raw", (map.path() / "z.pdf").string(),
                                     (map.path() / "z.txt").string()}),
            0);
        std::ifstream bestand(map.path() / "z.txt");
        std::ostringstream tekst;
        tekst << bestand.rdbuf();
        // The exact text proves page order, no blank sheet before, between or after, and both
        // header and footer on each page.
        EXPECT_EQ(tekst.str(), "Pagina 1\nVoet 1\n\fPagina 2\nVoet 2\n\f") << orientatie;
    }
}

} // namespace
