/*
 * Checks CheckPad by table: a path and a mode go in, and a passed test returns the mode itself, a
 * failed one 0. Mode 0 is the exception, with 255 for an existing folder. Modes outside the
 * permitted set give a separate error code.
 */
#include "delvo3/model/path_check.h"

#include "tools/testsupport/temporary_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace delvo3 {
namespace {

using PathCheck = testsupport::TemporaryFolderTest;

TEST_F(PathCheck, ModesTestFilesAndFolders) {
    folder().write("bestand.dlv", "x");
    std::filesystem::create_directory(folder().file("map"));
    const std::string root = folder().path().string();
    struct Case {
        std::string pad;
        int modus;
        int resultaat;
    };
    // Modes 17 and 7 give opposite answers about the folder that holds the named file, so
    // nieuw.dlv itself is never created. A file in the folder's place counts as no folder, and
    // backslashes separate as slashes do.
    const std::vector<Case> cases = {
        {root + "/bestand.dlv", 16, 16},
        {root + "/map/", 16, 16},
        {root + "/*.dlv", 16, 16},
        {root + "/ontbreekt.dlv", 16, 0},
        {root + "/ontbreekt.dlv", 4, 4},
        {root + "/bestand.dlv", 4, 0},
        {root + "/map/nieuw.dlv", 17, 17},
        {root + "\\map\\nieuw.dlv", 17, 17},
        {root + "/geen-map/nieuw.dlv", 17, 0},
        {root + "/bestand.dlv/nieuw.dlv", 17, 0},
        {root + "/geen-map/nieuw.dlv", 7, 7},
        {root + "/map/nieuw.dlv", 7, 0},
        {root + "/bestand.dlv", 9, 9},
        {root + "/bestand.dlv", 3, 0},
        {root + "/ontbreekt.dlv", 3, 3},
        {"/", 16, 16},
        {root, 1, 1},
        {root, 0, 255},
        {"", 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckPad(c.pad, c.modus), c.resultaat) << c.pad << " mode " << c.modus;
    }
}

TEST(PathCheckModes, RefusesModesThatAreNotAllowed) {
    for (int modus : {2, 8, 10, 11, 20, 13, 5, 32}) {
        EXPECT_EQ(CheckPad("/tmp", modus), kPadOngeldigeModus) << modus;
    }
}

} // namespace
} // namespace delvo3
