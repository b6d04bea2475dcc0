/*
 * Tests the progress bar through its window's step count, position and action text, and through
 * the platform::Progress interface. The window exists only once the steps are set, and the bar
 * must cope with losing it early when a parent goes first. One plain test checks the interface
 * version.
 */
#include "quorvin/wnd_progress_bar.h"

#include <QPointer>
#include <memory>

#include "platform/ui/testing/widget_test.h"
#include "quorvin/interface_version.h"

class WndProgressBarTest : public platform::ui::testing::WidgetTest {};

TEST(QuorvinInterface, IsVersionOnePointFive) {
    EXPECT_EQ(AfxGetQuorvinInterfaceVersion(), "1.5");
}

TEST_F(WndProgressBarTest, HasAWindowOnlyFromSetStepsOn) {
    WndProgressBar bar;
    EXPECT_EQ(bar.GetWindow(), nullptr);
    bar.SetSteps(14, 1);
    ASSERT_NE(bar.GetWindow(), nullptr);
    EXPECT_TRUE(bar.GetWindow()->isVisible());
    EXPECT_EQ(bar.GetWindow()->steps(), 14);
}

TEST_F(WndProgressBarTest, ReportsStepsAndActionTexts) {
    WndProgressBar bar;
    bar.AllowUserInteraction(false);
    bar.SetSteps(15, 1);
    bar.MoveBarAboveWindow(nullptr);
    auto* window = bar.GetWindow();

    bar.SetAction("Aanmaken database-objecten", 1);
    EXPECT_EQ(window->action(), "Aanmaken database-objecten");
    EXPECT_EQ(window->position(), 1);

    // The second argument is how far to advance: 0 changes the text and leaves the position at 1.
    bar.SetAction("Inlezen criteria", 0);
    EXPECT_EQ(window->action(), "Inlezen criteria");
    EXPECT_EQ(window->position(), 1);

    bar.Step();
    bar.Step();
    EXPECT_EQ(window->position(), 3);
    // SetStep is absolute while Step and SetAction are relative: 1 plus two steps is 3, then a
    // jump to 10, then 11.
    bar.SetStep(10);
    EXPECT_EQ(window->position(), 10);
    bar.SetAction("Bezig met opmaken rapport voor locatie 'B32\xE9'", 1);
    EXPECT_EQ(window->position(), 11);
    saveScreenshot(*window, "wnd_progress_bar");
}

TEST_F(WndProgressBarTest, ServesModelCodeAsProgressAndClosesWhenDestroyed) {
    QPointer<QWidget> window;
    {
        WndProgressBar bar;
        // Drives the bar through the base interface alone, as code that knows nothing of the
        // window would.
        platform::Progress& progress = bar;
        progress.setSteps(2);
        progress.setAction("Locatie 1");
        progress.step();
        window = bar.GetWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(bar.GetWindow()->position(), 1);
        EXPECT_EQ(bar.GetWindow()->action(), "Locatie 1");
    }
    EXPECT_TRUE(window.isNull());
}

TEST_F(WndProgressBarTest, OutlivesAParentWindowThatGoesFirst) {
    auto parent = std::make_unique<QWidget>();
    WndProgressBar bar(parent.get());
    bar.SetSteps(3, 1);
    ASSERT_NE(bar.GetWindow(), nullptr);
    // Deleting the parent takes the progress window along; the later calls must simply run without
    // one.
    parent.reset();
    EXPECT_EQ(bar.GetWindow(), nullptr);
    bar.SetAction("Locatie 2", 1);
    bar.SetStep(2);
}
