// TarvikSBB5's reading window on the made-up Tarvik database, offscreen.
#include "plugins/templates/common/ui/leesvenster.h"
#include "plugins/templates/common/ui/qt_template_user_interface.h"
#include "plugins/templates/tarvik-boreholes/tarvik_set_lezer.h"
#include "plugins/templates/tarvik-common/tests/support/tarvik_windows_test_support.h"
#include "velto/ext_set_manager.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <string>

namespace {

using TarvikSbb5WindowsTest = tarviktest::WindowsOnTarvikDatabase;

// Reads one set of each kind, 17 as section set and 18 as selection set, with the other key 0. The
// reader must derive the kind and the name from these keys.
TEST_F(TarvikSbb5WindowsTest, TheReadingWindowSaysWhichKindOfSetItReads) {
    const struct {
        std::int32_t sectieSet;
        std::int32_t selectieSet;
        std::string soort;
        std::string naam;
        std::string screenshot;
    } cases[] = {
        {17, 0, "Sectie", "Dwarsprofiel Oude Rijn", "tarvik_reading_window_section_set"},
        {0, 18, "Selectie", "Selectie Oude Rijn", "tarvik_reading_window_selection_set"},
    };
    for (const auto& c : cases) {
        tarviktest::Definitions definitions;
        tarviktest::Map map;
        TarvikSetLezer lezer(*connection, c.sectieSet, c.selectieSet);
        ReadingFrame frame(&map.map, &definitions.list, lezer);
        QtTemplateUserInterface ui;
        // The window is declared after the frame, the reader and the map, so it is destroyed
        // before them.
        dlg_LeesVenster window(frame, ui);
        // The widgets carry their field number as object name, which is how the test finds them.
        const auto* label = window.findChild<QLabel*>(QString::number(ReadingFrame::veldBronLabel));
        ASSERT_NE(label, nullptr);
        // Before the set is opened the label has the same text for both kinds; only Open replaces
        // it with the kind that was found.
        EXPECT_EQ(label->text().toStdString(), "Sectie set:");

        // What the window's first turns do: the checks, then the set is opened.
        tarviktest::ScriptedTarvikUi scripted;
        ASSERT_TRUE(frame.Start(scripted));
        ASSERT_TRUE(frame.Open());
        EXPECT_EQ(label->text().toStdString(), c.soort);
        EXPECT_EQ(window.findChild<QLineEdit*>(QString::number(ReadingFrame::veldBron))
                      ->text()
                      .toStdString(),
                  c.naam);
        window.show();
        saveScreenshot(window, c.screenshot);
    }
}

} // namespace
