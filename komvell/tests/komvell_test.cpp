#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "komvell/komvell.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/run_program.h"
#include "velto/database.h"

namespace {

using testsupport::TemporaryFolder;

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// An installation folder as the installer leaves it: Delvo3's initialisation
// file with placeholders and the two program databases. The ODBC
// configuration of the test holds the system and the user odbc.ini.
class KomvellInstallation : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        root_ = scratch("installatie").string() + "/";
        std::filesystem::create_directories(root_ + "Delvo/bin");
        std::ofstream(root_ + komvell::delvoInitialisationFile, std::ios::binary)
            << "[PADEN]\nMETHODE=#ROOTPATH#Delvo/methode.abm\n";
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, root_ + "Talvenor/db"}), 0);
        setenv("ODBCINI", scratch("user.ini").c_str(), 1);
    }

    std::string commandLine(const char* delvo, const char* databases) const {
        return commandLineFor(root_, delvo, databases);
    }
    static std::string commandLineFor(const std::string& path, const char* delvo,
                                      const char* databases) {
        return "PATH=\"" + path + "\" DELVO=\"" + delvo + "\" TALVENOR=\"1\" DATABASES=\"" +
               databases + "\"";
    }
    std::string systemIni() const { return iniText(scratch("odbc.ini")); }
    std::string userIni() const { return iniText(scratch("user.ini")); }
    const std::string& root() const { return root_; }

private:
    static std::string iniText(const std::filesystem::path& file) {
        return std::filesystem::exists(file) ? TemporaryFolder::read(file) : std::string();
    }

    std::string root_;
};

TEST_F(KomvellInstallation, RewritesTheInitialisationFileAndRegistersBothDatabases) {
    ASSERT_EQ(testsupport::runProgram({KOMVELL_PROGRAM, commandLine("1", "1")}), 0);

    EXPECT_EQ(TemporaryFolder::read(root() + komvell::delvoInitialisationFile),
              "[PADEN]\nMETHODE=" + root() + "Delvo/methode.abm\n");
    // Root writes system data sources, anyone else their own.
    const std::string ini =
        komvell::scopeOfThisProcess() == komvell::DataSourceScope::System ? systemIni() : userIni();
    EXPECT_EQ(occurrences(ini, "[talvenor_main]"), 1u);
    EXPECT_EQ(occurrences(ini, "[talvenor_user]"), 1u);
    EXPECT_NE(ini.find(root() + "Talvenor/db/talvenor_main.db"), std::string::npos);

    kzlClass_Database central;
    std::string messages;
    EXPECT_EQ(central.Open("ODBC;DSN=talvenor_main", &messages, 0), 1) << messages;
    testsupport::OdbcSession local("DSN=talvenor_user");
    EXPECT_EQ(local.value("SELECT waarde FROM s_database WHERE parameter = 'database_version'"),
              "1.80");
}

TEST_F(KomvellInstallation, WritesTheDataSourcesOfTheScopeItIsGiven) {
    std::ostringstream errors;
    ASSERT_EQ(komvell::runKomvell(commandLine("0", "1"), komvell::DataSourceScope::User, errors), 0)
        << errors.str();
    EXPECT_EQ(occurrences(userIni(), "[talvenor_main]"), 1u);
    EXPECT_EQ(occurrences(systemIni(), "[talvenor_main]"), 0u);

    ASSERT_EQ(komvell::runKomvell(commandLine("0", "1"), komvell::DataSourceScope::System, errors),
              0)
        << errors.str();
    EXPECT_EQ(occurrences(systemIni(), "[talvenor_user]"), 1u);
}

TEST_F(KomvellInstallation, RegisteringAgainReplacesTheDataSources) {
    std::ostringstream errors;
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(
            komvell::runKomvell(commandLine("0", "1"), komvell::DataSourceScope::System, errors),
            0);
    EXPECT_EQ(occurrences(systemIni(), "[talvenor_main]"), 1u);
    EXPECT_EQ(occurrences(systemIni(), "[talvenor_user]"), 1u);
}

TEST_F(KomvellInstallation, MissingInitialisationFileFailsButStillRegisters) {
    std::filesystem::remove(root() + komvell::delvoInitialisationFile);
    std::ostringstream errors;
    EXPECT_EQ(komvell::runKomvell(commandLine("1", "1"), komvell::DataSourceScope::System, errors),
              1);
    EXPECT_NE(errors.str().find("DELVO3.INI"), std::string::npos) << errors.str();
    EXPECT_FALSE(std::filesystem::exists(root() + komvell::delvoInitialisationFile));
    EXPECT_EQ(occurrences(systemIni(), "[talvenor_main]"), 1u);
}

TEST_F(KomvellInstallation, CreatesAMissingOdbcIni) {
    std::filesystem::remove(scratch("odbc.ini"));
    std::ostringstream errors;
    EXPECT_EQ(komvell::runKomvell(commandLine("0", "1"), komvell::DataSourceScope::System, errors),
              0)
        << errors.str();
    EXPECT_EQ(occurrences(systemIni(), "[talvenor_user]"), 1u);
}

TEST_F(KomvellInstallation, FlagsOtherThanOneDoNothing) {
    std::ostringstream errors;
    EXPECT_EQ(
        komvell::runKomvell(commandLine("1 ", "yes"), komvell::DataSourceScope::System, errors), 0);
    EXPECT_EQ(TemporaryFolder::read(root() + komvell::delvoInitialisationFile),
              "[PADEN]\nMETHODE=#ROOTPATH#Delvo/methode.abm\n");
    EXPECT_EQ(systemIni(), "");
}

TEST_F(KomvellInstallation, ArgumentsItCannotUseGiveTheUsageAndChangeNothing) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--help"},
        {"PATH=" + root(), "DELVO=1", "TALVENOR=1", "DATABASES=1"},
        {commandLine("1", "1"), "DATBASES=\"1\""},
        {commandLine("ja", "1")},
    };
    for (const auto& arguments : cases) {
        std::ostringstream errors;
        EXPECT_EQ(komvell::komvellMain(arguments, komvell::DataSourceScope::System, errors), 2);
        EXPECT_NE(errors.str().find("usage: komvell 'PATH="), std::string::npos) << errors.str();
        EXPECT_EQ(TemporaryFolder::read(root() + komvell::delvoInitialisationFile),
                  "[PADEN]\nMETHODE=#ROOTPATH#Delvo/methode.abm\n");
        EXPECT_EQ(systemIni(), "");
    }
    EXPECT_EQ(testsupport::runProgram({KOMVELL_PROGRAM}), 2);
    EXPECT_EQ(testsupport::runProgram({KOMVELL_PROGRAM, "--help"}), 2);
}

TEST_F(KomvellInstallation, AWrongFolderChangesNothing) {
    std::ostringstream errors;
    EXPECT_EQ(komvell::runKomvell(commandLineFor(root() + "elders/", "1", "1"),
                                  komvell::DataSourceScope::System, errors),
              1);
    EXPECT_NE(errors.str().find("elders/"), std::string::npos) << errors.str();
    EXPECT_EQ(systemIni(), "");
}

// The system refuses to look at these folders; the program says so and ends.
TEST_F(KomvellInstallation, AFolderTheSystemCannotLookAtEndsWithAFailureAndChangesNothing) {
    const std::string locked = root() + "dicht";
    std::filesystem::create_directories(locked + "/binnen");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    std::vector<std::string> paths = {root() + std::string(5000, 'p') + "/"};
    // Root enters every folder.
    if (geteuid() != 0)
        paths.push_back(locked + "/binnen/");
    for (const std::string& path : paths) {
        EXPECT_EQ(testsupport::runProgram({KOMVELL_PROGRAM, commandLineFor(path, "1", "1")}), 1)
            << path.size();
        EXPECT_EQ(systemIni(), "");
        EXPECT_EQ(userIni(), "");
    }
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

TEST_F(KomvellInstallation, AMissingDatabaseRegistersNeither) {
    std::filesystem::remove(root() + komvell::localDatabaseFile);
    std::ostringstream errors;
    EXPECT_EQ(komvell::runKomvell(commandLine("0", "1"), komvell::DataSourceScope::System, errors),
              1);
    EXPECT_NE(errors.str().find("talvenor_user.db"), std::string::npos) << errors.str();
    EXPECT_EQ(systemIni(), "");
}

TEST_F(KomvellInstallation, PathWithoutSeparatorOrRelativeIsTheSameFolder) {
    const std::filesystem::path folder = std::filesystem::path(root()).parent_path();
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.parent_path());
    for (const std::string& path :
         {folder.string(), folder.filename().string(), "./" + folder.filename().string() + "/"}) {
        std::ofstream(root() + komvell::delvoInitialisationFile, std::ios::binary)
            << "METHODE=#ROOTPATH#Delvo/methode.abm\n";
        std::ostringstream errors;
        EXPECT_EQ(komvell::runKomvell(commandLineFor(path, "1", "1"),
                                      komvell::DataSourceScope::System, errors),
                  0)
            << errors.str();
        EXPECT_EQ(TemporaryFolder::read(root() + komvell::delvoInitialisationFile),
                  "METHODE=" + root() + "Delvo/methode.abm\n")
            << path;
        EXPECT_NE(systemIni().find(root() + "Talvenor/db/talvenor_main.db"), std::string::npos)
            << path;
    }
    std::filesystem::current_path(previous);
}

TEST_F(KomvellInstallation, TheDriverDoesNotCreateAMissingDatabase) {
    std::ostringstream errors;
    ASSERT_EQ(komvell::runKomvell(commandLine("0", "1"), komvell::DataSourceScope::System, errors),
              0)
        << errors.str();
    std::filesystem::remove(root() + komvell::localDatabaseFile);

    kzlClass_Database local;
    std::string messages;
    EXPECT_NE(local.Open("ODBC;DSN=talvenor_user", &messages, 0), 1);
    EXPECT_FALSE(std::filesystem::exists(root() + komvell::localDatabaseFile));
}

} // namespace
