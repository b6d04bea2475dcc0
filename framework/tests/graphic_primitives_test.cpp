/*
 * Draws the line, rectangle and block primitives on a recording device context and compares the
 * recorded calls, and the state left behind, with exact coordinates and colours. Corners go in as
 * left, top, right, bottom in either direction, while bounds are compared in normalised form. The
 * block tests follow seven rectangles around a page: as computed, as filled on a screen, and as
 * solids read back from a saved DXF file. The menu test sets the services first, because the
 * message boxes are recorded through them.
 */
#include "framework/dxf/dxf_reader.h"
#include "framework/dxf_writer.h"
#include "framework/framework_services.h"
#include "framework/graphic_primitives.h"
#include "platform/paths.h"
#include "platform/recording_device_context.h"
#include "platform/recording_message_sink.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <climits>

using platform::DrawingCall;
using platform::Point;
using platform::Rect;

TEST(GraphicPrimitives, LineKeepsItsDirectionInsideANormalisedBoundRect) {
    // The line starts at (100, 50) and ends at (0, 0). Ordering the points themselves would turn
    // the recorded call around, so the bounds are normalised apart from them.
    graf_CLine line(100, 50, 0, 0, 0xFF0000, 1);
    EXPECT_EQ(line.getBoundRect(), (Rect{0, 0, 100, 50}));
    platform::RecordingDeviceContext dc;
    line.Draw(&dc, nullptr);
    const auto lines = dc.callsOf(DrawingCall::Kind::lineTo);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{100, 50}, {0, 0}}));
    EXPECT_EQ(lines[0].state.pen, (platform::Pen{platform::PenStyle::solid, 1, 0xFF0000}));
    EXPECT_EQ(dc.pen(), platform::Pen{}) << "the previous pen is selected back";
}

TEST(GraphicPrimitives, MovingALineMovesItsPointsButABlockStays) {
    graf_CLine line(0, 0, 10, 10, 0, 1);
    line.Move({10, -5});
    EXPECT_EQ(line.getBoundRect(), (Rect{10, -5, 20, 5}));
    platform::RecordingDeviceContext dc;
    line.Draw(&dc, nullptr);
    EXPECT_EQ(dc.callsOf(DrawingCall::Kind::lineTo)[0].points,
              (std::vector<Point>{{10, -5}, {20, 5}}));

    // The first four numbers are the view, the last four the page. The bounds stay those of the
    // view after the move, with 100..0 put in order as 0..100.
    graf_CBlok block(0, 100, 200, 0, 0, 0, 150, 80);
    block.Move({10, 10});
    EXPECT_EQ(block.getBoundRect(), (Rect{0, 0, 200, 100}));
}

TEST(GraphicPrimitives, RectangleIsDrawnItsPenWidthInsideWithAHollowBrush) {
    // The bounds normalise to {0, 0, 200, 100} and shrink by the pen width of 3 on each side,
    // which gives 3, 3, 200 - 3 and 100 - 3.
    graf_CRectangle rectangle(0, 100, 200, 0, 0xE6E6E6, 3);
    platform::RecordingDeviceContext dc;
    rectangle.Draw(&dc, nullptr);
    const auto rectangles = dc.callsOf(DrawingCall::Kind::rectangle);
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(rectangles[0].rect, (Rect{3, 3, 197, 97}));
    EXPECT_EQ(rectangles[0].state.brush, platform::Brush::null());
    EXPECT_EQ(rectangles[0].state.pen.width, 3);
}

TEST(GraphicPrimitives, UsingTheGlobalPatternLeavesTheLocalOneOut) {
    platform::RecordingDeviceContext dc;
    kzlClass_WeergavePatroon global;
    graf_CLine line(0, 0, 10, 0, 0, 1);
    line.AttachGlobalPatern(&global);
    line.setPaternToGlobal();
    // Drawing with the local pattern turns this mode opaque, as the second line shows, so a mode
    // that is still transparent after Draw proves that the local pattern was not applied.
    dc.setBackgroundMode(platform::BackgroundMode::transparent);
    line.Draw(&dc, nullptr);
    EXPECT_EQ(dc.backgroundMode(), platform::BackgroundMode::transparent);
    EXPECT_EQ(dc.brush(), platform::Brush::solid(platform::white));

    graf_CLine local(0, 0, 10, 0, 0, 1);
    local.Draw(&dc, nullptr);
    EXPECT_EQ(dc.backgroundMode(), platform::BackgroundMode::opaque)
        << "the local pattern prepared the device context";
}

TEST(GraphicPrimitives, BlockBuildsItsSurroundingsFromViewAndPage) {
    // The view spans x -500..5000 and y -1000..3000, the page 0..4000 by 0..2000. The second to
    // fourth rectangles run on to INT_MIN, and the second to INT_MAX as well; the other four end
    // at the view.
    graf_CBlok block(-500, 3000, 5000, -1000, 0, 0, 4000, 2000);
    const auto& s = block.GetSurroundings();
    EXPECT_EQ(s[0], (Rect{0, 0, 4000, 3000}));
    EXPECT_EQ(s[1], (Rect{4000, INT_MIN, INT_MAX, 3000}));
    EXPECT_EQ(s[2], (Rect{0, INT_MIN, 4000, 2000}));
    EXPECT_EQ(s[3], (Rect{-500, INT_MIN, 0, 3000}));
    EXPECT_EQ(s[4], (Rect{4000, -1000, 5000, 3000}));
    EXPECT_EQ(s[5], (Rect{0, -1000, 4000, 2000}));
    EXPECT_EQ(s[6], (Rect{-500, -1000, 0, 3000}));
}

TEST(GraphicPrimitives, BlockFillsThePageWhiteAndTheVisibleOutsideGrey) {
    platform::DeviceCapabilities screen;
    screen.resolution = {300, 300};
    platform::RecordingDeviceContext dc(screen);
    dc.setMapMode(platform::MapMode::anisotropic);
    // Ten units make one pixel and y points up, so with the origin at (10, 50) the 300 pixels
    // across show x from -100 to 2900, and those down show y from 500 to -2500.
    dc.setWindowExtent({10, 10});
    dc.setViewportExtent({1, -1});
    dc.setViewportOrigin({10, 50});
    // A page of 3000 by 2000 below y = 0, seen with a margin; right of x = 2900 is out of sight.
    graf_CBlok block(-100, 500, 4000, -3000, 0, 0, 3000, -2000);
    block.Draw(&dc, nullptr);
    const auto fills = dc.callsOf(DrawingCall::Kind::fillSolidRect);
    ASSERT_FALSE(fills.empty());
    // The first fill covers the whole view in the page colour; the grey fills have to follow it or
    // they would be painted over.
    EXPECT_EQ(fills[0].rect, (Rect{-100, -3000, 4000, 500}));
    EXPECT_EQ(fills[0].colour, graf_CBlok::pageColour);
    std::vector<Rect> grey;
    for (std::size_t i = 1; i < fills.size(); ++i) {
        EXPECT_EQ(fills[i].colour, graf_CBlok::outsideColour);
        grey.push_back(fills[i].rect);
    }
    // Two of the seven surroundings start at the page's right edge, x = 3000, beyond the visible
    // 2900, and are skipped. That leaves five.
    EXPECT_EQ(grey, (std::vector<Rect>{{-100, -3000, 0, 500},
                                       {0, -3000, 3000, -2000},
                                       {-100, INT_MIN, 0, 500},
                                       {0, INT_MIN, 3000, -2000},
                                       {0, 0, 3000, 500}}))
        << "from the seventh to the first, only those in sight";
}

TEST(GraphicPrimitives, BlockInDxfExportRecordsTheBoundedGreyButNotThePage) {
    platform::RecordingDeviceContext dc;
    const testsupport::TemporaryFolder folder;
    kzlClass_DXFWriter writer(platform::toPathText(folder.file("blok.dxf")), dc);
    graf_CBlok block(0, 100, 300, 0, 0, 0, 200, 50);
    block.SetDXF(true);
    block.Draw(&writer, nullptr);
    // Fills reach the file through the writer, and it must be saved before it can be opened for
    // reading.
    ASSERT_TRUE(writer.Save());
    auto file = dxf_open(folder.file("blok.dxf"), DXF_READ);
    ASSERT_TRUE(file);
    const auto solids = dxf_read_entities(*file);
    // The three surroundings that reach the ends of the range are no solids.
    EXPECT_EQ(solids.size(), 4u);
    for (const auto& solid : solids) {
        for (int code = 10; code <= 13; ++code) {
            const DxfPoint corner = dxf_get_point(*solid, code);
            EXPECT_TRUE(corner.x >= -1 && corner.x <= 301 && corner.y >= -1 && corner.y <= 101)
                << corner.x << ", " << corner.y;
        }
    }
    // The device context receives the page and its seven surroundings, 1 + 7 = 8 fills. The file
    // holds 7 - 3 = 4 solids, so the page fill adds none.
    EXPECT_EQ(dc.callsOf(DrawingCall::Kind::fillSolidRect).size(), 8u);
}

TEST(GraphicPrimitives, ContextMenusSayThereIsNone) {
    // One scripted answer for each of the three boxes.
    platform::RecordingMessageSink messages{platform::AnswerOk, platform::AnswerOk,
                                            platform::AnswerOk};
    FrameworkServices services;
    services.messages = &messages;
    graf_CLine line(0, 0, 1, 1, 0, 1);
    graf_CRectangle rectangle(0, 0, 1, 1, 0, 1);
    graf_CBlok block(0, 0, 1, 1, 0, 0, 1, 1);
    line.SetFrameworkServices(&services);
    rectangle.SetFrameworkServices(&services);
    block.SetFrameworkServices(&services);
    EXPECT_EQ(line.ContextMenu(0, 0, 0, 0, nullptr), 1);
    EXPECT_EQ(rectangle.ContextMenu(0, 0, 0, 0, nullptr), 1);
    EXPECT_EQ(block.ContextMenu(0, 0, 0, 0, nullptr), 1);
    ASSERT_EQ(messages.boxes().size(), 3u);
    EXPECT_EQ(messages.boxes()[0].text, "graf_CLine; geen context menu");
    EXPECT_EQ(messages.boxes()[1].text, "graf_CRectangle; geen context menu");
    EXPECT_EQ(messages.boxes()[2].text, "geen context menu");
}
