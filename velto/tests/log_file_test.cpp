/*
 * Checks how LogToFile appends text, writes line ends as CR LF, masks passwords and handles a path
 * it cannot open, each time in a temporary folder.
 */
#include "velto/log_file.h"

#include <gtest/gtest.h>

#include "tools/testsupport/temporary_folder.h"

using testsupport::TemporaryFolder;
using LogFile = testsupport::TemporaryFolderTest;

TEST_F(LogFile, CreatesTheFileAndAppendsWithCrLf) {
    auto file = folder().file("velto.log");
    LogToFile("first ", file.string());
    // Nothing is put between two calls, so this text continues the line that the first call left
    // open.
    LogToFile("line\nsecond\n", file.string());
    EXPECT_EQ("first line\r\nsecond\r\n", TemporaryFolder::read(file));
}

TEST_F(LogFile, MasksPasswordsInEveryLine) {
    auto file = folder().file("velto.log");
    // The masked value ends at the tab, so the field after it is kept.
    LogToFile("Connect\tDSN=ODBC;DSN=Lokaal;UID=piet;PWD=geheim\tok\n", file.string());
    EXPECT_EQ("Connect\tDSN=ODBC;DSN=Lokaal;UID=piet;PWD=****\tok\r\n",
              TemporaryFolder::read(file));
}

TEST_F(LogFile, SkipsAFileThatCannotBeOpened) {
    LogToFile("text", (folder().path() / "missing" / "velto.log").string());
    EXPECT_FALSE(std::filesystem::exists(folder().path() / "missing"));
}
