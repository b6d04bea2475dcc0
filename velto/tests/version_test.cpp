/*
 * Pins the version strings, their numeric parts and the build name, so a version change must
 * update these literals too.
 */
#include "velto/version.h"

#include <gtest/gtest.h>

TEST(VeltoVersion, StatesDisplayAndInterfaceVersion) {
    EXPECT_EQ("Velto 4.3.7", AfxGetVeltoVersion());
    EXPECT_EQ("4.3.7", AfxGetVeltoInterfaceVersion());
    EXPECT_EQ(4, AfxGetVeltoVersionMain());
    EXPECT_EQ(3, AfxGetVeltoVersionSub());
    EXPECT_EQ(7, AfxGetVeltoVersionSpecific());
    EXPECT_EQ("Release", AfxGetVeltoBuild());
}
