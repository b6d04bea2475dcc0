/*
 * Pins the colour number's layout: red in bits 0 to 7, then green, then blue.
 */
#include "platform/colour.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Colour, IsRedInTheLowByte) {
    EXPECT_EQ(0x00563412u, rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(0x12, redOf(0x00563412));
    EXPECT_EQ(0x34, greenOf(0x00563412));
    EXPECT_EQ(0x56, blueOf(0x00563412));
    EXPECT_EQ(0x00FFFFFFu, white);
}
