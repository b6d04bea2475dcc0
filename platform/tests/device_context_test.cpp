/*
 * Checks the mapping between logical and device coordinates, the creation of pens and brushes, and
 * the state of a device context, without a real device. RecordingDeviceContext keeps drawing calls
 * as data, which the tests read back through calls() and callsOf(), along with the state in force
 * at the time. Tests whose numbers depend on resolution pass in one fixed 96 dpi screen. Within a
 * test the order of calls matters, since selections, map modes and saved states build on one
 * another.
 */
#include "platform/coordinate_mapping.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The size in millimetres deliberately does not match 96 dpi exactly: 800 pixels over 211 mm is
// about 96.3 per inch. Results computed from the wrong pair of figures therefore differ.
DeviceCapabilities screen() {
    DeviceCapabilities capabilities;
    capabilities.pixelsPerInch = {96, 96};
    capabilities.resolution = {800, 600};
    capabilities.sizeInMillimetres = {211, 158};
    return capabilities;
}

} // namespace

TEST(MulDiv, RoundsHalfAwayFromZero) {
    EXPECT_EQ(mulDiv(5, 1, 2), 3);
    EXPECT_EQ(mulDiv(-5, 1, 2), -3);
    EXPECT_EQ(mulDiv(4, 1, 3), 1);
    // The product, 6000000000, does not fit in 32 bits, so it has to be formed in a wider type
    // before dividing.
    EXPECT_EQ(mulDiv(2000000000, 3, 4), 1500000000);
    EXPECT_EQ(mulDiv(7, 1, 0), 0);
}

TEST(CoordinateMapping, HighMetricTurnsYUpAgainstTheLogicalInch) {
    CoordinateMapping mapping({96, 96});
    mapping.setMode(MapMode::highMetric);
    // A unit is 0.01 mm, so 2540 units are one inch, or 96 pixels. Logical y grows upwards and
    // device y downwards, hence the opposite signs.
    EXPECT_EQ(mapping.toDevice(Point{2540, -2540}), (Point{96, 96}));
    EXPECT_EQ(mapping.toLogical(Point{96, 96}), (Point{2540, -2540}));
    EXPECT_TRUE(mapping.yUp());
    EXPECT_FALSE(mapping.setWindowExtent({10, 10})) << "fixed modes keep their extents";
}

TEST(CoordinateMapping, AnisotropicMapsWindowOntoViewportWithNegativeExtent) {
    CoordinateMapping mapping;
    mapping.setMode(MapMode::anisotropic);
    ASSERT_TRUE(mapping.setWindowExtent({1000, 1000}));
    ASSERT_TRUE(mapping.setViewportExtent({100, -50}));
    mapping.setViewportOrigin({10, 300});
    mapping.setWindowOrigin({500, 0});
    // Worked out: x is (1500 - 500) * 100 / 1000 + 10 = 110, and y is (1000 - 0) * -50 / 1000 +
    // 300 = 250.
    EXPECT_EQ(mapping.toDevice(Point{1500, 1000}), (Point{110, 250}));
    EXPECT_EQ(mapping.toLogical(Point{110, 250}), (Point{1500, 1000}));
    // A size ignores the sign of the extents: the viewport height of -50 scales like 50, so 1000
    // becomes 50 and not -50.
    EXPECT_EQ(mapping.toDevice(Size{1000, 1000}), (Size{100, 50})) << "sizes keep their sign";
    EXPECT_EQ(mapping.toLogical(Size{-5, 5}), (Size{-50, 100}));
}

TEST(CoordinateMapping, IsotropicKeepsTheSmallerScaleAndTheSigns) {
    CoordinateMapping mapping;
    mapping.setMode(MapMode::isotropic);
    mapping.setWindowExtent({1000, 1000});
    mapping.setViewportExtent({200, -100});
    // The scales asked for are 0.2 across and 0.1 down. The smaller one holds for both, which
    // shrinks the width from 200 to 100, while the height keeps its minus sign.
    EXPECT_EQ(mapping.viewportExtent(), (Size{100, -100}));
}

TEST(Pen, CreationFailsOutsideTheKnownStylesAndForNegativeWidths) {
    EXPECT_TRUE(Pen::create(6, 3, black).has_value());
    EXPECT_FALSE(Pen::create(7, 1, black).has_value());
    EXPECT_FALSE(Pen::create(0, -1, black).has_value());
}

TEST(Brush, StockBrushesAndHatchStyles) {
    EXPECT_EQ(Brush::stock(stock::nullBrush), Brush::null());
    EXPECT_EQ(Brush::stock(stock::whiteBrush), Brush::solid(white));
    EXPECT_FALSE(Brush::stock(15).has_value());
    EXPECT_TRUE(Brush::hatched(5, black).has_value());
    EXPECT_FALSE(Brush::hatched(6, black).has_value());
}

TEST(BasicDeviceContext, SelectingReturnsThePreviousObject) {
    RecordingDeviceContext dc(screen());
    const Pen red{PenStyle::dash, 3, rgb(255, 0, 0)};
    EXPECT_EQ(dc.selectPen(red), Pen{});
    EXPECT_EQ(dc.selectPen(Pen{}), red);
    EXPECT_EQ(dc.selectStockObject(stock::blackBrush), Brush::solid(white));
    EXPECT_FALSE(dc.selectStockObject(9).has_value());
    EXPECT_EQ(dc.brush(), Brush::solid(black)) << "a failed stock selection changes nothing";
}

TEST(BasicDeviceContext, RestoreGoesBackToASaveLevel) {
    RecordingDeviceContext dc(screen());
    const int first = dc.saveState();
    dc.setMapMode(MapMode::highMetric);
    dc.setTextColour(rgb(1, 2, 3));
    dc.saveState();
    dc.setBackgroundMode(BackgroundMode::transparent);
    // A level of -1 means the latest save, so this undoes the transparent background but keeps the
    // map mode and colour set before that save.
    EXPECT_TRUE(dc.restoreState(-1));
    EXPECT_EQ(dc.backgroundMode(), BackgroundMode::opaque);
    EXPECT_EQ(dc.mapMode(), MapMode::highMetric);
    EXPECT_TRUE(dc.restoreState(first));
    EXPECT_EQ(dc.mapMode(), MapMode::text);
    EXPECT_EQ(dc.textColour(), black);
    // Going back to the first level also discarded it, so its number is no longer valid.
    EXPECT_FALSE(dc.restoreState(1)) << "nothing saved any more";
}

TEST(BasicDeviceContext, RectVisibleTestsAgainstTheDrawableArea) {
    RecordingDeviceContext dc(screen());
    dc.setMapMode(MapMode::highMetric);
    EXPECT_TRUE(dc.rectVisible({0, 0, 100, -100}));
    EXPECT_FALSE(dc.rectVisible({0, 100, 100, 10})) << "above the top of the page";
    EXPECT_FALSE(dc.pointVisible({-100, 100}));
    // 800 pixels are 800 * 2540 / 96 = 21166.67 units, rounded to 21167, and 600 pixels are 15875.
    // With y upwards the page lies below zero, and the box gives the lower y first.
    EXPECT_EQ(dc.clipBox(), (Rect{0, -15875, 21167, 0}));
}

TEST(BasicDeviceContext, DeviceToHimetricUsesTheLogicalInch) {
    RecordingDeviceContext dc(screen());
    // Going by the physical size instead, 96 pixels would be 96 * 21100 / 800 = 2532.
    EXPECT_EQ(dc.deviceToHimetric({96, -48}), (Size{2540, -1270}));
    EXPECT_EQ(dc.himetricToDevice({2540, 1270}), (Size{96, 48}));
}

TEST(BasicDeviceContext, DrawTextWrapsAtWordsAndMeasuresDownwardsWithYUp) {
    RecordingDeviceContext dc(screen());
    dc.setMapMode(MapMode::highMetric);
    dc.setCharacterCell(Size{10, 20});
    Rect rect{0, 0, 100, -10};
    const std::int32_t height =
        dc.drawText("een twee drie vier", rect, draw_text::wordBreak | draw_text::calculateRect);
    // At 10 units a character a line of 100 holds ten, so "een twee drie" with 13 must break. Two
    // lines of 20 make 40, and the bottom becomes -40 because y runs upwards. Measuring records no
    // drawing call.
    EXPECT_EQ(height, 40) << "\"een twee\" and \"drie vier\"";
    EXPECT_EQ(rect.bottom, -40);
    EXPECT_TRUE(dc.calls().empty());

    Rect target{0, 0, 100, -40};
    dc.drawText("een twee drie vier", target, draw_text::wordBreak | draw_text::center);
    ASSERT_EQ(dc.calls().size(), 1u);
    EXPECT_EQ(dc.calls()[0].kind, DrawingCall::Kind::drawText);
}

TEST(RecordingDeviceContext, RecordsLinesFromTheCurrentPositionWithTheirPen) {
    RecordingDeviceContext dc;
    dc.selectPen(Pen{PenStyle::solid, 2, rgb(0, 0, 255)});
    dc.lineTo({5, 5});
    dc.moveTo({10, 0});
    dc.lineTo({20, 0});
    const auto lines = dc.callsOf(DrawingCall::Kind::lineTo);
    ASSERT_EQ(lines.size(), 2u);
    // The first line starts at the origin, where a new context has its current position; each
    // lineTo then moves that position to its end point.
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{0, 0}, {5, 5}}));
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{10, 0}, {20, 0}}));
    EXPECT_EQ(lines[1].state.pen.colour, rgb(0, 0, 255));
    EXPECT_EQ(dc.currentPosition(), (Point{20, 0}));
}

TEST(RecordingDeviceContext, FillSolidRectTakesTheBackgroundColour) {
    RecordingDeviceContext dc;
    dc.fillSolidRect({0, 0, 5, 5}, rgb(9, 9, 9));
    // The colour outlasts the fill: it stays behind as the context's background colour.
    EXPECT_EQ(dc.backgroundColour(), rgb(9, 9, 9));
}
