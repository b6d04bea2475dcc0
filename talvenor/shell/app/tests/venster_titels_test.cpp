#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <string>
#include <vector>

#include "talvenor/shell/app/tests/talvenor_venster_test.h"

namespace {

// Every window met on the way to a new profile, the reading windows of its
// sounding among them, and every window open then, has a title of its own:
// none is left empty or with the toolkit's default.
TEST_F(TalvenorVensterTest, EveryWindowHasATitleOfItsOwn) {
    Start();
    platform::ui::testing::ModalScript script;
    script.act([](QWidget*) {}).answer(platform::AnswerOk).answer(platform::AnswerOk);
    CChildFrame* frame = Frame().NieuwProfielMetStarttekst(startTekst);
    ASSERT_TRUE(frame);
    QApplication::processEvents();

    std::vector<std::string> titels = script.shown();
    ASSERT_GE(titels.size(), 3u);
    std::vector<QWidget*> vensters;
    for (QWidget* venster : QApplication::topLevelWidgets())
        if (venster->isVisible())
            vensters.push_back(venster);
    for (QDockWidget* paneel : Frame().findChildren<QDockWidget*>())
        vensters.push_back(paneel);
    for (QMdiSubWindow* kind : Frame().findChildren<QMdiSubWindow*>())
        vensters.push_back(kind);
    for (const QWidget* venster : vensters)
        titels.push_back(venster->windowTitle().toStdString());
    for (const std::string& titel : titels) {
        EXPECT_FALSE(titel.empty());
        for (const char* standaard : {"Dialog", "Form", "MainWindow"})
            EXPECT_NE(titel, standaard);
    }
}

} // namespace
