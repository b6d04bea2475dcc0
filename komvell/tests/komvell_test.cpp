#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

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
        return "PATH=\"" + root_ + "\" DELVO=\"" + delvo + "\" TALVENOR=\"1\" DATABASES=\"" +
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
    const std::string ini = komvell::scopeOfThisProcess() == komvell::DataSourceScope::System
                                ? systemIni()
                                : userIni();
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
            komvell::runKomvell(commandLine("0", "1"), komvell::DataSourceScope::System, errors), 0);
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
    EXPECT_EQ(komvell::runKomvell(commandLine("0", "1"), komvell::DataSourceScope::System, errors), 0)
        << errors.str();
    EXPECT_EQ(occurrences(systemIni(), "[talvenor_user]"), 1u);
}

TEST_F(KomvellInstallation, FlagsOtherThanOneDoNothing) {
    std::ostringstream errors;
    EXPECT_EQ(komvell::runKomvell(commandLine("1 ", "yes"), komvell::DataSourceScope::System,
                                  errors),
              0);
    EXPECT_EQ(TemporaryFolder::read(root() + komvell::delvoInitialisationFile),
              "[PADEN]\nMETHODE=#ROOTPATH#Delvo/methode.abm\n");
    EXPECT_EQ(systemIni(), "");
}

} // namespace
