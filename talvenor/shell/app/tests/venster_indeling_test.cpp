#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include "platform/ui/dialog_result.h"
#include "platform/ui/lock_indicators.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/talvenor_commandos.h"
#include "talvenor/shell/app/tests/talvenor_venster_test.h"
#include "talvenor/shell/panels/profiel_verkenner.h"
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

// A small main window: a profile window made in it, and one made before it
// shrank, lie wholly inside the workspace, their tabs, status bar and
// scrollbars within reach.
TEST_F(TalvenorVensterTest, AProfileWindowNeverExceedsASmallWorkspace) {
    Start();
    CChildFrame* eerste = MaakProfiel();
    ASSERT_TRUE(eerste);
    Frame().resize(800, 600);
    QApplication::processEvents();
    CChildFrame* tweede = MaakProfiel();
    ASSERT_TRUE(tweede);
    QTest::qWait(300);
    for (CChildFrame* frame : {eerste, tweede}) {
        auto* venster = qobject_cast<QMdiSubWindow*>(frame->parentWidget());
        ASSERT_TRUE(venster);
        EXPECT_FALSE(venster->isMaximized());
        const QRect ruimte = venster->mdiArea()->viewport()->rect();
        EXPECT_TRUE(ruimte.contains(venster->geometry()))
            << venster->width() << "x" << venster->height() << " in " << ruimte.width() << "x"
            << ruimte.height();
        const QStatusBar* balk = frame->findChild<QStatusBar*>();
        ASSERT_TRUE(balk);
        EXPECT_TRUE(venster->rect().contains(QRect(balk->mapTo(venster, QPoint()), balk->size())));
    }
    saveScreenshot(Frame(), "talvenor_klein_hoofdvenster");
}

// Annuleer in "Selecteer gebruikerstemplate" leaves the profile that was
// active, in the explorer too.
TEST_F(TalvenorVensterTest, ACancelledNewProfileLeavesTheExplorerOnTheActiveProfile) {
    Start();
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    dlg_ProfielVerkenner& verkenner = *Frame().GetVerkenner();
    const int rijen =
        verkenner.GetProfielWortel()->childCount() + verkenner.GetOverigeWortel()->childCount();
    ASSERT_GT(rijen, 0);
    // The Sondix template, its file, its reading window and its warnings.
    platform::ui::testing::ModalScript script;
    script.answer(platform::ui::DialogOk)
        .act([](QWidget* venster) {
            auto* bestanden = qobject_cast<QFileDialog*>(venster);
            ASSERT_TRUE(bestanden);
            bestanden->selectFile(QString::fromStdString(cptBestand));
            static_cast<QDialog*>(bestanden)->accept();
        })
        .act([](QWidget*) {})
        .answer(platform::AnswerOk)
        .answer(platform::ui::DialogCancel);
    Frame().GetCommando(talvenor_commando::nieuw)->trigger();
    QApplication::processEvents();
    ASSERT_FALSE(script.shown().empty());
    EXPECT_EQ(script.shown().back(), "Selecteer gebruikerstemplate");
    EXPECT_EQ(Frame().GetChildFrames().size(), 1u);
    EXPECT_EQ(verkenner.GetDocument(), &frame->GetDocument());
    EXPECT_EQ(verkenner.GetProfielWortel()->childCount() +
                  verkenner.GetOverigeWortel()->childCount(),
              rijen);
    // The commands act on it still.
    Frame().UpdateCommandos();
    EXPECT_TRUE(Frame().GetCommando(talvenor_commando::opslaan)->isEnabled());
}

// Each tab's status texts are whole in their panes in a new profile window,
// the location map's long paper text too: a short text leaves its room to it.
TEST_F(TalvenorVensterTest, EveryStatusPaneIsWideEnoughForItsText) {
    Start();
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    for (const int tab : {talvenor_commando::tabProfiel, talvenor_commando::tabLocatiekaart,
                          talvenor_commando::tabRapport, talvenor_commando::tab3D}) {
        Frame().GetCommando(tab)->trigger();
        QTest::qWait(100);
        const QStatusBar* balk = frame->findChild<QStatusBar*>();
        ASSERT_TRUE(balk);
        for (const QLabel* pane : balk->findChildren<QLabel*>()) {
            if (!pane->isVisible() || pane->text().isEmpty())
                continue;
            EXPECT_GE(pane->contentsRect().width(),
                      pane->fontMetrics().horizontalAdvance(pane->text()))
                << tab << ": " << pane->text().toStdString();
        }
        if (tab == talvenor_commando::tabLocatiekaart)
            saveScreenshot(*frame, "talvenor_locatiekaart_statusbalk");
    }
}

} // namespace
