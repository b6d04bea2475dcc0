/*
 * Checks which help page F1 leads to from each window, and the content and place of the about box.
 * Key presses go through an event filter on the application, as in the program, but the router
 * gets an opener that notes paths in the fixture instead of opening them. Each press starts with
 * an empty list, so a test sees what that press opened and nothing older.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <vector>

#include "rorudoz/ui/about_dlg.h"
#include "rorudoz/ui/help_router.h"
#include "rorudoz/ui/patrovia_dlg.h"
#include "rorudoz/ui/rorudoz_dlg.h"
#include "rorudoz/ui/tests/legenda_fixture.h"
#include "rorudoz/ui/weergavepatronen_dlg.h"

namespace {

using platform::ui::testing::ModalScript;

class HelpAndAboutTest : public LegendaTest {
protected:
    // F1 in the window through the application, as the program routes it;
    // what was opened.
    std::vector<std::filesystem::path> PressF1(HelpRouter& help, QWidget& window) {
        // The filter is on the application only while the key is pressed, so no router stays
        // installed after its test has destroyed it.
        opened.clear();
        qApp->installEventFilter(&help);
        QTest::keyClick(&window, Qt::Key_F1);
        qApp->removeEventFilter(&help);
        return opened;
    }
    // The function keeps a pointer to the fixture, so a router that holds it must not outlive the
    // test.
    HelpRouter::Opener Recorder() {
        return [this](const std::filesystem::path& path) { opened.push_back(path); };
    }

    const std::filesystem::path shipped = LEGENDA_HELP_FOLDER;
    std::vector<std::filesystem::path> opened;
};

TEST_F(HelpAndAboutTest, F1OpensTheShippedPageOfTheActiveDialog) {
    // The configured name rorudoz.chm is not opened as such: the router answers with HTML pages
    // from the shipped folder.
    HelpRouter help(*context, shipped, "rorudoz.chm", Recorder());
    CPatroviaDlg main(*context);
    CWeergavepatronenDlg browser(*context, &main);
    CRorudozDlg legend(*context, &browser);
    const struct {
        QWidget* window;
        const char* page;
    } cases[] = {
        {&main, "index.html"},
        {&browser, "weergavepatronen.html"},
        // A property dialog has the page of its browser.
        {&legend, "weergavepatronen.html"},
    };
    for (const auto& c : cases) {
        const auto pages = PressF1(help, *c.window);
        ASSERT_EQ(pages.size(), 1u) << c.page;
        EXPECT_EQ(pages[0], shipped / c.page);
        EXPECT_TRUE(std::filesystem::is_regular_file(pages[0])) << pages[0];
    }
}

TEST_F(HelpAndAboutTest, AHelpFileOfTheUsersOwnIsOpenedAndAMissingPageIsSaid) {
    // The file really is made, and its full path is given as the help name. It then wins over the
    // shipped pages, whichever window is active.
    const std::filesystem::path own = folder.file("eigen help.html");
    std::ofstream(own) << "<html></html>";
    CWeergavepatronenDlg browser(*context);
    HelpRouter ownHelp(*context, shipped, own.string(), Recorder());
    EXPECT_EQ(PressF1(ownHelp, browser), std::vector<std::filesystem::path>{own});

    // A folder that was never created: no path may reach the opener, and the user gets one message
    // instead.
    HelpRouter noPages(*context, folder.file("geen help"), "rorudoz.chm", Recorder());
    messages.script(platform::AnswerOk);
    EXPECT_TRUE(PressF1(noPages, browser).empty());
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text.rfind("Kan de help ", 0), 0u) << messages.boxes()[0].text;
}

TEST_F(HelpAndAboutTest, TheAboutBoxIsInTheWindowsMenu) {
    CPatroviaDlg main(*context);
    auto* bar = main.findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    // Stays null unless some menu of the bar contains the action, so the assertion after the loop
    // proves that the user can reach it.
    QAction* about = nullptr;
    for (QAction* menu : bar->actions())
        if (menu->menu() && menu->menu()->actions().contains(main.AboutAction()))
            about = main.AboutAction();
    ASSERT_TRUE(about);
    EXPECT_EQ(about->text().toStdString(), "&About legenda...");
    ModalScript script;
    script.act([](QWidget* modal) {
        auto* box = qobject_cast<CAboutDlg*>(modal);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle().toStdString(), "About Talvenor Patrovia");
        // The labels are collected first and each text is then looked up, so their order and any
        // further labels do not matter.
        std::vector<std::string> texts;
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts.push_back(label->text().toStdString());
        for (const char* text :
             {"Patrovia 1.73", "Data-interpretaties en voorwaarden", "Data objecten", "Riruriv's",
              "Criteria en eenheden", "Data Representatie",
              "Maakt gebruik van Velto v. 4.3 technologie"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
        EXPECT_FALSE(box->library_->icon().isNull());
        saveScreenshot(*box, "legenda_about");
        box->accept();
    });
    // Opens the about box through the menu action itself. The script had to be ready by now, as
    // the box is modal.
    about->trigger();
    main.show();
    saveScreenshot(main, "legenda_hoofdvenster_menu");
}

} // namespace
