/*
 * Checks ReplaceRootPath on real files in a temporary folder. A table of cases feeds one
 * parameterised test, which writes the input text, runs the replacement in place and compares the
 * whole file with the expected text. A separate test covers a file that does not exist.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "komvell/root_path.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

using komvell::ReplaceRootPath;

struct RewriteCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    const char* before;
    const char* root;
    const char* after;
};

class RootPathRewrite : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(RootPathRewrite, ReplacesEveryPlaceholderOfEveryLine) {
    testsupport::TemporaryFolder folder;
    const auto file = folder.write("DELVO3.INI", GetParam().before);
    std::string error;
    // Stops the case here on failure, so the comparison below never judges a file that was not
    // rewritten.
    ASSERT_TRUE(ReplaceRootPath(file, GetParam().root, error)) << error;
    EXPECT_EQ(testsupport::TemporaryFolder::read(file), GetParam().after);
}

// The cases also fix which line break an unterminated last line gains: "Y=1" after CRLF lines gets
// "\r\n", while "W=3" after "Z=2\n" gets "\n", although that file starts with a CRLF line.
INSTANTIATE_TEST_SUITE_P(
    Cases, RootPathRewrite,
    ::testing::Values(RewriteCase{"NoPlaceholderGainsOnlyTheLastLineBreak", "[PADEN]\nTEMP=/tmp",
                                  "/opt/a/", "[PADEN]\nTEMP=/tmp\n"},
                      RewriteCase{"OnePlaceholderInTheMiddleOfAFileName",
                                  "METHODE=#ROOTPATH#Delvo/methode.abm\n", "/opt/a/",
                                  "METHODE=/opt/a/Delvo/methode.abm\n"},
                      RewriteCase{"TwoPlaceholdersOnOneLine", "A=#ROOTPATH#x;#ROOTPATH#y\n",
                                  "/opt/a/", "A=/opt/a/x;/opt/a/y\n"},
                      RewriteCase{"ShorterRootGivesAShorterFile", "A=#ROOTPATH#x\nB=#ROOTPATH#\n",
                                  "/", "A=/x\nB=/\n"},
                      RewriteCase{"InsertedTextIsNotSearchedAgain", "A=#ROOTPATH#\n", "#ROOTPATH#/",
                                  "A=#ROOTPATH#/\n"},
                      RewriteCase{"CrLfFileKeepsItsLineEnds", "[A]\r\nX=#ROOTPATH#\r\nY=1",
                                  "C:\\App\\", "[A]\r\nX=C:\\App\\\r\nY=1\r\n"},
                      RewriteCase{"MixedLineEndsAreKept", "[A]\r\nX=#ROOTPATH#\nY=1\r\nZ=2\nW=3",
                                  "/r/", "[A]\r\nX=/r/\nY=1\r\nZ=2\nW=3\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RootPath, MissingFileIsReportedAndNotCreated) {
    testsupport::TemporaryFolder folder;
    std::string error;
    EXPECT_FALSE(ReplaceRootPath(folder.file("DELVO3.INI"), "/opt/a/", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.file("DELVO3.INI")));
}

} // namespace
