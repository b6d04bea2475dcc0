/*
 * Paints a page with lines, a rectangle, turned texts, hatches and a text block into an off-screen
 * image, saves it as a PNG and then checks single pixels. The test body makes the Qt application
 * and the image, wraps the image in a device context and hands that to drawDemo, which sets the
 * mapping before it draws anything. The drawing code counts in 0.01 mm, the checks in pixels:
 * pixel x = (x + 1000) * 96 / 2540 and pixel y = (1000 - y) * 96 / 2540.
 */
#include "framework/graphic_primitives.h"
#include "framework/text_drawing.h"
#include "platform/painter/painter_device_context.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

using platform::Rect;
using platform::rgb;

namespace {

// 96 dots in 0.0254 m come to 3779.5 per metre, rounded up.
constexpr int dotsPerMetreAt96Dpi = 3780;

void ensureApplication() {
    // QGuiApplication refers to argc and argv for as long as it lives, so these must be static
    // like the application itself.
    static int argc = 1;
    static char name[] = "drawing_demo";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

platform::LogicalFont arial(std::int32_t height) {
    platform::LogicalFont font;
    font.height = height;
    font.weight = platform::LogicalFont::normalWeight;
    font.setFaceName("Arial");
    return font;
}

// A page in 0.01 mm with y up, as the profile views draw.
void setProfileMapping(platform::DeviceContext& dc) {
    // 2540 units of 0.01 mm are one inch and become 96 pixels. The negative viewport height makes
    // y run upwards, and the window origin leaves 10 mm of view to the left of and above the page
    // corner.
    dc.setMapMode(platform::MapMode::anisotropic);
    dc.setWindowExtent({2540, 2540});
    dc.setViewportExtent({96, -96});
    dc.setWindowOrigin({-1000, 1000});
}

void drawDemo(platform::DeviceContext& dc) {
    setProfileMapping(dc);
    // The page (190 by 135 mm) in a view that shows more than the page.
    graf_CBlok page(-1000, 1000, 20167, -14875, 0, 0, 19000, -13500);
    // The first four numbers of the page are the whole view: 800 pixels are 21167 units, so x runs
    // from -1000 to 20167, and 600 pixels are 15875 units, so y runs from 1000 to -14875.
    page.Draw(&dc, nullptr);

    // A hairline frame on the bound rectangle and the rectangle drawn its pen width inside it.
    dc.selectPen({platform::PenStyle::solid, 1, platform::black});
    dc.selectStockObject(platform::stock::nullBrush);
    dc.rectangle({500, -500, 8500, -6500});
    graf_CRectangle rectangle(500, -500, 8500, -6500, rgb(0, 0, 255), 150);

    graf_CLine thin(1000, -1500, 8000, -1500, rgb(0, 0, 0), 1);
    graf_CLine wide(1000, -2500, 8000, -3500, rgb(200, 0, 0), 80);
    graf_CLine dashed(1000, -4500, 8000, -4500, rgb(0, 128, 0), 40);
    SelectionList selection{&thin, &rectangle};
    rectangle.Draw(&dc, &selection);
    thin.Draw(&dc, &selection);
    wide.Draw(&dc, nullptr);
    dashed.Draw(&dc, nullptr);

    // Turned texts from one point.
    dc.setTextColour(rgb(0, 0, 0));
    DrawTextVertical(&dc, "Verticaal", arial(-12), 10000, -6000);
    DrawTextAngledUp(&dc, "Schuin omhoog", arial(-12), 14000, -6000);
    DrawTextAngledDown(&dc, "Schuin omlaag", arial(-12), 15000, -1000);

    // The six hatch styles over an opaque pale background.
    dc.setBackgroundMode(platform::BackgroundMode::opaque);
    dc.setBackgroundColour(rgb(255, 250, 205));
    dc.selectFont(arial(-350));
    for (int hatch = 0; hatch < 6; ++hatch) {
        const int left = 500 + hatch * 3000;
        dc.fillRect({left, -7500, left + 2500, -10000},
                    *platform::Brush::hatched(hatch, rgb(0, 0, 128)));
        // The label must not get the pale box; the next hatch needs the opaque mode again for the
        // gaps between its lines.
        dc.setBackgroundMode(platform::BackgroundMode::transparent);
        dc.textOut({left, -10100}, "Arcering " + std::to_string(hatch));
        dc.setBackgroundMode(platform::BackgroundMode::opaque);
    }
    dc.selectFont(arial(-300));
    DrawTextBlock(
        &dc, 500, 12000, -11000,
        "Boring B1: zand, matig fijn, zwak siltig, met schelpresten; daaronder klei, sterk zandig.",
        true, 1);
}

} // namespace

TEST(DrawingDemo, RendersThePrimitivesTextsAndHatchesOffscreen) {
    ensureApplication();
    QImage image(800, 600, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMetreAt96Dpi);
    image.setDotsPerMeterY(dotsPerMetreAt96Dpi);
    // Black is neither the grey nor the white checked below, so a spot that was never painted
    // fails the test.
    image.fill(Qt::black);
    {
        // The device context ends with this block, before the image is saved and read.
        platform::PainterDeviceContext dc(image);
        drawDemo(dc);
    }
    const std::filesystem::path folder = DRAWING_DEMO_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "drawing_demo.png";
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);

    const auto colourAt = [&](int x, int y) { return image.pixelColor(x, y); };
    EXPECT_EQ(colourAt(790, 300), QColor(160, 160, 160)) << "right of the page is grey";
    EXPECT_EQ(colourAt(20, 300), QColor(160, 160, 160)) << "left of the page is grey";
    EXPECT_EQ(colourAt(700, 200), QColor(255, 255, 255)) << "the page is white";
    // Pixel 64 is x = 693. The bound is at 500 and the pen 150 wide, so the blue runs from 650 to
    // 800; pixel 70, x = 852, is already past it.
    EXPECT_EQ(colourAt(64, 170), QColor(0, 0, 255))
        << "the blue frame lies its width inside its bounds";
    EXPECT_EQ(colourAt(70, 170), QColor(255, 255, 255));
    EXPECT_EQ(colourAt(58, 170), QColor(255, 0, 0)) << "the red mark of the current object";
    // Pixel (208, 151) is about (4503, -2995), next to the middle of the wide line at (4500,
    // -3000).
    EXPECT_EQ(colourAt(208, 151), QColor(200, 0, 0)) << "the wide line";
}
