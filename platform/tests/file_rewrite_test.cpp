#include "platform/file_rewrite.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tools/testsupport/temporary_folder.h"

using namespace platform;
namespace fs = std::filesystem;

using FileRewriteTest = testsupport::TemporaryFolderTest;

namespace {

// The edit of the rewrites below: a line of its own at the end.
std::optional<std::string> withOwnLine(const std::optional<std::string>& bytes) {
    return bytes.value_or("") + "[eigen]\n";
}

void append(const fs::path& file, const std::string& line) {
    std::ofstream(file, std::ios::app | std::ios::binary) << line;
}

} // namespace

// Another program appends a section while the file is being edited, as a
// user's `printf ... >> odbc.ini` during an installation: the rewrite reads
// the file again and keeps both.
TEST_F(FileRewriteTest, AWriteOfAnotherProgramDuringTheEditIsReadAgainAndKept) {
    const fs::path file = folder().write("odbc.ini", "[a]\nDriver=x\n");
    int edits = 0;
    const Rewrite rewrite = rewriteFile(file, [&](const std::optional<std::string>& bytes) {
        if (++edits == 1)
            append(file, "[ander]\nDriver=y\n");
        return withOwnLine(bytes);
    });
    EXPECT_EQ(rewrite, Rewrite::written);
    EXPECT_EQ(edits, 2);
    EXPECT_EQ(folder().read(file), "[a]\nDriver=x\n[ander]\nDriver=y\n[eigen]\n");
}

// A file written during every reading is left as the other program wrote
// it, and the rewrite says so.
TEST_F(FileRewriteTest, AFileWrittenDuringEveryReadingIsLeftToTheOtherProgram) {
    const fs::path file = folder().write("odbc.ini", "[a]\n");
    int edits = 0;
    const Rewrite rewrite = rewriteFile(file, [&](const std::optional<std::string>& bytes) {
        append(file, "[b" + std::to_string(++edits) + "]\n");
        return withOwnLine(bytes);
    });
    EXPECT_EQ(rewrite, Rewrite::keptChanging);
    EXPECT_EQ(edits, readingsOfAChangingFile);
    EXPECT_EQ(folder().read(file), "[a]\n[b1]\n[b2]\n[b3]\n");
    EXPECT_EQ(keptChangingProblem(file),
              file.string() + " changed again each time it was read (3 times)");
}

// An edit that declines writes nothing; a file not there is given as none
// and made by the rewrite.
TEST_F(FileRewriteTest, AnEditDecidesWhatIsWrittenAndAMissingFileIsGivenAsNone) {
    const fs::path file = folder().write("odbc.ini", "[a]\n");
    EXPECT_EQ(rewriteFile(file, [](const std::optional<std::string>&) { return std::nullopt; }),
              Rewrite::declined);
    EXPECT_EQ(folder().read(file), "[a]\n");

    const fs::path missing = folder().file("nieuw.ini");
    bool givenNone = false;
    EXPECT_EQ(rewriteFile(missing,
                          [&](const std::optional<std::string>& bytes) {
                              givenNone = !bytes;
                              return withOwnLine(bytes);
                          }),
              Rewrite::written);
    EXPECT_TRUE(givenNone);
    EXPECT_EQ(folder().read(missing), "[eigen]\n");
}
