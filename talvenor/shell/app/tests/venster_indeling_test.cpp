#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include "platform/ui/lock_indicators.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/talvenor_commandos.h"
#include "talvenor/shell/app/tests/talvenor_venster_test.h"
#include "talvenor/views/profiel/talvenor_view.h"

namespace {

// The default main window with the explorer docked: a maximised profile
// window fits the workspace, its scrollbar in sight.
TEST_F(TalvenorVensterTest, AMaximisedProfileWindowFitsTheWorkspace) {
    Start();
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    auto* venster = qobject_cast<QMdiSubWindow*>(frame->parentWidget());
    ASSERT_TRUE(venster);
    venster->showMaximized();
    QTest::qWait(300);
    QWidget* werkruimte = venster->mdiArea()->viewport();
    EXPECT_LE(venster->width(), werkruimte->width());
    const QScrollBar* schuif = frame->GetProfielView().verticalScrollBar();
    EXPECT_LE(schuif->mapTo(werkruimte, QPoint(schuif->width(), 0)).x(), werkruimte->width());
    saveScreenshot(Frame(), "talvenor_profiel_gemaximaliseerd");

    // A narrow window shortens the panes' texts instead of cutting them.
    venster->showNormal();
    venster->resize(500, 400);
    QApplication::processEvents();
    const auto* balk = frame->findChild<QStatusBar*>();
    ASSERT_TRUE(balk);
    EXPECT_LE(venster->width(), 500);
    EXPECT_LE(balk->width(), venster->width());
    saveScreenshot(*venster, "talvenor_profiel_smal");
}

TEST_F(TalvenorVensterTest, TheMainStatusBarShowsTheLockIndicators) {
    Start();
    const auto* indicatoren = Frame().statusBar()->findChild<platform::ui::LockIndicators*>();
    ASSERT_TRUE(indicatoren);
    EXPECT_TRUE(indicatoren->isVisible());
}

// Every modal window that opens unscripted fails the test.
TEST_F(TalvenorVensterTest, TheSingleLocationTabBuildsItsProfileWithoutQuestions) {
    Start();
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    frame->GetDocument().GetProfielRoot()->GetProfiel()->SelecteerEerste();
    QApplication::processEvents();
    for (int keer = 0; keer < 2; ++keer) {
        Frame().GetCommando(talvenor_commando::tabEnkeleLocatie)->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(frame->GetDocument().GetEnkeleLocatieRoot());
        Frame().GetCommando(talvenor_commando::tabProfiel)->trigger();
        QApplication::processEvents();
    }
}

} // namespace
