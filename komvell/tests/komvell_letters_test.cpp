#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "komvell/komvell.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/run_program.h"

// Komvell's command line names the installation folder in UTF-8, in any
// letters: the files below it are the ones rewritten and registered.
namespace {

using testsupport::TemporaryFolder;

// "Łódź é": letters that Windows-1252 lacks (Ł, ź) and holds (ó, é).
const std::string letters = "\xC5\x81\xC3\xB3"
                            "d\xC5\xBA \xC3\xA9";

class KomvellLetters : public testsupport::OdbcTest {
protected:
    void SetUp() override { install(letters); }
    void install(const std::string& name) {
        root_ = scratch(name).string() + "/";
        std::filesystem::create_directories(root_ + "Delvo/bin");
        std::ofstream(root_ + komvell::delvoInitialisationFile, std::ios::binary)
            << "[PADEN]\nMETHODE=#ROOTPATH#Delvo/methode.abm\n";
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, root_ + "Talvenor/db"}), 0);
        setenv("ODBCINI", scratch("user.ini").c_str(), 1);
    }
    std::string root_;
};

TEST_F(KomvellLetters, AnInstallationFolderInAnyLettersIsWrittenAndRegisteredAsItIsNamed) {
    ASSERT_EQ(testsupport::runProgram({KOMVELL_PROGRAM, "PATH=\"" + root_ +
                                                            "\" DELVO=\"1\" TALVENOR=\"1\" "
                                                            "DATABASES=\"1\""}),
              0);
    // The initialisation file holds the folder's name as the system's bytes,
    // as a user reading it sees the folder named.
    EXPECT_EQ(TemporaryFolder::read(root_ + komvell::delvoInitialisationFile),
              "[PADEN]\nMETHODE=" + root_ + "Delvo/methode.abm\n");
    testsupport::OdbcSession local("DSN=talvenor_user");
    EXPECT_EQ(local.value("SELECT waarde FROM s_database WHERE parameter = 'database_version'"),
              "1.80");
}

// Komvell over the installation in root: its initialisation file names the
// folder by its bytes, and the registered database opens.
void ExpectWrittenAndRegisteredAsNamed(const std::string& root) {
    ASSERT_EQ(testsupport::runProgram({KOMVELL_PROGRAM, "PATH=\"" + root +
                                                            "\" DELVO=\"1\" TALVENOR=\"1\" "
                                                            "DATABASES=\"1\""}),
              0);
    const std::string ini = TemporaryFolder::read(root + komvell::delvoInitialisationFile);
    const std::string start = "[PADEN]\nMETHODE=";
    ASSERT_EQ(ini.substr(0, start.size()), start);
    const std::string methode =
        ini.substr(start.size(), ini.find('\n', start.size()) - start.size());
    EXPECT_EQ(methode, root + "Delvo/methode.abm");
    testsupport::OdbcSession local("DSN=talvenor_user");
    EXPECT_EQ(local.value("SELECT waarde FROM s_database WHERE parameter = 'database_version'"),
              "1.80");
}

// A folder name that is no UTF-8 (a Latin-1 "é") is the system's bytes: the
// initialisation file holds the byte as it is.
TEST_F(KomvellLetters, AnInstallationFolderThatIsNoUtf8IsWrittenAndRegisteredByItsBytes) {
    install("oud \xE9");
    ExpectWrittenAndRegisteredAsNamed(root_);
}

// A backslash is a letter of a folder's name on this system, not a separator.
TEST_F(KomvellLetters, AnInstallationFolderWithABackslashIsWrittenAndRegisteredAsItIsNamed) {
    install("back\\slash");
    ExpectWrittenAndRegisteredAsNamed(root_);
}

// A line break in the folder would split the lines it is written on: refused
// as any unusable command line is, with nothing changed.
TEST_F(KomvellLetters, AnInstallationFolderWithAControlCharacterChangesNothing) {
    for (const char* teken : {"\n", "\r", "\t"}) {
        SCOPED_TRACE(int(teken[0]));
        const std::string folder = root_ + "x" + teken + "/";
        std::filesystem::create_directories(folder + "Delvo/bin");
        const std::string ini = "METHODE=#ROOTPATH#Delvo/methode.abm\n";
        std::ofstream(folder + komvell::delvoInitialisationFile, std::ios::binary) << ini;
        EXPECT_EQ(testsupport::runProgram({KOMVELL_PROGRAM, "PATH=\"" + folder +
                                                                "\" DELVO=\"1\" TALVENOR=\"1\" "
                                                                "DATABASES=\"0\""}),
                  2);
        EXPECT_EQ(TemporaryFolder::read(folder + komvell::delvoInitialisationFile), ini);
    }
}

// A relative PATH names the folder it is run from: a line break in that
// folder's name is refused as one in the PATH itself, with nothing written.
TEST_F(KomvellLetters, ARelativePathToAFolderWithALineBreakChangesNothing) {
    const std::string folder = root_ + "x\ny/";
    std::filesystem::create_directories(folder + "Delvo/bin");
    const std::string ini = "METHODE=#ROOTPATH#Delvo/methode.abm\n";
    std::ofstream(folder + komvell::delvoInitialisationFile, std::ios::binary) << ini;
    ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, folder + "Talvenor/db"}), 0);
    const auto odbcIni = [this] {
        const auto file = scratch("user.ini");
        return std::filesystem::exists(file) ? TemporaryFolder::read(file) : std::string("-");
    };
    const std::string odbcBefore = odbcIni();
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const int status = testsupport::runProgram(
        {KOMVELL_PROGRAM, "PATH=\".\" DELVO=\"1\" TALVENOR=\"1\" DATABASES=\"1\""});
    std::filesystem::current_path(here);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(TemporaryFolder::read(folder + komvell::delvoInitialisationFile), ini);
    EXPECT_EQ(odbcIni(), odbcBefore);
}

// A folder's name on stderr: a line break and a byte that is no UTF-8 are
// written out, as Talvenor writes them, on one line.
TEST_F(KomvellLetters, AFolderNameIsReportedOnOneLineWithItsBytesWrittenOut) {
    const std::pair<const char*, const char*> cases[] = {{"weg\nelders/", "weg\\nelders/"},
                                                         {"ff\xFFz/", "ff\\xFFz/"}};
    for (const auto& [name, shown] : cases) {
        std::ostringstream errors;
        EXPECT_EQ(komvell::runKomvell("PATH=\"" + root_ + name +
                                          "\" DELVO=\"1\" TALVENOR=\"1\" DATABASES=\"0\"",
                                      komvell::DataSourceScope::User, errors),
                  1);
        const std::string text = errors.str();
        EXPECT_NE(text.find("installation folder \"" + root_ + shown + "\""), std::string::npos)
            << text;
        EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    }
}

} // namespace
