/*
 * Checks the tree control that puts items into a QTreeWidget: their place, text, icons and
 * collapsed state, and the switching of redraws. Items are inserted through the control and then
 * inspected on the widget itself, with itemOf turning the control's handle back into the Qt item.
 */
#include "platform/ui/tree_widget_control.h"

#include <QPixmap>
#include <QTreeWidget>

#include "platform/ui/testing/widget_test.h"

using platform::ui::TreeWidgetControl;

namespace {

using TreeWidgetControlTest = platform::ui::testing::WidgetTest;

// One solid colour, so a single pixel is enough to tell which icon was drawn.
QIcon filled(Qt::GlobalColor colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

TEST_F(TreeWidgetControlTest, AppendsCollapsedItemsWithTextAndIcon) {
    QTreeWidget tree;
    // Present before the control exists; the control must append after it, so its first item is
    // found at index 1.
    tree.addTopLevelItem(new QTreeWidgetItem(QStringList{"er al"}));
    TreeWidgetControl control(tree, {filled(Qt::red), filled(Qt::blue)});
    // A null parent puts the item at the top level; the handle returned serves as parent for the
    // next ones.
    auto block = control.insertItem("Verbinding \xE9\xE9n", 1, 1, nullptr);
    auto node = control.insertItem("Connection", 1, 1, block);
    control.insertItem("DSN", 1, 1, node);
    // Only images 0 and 1 exist, so 7 leaves the item without an icon, but it is inserted all the
    // same.
    control.insertItem("geen icoon", 7, 7, block);

    ASSERT_EQ(2, tree.topLevelItemCount());
    QTreeWidgetItem* top = tree.topLevelItem(1);
    EXPECT_EQ(TreeWidgetControl::itemOf(block), top);
    EXPECT_EQ(QString::fromUtf8("Verbinding één"), top->text(0));
    ASSERT_EQ(2, top->childCount());
    EXPECT_EQ("Connection", top->child(0)->text(0));
    EXPECT_EQ("DSN", top->child(0)->child(0)->text(0));
    EXPECT_EQ("geen icoon", top->child(1)->text(0));
    EXPECT_FALSE(top->icon(0).isNull());
    EXPECT_TRUE(top->child(1)->icon(0).isNull());
    EXPECT_FALSE(top->isExpanded());
}

TEST_F(TreeWidgetControlTest, RedrawSwitchesTheWidgetsUpdates) {
    QTreeWidget tree;
    TreeWidgetControl control(tree);
    control.setRedraw(false);
    EXPECT_FALSE(tree.updatesEnabled());
    control.setRedraw(true);
    EXPECT_TRUE(tree.updatesEnabled());
}

TEST_F(TreeWidgetControlTest, ASelectedImageShowsWhileSelected) {
    QTreeWidget tree;
    TreeWidgetControl control(tree, {filled(Qt::red), filled(Qt::blue)});
    QIcon icon = TreeWidgetControl::itemOf(control.insertItem("a", 0, 1, nullptr))->icon(0);
    // Samples the middle of the icon in both modes: image 0 is red in the normal one, image 1 blue
    // in the selected one.
    EXPECT_EQ(QColor(Qt::red), icon.pixmap(16, 16, QIcon::Normal).toImage().pixelColor(8, 8));
    EXPECT_EQ(QColor(Qt::blue), icon.pixmap(16, 16, QIcon::Selected).toImage().pixelColor(8, 8));
}

} // namespace
