#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "komvell/komvell.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/run_program.h"
#include "velto/database.h"

extern char** environ;

namespace {

using komvell::DataSourceScope;
using testsupport::TemporaryFolder;

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// An installation folder as the installer leaves it: Delvo3's initialisation
// file with placeholders and the two program databases. The ODBC
// configuration of the test holds the user's odbc.ini, and the system's
// (beside the drivers) is empty at its start.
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
    struct Outcome {
        int status;
        std::string errors;
    };
    // Runs Komvell in a child process, so that a run that hangs or never ends
    // fails the test after five seconds (status -1) instead of holding it up.
    static Outcome runInChild(const std::function<int(std::ostream&)>& run) {
        int messages[2];
        if (pipe(messages) != 0)
            return {-1, "no pipe"};
        const pid_t child = fork();
        if (child == 0) {
            std::ostringstream errors;
            const int status = run(errors);
            const std::string text = errors.str();
            const bool written =
                write(messages[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
            std::_Exit(written ? status : 4);
        }
        close(messages[1]);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int status = 0;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                close(messages[0]);
                return {-1, "killed after five seconds"};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::string errors;
        char buffer[4096];
        for (ssize_t count; (count = read(messages[0], buffer, sizeof buffer)) > 0;)
            errors.append(buffer, static_cast<std::size_t>(count));
        close(messages[0]);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, errors};
    }
    Outcome runInChild(const char* delvo, DataSourceScope scope) const {
        const std::string line = commandLine(delvo, "1");
        return runInChild(
            [&](std::ostream& errors) { return komvell::runKomvell(line, scope, errors); });
    }

    static std::filesystem::path systemIniFile() {
        return testsupport::OdbcEnvironment::driverFolder() / "odbc.ini";
    }
    std::string systemIni() const { return iniText(systemIniFile()); }
    std::string userIni() const { return iniText(scratch("user.ini")); }
    const std::string& root() const { return root_; }
    std::string initialisationFile() const { return root_ + komvell::delvoInitialisationFile; }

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
    std::filesystem::remove(systemIniFile());
    std::ostringstream errors;
    EXPECT_EQ(komvell::runKomvell(commandLine("0", "1"), komvell::DataSourceScope::System, errors),
              0)
        << errors.str();
    EXPECT_EQ(occurrences(systemIni(), "[talvenor_user]"), 1u);
}

// An odbc.ini the user keeps by hand, as the README asks: every line that is
// not of the data sources registered stays, in its place, also the comments
// and blank lines in the section of one of them; the line ends stay too.
TEST_F(KomvellInstallation, KeepsEveryLineOfTheOdbcIniThatItDoesNotChange) {
    const std::filesystem::path odbcIni = komvell::scopeOfThisProcess() == DataSourceScope::System
                                              ? systemIniFile()
                                              : scratch("user.ini");
    const std::vector<std::string> before = {
        "; department data sources, do not edit by hand",
        "[centraal]",
        "# the port",
        "Driver=SQLite3",
        "Database=/nowhere.db",
        "",
        "[talvenor_main]",
        "; registered by the last installation",
        "driver=Microsoft Access Driver (*.mdb)",
        "DBQ=C:\\Talvenor\\db\\talvenor_main.mdb",
    };
    const std::string database = root() + "Talvenor/db/talvenor_";
    const std::vector<std::string> after = {
        "; department data sources, do not edit by hand",
        "[centraal]",
        "# the port",
        "Driver=SQLite3",
        "Database=/nowhere.db",
        "",
        "[talvenor_main]",
        "; registered by the last installation",
        "driver=SQLite3",
        "Description=",
        "Database=" + database + "main.db",
        "NoCreat=1",
        "",
        "[talvenor_user]",
        "Driver=SQLite3",
        "Description=",
        "Database=" + database + "user.db",
        "NoCreat=1",
    };
    const auto joined = [](const std::vector<std::string>& lines, const char* end) {
        std::string text;
        for (const std::string& line : lines)
            text += line + end;
        return text;
    };
    for (const char* end : {"\n", "\r\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
        std::ofstream(odbcIni, std::ios::binary | std::ios::trunc) << joined(before, end);
        ASSERT_EQ(testsupport::runProgram({KOMVELL_PROGRAM, commandLine("0", "1")}), 0);
        EXPECT_EQ(TemporaryFolder::read(odbcIni), joined(after, end));
    }
    testsupport::OdbcSession local("DSN=talvenor_user");
    EXPECT_EQ(local.value("SELECT waarde FROM s_database WHERE parameter = 'database_version'"),
              "1.80");
}

// Started with stdout and stderr closed (a service manager, an installer that
// keeps no output), Komvell reports a failed step into nothing and still runs
// the steps after it.
TEST_F(KomvellInstallation, WithItsOutputClosedAFailedStepLeavesTheNextToRun) {
    std::filesystem::remove(initialisationFile());
    std::string program = KOMVELL_PROGRAM;
    std::string argument = commandLine("1", "1");
    char* words[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, STDERR_FILENO);
    pid_t child = 0;
    const int started = posix_spawn(&child, words[0], &actions, nullptr, words, environ);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(started, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string ini =
        komvell::scopeOfThisProcess() == DataSourceScope::System ? systemIni() : userIni();
    EXPECT_EQ(occurrences(ini, "[talvenor_main]"), 1u);
    EXPECT_EQ(occurrences(ini, "[talvenor_user]"), 1u);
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

void makeFifo(const std::filesystem::path& file) {
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
}
void makeFolder(const std::filesystem::path& file) {
    std::filesystem::create_directory(file);
}
void linkToZeroDevice(const std::filesystem::path& file) {
    std::filesystem::create_symlink("/dev/zero", file);
}

std::filesystem::file_type typeOf(const std::filesystem::path& file) {
    return std::filesystem::symlink_status(file).type();
}

// A FIFO without a writer would block the read forever and the zero device
// never ends; neither may be opened.
TEST_F(KomvellInstallation, AnInitialisationFileThatIsNoRegularFileIsRefusedUnopened) {
    const struct {
        const char* name;
        void (*make)(const std::filesystem::path&);
        std::string reason;
    } cases[] = {
        {"FIFO", makeFifo, "is not a regular file (a FIFO)"},
        {"link to /dev/zero", linkToZeroDevice, "is not a regular file (a device)"},
        {"folder", makeFolder, "is not a regular file (a folder)"},
    };
    for (const auto& refused : cases) {
        std::filesystem::remove(initialisationFile());
        refused.make(initialisationFile());
        const auto type = typeOf(initialisationFile());

        const Outcome outcome = runInChild("1", DataSourceScope::System);

        EXPECT_EQ(outcome.status, 1) << refused.name << ": " << outcome.errors;
        EXPECT_EQ(outcome.errors, "komvell: " + initialisationFile() + " " + refused.reason + "\n")
            << refused.name;
        EXPECT_EQ(typeOf(initialisationFile()), type) << refused.name;
        EXPECT_EQ(occurrences(systemIni(), "[talvenor_user]"), 1u) << refused.name;
    }
}

TEST_F(KomvellInstallation, AnInitialisationFileThatLinksToARegularFileIsRewrittenThroughTheLink) {
    const std::string target = root() + "Delvo/bin/DELVO3.ORIG";
    std::filesystem::rename(initialisationFile(), target);
    std::filesystem::create_symlink(target, initialisationFile());

    const Outcome outcome = runInChild("1", DataSourceScope::System);

    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(TemporaryFolder::read(target), "[PADEN]\nMETHODE=" + root() + "Delvo/methode.abm\n");
    EXPECT_TRUE(std::filesystem::is_symlink(initialisationFile()));
}

TEST_F(KomvellInstallation, ADatabaseThatIsNoRegularFileIsNamedAsSuchAndNothingIsRegistered) {
    const struct {
        const char* name;
        void (*make)(const std::filesystem::path&);
        std::string reason;
    } cases[] = {
        {"folder", makeFolder, "is not a regular file (a folder)"},
        {"FIFO", makeFifo, "is not a regular file (a FIFO)"},
    };
    const std::string database = root() + komvell::centralDatabaseFile;
    for (const auto& refused : cases) {
        std::filesystem::remove(database);
        refused.make(database);

        const Outcome outcome = runInChild("0", DataSourceScope::System);

        EXPECT_EQ(outcome.status, 1) << refused.name;
        EXPECT_EQ(outcome.errors, "komvell: " + database + " " + refused.reason + "\n")
            << refused.name;
        EXPECT_EQ(systemIni(), "") << refused.name;
    }
}

// Each failure is named once, with its reason; Delvo3's initialisation file
// is rewritten all the same.
TEST_F(KomvellInstallation, AnOdbcIniThatCannotBeWrittenIsNamedOnceWithItsReason) {
    const struct {
        const char* name;
        DataSourceScope scope;
        std::string folder;
        void (*make)(const std::filesystem::path&);
        std::string beforePath;
        std::string afterPath;
    } cases[] = {
        {"system, missing folder", DataSourceScope::System, "ontbreekt", nullptr, "cannot create ",
         ": No such file or directory"},
        {"user, missing folder", DataSourceScope::User, "ontbreekt", nullptr, "cannot create ",
         ": No such file or directory"},
        {"system, a folder", DataSourceScope::System, "systeem", makeFolder, "",
         " is not a regular file (a folder)"},
        {"user, a folder", DataSourceScope::User, "gebruiker", makeFolder, "",
         " is not a regular file (a folder)"},
        {"system, a FIFO", DataSourceScope::System, "fifo", makeFifo, "",
         " is not a regular file (a FIFO)"},
        {"system, too long a name", DataSourceScope::System, std::string(300, 'n'), nullptr, "",
         " cannot be read (File name too long)"},
    };
    for (const auto& failing : cases) {
        std::ofstream(initialisationFile(), std::ios::binary) << "METHODE=#ROOTPATH#\n";
        const auto folder = scratch(failing.folder);
        const auto odbcIni = folder / "odbc.ini";
        if (failing.make) {
            std::filesystem::create_directory(folder);
            failing.make(odbcIni);
        }
        if (failing.scope == DataSourceScope::System)
            setenv("ODBCSYSINI", folder.c_str(), 1);
        else
            setenv("ODBCINI", odbcIni.c_str(), 1);

        const Outcome outcome = runInChild("1", failing.scope);

        EXPECT_EQ(outcome.status, 1) << failing.name;
        EXPECT_EQ(outcome.errors,
                  "komvell: " + failing.beforePath + odbcIni.string() + failing.afterPath + "\n")
            << failing.name;
        EXPECT_EQ(TemporaryFolder::read(initialisationFile()), "METHODE=" + root() + "\n")
            << failing.name;
    }
}

// Root may write any file, so the run drops to an ordinary user first.
TEST_F(KomvellInstallation, AReadOnlyOdbcIniIsNamedOnceWithItsReason) {
    constexpr uid_t nobody = 65534;
    const auto odbcIni = scratch("alleen-lezen.ini");
    std::ofstream(odbcIni) << "[elders]\nDriver=SQLite3\n";
    std::filesystem::permissions(odbcIni, std::filesystem::perms::owner_read |
                                              std::filesystem::perms::group_read |
                                              std::filesystem::perms::others_read);
    std::filesystem::permissions(
        odbc().folder(), std::filesystem::perms::group_exec | std::filesystem::perms::others_exec,
        std::filesystem::perm_options::add);
    setenv("ODBCINI", odbcIni.c_str(), 1);
    const std::string line = commandLine("0", "1");

    const Outcome outcome = runInChild([&](std::ostream& errors) {
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            return 3;
        return komvell::runKomvell(line, DataSourceScope::User, errors);
    });

    EXPECT_EQ(outcome.status, 1) << outcome.errors;
    EXPECT_EQ(outcome.errors,
              "komvell: cannot write " + odbcIni.string() + ": Permission denied\n");
    EXPECT_EQ(TemporaryFolder::read(odbcIni), "[elders]\nDriver=SQLite3\n");
}

// unixODBC reads no data source of an odbc.ini whose first line that is not
// blank or a comment is no "[section]" at its start: data sources added to it
// would be there for nobody. It is refused and stays as it was.
TEST_F(KomvellInstallation, AnOdbcIniUnixOdbcCannotReadIsRefusedAndLeftAsItWas) {
    const std::filesystem::path odbcIni = scratch("user.ini");
    const struct {
        const char* name;
        std::string text;
        std::string reason;
    } cases[] = {
        {"byte-order mark", "\xEF\xBB\xBF[mine]\nDriver=SQLite3\n", "byte-order mark"},
        {"key before the first section", "; mine\nDriver=SQLite3\n[mine]\nDriver=SQLite3\n",
         "line 2 (\"Driver=SQLite3\") stands before the first section"},
        {"indented first section", "  [ mine ]  \nDriver=SQLite3\n",
         "line 1 (\"  [ mine ]  \") stands before the first section"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.name);
        std::ofstream(odbcIni, std::ios::binary | std::ios::trunc) << refused.text;
        const Outcome outcome = runInChild([&](std::ostream& errors) {
            return komvell::runKomvell(commandLine("0", "1"), DataSourceScope::User, errors);
        });
        EXPECT_EQ(outcome.status, 1) << outcome.errors;
        EXPECT_NE(outcome.errors.find(odbcIni.string() + " cannot be read by unixODBC: "),
                  std::string::npos)
            << outcome.errors;
        EXPECT_NE(outcome.errors.find(refused.reason), std::string::npos) << outcome.errors;
        EXPECT_EQ(TemporaryFolder::read(odbcIni), refused.text);
    }
}

// Lines of other line ends than the file's first, headers with blanks or tabs
// around them and a last line ended by CR alone stay byte for byte; the data
// sources added follow them, with the line end of the first line.
TEST_F(KomvellInstallation, EveryLineItDoesNotEditStaysAsWritten) {
    const std::filesystem::path odbcIni = scratch("user.ini");
    const std::string before = "[centraal]\r\nDriver=SQLite3\r\nappended=1\n"
                               "[ mine ]  \r\nDriver=SQLite3\n"
                               "\t[tarvik]\t\nkey = value\r";
    std::ofstream(odbcIni, std::ios::binary | std::ios::trunc) << before;
    const Outcome outcome = runInChild([&](std::ostream& errors) {
        return komvell::runKomvell(commandLine("0", "1"), DataSourceScope::User, errors);
    });
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const std::string database = root() + "Talvenor/db/talvenor_";
    EXPECT_EQ(TemporaryFolder::read(odbcIni),
              before + "\n\r\n[talvenor_main]\r\nDriver=SQLite3\r\nDescription=\r\nDatabase=" +
                  database + "main.db\r\nNoCreat=1\r\n\r\n[talvenor_user]\r\nDriver=SQLite3\r\n" +
                  "Description=\r\nDatabase=" + database + "user.db\r\nNoCreat=1\r\n");
}

// A dangling link would make Komvell create its target (as root, in any
// user's folder), a hard link would be split, another user's file would
// become the runner's: each is refused, and nothing changes.
TEST_F(KomvellInstallation, AnOdbcIniThatReachesBeyondItselfIsRefused) {
    const std::filesystem::path odbcIni = scratch("user.ini");
    const std::filesystem::path elsewhere = scratch("elders");
    std::filesystem::create_directories(elsewhere);
    const std::string text = "[mine]\nDriver=SQLite3\n";
    const struct {
        const char* name;
        std::function<void()> make;
        std::string reason;
    } cases[] = {
        {"dangling link", [&] { std::filesystem::create_symlink(elsewhere / "odbc.ini", odbcIni); },
         ", which does not exist"},
        {"hard link",
         [&] {
             std::ofstream(elsewhere / "odbc.ini", std::ios::binary) << text;
             std::filesystem::create_hard_link(elsewhere / "odbc.ini", odbcIni);
         },
         "has other names (hard links)"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.name);
        std::filesystem::remove(odbcIni);
        std::filesystem::remove(elsewhere / "odbc.ini");
        refused.make();
        const bool present = std::filesystem::exists(elsewhere / "odbc.ini");
        const Outcome outcome = runInChild([&](std::ostream& errors) {
            return komvell::runKomvell(commandLine("0", "1"), DataSourceScope::User, errors);
        });
        EXPECT_EQ(outcome.status, 1) << outcome.errors;
        EXPECT_NE(outcome.errors.find(refused.reason), std::string::npos) << outcome.errors;
        EXPECT_EQ(std::filesystem::exists(elsewhere / "odbc.ini"), present);
        if (present) {
            EXPECT_EQ(TemporaryFolder::read(odbcIni), text);
        }
    }
    // Only root can give a file to another user.
    if (geteuid() != 0)
        return;
    std::filesystem::remove(odbcIni);
    std::ofstream(odbcIni, std::ios::binary) << text;
    const uid_t nobody = 65534;
    ASSERT_EQ(chown(odbcIni.c_str(), nobody, nobody), 0);
    const Outcome outcome = runInChild([&](std::ostream& errors) {
        return komvell::runKomvell(commandLine("0", "1"), DataSourceScope::User, errors);
    });
    EXPECT_EQ(outcome.status, 1) << outcome.errors;
    EXPECT_NE(outcome.errors.find("belongs to another user"), std::string::npos) << outcome.errors;
    struct stat status {};
    ASSERT_EQ(stat(odbcIni.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, nobody);
    EXPECT_EQ(TemporaryFolder::read(odbcIni), text);
}

} // namespace
