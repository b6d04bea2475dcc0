/*
 * Tests the dock bar on a real main window with a small tree dialog as its content. The tests
 * follow the bar's life: creation and its refusals, docking and showing, then destruction. A
 * unique_ptr owns the dialog throughout, so a bar that deleted it would cause a double delete.
 */
#include "quorvin/cool_dialog_bar.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "platform/ui/testing/widget_test.h"

namespace {

std::unique_ptr<QDialog> makeExplorer() {
    auto panel = std::make_unique<QDialog>();
    auto* tree = new QTreeWidget(panel.get());
    tree->setHeaderHidden(true);
    // Items built with a parent tree or item belong to it, so the raw pointers need no cleanup.
    auto* profile = new QTreeWidgetItem(tree, {"Profiel 1"});
    new QTreeWidgetItem(profile, {"B32 (boring)"});
    new QTreeWidgetItem(profile, {"S12 (sondering)"});
    profile->setExpanded(true);
    (new QVBoxLayout(panel.get()))->addWidget(tree);
    return panel;
}

constexpr unsigned explorerStyle = CCoolDialogBar::BarVisible | CCoolDialogBar::AlignLeft;

} // namespace

class CCoolDialogBarTest : public platform::ui::testing::WidgetTest {};

TEST_F(CCoolDialogBarTest, DocksTheDialogAtTheSideItsStyleNames) {
    QMainWindow frame;
    frame.setCentralWidget(new QLabel("Profiel"));
    frame.resize(800, 500);
    frame.show();
    auto explorer = makeExplorer();
    // Declared after the frame and the dialog, so it is destroyed first and lets go of the dialog
    // before the unique_ptr deletes it.
    CCoolDialogBar bar;
    EXPECT_FALSE(bar.IsCreated());

    ASSERT_TRUE(bar.Create(&frame, explorer.get(), "Profiel Verkenner", 228, explorerStyle));
    EXPECT_TRUE(bar.IsCreated());
    // Adding bits to the current style keeps AlignLeft, which Dock reads afterwards.
    bar.SetBarStyle(bar.GetBarStyle() | CCoolDialogBar::ToolTips | CCoolDialogBar::FlyBy |
                    CCoolDialogBar::SizeDynamic);
    bar.EnableDocking(CCoolDialogBar::AlignAny);
    bar.SetMinimumSize(QSize(100, 100));
    bar.Dock();

    EXPECT_EQ(frame.dockWidgetArea(&bar), Qt::LeftDockWidgetArea);
    EXPECT_EQ(bar.allowedAreas(), Qt::AllDockWidgetAreas);
    EXPECT_EQ(bar.windowTitle(), "Profiel Verkenner");
    EXPECT_EQ(bar.widget(), explorer.get());
    EXPECT_TRUE(bar.isVisible());
    EXPECT_TRUE(explorer->isVisible());
    EXPECT_GE(bar.width(), 100);
    saveScreenshot(frame, "ccooldialogbar");

    bar.ShowBar(false);
    EXPECT_FALSE(bar.isVisible());
    bar.ShowBar(true);
    EXPECT_TRUE(bar.isVisible());
}

TEST_F(CCoolDialogBarTest, CreateFailsWithoutFrameOrDialogOrTwice) {
    QMainWindow frame;
    auto explorer = makeExplorer();
    CCoolDialogBar bar;
    EXPECT_FALSE(bar.Create(nullptr, explorer.get(), "Profiel Verkenner", 228, explorerStyle));
    EXPECT_FALSE(bar.Create(&frame, nullptr, "Profiel Verkenner", 228, explorerStyle));
    // Refused calls must leave no trace, or the valid call that follows would be turned down as a
    // second Create.
    EXPECT_FALSE(bar.IsCreated());
    EXPECT_TRUE(bar.Create(&frame, explorer.get(), "Profiel Verkenner", 228, explorerStyle));
    EXPECT_FALSE(bar.Create(&frame, explorer.get(), "CoolBar Demo", 213, explorerStyle));
}

TEST_F(CCoolDialogBarTest, HandsTheDialogBackWhenItGoes) {
    QMainWindow frame;
    auto explorer = makeExplorer();
    QPointer<QDialog> watched = explorer.get();
    {
        // The inner scope ends the bar while the frame and the dialog still live.
        CCoolDialogBar bar;
        bar.Create(&frame, explorer.get(), "Profiel Verkenner", 228, explorerStyle);
        bar.Dock();
    }
    ASSERT_FALSE(watched.isNull());
    // Having no parent shows that ownership is back with the unique_ptr alone.
    EXPECT_EQ(explorer->parent(), nullptr);
}
