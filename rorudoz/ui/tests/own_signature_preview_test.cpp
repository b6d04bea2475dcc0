#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include "framework/display_pattern.h"
#include "framework/patroon_tekenen.h"
#include "platform/painter/painter_device_context.h"
#include "platform/ui/testing/modal_script.h"
#include "rorudoz/model/pattern_preview.h"
#include "rorudoz/ui/colour_button.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/pattern_preview.h"
#include "rorudoz/ui/rorudoz_eenheid_weergave_dlg.h"
#include "rorudoz/ui/tests/legenda_fixture.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/definities_lader.h"

namespace {

using platform::ui::testing::ModalScript;

constexpr long eigenIndeling = 60;
constexpr long boxtel = 34; // unit BX of the Lithostratigrafie criterion, an area criterion
constexpr double inchInMetres = 0.0254;

// A user's legend of the Lithostratigrafie criterion with one own signature,
// for unit BX, which each test changes in legenda's dialog.
class OwnSignaturePreviewTest : public LegendaTest {
protected:
    void SetUp() override {
        LegendaTest::SetUp();
        run("INSERT INTO rorudoz (rorudozID, criteriumID, naam, omschrijving, is_vast, versienr) "
            "VALUES (60, 3, 'Eigen indeling', 'Eigen indeling', 0, 1)");
        ModalScript script;
        script.act([](QWidget* modal) {
            auto* dialog = qobject_cast<CRorudozEenheidWeergaveDlg*>(modal);
            ASSERT_TRUE(dialog);
            dialog->eenheid_->setCurrentText("BX");
            dialog->accept();
        });
        CRorudozEenheidWeergaveDlg dialog(*context);
        ASSERT_GT(dialog.Toevoegen(eigenIndeling, 0), 0);
        patternId = number("SELECT weergavepatroonID FROM rorudoz_eenheid_weergave WHERE "
                           "rorudozID = 60 AND criteriumeenheidID = 34");
        ASSERT_GT(patternId, 0);
    }

    // Changes the unit's signature in the dialog and gives the preview it shows
    // just before the change is saved.
    QImage ChangeSignature(const char* brush, platform::Colour line, platform::Colour background,
                           const char* text) {
        QImage shown;
        ModalScript script;
        script.act([&](QWidget* modal) {
            auto* dialog = qobject_cast<CRorudozEenheidWeergaveDlg*>(modal);
            ASSERT_TRUE(dialog);
            dialog->lineColour_->SetColour(line);
            dialog->backgroundColour_->SetColour(background);
            dialog->brush_->setCurrentText(brush);
            dialog->text_->setText("");
            dialog->text_->setText(text);
            shown = dialog->preview_->grab().toImage();
            // The resolution the preview drew at, for Talvenor's drawing to use.
            shown.setDotsPerMeterX(qRound(dialog->preview_->logicalDpiX() / inchInMetres));
            shown.setDotsPerMeterY(qRound(dialog->preview_->logicalDpiY() / inchInMetres));
            saveScreenshot(*dialog->preview_, std::string("legenda_voorbeeld_") + brush);
            dialog->accept();
        });
        CRorudozEenheidWeergaveDlg dialog(*context);
        EXPECT_TRUE(dialog.Wijzigen(eigenIndeling, boxtel, 0));
        return shown;
    }

    // The unit's pattern as Talvenor's loader reads it from the program
    // database, drawn as a column draws it into a rectangle of the preview's
    // size on an image of the preview's resolution.
    QImage TalvenorDrawing(const QImage& preview) {
        kzlClass_Definities definities;
        DefinitiesLader loader(definities, *database);
        loader._CreateRorudozs();
        const kzlClass_Rorudoz* legend = definities.ZoekRorudoz("Eigen indeling", "");
        EXPECT_TRUE(legend);
        kzlClass_WeergavePatroon* pattern =
            legend ? legend->ZoekWeergavePatroon(std::to_string(patternId)) : nullptr;
        EXPECT_TRUE(pattern);
        QImage image(preview.size(), QImage::Format_RGB32);
        image.setDotsPerMeterX(preview.dotsPerMeterX());
        image.setDotsPerMeterY(preview.dotsPerMeterY());
        image.fill(Qt::white);
        if (!pattern)
            return image;
        platform::PainterDeviceContext dc(image);
        const platform::Size pixels{image.width(), image.height()};
        const platform::Rect rect = PatternPreviewRect(pixels, dc.capabilities().pixelsPerInch);
        dc.setMapMode(platform::MapMode::isotropic);
        dc.setWindowExtent({rect.right, rect.bottom});
        dc.setViewportExtent(pixels);
        pattern->setRect(rect);
        TekenWeergavePatroon(*pattern, &dc, &dc);
        return image;
    }

    long patternId = 0;
};

// The pixels inside the preview's frame that differ between the two images,
// and those of each of two colours in the first.
struct PixelCount {
    int different = 0;
    int first = 0;
    int second = 0;
    int white = 0;
};

PixelCount CountInsideFrame(const QImage& shown, const QImage& drawn, QColor first, QColor second) {
    PixelCount count;
    for (int y = 1; y < shown.height() - 1; ++y)
        for (int x = 1; x < shown.width() - 1; ++x) {
            const QRgb pixel = shown.pixel(x, y) | 0xFF000000;
            count.different += pixel != (drawn.pixel(x, y) | 0xFF000000) ? 1 : 0;
            count.first += pixel == first.rgb() ? 1 : 0;
            count.second += pixel == second.rgb() ? 1 : 0;
            count.white += pixel == QColor(Qt::white).rgb() ? 1 : 0;
        }
    return count;
}

QColor AsQColor(platform::Colour colour) {
    return QColor(platform::redOf(colour), platform::greenOf(colour), platform::blueOf(colour));
}

// The preview shows what Talvenor draws of the stored signature: the
// background colour under the hatch lines in the line colour, never white.
TEST_F(OwnSignaturePreviewTest, ThePreviewShowsTalvenorsDrawingForEveryBrush) {
    const platform::Colour red = platform::rgb(255, 0, 0);
    const platform::Colour blue = platform::rgb(0, 0, 255);
    const platform::Colour black = platform::black;
    const struct {
        const char* brush;
        platform::Colour line;
        platform::Colour background;
    } cases[] = {
        {"HS_NONE", red, blue},      {"HS_HORIZONTAL", black, blue}, {"HS_VERTICAL", red, blue},
        {"HS_FDIAGONAL", red, blue}, {"HS_BDIAGONAL", red, blue},    {"HS_CROSS", black, blue},
        {"HS_DIAGCROSS", red, blue}, {"HS_DIAGCROSS", red, red},
    };
    for (const auto& c : cases) {
        const QImage shown = ChangeSignature(c.brush, c.line, c.background, "Eigen BX");
        ASSERT_FALSE(shown.isNull()) << c.brush;
        const QImage drawn = TalvenorDrawing(shown);
        const PixelCount count =
            CountInsideFrame(shown, drawn, AsQColor(c.background), AsQColor(c.line));
        EXPECT_EQ(count.different, 0) << c.brush;
        EXPECT_EQ(count.white, 0) << c.brush;
        EXPECT_GT(count.first, 0) << c.brush;
        const bool hatched = std::string(c.brush) != "HS_NONE";
        EXPECT_EQ(count.second > 0, hatched || c.line == c.background) << c.brush;
    }
}

} // namespace
