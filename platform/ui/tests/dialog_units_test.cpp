/*
 * Checks the conversion of dialog units to pixels against the font's own base sizes, so no
 * expectation depends on fixed pixel counts.
 */
#include "platform/ui/dialog_units.h"

#include "platform/ui/testing/widget_test.h"

using namespace platform::ui;

class DialogUnitsTest : public platform::ui::testing::WidgetTest {};

TEST_F(DialogUnitsTest, ScalesByAQuarterCharacterWidthAndAnEighthHeight) {
    const DialogUnits units(QFont("DejaVu Sans", 9));
    ASSERT_GT(units.baseWidth(), 0);
    ASSERT_GT(units.baseHeight(), 0);
    EXPECT_EQ(units.horizontal(4), units.baseWidth());
    EXPECT_EQ(units.vertical(8), units.baseHeight());
    // 400 / 4 and 800 / 8 both give 100 base sizes.
    EXPECT_EQ(units.toPixels(QSize(400, 800)),
              QSize(100 * units.baseWidth(), 100 * units.baseHeight()));
    EXPECT_EQ(units.horizontal(-4), -units.baseWidth());
}

TEST_F(DialogUnitsTest, MapsBothEdgesSoAdjacentRectanglesStayAdjacent) {
    const DialogUnits units(QFont("DejaVu Sans", 8));
    const QRect left = units.toPixels(QRect(7, 7, 51, 13));
    // The left rectangle ends at 7 + 51 = 58, where this one starts. Rounding widths on their own
    // could leave a gap or an overlap there.
    const QRect right = units.toPixels(QRect(58, 7, 51, 13));
    EXPECT_EQ(left.x() + left.width(), right.x());
    EXPECT_EQ(left.x(), units.horizontal(7));
    EXPECT_EQ(left.x() + left.width(), units.horizontal(58));
    EXPECT_EQ(left.y() + left.height(), units.vertical(20));
}
