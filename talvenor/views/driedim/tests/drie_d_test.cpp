// The 3D view's projection and picture, drawn through the recording device
// context, and the picture of a small profile line as an image for review.
#include "talvenor/views/driedim/drie_d_projectie.h"
#include "talvenor/views/driedim/drie_d_tekening.h"

#include "platform/painter/painter_device_context.h"
#include "platform/recording_device_context.h"
#include "platform/ui/testing/widget_test.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using Kind = platform::DrawingCall::Kind;

const platform::Point midden{500, 350};
const platform::Rect canvas{0, 0, 1000, 700};

// Partly on a canvas of a page's size around the centre.
bool OpPagina(const platform::Rect& rect) {
    const platform::Rect pagina{midden.x - 800, midden.y - 600, midden.x + 800, midden.y + 600};
    return rect.left < pagina.right && rect.right > pagina.left && rect.top < pagina.bottom &&
           rect.bottom > pagina.top;
}

} // namespace

TEST(DrieDProjectie, TwoLocationsAHundredApartStandLeftAndRightOfTheCentre) {
    const DrieDProjectie projectie({{0, 0, 0, 1000}, {100, 0, 0, 1000}}, midden);
    EXPECT_DOUBLE_EQ(projectie.GetSchaal(), 6);
    ASSERT_EQ(projectie.GetBlokken().size(), 2u);
    // Both at the eye's distance; the larger x to the left.
    for (const DrieDBlok& blok : projectie.GetBlokken())
        EXPECT_EQ(blok.afstand, DrieDProjectie::ooghoogte);
    EXPECT_EQ(projectie.GetBlokken()[0].rect.left, midden.x + 300 * 256 / 125);
    EXPECT_EQ(projectie.GetBlokken()[1].rect.left, midden.x - 300 * 256 / 125);
}

// A profile of one location, locations at one place, negative coordinates
// and locations at one depth: every location is a block on the canvas, at a
// distance the eye can see, farthest first.
TEST(DrieDProjectie, DrawsEveryLocationFarthestFirst) {
    const struct {
        const char* naam;
        std::vector<DrieDLocatie> locaties;
    } gevallen[] = {
        {"one location", {{155000000, 463000000, 1250, 3500}}},
        {"one place", {{1000, 2000, 500, 3000}, {1000, 2000, 500, 6000}}},
        {"negative coordinates",
         {{-500000, -200000, -1500, 4000},
          {-250000, -400000, -1000, 5000},
          {0, -600000, -500, 6000}}},
        {"one depth", {{0, 500, 0, 2000}, {40000, 500, 0, 2000}, {80000, 500, 0, 2000}}},
    };
    for (const auto& geval : gevallen) {
        const DrieDProjectie projectie(geval.locaties, midden);
        const auto& blokken = projectie.GetBlokken();
        ASSERT_EQ(blokken.size(), geval.locaties.size()) << geval.naam;
        for (std::size_t n = 0; n < blokken.size(); ++n) {
            EXPECT_GE(blokken[n].afstand, DrieDProjectie::ooghoogte) << geval.naam;
            EXPECT_LE(blokken[n].afstand, DrieDProjectie::ooghoogte + 600) << geval.naam;
            EXPECT_TRUE(OpPagina(blokken[n].rect)) << geval.naam << " " << n;
            EXPECT_GT(blokken[n].rect.height(), 0) << geval.naam << " " << n;
            if (n > 0) {
                EXPECT_GE(blokken[n - 1].afstand, blokken[n].afstand) << geval.naam;
            }
        }
    }
}

TEST(DrieDTekening, DrawsTheCanvasTheFloorGridAndOneBlockPerLocation) {
    platform::RecordingDeviceContext dc;
    TekenDrieD(dc, {1000, 700}, {{0, 0, 0, 2000}, {4000, 3000, 500, 3000}});
    const auto vullingen = dc.callsOf(Kind::fillSolidRect);
    ASSERT_EQ(vullingen.size(), 3u);
    EXPECT_EQ(vullingen[0].rect, canvas);
    EXPECT_EQ(vullingen[0].colour, platform::black);
    EXPECT_EQ(vullingen[1].colour, platform::rgb(200, 200, 200));
    // 25 lines across, 25 into the depth, the corner mark and one foot line a block.
    const auto lijnen = dc.callsOf(Kind::lineTo);
    EXPECT_EQ(lijnen.size(), 25u + 25u + 1u + 2u);
    // At d = 125 the line lies 204 below the centre and is 1228 wide.
    EXPECT_EQ(lijnen[0].points[0], (platform::Point{500 - 614, 350 + 204}));
    EXPECT_EQ(lijnen[0].points[1], (platform::Point{500 + 614, 350 + 204}));
}

TEST(DrieDTekening, WithoutLocationsDrawsTheCanvasAndTheGridOnly) {
    platform::RecordingDeviceContext dc;
    TekenDrieD(dc, {1000, 700}, {});
    EXPECT_EQ(dc.callsOf(Kind::fillSolidRect).size(), 1u);
    EXPECT_EQ(dc.callsOf(Kind::lineTo).size(), 51u);
}

// The image needs the application's fonts; the view's tests share it.
class DrieDBeeld : public platform::ui::testing::WidgetTest {};

TEST_F(DrieDBeeld, DrawsAProfileLineToAnImageForReview) {
    QImage beeld(1000, 700, QImage::Format_RGB32);
    {
        platform::PainterDeviceContext dc(beeld);
        TekenDrieD(dc, {1000, 700},
                   {{-400000, -50000, 1200, 8000},
                    {0, -20000, 800, 12000},
                    {300000, 40000, 1500, 10000},
                    {600000, 90000, 600, 6000}});
    }
    const std::filesystem::path map = SCREENSHOT_DIR;
    std::filesystem::create_directories(map);
    ASSERT_TRUE(beeld.save(QString::fromStdString((map / "drie_d_tekening.png").string())));
    EXPECT_EQ(beeld.pixelColor(10, 2), QColor(Qt::black));
}
