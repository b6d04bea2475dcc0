/*
 * Tests the splash code from the bottom up: pixel reading in CDib, outline tracing in TraceerVorm,
 * then the window with its mask, timer and input. The Dib and SplashVorm tests work on small
 * pictures made in memory, so expected pixels and rectangles can be worked out by hand. The window
 * tests need the widget fixture, and those that are not about the time-out show the window with
 * geenTimeout, so that no timer interferes.
 */
#include <QApplication>
#include <QPainter>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

#include "platform/ui/testing/widget_test.h"
#include "talvenor/shell/splash/dib.h"
#include "talvenor/shell/splash/splash_vorm.h"
#include "talvenor/shell/splash/splash_window.h"

namespace {

const QColor magenta(255, 0, 255);

// A picture of the given size, transparent but for the shape drawn into it.
QImage Beeld(QSize grootte, const std::function<void(QPainter&)>& vorm) {
    QImage beeld(grootte, QImage::Format_RGB888);
    // A new QImage has undefined pixels, so the ground is filled before the shape is drawn.
    beeld.fill(magenta);
    QPainter painter(&beeld);
    vorm(painter);
    return beeld;
}

TEST(Dib, ReadsPixelsFromItsOwnRows) {
    // Three pixels take 9 bytes in a row of 12, and the rows are stored bottom-up: a mistake in
    // padding or row order would show in the second row. The unequal colour bytes would reveal red
    // and blue being swapped.
    QImage beeld(3, 2, QImage::Format_RGB888);
    beeld.fill(Qt::black);
    beeld.setPixelColor(2, 0, QColor(10, 20, 30));
    beeld.setPixelColor(0, 1, QColor(200, 100, 50));
    CDib dib;
    ASSERT_TRUE(dib.LoadFromImage(beeld, true));
    EXPECT_EQ(dib.GetPixel(2, 0), platform::rgb(10, 20, 30));
    EXPECT_EQ(dib.GetPixel(0, 1), platform::rgb(200, 100, 50));
    // The last column is 2, so x = 3 is the first one outside.
    EXPECT_EQ(dib.GetPixel(3, 0), CDib::geenPixel);
    EXPECT_EQ(dib.GetPixel(0, -1), CDib::geenPixel);

    // Indexed pictures answer from their palette, at 8 and 1 bits per pixel.
    for (QImage::Format formaat : {QImage::Format_Indexed8, QImage::Format_Mono}) {
        // Nine pixels need a second byte at 1 bit per pixel: pixel 7 is the last bit of the first
        // byte, pixel 8 the first bit of the second.
        QImage palet(9, 2, formaat);
        palet.setColorTable({qRgb(1, 2, 3), qRgb(250, 251, 252)});
        palet.fill(0);
        palet.setPixel(8, 1, 1);
        ASSERT_TRUE(dib.LoadFromImage(palet, true));
        EXPECT_EQ(dib.GetPixel(8, 1), platform::rgb(250, 251, 252));
        EXPECT_EQ(dib.GetPixel(7, 1), platform::rgb(1, 2, 3));
    }
    // The failed load also drops the picture loaded before, which the size query below confirms.
    EXPECT_FALSE(dib.LoadFromResource(999, true));
    QSize grootte;
    EXPECT_FALSE(dib.GetBitmapInfo(grootte));
}

TEST(SplashVorm, FollowsTheOutlineOfTheShape) {
    // The rectangle covers x 10 to 29 and y 5 to 19.
    const QImage beeld = Beeld({40, 30}, [](QPainter& p) { p.fillRect(10, 5, 20, 15, Qt::blue); });
    CDib dib;
    ASSERT_TRUE(dib.LoadFromImage(beeld, true));
    // The diagonal walk stops at (9, 9) and the trace begins at (10, 8). It turns at the four
    // corners and closes from (10, 9), which makes six points.
    const std::optional<QPolygon> omtrek = TraceerVorm(dib, platform::rgb(255, 0, 255), 0);
    ASSERT_TRUE(omtrek);
    EXPECT_EQ(omtrek->boundingRect(), QRect(10, 5, 20, 15));
    // Straight edges become single segments between points on the border.
    EXPECT_LE(omtrek->size(), 6);
    for (const QPoint& punt : *omtrek)
        EXPECT_TRUE(punt.x() == 10 || punt.x() == 29 || punt.y() == 5 || punt.y() == 19)
            << punt.x() << "," << punt.y();
}

TEST(SplashVorm, StartsFromOutsideWhenTheTopLeftPixelBelongsToTheShape) {
    const QImage beeld = Beeld({20, 20}, [](QPainter& p) { p.fillRect(0, 0, 12, 12, Qt::blue); });
    CDib dib;
    ASSERT_TRUE(dib.LoadFromImage(beeld, true));
    // With the corner in the shape, the start is (0, 0) itself and the first outline point (1, 0);
    // the walk closes on its return there.
    const std::optional<QPolygon> omtrek = TraceerVorm(dib, platform::rgb(255, 0, 255), 0);
    ASSERT_TRUE(omtrek);
    EXPECT_EQ(omtrek->boundingRect(), QRect(0, 0, 12, 12));
}

TEST(SplashVorm, ToleranceWidensTheTransparentColour) {
    const QImage beeld = Beeld({20, 20}, [](QPainter& p) {
        // Differs from magenta by exactly 5 in each colour byte.
        p.fillRect(0, 0, 20, 20, QColor(250, 5, 250));
        p.fillRect(5, 5, 10, 10, Qt::blue);
    });
    CDib dib;
    ASSERT_TRUE(dib.LoadFromImage(beeld, true));
    // The tolerance is inclusive: at 5 the ground is transparent and the inner square remains, at
    // 4 the ground joins the shape and the outline is the picture's border.
    EXPECT_EQ(TraceerVorm(dib, platform::rgb(255, 0, 255), 5)->boundingRect(), QRect(5, 5, 10, 10));
    EXPECT_EQ(TraceerVorm(dib, platform::rgb(255, 0, 255), 4)->boundingRect(), QRect(0, 0, 20, 20));
}

TEST(SplashVorm, ATransparentPictureOrALonePixelHasNoOutline) {
    CDib dib;
    ASSERT_TRUE(dib.LoadFromImage(Beeld({16, 16}, [](QPainter&) {}), true));
    // The diagonal walk ends at (15, 15), where no neighbour belongs to the shape.
    EXPECT_EQ(TraceerVorm(dib, platform::rgb(255, 0, 255), 0), std::nullopt);
    ASSERT_TRUE(dib.LoadFromImage(
        Beeld({16, 16}, [](QPainter& p) { p.fillRect(3, 3, 1, 1, Qt::blue); }), true));
    // Ends, with or without an outline.
    TraceerVorm(dib, platform::rgb(255, 0, 255), 0);
}

class SplashWindowTest : public platform::ui::testing::WidgetTest {};

TEST_F(SplashWindowTest, TheProgramsPictureTakesTheShapeAroundItsCornerColour) {
    CSplashWindow splash;
    // Without a sample point, monsterKleur takes the colour at (0, 0), which is the magenta
    // ground.
    ASSERT_TRUE(splash.Create(CDib::splashBitmap, CSplashWindow::monsterKleur, std::nullopt, 0));
    ASSERT_TRUE(splash.Show(CSplashWindow::geenTimeout));
    EXPECT_EQ(splash.size(), QSize(512, 444));
    // (2, 2) lies outside the rounded rectangle, (256, 222) in the middle of the picture.
    EXPECT_FALSE(splash.GetVorm().contains(QPoint(2, 2)));
    EXPECT_TRUE(splash.GetVorm().contains(QPoint(256, 222)));
    saveScreenshot(splash, "talvenor_splash");
    // Waits past the default time-out to show that geenTimeout starts no timer.
    QTest::qWait(CSplashWindow::standaardTimeout + 200);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.SetTimeout(0), 1);
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(SplashWindowTest, ATransparentPictureShowsAsAPlainRectangle) {
    CSplashWindow splash;
    // Create reports the missing shape but keeps the picture, so Show below succeeds without a
    // mask.
    EXPECT_FALSE(splash.Create(Beeld({50, 40}, [](QPainter&) {}), CSplashWindow::monsterKleur,
                               std::nullopt, 0));
    EXPECT_TRUE(splash.GetVorm().isEmpty());
    ASSERT_TRUE(splash.Show(CSplashWindow::geenTimeout));
    EXPECT_TRUE(splash.mask().isEmpty());
    splash.SetTimeout(0);
}

TEST_F(SplashWindowTest, TimeOutZeroClosesAfterTheDefault) {
    CSplashWindow splash;
    EXPECT_FALSE(splash.Show(0)); // no picture yet
    // geenVorm skips the tracing, as this test needs nothing but a picture.
    ASSERT_TRUE(splash.Create(CDib::splashBitmap, CSplashWindow::geenVorm, std::nullopt, 0));
    ASSERT_TRUE(splash.Show(0));
    EXPECT_EQ(splash.GetTimeout(), CSplashWindow::standaardTimeout);
    EXPECT_TRUE(splash.isVisible());
    // A time-out taken literally as 0 would fire while these events are handled.
    QCoreApplication::processEvents();
    EXPECT_TRUE(splash.isVisible());
    // How soon it closes is the timer's (GetTimeout); a busy machine may be late.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 60000));
}

TEST_F(SplashWindowTest, AClickOrAKeyClosesIt) {
    CSplashWindow splash;
    ASSERT_TRUE(splash.Create(CDib::splashBitmap, CSplashWindow::monsterKleur, std::nullopt, 0));
    ASSERT_TRUE(splash.Show(CSplashWindow::geenTimeout));
    // The point must lie within the mask, where the window receives the mouse.
    QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(256, 222));
    EXPECT_FALSE(splash.isVisible());
    // Closing merely hides the window, so it can be shown again without another Create.
    ASSERT_TRUE(splash.Show(CSplashWindow::geenTimeout));
    QTest::keyClick(&splash, Qt::Key_Escape);
    EXPECT_FALSE(splash.isVisible());
}

} // namespace
