/*
 * Checks how a command line with markers becomes a program, a list of arguments and a working
 * folder, and how a failed start is worded. The table compares the parts that ModuleOpdracht
 * returns without starting anything. The last test does start a program, which writes its
 * arguments to a file, to show that values with blanks and quotes arrive unchanged.
 */
#include "delvo3/app/module_command.h"

#include <gtest/gtest.h>

#include "platform/process.h"
#include "tools/testsupport/temporary_folder.h"

#include <cerrno>
#include <filesystem>

namespace delvo3 {
namespace {

namespace fs = std::filesystem;
using Woorden = std::vector<std::string>;

// The values in gegevens are, in order, the file for /b and #FILE#, the object for /s and the text
// for /p.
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
    // Compared as text, so the separator at the end of the folder counts.
    EXPECT_EQ(start.workingFolder.string(), c.map);
}

// With parameters on, /b becomes /b=value as one argument, blanks included, and a marker without a
// value disappears. With parameters off, /b, /s and /p are dropped, #FILE# stays as it stands and
// the folder is empty. The slash markers must be whole words, so /bin/x is left alone, whereas
// #FILE# is also filled in inside --in=#FILE#. An unquoted program ends at its first blank:
// C:\Program Files\log.exe gives C:\Program with folder C:\, and the rest becomes an argument. A
// program without a path, such as log, gives no folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModuleCommand,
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
                                 Woorden{"/b=/srv/data/a.xml", "/s=B1", "/p=/profielen/p1"},
                                 "/usr/bin/"},
                      ModuleCase{"OnlyWholeWordsAreMarkers",
                                 "/usr/bin/log /bin/x /sdir /b /p",
                                 true,
                                 {"a.xml", "B1", ""},
                                 "/usr/bin/log",
                                 Woorden{"/bin/x", "/sdir", "/b=a.xml"},
                                 "/usr/bin/"},
                      ModuleCase{
                          "ValuesWithBlanksStayOneArgument",
                          "log --in=#FILE# /s /b",
                          true,
                          {"/data/my file.xml", "'B 1'; x", ""},
                          "log",
                          Woorden{"--in=/data/my file.xml", "/s='B 1'; x", "/b=/data/my file.xml"},
                          ""},
                      ModuleCase{"ProgramIsCutAtItsFirstBlank",
                                 R"(C:\Program Files\log.exe /b)",
                                 true,
                                 {"a.xml", "", ""},
                                 R"(C:\Program)",
                                 Woorden{"Files\\log.exe", "/b=a.xml"},
                                 R"(C:\)"},
                      ModuleCase{"QuotedProgramKeepsItsBlanks",
                                 R"( "/opt/Mijn tools/x" /b)",
                                 true,
                                 {"a.xml", "", ""},
                                 "/opt/Mijn tools/x",
                                 Woorden{"/b=a.xml"},
                                 "/opt/Mijn tools/"}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(ModuleCommand, StartFailuresHaveTheirMessages) {
    EXPECT_EQ(StartFoutTekst(ENOENT), "The specified file was not found.");
    EXPECT_EQ(StartFoutTekst(ENOTDIR), "The specified path was not found.");
    // For these codes it is enough that there is some text. Code 0, no error, gives none.
    EXPECT_NE(StartFoutTekst(EPERM), "");
    EXPECT_NE(StartFoutTekst(EIO), "");
    EXPECT_EQ(StartFoutTekst(0), "");
}

// The echo program writes each argument it receives, ended by a zero byte.
TEST(ModuleCommand, StartedModuleReceivesFilledInValuesIntact) {
    const testsupport::TemporaryFolder map;
    const fs::path uit = map.file("argv.bin");
    // The file need not exist, as the name is merely passed on. It combines a blank, both kinds of
    // quote and a semicolon.
    const std::string bestand = (map.path() / "map met blank" / "it's \"echt\"; x.xml").string();
    // The echo program and its output path stand unquoted in the command, so neither may contain a
    // blank. The values for the markers may, because they are filled in after the words have been
    // split.
    const platform::Command start =
        ModuleOpdracht(std::string(SUITE_ECHO_ARGUMENTS) + " " + uit.string() + " /b #FILE# /s",
                       true, {bestand, "'B 1'", ""});
    // The echo program returns 0 when it could open and close its output, which is read straight
    // after this.
    EXPECT_EQ(platform::run(start), 0);
    const std::string inhoud = testsupport::TemporaryFolder::read(uit);
    Woorden ontvangen;
    // Relies on a zero byte behind every argument, the last included. For "ab\0c\0" begin goes
    // from 0 to 3 to 5, the size, and the loop stops with two words. An empty argument would show
    // as an empty word.
    for (std::size_t begin = 0; begin < inhoud.size();) {
        const auto einde = inhoud.find('\0', begin);
        ontvangen.push_back(inhoud.substr(begin, einde - begin));
        begin = einde + 1;
    }
    // The output path is missing here because the echo program takes it as its own first argument
    // and does not write it.
    EXPECT_EQ(ontvangen, (Woorden{"/b=" + bestand, bestand, "/s='B 1'"}));
}

} // namespace
} // namespace delvo3
