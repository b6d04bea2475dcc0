#include "delvo3/app/module_command.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace delvo3 {
namespace {

using Woorden = std::vector<std::string>;

struct ModuleCase {
    const char* naam;
    std::string opdracht;
    bool parameters;
    ModuleGegevens gegevens;
    std::string programma;
    Woorden argumenten;
    std::string map;
};

class ModuleCommand : public ::testing::TestWithParam<ModuleCase> {};

TEST_P(ModuleCommand, FillsInTheMarkers) {
    const ModuleCase& c = GetParam();
    const platform::Command start = ModuleOpdracht(c.opdracht, c.parameters, c.gegevens);
    EXPECT_EQ(start.program, c.programma);
    EXPECT_EQ(start.arguments, c.argumenten);
    EXPECT_EQ(start.workingFolder.string(), c.map);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModuleCommand,
                         ::testing::Values(ModuleCase{"FileAndObjectPassed",
                                                      R"(C:\tools\log.exe /b /s)",
                                                      true,
                                                      {R"(C:\data\a.xml)", "B1", ""},
                                                      R"(C:\tools\log.exe)",
                                                      Woorden{R"(/b=C:\data\a.xml)", "/s=B1"},
                                                      R"(C:\tools\)"},
                                           ModuleCase{"MarkersRemovedWithoutParameters",
                                                      R"(C:\tools\log.exe /b /s)",
                                                      false,
                                                      {R"(C:\data\a.xml)", "B1", ""},
                                                      R"(C:\tools\log.exe)",
                                                      Woorden{},
                                                      ""},
                                           ModuleCase{"FileMarkerStaysWithoutParameters",
                                                      "log #FILE# /p",
                                                      false,
                                                      {"a.xml", "", ""},
                                                      "log",
                                                      Woorden{"#FILE#"},
                                                      ""},
                                           ModuleCase{"EmptyValuesLeaveNoTrace",
                                                      "/opt/log/bin/log /p #FILE# /s",
                                                      true,
                                                      {},
                                                      "/opt/log/bin/log",
                                                      Woorden{},
                                                      "/opt/log/bin/"},
                                           ModuleCase{"FilledInTextIsNotSearchedAgain",
                                                      "/usr/bin/log /b /s /p",
                                                      true,
                                                      {"/srv/data/a.xml", "B1", "/profielen/p1"},
                                                      "/usr/bin/log",
                                                      Woorden{"/b=/srv/data/a.xml", "/s=B1",
                                                              "/p=/profielen/p1"},
                                                      "/usr/bin/"},
                                           ModuleCase{"ProgramIsCutAtItsFirstBlank",
                                                      R"(C:\Program Files\log.exe /b)",
                                                      true,
                                                      {"a.xml", "", ""},
                                                      R"(C:\Program)",
                                                      Woorden{"Files\\log.exe", "/b=a.xml"},
                                                      R"(C:\)"}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST(ModuleCommand, StartFailuresHaveTheirMessages) {
    EXPECT_EQ(StartFoutTekst(ENOENT), "The specified file was not found.");
    EXPECT_EQ(StartFoutTekst(ENOTDIR), "The specified path was not found.");
    EXPECT_EQ(StartFoutTekst(EPERM), "");
}

} // namespace
} // namespace delvo3
