/*
 * Tests the small dialogs one by one, without the main window: method choice, error overview,
 * information, progress and modules. Most are driven through their own controls and handlers,
 * after which the result code and the public fields a caller would read are checked. The progress
 * dialog is also stepped from a second thread, and there the order of join and processEvents
 * decides what may already be visible. The modules dialog gets its list from an initialisation
 * file written for the test.
 */
#include "delvo3/app/settings.h"
#include "delvo3/ui/error_overview_dialog.h"
#include "delvo3/ui/info_dialog.h"
#include "delvo3/ui/method_choice_dialog.h"
#include "delvo3/ui/modules_dialog.h"
#include "delvo3/ui/progress_dialog.h"

#include "platform/recording_message_sink.h"
#include "platform/ui/testing/widget_test.h"
#include "tools/testsupport/temporary_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <thread>

namespace delvo3 {
namespace {

class SmallDialogs : public platform::ui::testing::WidgetTest {};

TEST_F(SmallDialogs, MethodChoiceNeedsASelection) {
    cKeuzeBeschrijvingsmethodeDlg dialoog;
    dialoog.AddMethod("Boorbeschrijving NEN 5104");
    dialoog.AddMethod("A");
    dialoog.show();
    saveScreenshot(dialoog, "delvo3_method_choice");
    // Row -1 is no selection in Qt; OK then leaves the dialog open and the method empty.
    dialoog.List()->setCurrentRow(-1);
    dialoog.OnOK();
    EXPECT_EQ(dialoog.result(), 0);
    EXPECT_EQ(dialoog.m_sMethode, "");
    dialoog.List()->setCurrentRow(1);
    dialoog.OnOK();
    EXPECT_EQ(dialoog.result(), QDialog::Accepted);
    EXPECT_EQ(dialoog.m_sMethode, "A");
    // Cancelling clears a method chosen earlier, so a caller cannot take the old "A" for a new
    // choice.
    dialoog.reject();
    EXPECT_EQ(dialoog.m_sMethode, "");
}

TEST_F(SmallDialogs, ErrorOverviewEndsEveryLineInCrLf) {
    // The tab is dropped, and the pairs \n\r and \r\n count as one line end, like a single \r or
    // \n; the result is four lines: ab, c, d and e.
    EXPECT_EQ(cFoutenoverzichtDlg::Normaliseer("a\tb\n\rc\r\nd\re\n"), "ab\r\nc\r\nd\r\ne\r\n");
    cFoutenoverzichtDlg dialoog("Delvo 3.3", "B1: fout\nB2: fout");
    dialoog.show();
    saveScreenshot(dialoog, "delvo3_error_overview");
}

TEST_F(SmallDialogs, InfoShowsItsHiddenPictureOnADoubleClick) {
    cInfoDlg dialoog;
    dialoog.show();
    EXPECT_EQ(dialoog.windowTitle(), "Delvo 2007 informatie");
    saveScreenshot(dialoog, "delvo3_info");
    ASSERT_FALSE(dialoog.VerborgenPlaatje()->isVisible());
    const QPointF plek(5, 5);
    // The right button comes first, while the picture is still hidden, to show that the left one
    // is what reveals it.
    QMouseEvent rechts(QEvent::MouseButtonDblClick, plek, dialoog.mapToGlobal(plek),
                       Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&dialoog, &rechts);
    EXPECT_FALSE(dialoog.VerborgenPlaatje()->isVisible());
    QMouseEvent links(QEvent::MouseButtonDblClick, plek, dialoog.mapToGlobal(plek), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialoog, &links);
    EXPECT_TRUE(dialoog.VerborgenPlaatje()->isVisible());
}

TEST_F(SmallDialogs, SplashStepsFromAnotherThreadOnTheWindowsOwnThread) {
    cVoortgangDlg splash;
    splash.Start(10, true);
    EXPECT_TRUE(splash.isVisible());
    // Ten steps are asked for and the total is one higher; the position begins at 1 while the bar
    // still shows 0.
    EXPECT_EQ(splash.GetTotal(), 11);
    EXPECT_EQ(splash.Bar()->maximum(), 11);
    EXPECT_EQ(splash.Bar()->value(), 0);
    saveScreenshot(splash, "delvo3_splash");

    std::thread stapper([&splash] {
        for (int stap = 0; stap < 9; ++stap) {
            splash.Step();
        }
    });
    // This thread is blocked here, so Step must not wait for it; a step that did would hang the
    // test.
    stapper.join();
    // Nothing of the window changed on the other thread.
    EXPECT_EQ(splash.GetPosition(), 1);
    EXPECT_EQ(splash.Bar()->value(), 0);
    // Delivers the nine waiting steps, which bring the position from 1 to 10, one short of the
    // total.
    QApplication::processEvents();
    EXPECT_EQ(splash.GetPosition(), 10);
    EXPECT_EQ(splash.Bar()->value(), 10);
    EXPECT_TRUE(splash.isVisible());

    // The last step, now from the window's own thread, takes effect at once: it reaches 11 and
    // hides the window.
    splash.Step();
    EXPECT_EQ(splash.Bar()->value(), 11);
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(SmallDialogs, SplashThreadEndsWhenAskedToStop) {
    cVoortgangDlg splash;
    splash.Start(10, true);
    { std::jthread draad(SplashProgressThread, &splash); }
    // The jthread's destructor has asked for a stop and joined by now, so no further step can
    // arrive after these events.
    QApplication::processEvents();
    EXPECT_LT(splash.GetPosition(), 11);
}

class ModulesDialog : public platform::ui::testing::WidgetTest {
protected:
    // Builds settings from a file with the given module lines. The closing heading is added right
    // behind them, so the text must end in a line break or be empty.
    std::unique_ptr<cInstellingen> Instellingen(const std::string& modules) {
        const auto ini = map.write("DELVO3.INI", "[BESCHRIJVINGSMETHODEN]\n[EINDE "
                                                 "BESCHRIJVINGSMETHODEN]\n[MODULES]\n" +
                                                     modules + "[EINDE MODULES]\n");
        return std::make_unique<cInstellingen>(ini.string(), meldingen);
    }

    testsupport::TemporaryFolder map;
    platform::RecordingMessageSink meldingen;
};

TEST_F(ModulesDialog, WithoutModulesNothingCanBeStarted) {
    const auto instellingen = Instellingen("");
    cModulesDlg dialoog(instellingen.get());
    EXPECT_EQ(dialoog.List()->count(), 0);
    EXPECT_FALSE(dialoog.StartKnop()->isEnabled());
    EXPECT_TRUE(dialoog.Parameters()->isChecked());
}

TEST_F(ModulesDialog, ListsTheNamesAndGivesTheChoice) {
    // The middle line has no semicolon and therefore no name; it is left out, so three lines give
    // two entries.
    const auto instellingen =
        Instellingen("\t/opt/log/boorstaat /b /s;Boorstaat\n\tzonder naam\n\t/opt/x;Logboek\n");
    cModulesDlg dialoog(instellingen.get());
    dialoog.show();
    saveScreenshot(dialoog, "delvo3_modules");
    ASSERT_EQ(dialoog.List()->count(), 2);
    EXPECT_EQ(dialoog.List()->item(0)->text(), "Boorstaat");
    EXPECT_EQ(dialoog.List()->item(1)->text(), "Logboek");
    EXPECT_EQ(dialoog.List()->currentRow(), 0);
    EXPECT_TRUE(dialoog.StartKnop()->isEnabled());

    dialoog.List()->setCurrentRow(1);
    dialoog.Parameters()->setChecked(false);
    dialoog.OnOK();
    EXPECT_EQ(dialoog.result(), QDialog::Accepted);
    EXPECT_EQ(dialoog.m_sModule, "Logboek");
    EXPECT_FALSE(dialoog.m_bParameters);
    // As in the method dialog, cancelling wipes the choice made before.
    dialoog.reject();
    EXPECT_EQ(dialoog.m_sModule, "");
}

} // namespace
} // namespace delvo3
