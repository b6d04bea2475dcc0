/*
 * Checks how a display pattern is drawn, on a screen-like device context and in an exported DXF
 * file. TekenWeergavePatroon takes the pattern and two device contexts: the screen tests pass the
 * same recorder twice, the export tests pass the DXF writer and a plain recorder. The recorder
 * keeps each call with the state it was made in, so colours, font and background mode can be
 * checked afterwards. An exported file is read back as entities and also counted by a separate
 * reader.
 */
#include "framework/patroon_tekenen.h"

#include "framework/display_pattern.h"
#include "framework/dxf/dxf_file.h"
#include "framework/dxf/dxf_reader.h"
#include "framework/dxf/tests/support/independent_readers.h"
#include "framework/dxf_writer.h"
#include "platform/paths.h"
#include "platform/recording_device_context.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Kind = platform::DrawingCall::Kind;

namespace {

// A plain pattern as the legend editor stores an own signature: a text in its
// own colour on a coloured area, with or without hatch.
std::unique_ptr<kzlClass_WeergavePatroon> EigenPatroon(std::int32_t brush,
                                                       const std::string& tekst) {
    auto pattern = std::make_unique<kzlClass_WeergavePatroon>(false, "34");
    pattern->SetBrush(brush);
    // Line, background and text each get a different colour, so that a mix-up shows in the tests.
    pattern->SetLijnkleur(platform::rgb(0, 0, 0));
    pattern->SetAchtergrondkleur(platform::rgb(0, 0, 255));
    pattern->SetTekstkleur(platform::rgb(255, 0, 0));
    pattern->SetTekst(tekst);
    // The rectangle spans 0 to 400 in x and 0 to 1000 in y; the export test checks the text's
    // position against these bounds.
    pattern->setRect({0, 1000, 400, 0});
    return pattern;
}

} // namespace

TEST(WeergavePatroonTekenen, WithoutHatchDrawsTheBackgroundAndTheTurnedText) {
    kzlClass_WeergavePatroon pattern(false, "K");
    pattern.SetBrush(kzlClass_WeergavePatroon::noHatch);
    pattern.SetTekst("klei");
    pattern.setRect({0, 1000, 400, 0});
    platform::RecordingDeviceContext dc;
    TekenWeergavePatroon(pattern, &dc, &dc);
    EXPECT_EQ(dc.callsOf(Kind::fillSolidRect).size(), 1u);
    EXPECT_TRUE(dc.callsOf(Kind::fillRect).empty());
    const auto texts = dc.callsOf(Kind::extTextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "klei");
    // Escapement counts in tenths of a degree, so 2700 is the 270 degrees that the DXF text
    // carries in group 50.
    EXPECT_EQ(texts[0].state.font.escapement, 2700);
    EXPECT_EQ(texts[0].options, platform::text_out::clipped);
}

// The hatch lies in the line colour on the background colour, whatever
// background the caller left on the device context.
TEST(WeergavePatroonTekenen, TheHatchLiesOnTheBackgroundColour) {
    for (std::int32_t brush = 0; brush <= 5; ++brush) {
        const auto pattern = EigenPatroon(brush, "");
        platform::RecordingDeviceContext dc;
        // A hatched brush fills the gaps between its lines with the background colour only in
        // opaque mode. With transparent and white left by the caller, the fill is right only if
        // the drawing code sets both itself.
        dc.setBackgroundMode(platform::BackgroundMode::transparent);
        dc.setBackgroundColour(platform::white);
        TekenWeergavePatroon(*pattern, &dc, &dc);
        const auto fills = dc.callsOf(Kind::fillRect);
        ASSERT_EQ(fills.size(), 1u) << brush;
        EXPECT_EQ(fills[0].brush.style, platform::BrushStyle::hatched);
        // The brush number is passed on unchanged as the hatch style, for 0 up to and including 5.
        EXPECT_EQ(static_cast<std::int32_t>(fills[0].brush.hatch), brush);
        EXPECT_EQ(fills[0].brush.colour, platform::rgb(0, 0, 0));
        EXPECT_EQ(fills[0].state.backgroundMode, platform::BackgroundMode::opaque) << brush;
        EXPECT_EQ(fills[0].state.backgroundColour, platform::rgb(0, 0, 255)) << brush;
        EXPECT_EQ(dc.backgroundMode(), platform::BackgroundMode::transparent)
            << "the caller's state comes back";
    }
}

class WeergavePatroonDxfTest : public testsupport::TemporaryFolderTest {
protected:
    std::filesystem::path path() const { return folder().file("patroon.dxf"); }
    // Draws the pattern as a column does when it exports, and reads the file back.
    std::vector<std::unique_ptr<DxfEntity>> Exporteer(kzlClass_WeergavePatroon& pattern) {
        // The order matters: the pattern is switched to DXF before it is drawn, and the file is
        // opened for reading only after Save.
        kzlClass_DXFWriter writer{platform::toPathText(path()), plain};
        pattern.SetDXF(true);
        TekenWeergavePatroon(pattern, &writer, &plain);
        EXPECT_TRUE(writer.Save());
        auto file = dxf_open(path(), DXF_READ);
        EXPECT_TRUE(file);
        // A file that did not open gives an empty list, so the caller fails on its count instead
        // of following a null pointer.
        return file ? dxf_read_entities(*file) : std::vector<std::unique_ptr<DxfEntity>>{};
    }
    // Keeps its calls from one export to the next within a test, until it is cleared.
    platform::RecordingDeviceContext plain;
};

// The text the screen shows upright in the pattern is in the drawing, turned
// as on screen, in the text colour, inside the pattern's rectangle.
TEST_F(WeergavePatroonDxfTest, TheTextOfAPlainPatternIsATextTurnedAsOnScreen) {
    for (std::int32_t brush : {kzlClass_WeergavePatroon::noHatch, 0, 5}) {
        const auto pattern = EigenPatroon(brush, "Eigen BX");
        const auto entities = Exporteer(*pattern);
        // These pointers borrow from entities, which has to stay alive as long as they are used.
        std::vector<const DxfEntity*> texts;
        for (const auto& entity : entities)
            if (entity->kind == DXF_TEXT)
                texts.push_back(entity.get());
        // An ASSERT, because the lines below use texts[0].
        ASSERT_EQ(texts.size(), 1u) << brush;
        EXPECT_EQ(dxf_group(*texts[0], 1)->text, "Eigen BX");
        EXPECT_DOUBLE_EQ(dxf_group(*texts[0], 50)->real, 270);
        // Group 62 holds a colour number and not an RGB value, so the expected value is the number
        // nearest to red.
        EXPECT_EQ(dxf_group(*texts[0], 62)->integer,
                  kzlClass_DXFWriter::NearestColor(platform::rgb(255, 0, 0)));
        const DxfPoint at = dxf_get_point(*texts[0], 10);
        EXPECT_GT(at.x, 0);
        EXPECT_LT(at.x, 400);
        EXPECT_GT(at.y, 0);
        EXPECT_LT(at.y, 1000);
        // Expects one text and one filled area whichever brush is used; 0 is the result for a file
        // that passes.
        EXPECT_EQ(independent_readers::ezdxfCheck(path(), {{"TEXT", 1}, {"SOLID", 1}}), 0);
        EXPECT_EQ(plain.callsOf(Kind::extTextOut).size(), 1u) << "the screen gets it too";
        // Without this the next brush would find two text calls in the recorder.
        plain.clear();
    }
}

TEST_F(WeergavePatroonDxfTest, APatternWithoutTextWritesOnlyItsBackground) {
    const auto pattern = EigenPatroon(kzlClass_WeergavePatroon::noHatch, "");
    // The entities returned are not needed; the file left on disk is what gets checked.
    Exporteer(*pattern);
    EXPECT_EQ(independent_readers::ezdxfCheck(path(), {{"TEXT", 0}, {"SOLID", 1}}), 0);
}
