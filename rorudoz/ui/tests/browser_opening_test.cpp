/*
 * Opens five browsers through the main dialog and checks their layout at the size they first
 * appear with. For each one a script acts on the modal window: it selects a row in every list,
 * goes to the last grid row, and then measures labels and rows. The helpers compare rectangles in
 * window coordinates and report the case by its screenshot name.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>

#include "rorudoz/ui/browser_dialog.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/patrovia_dlg.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "rorudoz/ui/tests/legenda_fixture.h"

namespace {

using platform::ui::testing::ModalScript;

using BrowserOpeningTest = LegendaTest;

// The rectangle of a widget in its window's coordinates.
QRect inWindow(const QWidget& widget) {
    // Widgets with different parents have positions that cannot be compared directly; mapping them
    // to the window makes the overlap test meaningful.
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// Whether the label's whole text fits and it covers none of the lists and
// the grid.
void ExpectShownWhole(const BrowserDialog& browser, const QLabel& label, const std::string& what) {
    // The height the text needs depends on the width it is wrapped at, so it is asked for the
    // label's actual width.
    EXPECT_GE(label.height(), label.heightForWidth(label.width()))
        << what << ": " << label.text().toStdString();
    std::vector<const QWidget*> others{&browser.Grid()};
    for (int level = 0; level < browser.LevelCount(); ++level)
        others.push_back(&browser.List(level));
    for (const QWidget* other : others)
        EXPECT_FALSE(inWindow(label).intersects(inWindow(*other))) << what;
}

// Each browser opens at a size that shows its information texts whole, the
// longest the shipped rows give, and a useful number of grid rows of the
// font's height.
TEST_F(BrowserOpeningTest, EachBrowserShowsItsTextsAndRowsAtItsOpeningSize) {
    // The names are exact list texts, one for each level from the top down.
    const struct {
        CPatroviaDlg::Browser browser;
        const char* screenshot;
        std::vector<const char*> names;
    } cases[] = {
        {CPatroviaDlg::Eenheidsvoorwaarden,
         "legenda_browser_eenheidsvoorwaarden",
         {"Sbb5 lithostratigrafie", "Lithostratigrafie"}},
        {CPatroviaDlg::DataObjecten, "legenda_browser_data_objecten", {"Sbb5 lithologie"}},
        {CPatroviaDlg::Criteriumeenheden,
         "legenda_browser_criteriumeenheden",
         {"NEN 5104 grondsoort"}},
        {CPatroviaDlg::Tekstomschrijving,
         "legenda_browser_tekstomschrijving",
         {"Sbb5 lithostratigrafie", "Formatie"}},
        {CPatroviaDlg::Weergavepatronen,
         "legenda_browser_weergavepatronen",
         {"Lithostratigrafie", "Lithostratigrafie"}},
    };
    CPatroviaDlg main(*context);
    for (const auto& c : cases) {
        ModalScript script;
        // The action is handed over before OpenBrowser, since it has to work on the window which
        // that call opens.
        script.act([this, &c](QWidget* modal) {
            auto* browser = qobject_cast<BrowserDialog*>(modal);
            ASSERT_TRUE(browser);
            EXPECT_EQ(browser->size(), browser->OpeningSize());
            // From the top level down, because a lower list depends on the row selected above it.
            // A level without a name, or whose name is not found, takes its first row.
            for (int level = 0; level < browser->LevelCount(); ++level) {
                const auto found =
                    level < int(c.names.size())
                        ? browser->List(level).findItems(c.names[level], Qt::MatchExactly)
                        : QList<QListWidgetItem*>();
                if (found.isEmpty())
                    browser->SelectRow(level, 0);
                else
                    browser->List(level).setCurrentItem(found.front());
            }
            CTabelSQLGrid& grid = browser->Grid();
            ASSERT_GT(grid.Rows().rowCount(), 0) << c.screenshot;
            // Filling described row 0; going to the last row makes the label show the description
            // of another row when there is more than one.
            grid.GoToRow(grid.Rows().rowCount() - 1);
            // Pending layout work must be done before sizes are measured.
            QApplication::processEvents();
            saveScreenshot(*browser, c.screenshot);
            for (int level = 0; level < browser->LevelCount(); ++level) {
                EXPECT_FALSE(browser->Information(level).text().isEmpty()) << c.screenshot;
                ExpectShownWhole(*browser, browser->Information(level), c.screenshot);
            }
            ExpectShownWhole(*browser, browser->GridInformation(), c.screenshot);
            const int fontHeight = grid.fontMetrics().height();
            // The grid sets its rows to the font's height plus 4, so this limit leaves two pixels
            // of room.
            EXPECT_LE(grid.rowHeight(0), fontHeight + 6) << c.screenshot;
            // Whole rows are counted by integer division: with rows of 20 pixels a viewport of 200
            // gives 10 and passes, one of 199 gives 9 and fails.
            EXPECT_GE(grid.viewport()->height() / grid.rowHeight(0), 10) << c.screenshot;
            // Closes the browser so that the loop can go on to the next case.
            browser->accept();
        });
        main.OpenBrowser(c.browser);
    }
}

} // namespace
