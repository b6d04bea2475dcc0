/*
 * Checks text drawn at an angle, text blocks wrapped between margins, the conversion of a font to
 * a character format, and the reading of picture files. The drawing tests use a recorder with a
 * fixed character cell, so extents are known without a real font. The functions that draw also
 * have a measuring mode, which must give the same result while leaving no drawing calls. The
 * picture tests write small hand-made headers to a temporary folder and load them from there.
 */
#include "framework/text_drawing.h"
#include "platform/recording_device_context.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

using platform::DrawingCall;
using platform::Point;
using platform::Rect;

namespace {

// Character set 1 and quality 3 are chosen because they are not zero: the test of turned text
// expects both to arrive as 0.
platform::LogicalFont arial(std::int32_t height) {
    platform::LogicalFont font;
    font.height = height;
    font.weight = 400;
    font.charSet = 1;
    font.quality = 3;
    font.setFaceName("Arial");
    return font;
}

} // namespace

TEST(TurnedText, PlacesTheTextAndReturnsWhatItCovers) {
    struct Case {
        // The three functions share one signature, so a single loop can run the same checks on
        // them; the last argument says whether to draw or only measure.
        Rect (*draw)(platform::DeviceContext*, std::string_view, const platform::LogicalFont&, int,
                     int, bool);
        std::int32_t escapement;
        Point at;
        Rect covered;
    };
    // A text of extent 300 by 200 at (1000, 500).
    const Case cases[] = {
        {DrawTextVertical, 900, {1100, 810}, {1100, 810, 1000, 500}},
        {DrawTextAngledUp, 400, {1000 - 200, 500 + 323}, {800, 823, 1000, 500}},
        {DrawTextAngledDown, -400, {900, 600}, {1000, 700, 1200, 500}},
    };
    for (const Case& c : cases) {
        platform::RecordingDeviceContext dc;
        // Three characters of 100 by 200 make "abc" 300 wide and 200 high.
        dc.setCharacterCell(platform::Size{100, 200});
        const platform::LogicalFont before = dc.font();
        EXPECT_EQ(c.draw(&dc, "abc", arial(-8), 1000, 500, true), c.covered) << c.escapement;

        // Measured without drawing: the same place, nothing drawn, the font kept.
        platform::RecordingDeviceContext measuring;
        measuring.setCharacterCell(platform::Size{100, 200});
        EXPECT_EQ(c.draw(&measuring, "abc", arial(-8), 1000, 500, false), c.covered)
            << c.escapement;
        EXPECT_TRUE(measuring.callsOf(DrawingCall::Kind::textOut).empty()) << c.escapement;
        EXPECT_EQ(measuring.font(), before);

        const auto texts = dc.callsOf(DrawingCall::Kind::textOut);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].points[0], c.at) << c.escapement;
        const platform::LogicalFont& used = texts[0].state.font;
        // The height of -8 reaches the device as -160, twenty times as much.
        EXPECT_EQ(used.height, -160);
        EXPECT_EQ(used.escapement, c.escapement);
        EXPECT_EQ(used.charSet, 0);
        EXPECT_EQ(used.quality, 0);
        EXPECT_EQ(used.faceName(), "Arial");
        // This is the state at the moment of drawing; the check below it looks at the font after
        // the call, when the old one must be back.
        EXPECT_EQ(texts[0].state.backgroundMode, platform::BackgroundMode::transparent);
        EXPECT_EQ(dc.font(), before);
    }
}

TEST(TextBlock, WrapsBetweenTheMarginsAndReturnsTheBottom) {
    platform::RecordingDeviceContext dc;
    // In this mode y grows upwards, so lines further down have a lower y and the height is
    // subtracted.
    dc.setMapMode(platform::MapMode::highMetric);
    dc.setCharacterCell(platform::Size{10, 50});
    // The text is 14 characters of 10, so 140 wide. The rectangle runs from 20 to 120 and leaves
    // only 100, so "zand met" (80) and "grind" (50) land on separate lines.
    const long bottom = DrawTextBlock(&dc, 0, 140, 1000, "zand met grind", true, 2);
    EXPECT_EQ(bottom, 1010 - 100) << "two lines of 50 below y + 10";
    const auto drawn = dc.callsOf(DrawingCall::Kind::drawText);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].rect, (Rect{20, 1010, 120, 910}));
    EXPECT_EQ(drawn[0].options, platform::draw_text::wordBreak | platform::draw_text::center);
    EXPECT_EQ(dc.backgroundMode(), platform::BackgroundMode::transparent);
}

TEST(TextBlock, MeasuresWithoutDrawing) {
    platform::RecordingDeviceContext dc;
    dc.setCharacterCell(platform::Size{10, 50});
    // One line of 50 starting at y + 10 ends at 0 + 10 + 50 = 60.
    EXPECT_EQ(DrawTextBlock(&dc, 0, 1000, 0, "klei", false, 3), 60)
        << "y grows downwards in text mode";
    EXPECT_TRUE(dc.calls().empty());
}

TEST(CharFormat, FollowsTheFontAndTheDevicesInch) {
    platform::LogicalFont font = arial(-16);
    font.weight = 700;
    font.italic = 1;
    font.underline = 2;
    font.strikeOut = 1;
    platform::DeviceCapabilities capabilities;
    capabilities.pixelsPerInch = {96, 96};
    platform::RecordingDeviceContext dc(capabilities);
    const CharFormat format = LogFontToCharFormat(font, &dc);
    EXPECT_EQ(format.size, 60u);
    EXPECT_EQ(format.mask, 0xE000000Fu);
    EXPECT_EQ(format.effects, CharFormat::bold | CharFormat::italic | CharFormat::strikeOut)
        << "only a byte of exactly 1 counts";
    // 16 pixels at 96 to the inch are a sixth of an inch, which is 240 twips of 1/1440 inch; the
    // sign is kept.
    EXPECT_EQ(format.height, -240);
    EXPECT_EQ(format.textColour, platform::black);
    EXPECT_EQ(format.faceName, "Arial");
    // Bold starts at exactly 700, so one less must clear the flag.
    font.weight = 699;
    EXPECT_EQ(LogFontToCharFormat(font, &dc).effects & CharFormat::bold, 0u);
}

class PictureFileTest : public testsupport::TemporaryFolderTest {};

TEST_F(PictureFileTest, ReadsTheSizeOfEachSupportedFormat) {
    // The lengths are given because the headers contain zero bytes, at which a plain literal would
    // end. PNG stores its size highest byte first: 0x012C is 300 and 0x20 is 32.
    const std::string png =
        std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x20", 24) + "rest";
    const std::string gif = std::string("GIF89a\x10\0\x08\0", 10) + "rest";
    // The width is at offset 18, lowest byte first. The height is stored as -3, which BMP uses for
    // rows from top to bottom; the size reported must be 3.
    const std::string bmp =
        std::string("BM") + std::string(16, '\0') + std::string("\x05\0\0\0\xfd\xff\xff\xff", 8);
    // The segment FF E0 has to be skipped by its length 4, which includes the two length bytes, to
    // reach FF C0. There the height 0x30 (48) comes before the width 0x40 (64).
    const std::string jpeg =
        std::string("\xFF\xD8\xFF\xE0\0\x04\0\0\xFF\xC0\0\x11\x08\0\x30\0\x40\x03", 18) +
        std::string(12, '\0');
    const std::pair<std::string, platform::Size> cases[] = {
        {png, {300, 32}}, {gif, {16, 8}}, {bmp, {5, 3}}, {jpeg, {64, 48}}};
    for (const auto& [bytes, size] : cases) {
        // The file name has no extension, so the format can only be told from the bytes.
        const auto picture = LoadPictureFile(folder().write("logo", bytes));
        ASSERT_TRUE(picture) << bytes.substr(0, 3);
        EXPECT_EQ(picture->size, size);
        EXPECT_EQ(picture->bytes, bytes);
    }
}

TEST_F(PictureFileTest, RefusesWhatIsNoRegularPictureFile) {
    EXPECT_FALSE(LoadPictureFile(""));
    EXPECT_FALSE(LoadPictureFile(folder().file("missing.bmp")));
    EXPECT_FALSE(LoadPictureFile(folder().path()));
    // The extension does not help either: a .bmp name on plain text is refused.
    EXPECT_FALSE(LoadPictureFile(folder().write("text.bmp", "no picture at all")));
    EXPECT_FALSE(LoadPictureFile(folder().write("empty.png", "")));
    // Only the eight bytes of the PNG signature, without the header that holds the size.
    EXPECT_FALSE(LoadPictureFile(folder().write("cut.png", "\x89PNG\r\n\x1a\n")));
    // This device never reaches an end, so reading it whole before looking at the kind of file
    // would not return.
    EXPECT_FALSE(LoadPictureFile("/dev/zero")) << "a device is no regular file";
}
