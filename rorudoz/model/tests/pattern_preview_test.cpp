/*
 * Draws pattern previews into an image in memory and judges them by their pixels. The image starts
 * grey, the preview paints the window white and a pattern component, found by its program id,
 * draws the key on it; so leftover grey, pure white and a mix of colours each tell a different
 * outcome. Failures to make a component arrive in a log that the fixture collects.
 */
#include <QColor>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/framework_services.h"
#include "platform/components/component_loader.h"
#include "platform/painter/painter_device_context.h"
#include "rorudoz/model/pattern_preview.h"

namespace {

constexpr const char* sbb5 = "Var5Ozizeze.WeergavePatroon.1";
constexpr const char* nen5104 = "DER5104AdiduviDazovizev.WeergavePatroon.1";
// 96 dots per inch is 96 / 0.0254 = 3779.5 dots per metre, rounded up because QImage takes whole
// numbers.
constexpr int dotsPerMetreAt96Dpi = 3780;
const QColor grey(128, 128, 128);

// A preview window's pixels, grey before anything is drawn.
class PatternPreviewTest : public ::testing::Test {
protected:
    // Qt allows one application object per process and keeps references to argc and argv, so all
    // of these are static and outlive each single test.
    void SetUp() override {
        static int argc = 1;
        static char name[] = "pattern_preview_tests";
        static char* argv[] = {name, nullptr};
        static QGuiApplication application(argc, argv);
        platform::ComponentLoader::setProcessRegistry(SUITE_PLUGIN_REGISTRY);
        // The callback holds a pointer to this fixture; it is stored in the fixture's own
        // services, so it does not outlive the log it writes to.
        services.drawingLog = [this](const std::string& line) { log.push_back(line); };
    }

    static QImage window(int width = 160, int height = 80) {
        QImage image(width, height, QImage::Format_RGB32);
        image.setDotsPerMeterX(dotsPerMetreAt96Dpi);
        image.setDotsPerMeterY(dotsPerMetreAt96Dpi);
        image.fill(grey);
        return image;
    }
    void preview(QImage& image, const std::string& progId, const std::string& key) {
        // The device context is gone when this helper returns, so painting has ended before a test
        // reads the pixels.
        platform::PainterDeviceContext dc(image);
        DrawPatternPreview(dc, {image.width(), image.height()}, progId, key, &services);
    }
    static int count(const QImage& image, const QColor& colour) {
        int found = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found += image.pixelColor(x, y) == colour ? 1 : 0;
        return found;
    }

    FrameworkServices services;
    std::vector<std::string> log;
};

TEST_F(PatternPreviewTest, EachPatternPluginDrawsItsKeyOnWhite) {
    for (const char* progId : {sbb5, nen5104}) {
        QImage image = window();
        preview(image, progId, "Z");
        const int white = count(image, Qt::white);
        EXPECT_EQ(count(image, grey), 0) << progId;
        // Some white and less than the whole window: the background was painted and something was
        // drawn over it. The check on grey shows that no pixel was skipped.
        EXPECT_GT(white, 0) << progId;
        EXPECT_LT(white, image.width() * image.height()) << progId;
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(PatternPreviewTest, ASecondKeyReplacesTheFirst) {
    QImage twice = window();
    preview(twice, sbb5, "G");
    preview(twice, sbb5, "K");
    QImage once = window();
    preview(once, sbb5, "K");
    EXPECT_EQ(twice, once);
    QImage other = window();
    // Shows that the two keys really look different; if they did not, the equality above would
    // prove nothing.
    preview(other, sbb5, "G");
    EXPECT_NE(other, once);
}

// An empty id and an unknown one both leave a white window, so no old pixels stay behind, and each
// adds one line to the log.
TEST_F(PatternPreviewTest, AComponentThatCannotBeMadeLeavesTheWindowWhiteAndLogsIt) {
    for (const char* progId : {"", "Onbekend.WeergavePatroon.1"}) {
        QImage image = window();
        preview(image, progId, "Z");
        EXPECT_EQ(count(image, Qt::white), image.width() * image.height()) << progId;
    }
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[1].find("Onbekend.WeergavePatroon.1"), std::string::npos) << log[1];
}

struct RectCase {
    platform::Size pixels;
    platform::Size pixelsPerInch;
    platform::Rect rect;
};

// One inch is 25.4 mm or 1270 fiftieths, so 96 pixels at 96 per inch give 1270 and 48 give 635,
// negative because y runs up. Fractions are cut off, not rounded: 100 x 1270 / 96 = 1322.9 becomes
// 1322. Width and height each use their own resolution.
TEST(PatternPreviewRect, IsInFiftiethsOfAMillimetreWithYUp) {
    const RectCase cases[] = {
        {{96, 48}, {96, 96}, {0, 0, 1270, -635}},
        {{100, 100}, {120, 96}, {0, 0, 1058, -1322}},
        {{0, 0}, {96, 96}, {0, 0, 0, 0}},
    };
    for (const RectCase& c : cases) {
        const platform::Rect rect = PatternPreviewRect(c.pixels, c.pixelsPerInch);
        EXPECT_EQ(rect.left, c.rect.left);
        EXPECT_EQ(rect.top, c.rect.top);
        EXPECT_EQ(rect.right, c.rect.right) << c.pixels.cx;
        EXPECT_EQ(rect.bottom, c.rect.bottom) << c.pixels.cy;
    }
}

// An image needs at least one pixel to look at, so the empty size is passed separately. The pixel
// must stay grey: not even the white background is painted.
TEST_F(PatternPreviewTest, AWindowWithoutAreaDrawsNothing) {
    QImage image = window(1, 1);
    platform::PainterDeviceContext dc(image);
    DrawPatternPreview(dc, {0, 0}, sbb5, "Z", &services);
    EXPECT_EQ(image.pixelColor(0, 0), grey);
}

} // namespace
