/*
 * Checks that a font's face name is cut to 31 characters, here from 40, and that comparing two
 * fonts takes their weight into account.
 */
#include "platform/logical_font.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

TEST(LogicalFont, FaceNameHoldsAtMost31Characters) {
    LogicalFont font;
    font.setFaceName("Arial");
    EXPECT_EQ("Arial", font.faceName());
    font.setFaceName(std::string(40, 'x'));
    EXPECT_EQ(std::string(31, 'x'), font.faceName());
    LogicalFont other = font;
    EXPECT_EQ(font, other);
    other.weight = LogicalFont::boldWeight;
    EXPECT_NE(font, other);
}
