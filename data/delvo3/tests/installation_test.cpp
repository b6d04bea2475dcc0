/*
 * Installs the delvo3 component from the build folder into a temporary folder and then uses it
 * from there. The steps build on one another: install, let the komvell program fill in the ini
 * file, find that ini, load the settings from it, then create and save a data file. A recording
 * message sink is handed to the settings object, and the test ends by requiring that no message
 * box was recorded.
 */
#include "delvo3/app/settings.h"
#include "delvo3/app/start_ini_path.h"
#include "delvo3/model/data_file.h"

#include "platform/process.h"
#include "platform/recording_message_sink.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

namespace fs = std::filesystem;

TEST(Installation, InstalledDelvo3FindsItsFilesOnceKomvellRan) {
    testsupport::TemporaryFolder wortel;
    const std::string root = wortel.path().string() + "/";
    ASSERT_EQ(platform::run({SUITE_CMAKE_COMMAND,
                             {"--install", SUITE_BUILD_DIR, "--component", "delvo3", "--prefix",
                              wortel.path().string()},
                             {}}),
              0);
    const fs::path ini = wortel.file("Delvo/bin/DELVO3.INI");
    // The freshly installed ini still holds the #ROOTPATH# marker. Checking this first proves that
    // its absence after the next command is the work of that command and not of the install step.
    EXPECT_NE(testsupport::TemporaryFolder::read(ini).find("#ROOTPATH#"), std::string::npos);
    EXPECT_TRUE(fs::exists(wortel.file(std::string(SUITE_INSTALL_BINDIR) + "/delvo3")));

    ASSERT_EQ(platform::run({SUITE_KOMVELL, {"PATH=\"" + root + "\" DELVO=\"1\""}, {}}), 0);
    EXPECT_EQ(testsupport::TemporaryFolder::read(ini).find("#ROOTPATH#"), std::string::npos);

    // Started from anywhere, the program takes the installation's file.
    const std::string startPad =
        StartIniPad(std::nullopt, wortel.path(), wortel.file(SUITE_INSTALL_BINDIR));
    EXPECT_EQ(startPad, ini.string());
    platform::RecordingMessageSink meldingen;
    cInstellingen instellingen(startPad, meldingen);
    EXPECT_EQ(instellingen.m_sFoutCode, "");
    ASSERT_EQ(instellingen.GetMethods().size(), 1u);
    EXPECT_NE(instellingen.GetErrorText("1.900.8").find("geen fouten"), std::string::npos);
    // Help opens the installed help page.
    EXPECT_TRUE(fs::is_regular_file(instellingen.m_sHelpBestand)) << instellingen.m_sHelpBestand;
    const std::string nieuw = root + "nieuw.xml";
    ASSERT_TRUE(instellingen.NewDataFile(nieuw, "Boorbeschrijving NEN 5104"));
    ASSERT_TRUE(instellingen.SaveFile(nieuw));
    EXPECT_NE(testsupport::TemporaryFolder::read(nieuw).find("Boorbeschrijving NEN 5104"),
              std::string::npos);
    EXPECT_TRUE(meldingen.boxes().empty());
}

} // namespace
} // namespace delvo3
