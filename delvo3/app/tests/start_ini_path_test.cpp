/*
 * Checks which INI file StartIniPad chooses from an optional argument, the current folder and the
 * program's folder. One test adds the candidates from the lowest rank to the highest, so each step
 * shows the newcomer winning from the ones before it.
 */
#include "delvo3/app/start_ini_path.h"

#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

class StartIniPath : public testsupport::TemporaryFolderTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder().file("werk"));
        std::filesystem::create_directories(folder().file("bin"));
    }
    std::string Start(const std::optional<std::string>& argument = std::nullopt) const {
        return StartIniPad(argument, folder().file("werk"), folder().file("bin"));
    }
};

TEST_F(StartIniPath, GivenFileCountsFirstThenTheCurrentFolderThenTheInstallation) {
    // With no file anywhere the answer is an empty path.
    EXPECT_EQ(Start(), "");
    // The installed file is found in Delvo/bin beside the program's own bin folder, not inside
    // that folder.
    const auto geinstalleerd = folder().write("Delvo/bin/DELVO3.INI", "");
    EXPECT_EQ(Start(), geinstalleerd.string());
    folder().write("werk/DELVO3.INI", "");
    // Empty again, now because the current folder has a file that goes before the installed one.
    // The settings look in the current folder when given an empty path.
    EXPECT_EQ(Start(), "");
    // A given path is returned as it stands, although no such file was made.
    EXPECT_EQ(Start("/elders/EIGEN.INI"), "/elders/EIGEN.INI");
}

} // namespace
} // namespace delvo3
