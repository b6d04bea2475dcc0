#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "rorudoz/ui/browser_dialog.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/patrovia_dlg.h"
#include "rorudoz/ui/tests/legenda_fixture.h"
#include "velto/ui/about_dialog.h"
#include "velto/ui/diagnostics_sheet.h"
#include "velto/ui/qt_taskbar_icon.h"

namespace {

using platform::ui::testing::ModalScript;

using PatroviaTest = LegendaTest;

TEST_F(PatroviaTest, OpensTheBrowserOfAButtonFilledFromTheDatabase) {
    CPatroviaDlg main(*context);
    EXPECT_EQ(main.windowTitle().toStdString(), "Talvenor - Patrovia");
    main.show();
    // The picture stands at the top left, above the buttons.
    ASSERT_TRUE(main.Picture());
    EXPECT_FALSE(main.Picture()->pixmap().isNull());
    EXPECT_LT(main.Picture()->geometry().bottom(),
              main.Button(CPatroviaDlg::Eenheidsvoorwaarden)->geometry().top());
    EXPECT_LE(main.Picture()->geometry().left(),
              main.Button(CPatroviaDlg::Eenheidsvoorwaarden)->geometry().left());
    saveScreenshot(main, "legenda_hoofdvenster");
    int listed = -1;
    ModalScript script;
    script.act([&listed](QWidget* modal) {
        auto* browser = qobject_cast<BrowserDialog*>(modal);
        ASSERT_TRUE(browser);
        EXPECT_EQ(browser->windowTitle().toStdString(),
                  "Talvenor - Criteria, Riruriv's en weergavepatronen Toevoegen...");
        listed = browser->List(0).count();
        browser->accept();
    });
    main.Button(CPatroviaDlg::Weergavepatronen)->click();
    EXPECT_EQ(listed, 11);
}

TEST_F(PatroviaTest, SaysWhenTheCentralDatabaseIsEdited) {
    context->editMainDatabase = true;
    CPatroviaDlg main(*context);
    EXPECT_EQ(main.windowTitle().toStdString(), "Talvenor - Patrovia (EDIT MAIN DATABASE MODE)");
}

// The tray icon's menu item of that text.
QAction* TrayAction(const QString& text) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(window))
            for (QAction* action : menu->actions())
                if (action->text() == text)
                    return action;
    return nullptr;
}

// Whether a click that the window system delivers reaches the sheet: one on
// the tab of its session log.
bool SheetTakesClicks(kzlClass_DiagnosticsSheet& sheet) {
    auto* tabs = sheet.findChild<QTabWidget*>();
    if (!tabs || tabs->count() < 2)
        return false;
    tabs->setCurrentIndex(0);
    const QPoint tab = tabs->tabBar()->tabRect(1).center();
    QTest::mouseClick(sheet.windowHandle(), Qt::LeftButton, {}, tabs->tabBar()->mapTo(&sheet, tab));
    return tabs->currentIndex() == 1;
}

// The tray icon's Diagnostics and About answer while legenda's main window
// runs, also while a browser is open over it.
TEST_F(PatroviaTest, TheTrayIconsWindowsAnswerWhileLegendaRuns) {
    kzlClass_QtTaskbarIcon tray;
    tray.SetSetManager(database.get());
    tray.Create(1);
    QAction* diagnostics = TrayAction("&Diagnostics");
    QAction* about = TrayAction("&About Velto4");
    ASSERT_TRUE(diagnostics && about);
    CPatroviaDlg main(*context);
    bool mainTakesClicks = false, browserTakesClicks = false, aboutShown = false;
    ModalScript script;
    // Every window is closed again whatever the tray does, so that a
    // blocked tray fails the expectations below instead of the run.
    script.act([&](QWidget* modal) {
        diagnostics->trigger();
        browserTakesClicks =
            tray.GetDiagnosticsSheet() && SheetTakesClicks(*tray.GetDiagnosticsSheet());
        qobject_cast<QDialog*>(modal)->accept();
    });
    QTimer::singleShot(0, &main, [&] {
        diagnostics->trigger();
        if (kzlClass_DiagnosticsSheet* sheet = tray.GetDiagnosticsSheet()) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
            // legenda holds its program database open.
            EXPECT_EQ(sheet->fieldText("Aantal open connecties:").toStdString(), "1");
            mainTakesClicks = SheetTakesClicks(*sheet);
        }
        about->trigger();
        aboutShown = tray.GetAboutDialog() && tray.GetAboutDialog()->isVisible();
        about->trigger();
        diagnostics->trigger();
        main.OpenBrowser(CPatroviaDlg::Criteriumeenheden);
        main.accept();
    });
    main.Run();
    EXPECT_TRUE(mainTakesClicks);
    EXPECT_TRUE(aboutShown);
    EXPECT_TRUE(browserTakesClicks);
}

} // namespace
