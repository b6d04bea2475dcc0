/*
 * Checks the font text in both directions: the exact text written, a round trip with extreme field
 * values, and the reading of short, incomplete and overlong texts. The arial helper supplies a
 * font with few fields set, so the expected texts show the defaults of the others.
 */
#include "framework/helpers/font_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

platform::LogicalFont arial() {
    platform::LogicalFont font;
    font.height = -13;
    font.weight = 400;
    font.setFaceName("Arial");
    return font;
}

} // namespace

TEST(FontText, WritesTenFieldsJoinedBySemicolons) {
    EXPECT_EQ("-13;0;0;0;400;0;0;0;Arial;0", LogFontToStr(arial()));
    platform::LogicalFont font = arial();
    font.italic = 1;
    // 255 must appear as a number, which shows that the byte fields are not written as characters.
    font.strikeOut = 255;
    font.escapement = 900;
    font.charSet = 2;
    font.quality = 5; // not part of the text
    EXPECT_EQ("-13;0;900;0;400;1;0;255;Arial;2", LogFontToStr(font));
}

TEST(FontText, ReadsBackEveryFieldItWrote) {
    platform::LogicalFont font;
    font.height = -2147483647 - 1;
    font.width = 7;
    font.escapement = -400;
    font.orientation = 3600;
    font.weight = 700;
    font.italic = 1;
    font.underline = 1;
    font.strikeOut = 200;
    font.charSet = 255;
    font.setFaceName("Een naam van eenendertig tekens");
    // 31 characters is the longest face name kept, so this guards the round trip below against a
    // name that was cut.
    ASSERT_EQ(31u, font.faceName().size());
    EXPECT_EQ(font, StrToLogFont(LogFontToStr(font)));
}

TEST(FontText, ReadsShortAndIncompleteTexts) {
    // Without a ";" left, each numeric field reads as 0 and the remaining text becomes the face
    // name: "12" gives face "12", and "5;6" gives height 5 and face "6". The 257 is stored in one
    // byte and so becomes 1.
    const struct {
        std::string text;
        int height;
        int weight;
        int underline;
        std::string face;
        int charSet;
    } cases[] = {
        {"12", 0, 0, 0, "12", 0},
        {"-13;0;0;0;400;0;0;0;Arial", -13, 400, 0, "Arial", 0},
        {"-13;0;0;0;400;0;0;0;Arial;", -13, 400, 0, "Arial", 0},
        {"-13;0;0;0;700;0;257;0;Arial;2", -13, 700, 1, "Arial", 2},
        {"-13;;;;x;0;0;0;;", -13, 0, 0, "", 0},
        {"5;6", 5, 0, 0, "6", 0},
        {"x", 0, 0, 0, "", 0},
        {"", 0, 0, 0, "", 0},
    };
    for (const auto& c : cases) {
        const platform::LogicalFont font = StrToLogFont(c.text);
        EXPECT_EQ(c.height, font.height) << c.text;
        EXPECT_EQ(c.weight, font.weight) << c.text;
        EXPECT_EQ(c.underline, font.underline) << c.text;
        EXPECT_EQ(c.face, font.faceName()) << c.text;
        EXPECT_EQ(c.charSet, font.charSet) << c.text;
    }
}

TEST(FontText, CutsALongFaceNameTo31Characters) {
    const platform::LogicalFont font =
        StrToLogFont("-13;0;0;0;400;0;0;0;" + std::string(40, 'F') + ";0");
    EXPECT_EQ(std::string(31, 'F'), font.faceName());
}
