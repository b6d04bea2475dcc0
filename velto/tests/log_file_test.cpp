#include "velto/log_file.h"

#include <gtest/gtest.h>

#include "tools/testsupport/temporary_folder.h"
#include "velto/password_mask.h"

using testsupport::TemporaryFolder;
using LogFile = testsupport::TemporaryFolderTest;

TEST_F(LogFile, CreatesTheFileAndAppendsWithCrLf) {
    auto file = folder().file("velto.log");
    LogToFile("first ", file.string());
    LogToFile("line\nsecond\n", file.string());
    EXPECT_EQ("first line\r\nsecond\r\n", TemporaryFolder::read(file));
}

TEST_F(LogFile, MasksPasswordsInEveryLine) {
    auto file = folder().file("velto.log");
    LogToFile("Connect\tDSN=ODBC;DSN=Lokaal;UID=piet;PWD=geheim\tok\n", file.string());
    EXPECT_EQ("Connect\tDSN=ODBC;DSN=Lokaal;UID=piet;PWD=****\tok\r\n",
              TemporaryFolder::read(file));
}

TEST_F(LogFile, SkipsAFileThatCannotBeOpened) {
    LogToFile("text", (folder().path() / "missing" / "velto.log").string());
    EXPECT_FALSE(std::filesystem::exists(folder().path() / "missing"));
}

TEST(PasswordMask, MasksEveryFormOfPasswordValue) {
    struct Case {
        const char* text;
        const char* masked;
    } cases[] = {
        {"DSN=a;UID=u;PWD=geheim", "DSN=a;UID=u;PWD=****"},
        {"pwd=geheim;DSN=a", "pwd=****;DSN=a"},
        {"DSN=a;PWD={ge;he}}im};UID=u", "DSN=a;PWD=****;UID=u"},
        {"Server=s;Password=x y;Port=1", "Server=s;Password=****;Port=1"},
        {"UID=u;PWD=", "UID=u;PWD=****"},
        {"DSN=a;PWD = geheim;UID=u", "DSN=a;PWD = ****;UID=u"},
        {"DSN=a; Pwd\t=geheim", "DSN=a; Pwd\t=****"},
        {"PASSWORD ={ge;heim}", "PASSWORD =****"},
        {"PWD geheim", "PWD geheim"},
        {"MYPWD=keep;DSN=a", "MYPWD=keep;DSN=a"},
        {"no secrets here", "no secrets here"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.masked, MaskPasswords(c.text)) << c.text;
}
