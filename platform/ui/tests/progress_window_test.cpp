/*
 * Checks that the progress window stays hidden until it gets a number of steps, keeps its position
 * within that number, and can be centred over another window. Setting the steps again starts a new
 * run from zero.
 */
#include "platform/ui/progress_window.h"

#include "platform/ui/testing/widget_test.h"

using namespace platform::ui;

class ProgressWindowTest : public platform::ui::testing::WidgetTest {};

TEST_F(ProgressWindowTest, ShowsOnceStepsAreSetAndFollowsSteps) {
    ProgressWindow progress;
    EXPECT_FALSE(progress.isVisible());
    progress.setUserInteraction(false);
    progress.setSteps(4);
    EXPECT_TRUE(progress.isVisible());
    EXPECT_EQ(progress.steps(), 4);
    EXPECT_EQ(progress.position(), 0);

    progress.setAction("Inlezen legenda's");
    progress.step();
    progress.step();
    EXPECT_EQ(progress.action(), "Inlezen legenda's");
    EXPECT_EQ(progress.position(), 2);
    saveScreenshot(progress, "progress_window");

    // Positions past the end are cut to the last step: 9 of 4 becomes 4, and a further step stays
    // there.
    progress.setPosition(9);
    EXPECT_EQ(progress.position(), 4);
    progress.step();
    EXPECT_EQ(progress.position(), 4);

    progress.setSteps(2);
    EXPECT_EQ(progress.position(), 0);
}

TEST_F(ProgressWindowTest, CentresOverAnotherWindow) {
    QWidget window;
    window.setGeometry(100, 100, 600, 400);
    window.show();
    ProgressWindow progress;
    progress.setSteps(1);
    progress.placeOver(&window);
    // Compares the centres of the outer frames, allowing four pixels across and down together.
    EXPECT_LE(
        (progress.frameGeometry().center() - window.frameGeometry().center()).manhattanLength(), 4);
}
