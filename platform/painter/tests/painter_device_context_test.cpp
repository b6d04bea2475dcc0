/*
 * Draws through the device context on 96 dpi images in memory and reads pixels back, so that
 * edges, mapping, hatches, turned text and stretched pictures are checked against worked-out
 * positions. Fonts are checked by family name and text size, PDF and SVG by a few characters of
 * the written file. Where output is read back, an inner block destroys the context first, since
 * its painter must end before the result is complete. Each test gets the application object from
 * the helpers before it paints or asks for a font.
 */
#include "platform/painter/font_mapping.h"
#include "platform/painter/painter_device_context.h"
#include "tools/testsupport/temporary_folder.h"

#include <QBuffer>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <gtest/gtest.h>

#include <set>

using namespace platform;

namespace {

// 96 dots per inch divided by 0.0254 metre per inch is 3779.5, rounded up because QImage takes
// whole numbers.
constexpr int dotsPerMetreAt96Dpi = 3780;
const QColor red(255, 0, 0);
const QColor whiteColour(255, 255, 255);

// Qt keeps referring to argc and argv while the application lives, so they are static like the
// application itself; later calls find it already made.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "painter_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

// The resolution is set explicitly because the expected pixel positions and font sizes rest on 96
// dpi. A new QImage has undefined pixels, hence the fill.
QImage whiteImage(int width = 100, int height = 100) {
    ensureApplication();
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMetreAt96Dpi);
    image.setDotsPerMeterY(dotsPerMetreAt96Dpi);
    image.fill(Qt::white);
    return image;
}

// QRect's bottom() and right() are the last pixels inside, so the loops include them: a height of
// 96 from 0 ends at row 95.
std::set<QRgb> coloursIn(const QImage& image, QRect area) {
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

// Joins a one-pixel rectangle for each pixel that is not white; an all-white image gives a null
// rectangle.
QRect inkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != whiteColour) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

} // namespace

// From 10 to 20 the fill covers pixels 10 to 19. It also leaves its colour behind as the context's
// background colour.
TEST(PainterDeviceContext, FillsLeaveTheRightAndBottomEdgeOut) {
    QImage image = whiteImage();
    {
        PainterDeviceContext dc(image);
        EXPECT_EQ(dc.capabilities().pixelsPerInch, (Size{96, 96}));
        EXPECT_EQ(dc.capabilities().resolution, (Size{100, 100}));
        EXPECT_FALSE(dc.isPrinting());
        dc.fillSolidRect({10, 10, 20, 20}, rgb(255, 0, 0));
        EXPECT_EQ(dc.backgroundColour(), rgb(255, 0, 0));
    }
    EXPECT_EQ(image.pixelColor(10, 10), red);
    EXPECT_EQ(image.pixelColor(19, 19), red);
    EXPECT_EQ(image.pixelColor(20, 20), whiteColour);
}

// A unit is 0.01 mm, so 2540 units are one inch, or pixels 0 to 95. The y axis points up, which is
// why the rectangle goes down to -2540.
TEST(PainterDeviceContext, HighMetricMapsAnInchDownwardsToNinetySixPixels) {
    QImage image = whiteImage(200, 200);
    {
        PainterDeviceContext dc(image);
        dc.setMapMode(MapMode::highMetric);
        dc.fillSolidRect({0, 0, 2540, -2540}, rgb(255, 0, 0));
    }
    EXPECT_EQ(image.pixelColor(95, 95), red);
    EXPECT_EQ(image.pixelColor(96, 96), whiteColour);
}

// The rectangle covers pixels 10 to 49, and the 5 pixel pen takes 10 to 14 on the left, so x = 14
// is the last blue column there. A centred pen would also colour pixels outside, such as (9, 9).
TEST(PainterDeviceContext, InsideFramePenStaysInsideAndNullBrushLeavesTheInside) {
    QImage image = whiteImage();
    {
        PainterDeviceContext dc(image);
        dc.selectPen({PenStyle::insideFrame, 5, rgb(0, 0, 255)});
        dc.selectStockObject(stock::nullBrush);
        dc.rectangle({10, 10, 50, 50});
    }
    const QColor blue(0, 0, 255);
    EXPECT_EQ(image.pixelColor(10, 10), blue);
    EXPECT_EQ(image.pixelColor(49, 49), blue);
    EXPECT_EQ(image.pixelColor(14, 30), blue);
    EXPECT_EQ(image.pixelColor(9, 9), whiteColour);
    EXPECT_EQ(image.pixelColor(50, 50), whiteColour);
    EXPECT_EQ(image.pixelColor(30, 30), whiteColour);
}

TEST(PainterDeviceContext, HatchesUseTheBackgroundOnlyWhenOpaque) {
    for (const BackgroundMode mode : {BackgroundMode::opaque, BackgroundMode::transparent}) {
        QImage image = whiteImage();
        {
            PainterDeviceContext dc(image);
            dc.setMapMode(MapMode::highMetric);
            dc.setBackgroundMode(mode);
            dc.setBackgroundColour(rgb(255, 255, 0));
            dc.fillRect({0, 0, 2540, -2540}, *Brush::hatched(0, black));
        }
        // The sets must match exactly, so a blended shade from smoothed lines would fail as much
        // as a wrong background.
        const std::set<QRgb> expected{qRgb(0, 0, 0), mode == BackgroundMode::opaque
                                                         ? qRgb(255, 255, 0)
                                                         : qRgb(255, 255, 255)};
        EXPECT_EQ(coloursIn(image, QRect(0, 0, 96, 96)), expected);
        // One column crosses each horizontal line once: 96 rows with a line every 8 give 12. Were
        // the hatch scaled with the logical units, the count would differ.
        int blackRows = 0;
        for (int y = 0; y < 96; ++y) {
            blackRows += image.pixelColor(40, y) == QColor(0, 0, 0) ? 1 : 0;
        }
        EXPECT_EQ(blackRows, 12) << "one line every eight device pixels";
    }
}

// QFontInfo reports the family Qt really found, so the first check needs Liberation Sans
// installed. The other two test the name table alone: case does not matter, and a name without a
// substitute comes back unchanged.
TEST(PainterDeviceContext, ArialDrawsAsLiberationSans) {
    ensureApplication();
    LogicalFont font;
    font.setFaceName("Arial");
    EXPECT_EQ(QFontInfo(qtFont(font, -20, 0, 96)).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(familyFor("times new roman"), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(familyFor("DejaVu Sans"), QStringLiteral("DejaVu Sans"));
}

TEST(PainterDeviceContext, TextExtentFollowsTheMapping) {
    QImage image = whiteImage();
    PainterDeviceContext dc(image);
    LogicalFont font;
    font.setFaceName("Arial");
    font.height = -20;
    dc.selectFont(font);
    const Size pixels = dc.textExtent("Boring B1");
    EXPECT_GT(pixels.cx, 60);
    EXPECT_GE(pixels.cy, 20);
    dc.setMapMode(MapMode::highMetric);
    font.height = -529; // 20 pixels in 0.01 mm at 96 dpi
    dc.selectFont(font);
    const Size metric = dc.textExtent("Boring B1");
    // A pixel is 2540 / 96, about 26.5 units. The margin of two pixels, about 53 units, leaves
    // room for rounding of the font height and the letter widths.
    EXPECT_NEAR(metric.cx, pixels.cx * 2540.0 / 96.0, 2540.0 / 96.0 * 2);
}

// Escapement counts tenths of a degree anticlockwise, so 900 makes the text run straight up from y
// = 180, and its ink may not go below that row.
TEST(PainterDeviceContext, EscapementTurnsTheText) {
    QImage image = whiteImage(200, 200);
    {
        PainterDeviceContext dc(image);
        LogicalFont font;
        font.setFaceName("Arial");
        font.height = -16;
        font.escapement = 900;
        dc.selectFont(font);
        dc.setBackgroundMode(BackgroundMode::transparent);
        dc.textOut({100, 180}, "Zandlaag");
    }
    const QRect ink = inkBounds(image);
    EXPECT_GT(ink.height(), 2 * ink.width()) << "a text turned upright";
    EXPECT_LE(ink.bottom(), 180);
}

// PNG keeps colours exactly and the source has one colour, so stretching 4 by 4 pixels to 40 by 20
// cannot change it. The last pixel covered is (59, 39).
TEST(PainterDeviceContext, PicturesAreStretchedOverTheirRectangle) {
    QImage source = whiteImage(4, 4);
    source.fill(QColor(0, 128, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    source.save(&buffer, "PNG");
    const auto picture = pictureFromBytes(bytes.toStdString());
    ASSERT_TRUE(picture);
    QImage image = whiteImage();
    {
        PainterDeviceContext dc(image);
        EXPECT_TRUE(dc.drawPicture({20, 20, 60, 40}, *picture));
    }
    EXPECT_EQ(image.pixelColor(20, 20), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(59, 39), QColor(0, 128, 0));
    EXPECT_EQ(image.pixelColor(60, 40), whiteColour);
}

TEST(PainterDeviceContext, PdfAndSvgAreTargetsToo) {
    ensureApplication();
    testsupport::TemporaryFolder folder;
    const auto pdfPath = folder.file("profiel.pdf");
    {
        QPdfWriter pdf(QString::fromStdString(pdfPath.string()));
        // Declared after the writer, the context is destroyed before it, so painting ends while
        // the device still exists. The SVG block below relies on the same order.
        PainterDeviceContext dc(pdf, true);
        EXPECT_TRUE(dc.isPrinting());
        dc.setMapMode(MapMode::highMetric);
        dc.selectPen({PenStyle::solid, 50, rgb(0, 0, 255)});
        dc.moveTo({1000, -1000});
        dc.lineTo({5000, -5000});
        dc.textOut({1000, -6000}, "Profiel A-A'");
    }
    EXPECT_EQ(testsupport::TemporaryFolder::read(pdfPath).substr(0, 4), "%PDF");

    const auto svgPath = folder.file("profiel.svg");
    {
        QSvgGenerator svg;
        svg.setFileName(QString::fromStdString(svgPath.string()));
        svg.setSize(QSize(200, 200));
        svg.setResolution(96);
        PainterDeviceContext dc(svg);
        dc.ellipse({10, 10, 100, 60});
    }
    EXPECT_NE(testsupport::TemporaryFolder::read(svgPath).find("<svg"), std::string::npos);
}
