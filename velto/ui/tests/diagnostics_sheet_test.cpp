/*
 * Tests the Diagnostics sheet, the session log tree and the tray icon's toggling with real widgets
 * and an SQLite database reached through ODBC. The fixture supplies a manager that has run one
 * query and a helper that flattens a tree into one string. The tests look fields up by label,
 * compare that string, and call the icon's handlers directly instead of clicking.
 */
#include "velto/ui/diagnostics_sheet.h"

#include <QLabel>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "platform/ui/testing/widget_test.h"
#include "tools/testsupport/odbc_environment.h"
#include "velto/ext_set_manager.h"
#include "velto/ui/about_dialog.h"
#include "velto/ui/qt_taskbar_icon.h"

namespace {

class DiagnosticsSheetTest : public platform::ui::testing::WidgetTest {
protected:
    std::unique_ptr<kzlClass_ExtSetManager> connected() {
        auto sets = std::make_unique<kzlClass_ExtSetManager>(
            testsupport::OdbcEnvironment::sqliteConnectionString(odbc.folder() / "main.db"),
            nullptr, 1, 15, 0, "");
        // Runs and closes exactly one query, which gives the count of 1 that the test of a
        // connected manager expects.
        sets->CloseQuery(sets->Query("SELECT 1", 0, nullptr, 1));
        return sets;
    }

    // "text" of an item and its children, depth first, children in brackets.
    static std::string itemText(QTreeWidgetItem* item) {
        std::string text = item->text(0).toStdString();
        if (item->childCount()) {
            // An item DSN with the child MAIN gives "DSN[MAIN]"; siblings are parted by one space
            // and a leaf has no brackets.
            text += "[";
            for (int child = 0; child < item->childCount(); ++child)
                text += (child ? " " : "") + itemText(item->child(child));
            text += "]";
        }
        return text;
    }

    // As a fixture member it outlives the managers that the tests hold as locals.
    testsupport::OdbcEnvironment odbc;
};

TEST_F(DiagnosticsSheetTest, ShowsTheCountersAndDatabaseOfAConnectedManager) {
    auto sets = connected();
    kzlClass_DiagnosticsSheet sheet(sets.get());
    EXPECT_EQ("1", sheet.fieldText("Aantal uitgevoerde queries:").toStdString());
    EXPECT_EQ("0", sheet.fieldText("Aantal commits:").toStdString());
    EXPECT_EQ("1", sheet.fieldText("Aantal open connecties:").toStdString());
    EXPECT_EQ("SQLite", sheet.fieldText("DBMS naam:").toStdString());
    EXPECT_FALSE(sheet.fieldText("DBMS versienummer:").isEmpty());
    EXPECT_EQ("Lokale API", sheet.fieldText("Distributed Velto:").toStdString());
    EXPECT_TRUE(sheet.fieldText("Build info:").contains("(Interface: "));
    sheet.resize(520, 560);
    saveScreenshot(sheet, "velto_diagnostics_sheet");
}

TEST_F(DiagnosticsSheetTest, AnUnconnectedManagerShowsNoDatabase) {
    kzlClass_ExtSetManager sets("", nullptr, 0, 15, 0, "");
    kzlClass_DiagnosticsSheet sheet(&sets);
    EXPECT_EQ("0", sheet.fieldText("Aantal uitgevoerde queries:").toStdString());
    EXPECT_EQ("0", sheet.fieldText("Aantal open connecties:").toStdString());
    EXPECT_EQ("Geen connectie", sheet.fieldText("DBMS naam:").toStdString());
    EXPECT_EQ("Geen connectie", sheet.fieldText("DBMS versienummer:").toStdString());
    EXPECT_EQ("-", sheet.fieldText("Distributed Velto:").toStdString());
    // Without a manager the sheet can still be made and shows a dash for the counter.
    kzlClass_DiagnosticsSheet none(nullptr);
    EXPECT_EQ("-", none.fieldText("Aantal rollbacks").toStdString());
}

TEST_F(DiagnosticsSheetTest, SessionLogTreeShowsBlocksKeysNamesAndValues) {
    QTreeWidget tree;
    // The doubled backslash puts a backslash and a t in the log, not a TAB, so the query stays one
    // value. The space in "Query Error" belongs to the key, since only the first TAB ends it.
    kzlClass_DiagnosticsSheet::FillSessionLog(
        tree, "[MAIN - 13/12/2026 10:00:00]\nConnection\tDSN=MAIN\tStatus=Open\n"
              "Query Error\tQuery=SELECT\\tx\n");
    ASSERT_EQ(1, tree.topLevelItemCount());
    EXPECT_EQ("MAIN - 13/12/2026 10:00:00[Connection[DSN[MAIN] Status[Open]] Query "
              "Error[Query[SELECT\\tx]]]",
              itemText(tree.topLevelItem(0)));
}

TEST_F(DiagnosticsSheetTest, TrayIconTogglesTheSheetAndReopensAClosedOne) {
    auto sets = connected();
    auto owned = std::make_unique<kzlClass_QtTaskbarIcon>();
    // The manager takes ownership below, so the raw pointer is taken first; it is used to the end,
    // after HideTrayIcon too.
    kzlClass_QtTaskbarIcon* icon = owned.get();
    sets->SetTaskbarIcon(std::move(owned));
    sets->ShowTrayIcon();
    EXPECT_EQ(icon->GetBaseText() + " (" + sets->GiveDsnName() + ")", icon->GetToolTip());
    icon->On_Diagnostics();
    ASSERT_NE(nullptr, icon->GetDiagnosticsSheet());
    icon->On_Diagnostics();
    EXPECT_EQ(nullptr, icon->GetDiagnosticsSheet());
    icon->On_Diagnostics();
    // The icon still owns the closed sheet, so the next call has to open a new one rather than
    // only drop the old.
    icon->GetDiagnosticsSheet()->close(); // the user's close box
    icon->On_Diagnostics();
    ASSERT_NE(nullptr, icon->GetDiagnosticsSheet());
    EXPECT_TRUE(icon->GetDiagnosticsSheet()->isVisible());

    icon->On_About();
    auto* picture = icon->GetAboutDialog()->findChild<QLabel*>(QStringLiteral("picture"));
    ASSERT_NE(nullptr, picture);
    EXPECT_FALSE(picture->pixmap().isNull());
    icon->GetAboutDialog()->hide(); // OK
    // The hidden dialog still exists, so this call drops it and the next one makes a new dialog.
    icon->On_About();
    EXPECT_EQ(nullptr, icon->GetAboutDialog());
    icon->On_About();
    EXPECT_NE(nullptr, icon->GetAboutDialog());
    // The sheet is still open here, so the check below shows that hiding the icon also destroys
    // it.
    sets->HideTrayIcon();
    EXPECT_EQ(nullptr, icon->GetDiagnosticsSheet());
}

} // namespace
