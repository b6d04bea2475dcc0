/*
 * Checks reading a file piece by piece, and the error raised when it cannot be opened. FileReader
 * opens in its constructor, so a refused file surfaces there as a FileError and no reader exists.
 * After that, append adds bytes behind those already in the string and returns how many it added,
 * with 0 at the end of the file.
 */
#include "platform/file_error.h"
#include "platform/file_reader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "tools/testsupport/temporary_folder.h"

using namespace platform;
namespace fs = std::filesystem;

class FileReaderTest : public testsupport::TemporaryFolderTest {};

TEST_F(FileReaderTest, AppendsThePiecesAskedForUpToTheEnd) {
    FileReader reader(folder().write("a.gef", "#GEFID= 1, 1, 0\r\n#EOH=\r\n"));
    EXPECT_EQ(24u, reader.size());
    std::string bytes = "kept";
    EXPECT_EQ(10u, reader.append(bytes, 10));
    // Asking for more than is left is no error: of the 24 bytes 14 remain.
    EXPECT_EQ(14u, reader.append(bytes, 100));
    EXPECT_EQ(0u, reader.append(bytes, 100));
    EXPECT_EQ("kept#GEFID= 1, 1, 0\r\n#EOH=\r\n", bytes);
}

// A pipe without a writer would block the open for ever: it is refused unopened.
TEST_F(FileReaderTest, NamesTheFileAndTheReasonWhenItCannotBeOpened) {
    ASSERT_EQ(::mkfifo(folder().file("pipe.gef").c_str(), 0600), 0);
    fs::create_directory(folder().file("folder.gef"));
    // The link is followed, so what counts is the device behind it, which would deliver zeros
    // without end.
    fs::create_symlink("/dev/zero", folder().file("zero.gef"));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"missing.gef", "No such file or directory"},
        {"folder.gef", "Is a directory"},
        {"pipe.gef", "not a regular file"},
        {"zero.gef", "not a regular file"},
    };
    for (const auto& c : cases) {
        const auto file = folder().file(c.name);
        try {
            FileReader reader(file);
            ADD_FAILURE() << "opened " << c.name;
        } catch (const FileError& error) {
            EXPECT_EQ("Cannot read " + file.string() + ": " + c.reason, std::string(error.what()));
        }
    }
}
