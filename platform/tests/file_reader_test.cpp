#include "platform/file_error.h"
#include "platform/file_reader.h"

#include <gtest/gtest.h>

#include "tools/testsupport/temporary_folder.h"

using namespace platform;

class FileReaderTest : public testsupport::TemporaryFolderTest {};

TEST_F(FileReaderTest, AppendsThePiecesAskedForUpToTheEnd) {
    FileReader reader(folder().write("a.gef", "#GEFID= 1, 1, 0\r\n#EOH=\r\n"));
    EXPECT_EQ(24u, reader.size());
    std::string bytes = "kept";
    EXPECT_EQ(10u, reader.append(bytes, 10));
    EXPECT_EQ(14u, reader.append(bytes, 100));
    EXPECT_EQ(0u, reader.append(bytes, 100));
    EXPECT_EQ("kept#GEFID= 1, 1, 0\r\n#EOH=\r\n", bytes);
}

TEST_F(FileReaderTest, NamesTheFileAndTheReasonWhenItCannotBeOpened) {
    const auto missing = folder().file("missing.gef");
    try {
        FileReader reader(missing);
        FAIL() << "opened a missing file";
    } catch (const FileError& error) {
        EXPECT_EQ("Cannot read " + missing.string() + ": No such file or directory",
                  std::string(error.what()));
    }
}
