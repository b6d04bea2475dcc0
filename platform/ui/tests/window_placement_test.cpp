/*
 * Checks that a window's placement saved in a settings store can be applied to another window, and
 * that a missing or unusable record changes nothing. Both tests use an ini file in a temporary
 * folder, so they never touch real settings.
 */
#include "platform/ui/window_placement.h"

#include <QWidget>

#include "platform/ui/testing/widget_test.h"
#include "tools/testsupport/temporary_folder.h"

using namespace platform::ui;

class WindowPlacementTest : public platform::ui::testing::WidgetTest {};

TEST_F(WindowPlacementTest, RestoresWhatWasSavedInTheSettingsStore) {
    testsupport::TemporaryFolder folder;
    platform::IniSettingsStore settings(folder.file("talvenor.ini"));
    QWidget saved;
    saved.setGeometry(120, 80, 640, 360);
    saved.show();
    saveWindowPlacement(saved, settings, "Settings\\Window", "Main");

    QWidget restored;
    ASSERT_TRUE(restoreWindowPlacement(restored, settings, "Settings\\Window", "Main"));
    // The size must match exactly, unlike the position.
    EXPECT_EQ(restored.size(), saved.size());
    // Window systems may shift a window by its frame.
    EXPECT_LE((restored.pos() - saved.pos()).manhattanLength(), 8);
}

TEST_F(WindowPlacementTest, LeavesTheWindowAloneWithoutAUsableRecord) {
    testsupport::TemporaryFolder folder;
    platform::IniSettingsStore settings(folder.file("talvenor.ini"));
    // This text fails in the base64 decoding. The next one is well-formed base64, so it gets as
    // far as Qt's restoreGeometry, which refuses it as no geometry record.
    settings.setText("Settings\\Window", "Damaged", "not base64 !!");
    settings.setText("Settings\\Window", "Foreign", "aGFsbG8=");
    QWidget window;
    window.resize(300, 200);
    for (const char* key : {"Missing", "Damaged", "Foreign"}) {
        EXPECT_FALSE(restoreWindowPlacement(window, settings, "Settings\\Window", key)) << key;
        // Checked after each key, as a refused record must not leave the window half changed.
        EXPECT_EQ(window.size(), QSize(300, 200)) << key;
    }
}
