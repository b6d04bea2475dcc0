/*
 * Checks the list of recent files, which keeps its entries newest first and writes them to a
 * settings store as File1, File2 and so on. Tests change the list through one RecentFiles object,
 * then look in the store or build a second object on it to see what was really kept. The last test
 * fills a menu from the list and triggers an entry to get its path back.
 */
#include "platform/ui/recent_files.h"

#include <QAction>
#include <QMenu>

#include "platform/ui/testing/widget_test.h"
#include "tools/testsupport/temporary_folder.h"

using namespace platform::ui;

class RecentFilesTest : public platform::ui::testing::WidgetTest {
protected:
    testsupport::TemporaryFolder folder;
    // Built from the folder, so it has to be declared after it: members are constructed in that
    // order.
    platform::IniSettingsStore settings{folder.file("talvenor.ini")};
};

TEST_F(RecentFilesTest, KeepsTheNewestFirstUpToItsCapacity) {
    RecentFiles recent(settings, 4);
    for (const char* path : {"/p/a.tlv", "/p/b.tlv", "/p/c.tlv", "/p/d.tlv", "/p/e.tlv"})
        recent.add(path);
    // After five additions to a capacity of four, a is gone and the list is e, d, c, b. Adding c
    // again moves it to the front without a second entry: c, e, d, b.
    recent.add("/p/c.tlv");
    const std::vector<std::string> expected{"/p/c.tlv", "/p/e.tlv", "/p/d.tlv", "/p/b.tlv"};
    EXPECT_EQ(recent.files(), expected);
    EXPECT_EQ(settings.text("Recent File List", "File1"), "/p/c.tlv");
    EXPECT_EQ(settings.text("Recent File List", "File4"), "/p/b.tlv");

    EXPECT_EQ(RecentFiles(settings, 4).files(), expected);
}

TEST_F(RecentFilesTest, RemovingAFileClosesTheGapInTheStore) {
    RecentFiles recent(settings, 4);
    for (const char* path : {"/p/a.tlv", "/p/b.tlv", "/p/c.tlv"})
        recent.add(path);
    recent.remove("/p/b.tlv");
    EXPECT_EQ(RecentFiles(settings, 4).files(), (std::vector<std::string>{"/p/c.tlv", "/p/a.tlv"}));
    // Two files are left, so the old third entry must go from the store or it would come back on
    // the next load.
    EXPECT_FALSE(settings.find("Recent File List", "File3"));
}

TEST_F(RecentFilesTest, CapacityZeroKeepsAndStoresNothing) {
    settings.setText("Recent File List", "File1", "/p/a.tlv");
    RecentFiles recent(settings, 0);
    recent.add("/p/b.tlv");
    EXPECT_TRUE(recent.files().empty());
    // With capacity zero, an entry already in the store is neither loaded nor overwritten.
    EXPECT_EQ(settings.text("Recent File List", "File1"), "/p/a.tlv");
}

TEST_F(RecentFilesTest, FillsAMenuThatOpensTheChosenFile) {
    RecentFiles recent(settings, 4);
    QMenu menu;
    recent.fillMenu(menu, [](const std::string&) {});
    // An empty list still gives one entry, disabled so that it cannot be chosen.
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_FALSE(menu.actions()[0]->isEnabled());

    recent.add("/p/Boringen & sonderingen.tlv");
    recent.add("/p/caf\xE9.tlv");
    std::string opened;
    recent.fillMenu(menu, [&](const std::string& path) { opened = path; });
    // Filling again replaces the earlier entry; otherwise there would be three.
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions()[0]->text(), QString::fromUtf8("&1 /p/café.tlv"));
    // Qt takes a single & as the mark of a shortcut key, so the one in the path is doubled, while
    // the one before the number makes the digit the shortcut.
    EXPECT_EQ(menu.actions()[1]->text(), "&2 /p/Boringen && sonderingen.tlv");
    menu.actions()[1]->trigger();
    // The callback gets the stored path, not the menu text with its number and doubled &.
    EXPECT_EQ(opened, "/p/Boringen & sonderingen.tlv");
}
