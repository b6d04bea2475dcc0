/*
 * Runs the real Komvell program, freezes it during a write and checks what a signal then does.
 * stopWhileWriting() watches the target's folder with inotify, halts the child at the first event,
 * sends the signal and resumes it. Where the freeze falls depends on timing, so the tests use
 * large files and up to ten attempts, writing the file anew before each.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "komvell/komvell.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/run_program.h"

extern char** environ;

// Komvell stopped by a signal while it writes: the file it was writing stays
// as it was, nothing of the write is left beside it, and one line says where
// it stopped.
namespace {

namespace fs = std::filesystem;
using testsupport::TemporaryFolder;

// Sorted, because directory_iterator gives no fixed order and two listings are compared. A
// temporary file left behind shows up as an extra name.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class KomvellStop : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        root_ = scratch("installatie").string() + "/";
        fs::create_directories(root_ + "Delvo/bin");
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, root_ + "Talvenor/db"}), 0);
        // The child inherits this through environ, so a run by an ordinary user writes the test's
        // own odbc.ini.
        setenv("ODBCINI", scratch("user.ini").c_str(), 1);
    }

    // held stays false when the child was never halted; status stays -1 when it did not exit by
    // itself, for instance when a signal killed it.
    struct Run {
        bool held = false;
        int status = -1;
        std::string errors;
    };
    // Starts Komvell, holds it still (SIGSTOP) the moment it creates or
    // changes a file in `folder`, sends `signal` and lets it go on.
    Run stopWhileWriting(const std::string& commandLine, const fs::path& folder, int signal) {
        Run run;
        // Set up before the child starts, so that its first write cannot be missed. Non-blocking,
        // so that read() cannot hang; close-on-exec, so that the child does not inherit it.
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MODIFY) < 0)
            return run;
        const fs::path errorFile = errors_.file("stderr.txt");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Copies, because posix_spawn takes its arguments as pointers to non-const characters.
        std::string program = KOMVELL_PROGRAM;
        std::string argument = commandLine;
        char* words[] = {program.data(), argument.data(), nullptr};
        pid_t child = 0;
        const int started = posix_spawn(&child, words[0], &actions, nullptr, words, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (started != 0) {
            close(watch);
            return run;
        }
        int status = 0;
        // Ends when the child is halted or has exited by itself. In the second case this waitpid
        // has already reaped it and filled status, so it is not waited for again below.
        while (!run.held && waitpid(child, &status, WNOHANG) == 0) {
            // The wait is cut off after 20 ms, so that a child that exits without touching the
            // folder is still noticed.
            pollfd ready{watch, POLLIN, 0};
            if (poll(&ready, 1, 20) > 0) {
                // The events themselves are not looked at: that one arrived is enough. The
                // alignment is what inotify_event needs.
                alignas(inotify_event) char events[4096];
                if (read(watch, events, sizeof events) > 0)
                    run.held = kill(child, SIGSTOP) == 0;
            }
        }
        close(watch);
        if (run.held) {
            // Sent before SIGCONT: it stays pending while the child is halted and is there as soon
            // as it resumes. The other way round, the child could finish its write first.
            kill(child, signal);
            kill(child, SIGCONT);
            waitpid(child, &status, 0);
        }
        // A child killed by the signal itself gives -1, so a status of 128 + signal can only come
        // from Komvell's own exit.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.errors = TemporaryFolder::read(errorFile);
        fs::remove(errorFile);
        return run;
    }

    std::string commandLine(const char* delvo, const char* databases) const {
        return "PATH=\"" + root_ + "\" DELVO=\"" + delvo + "\" TALVENOR=\"1\" DATABASES=\"" +
               databases + "\"";
    }
    // The child runs as the same user as the test, so the scope found here is the one it writes
    // to.
    fs::path odbcIni() const {
        return komvell::scopeOfThisProcess() == komvell::DataSourceScope::System
                   ? testsupport::OdbcEnvironment::driverFolder() / "odbc.ini"
                   : scratch("user.ini");
    }

    std::string root_;
    // Apart from the folders watched.
    TemporaryFolder errors_;
};

// Large files, so that the writes take a while: the initialisation file with
// many placeholders, and an odbc.ini with many data sources of others.
TEST_F(KomvellStop, AStopSignalWhileWritingLeavesTheFileAsItWasAndNamesTheStep) {
    std::string initialisation;
    for (int line = 0; line < 200000; ++line)
        initialisation += "MODULE" + std::to_string(line) + "=#ROOTPATH#Delvo/module.exe\n";
    std::string sources;
    for (int source = 0; source < 5000; ++source)
        sources += "[elders" + std::to_string(source) + "]\nDriver=SQLite3\nDatabase=/x.db\n\n";
    const fs::path iniFile = root_ + komvell::delvoInitialisationFile;
    // Each row switches on just one of the two writes, so the step that the signal interrupts is
    // known beforehand.
    const struct {
        const char* name;
        const char* delvo;
        const char* databases;
        fs::path file;
        int signal;
        std::string step;
    } cases[] = {
        {"initialisation file", "1", "0", iniFile, SIGTERM, "rewriting " + iniFile.string()},
        {"odbc.ini", "0", "1", odbcIni(), SIGINT,
         "registering the data sources in " + odbcIni().string()},
        {"odbc.ini", "0", "1", odbcIni(), SIGHUP,
         "registering the data sources in " + odbcIni().string()},
    };
    for (const auto& stopped : cases) {
        SCOPED_TRACE(std::string(stopped.name) + " " + strsignal(stopped.signal));
        const std::string before = stopped.file == iniFile ? initialisation : sources;
        std::ofstream(stopped.file, std::ios::binary) << before;
        // Taken with the file already in place, so the listing after the run must be equal to it.
        const std::vector<std::string> folderBefore = entries(stopped.file.parent_path());
        bool caught = false;
        // A run that ends before it is held is tried again.
        for (int attempt = 0; attempt < 10 && !caught; ++attempt) {
            // An earlier attempt may have finished its write, and the comparison needs the old
            // content back.
            std::ofstream(stopped.file, std::ios::binary) << before;
            const Run run = stopWhileWriting(commandLine(stopped.delvo, stopped.databases),
                                             stopped.file.parent_path(), stopped.signal);
            // Status 0 though held means that the signal no longer stopped the run: it proves
            // nothing here.
            if (!run.held || run.status == 0)
                continue;
            // Held only after the write had landed: the run says so and the
            // file holds what it wrote.
            if (run.errors.find(" after " + stopped.step + "\n") != std::string::npos) {
                EXPECT_EQ(run.status, 128 + stopped.signal) << run.errors;
                EXPECT_NE(TemporaryFolder::read(stopped.file), before);
                continue;
            }
            caught = true;
            // For example 143 for SIGTERM (15), 130 for SIGINT (2) and 129 for SIGHUP (1).
            EXPECT_EQ(run.status, 128 + stopped.signal) << run.errors;
            EXPECT_EQ(run.errors, "komvell: stopped by " +
                                      std::string(stopped.signal == SIGTERM  ? "SIGTERM"
                                                  : stopped.signal == SIGINT ? "SIGINT"
                                                                             : "SIGHUP") +
                                      " while " + stopped.step + "; the file is left as it was\n");
            // Not EXPECT_EQ, which would print both large texts on a failure.
            EXPECT_TRUE(TemporaryFolder::read(stopped.file) == before);
            EXPECT_EQ(entries(stopped.file.parent_path()), folderBefore);
        }
        // Fails when none of the ten attempts was stopped in the middle of the write.
        EXPECT_TRUE(caught);
    }
}

// Started with hang-ups ignored (nohup), Komvell keeps them ignored: one sent
// while it writes changes nothing, and the write lands.
TEST_F(KomvellStop, AHangUpIgnoredByItsStarterStaysIgnored) {
    std::string sources;
    for (int source = 0; source < 5000; ++source)
        sources += "[elders" + std::to_string(source) + "]\nDriver=SQLite3\nDatabase=/x.db\n\n";
    bool held = false;
    for (int attempt = 0; attempt < 10 && !held; ++attempt) {
        std::ofstream(odbcIni(), std::ios::binary) << sources;
        struct sigaction before {};
        ::sigaction(SIGHUP, nullptr, &before);
        ::signal(SIGHUP, SIG_IGN);
        // An ignored signal stays ignored across exec, so the child starts as under nohup. The
        // test's own handling is put back right after.
        const Run run = stopWhileWriting(commandLine("0", "1"), odbcIni().parent_path(), SIGHUP);
        ::sigaction(SIGHUP, &before, nullptr);
        // Any held run will do here: wherever in the write the hang-up falls, the outcome must be
        // the same.
        held = run.held;
        if (!held)
            continue;
        // A normal end without a message shows that the hang-up had no effect; the new section
        // shows that the write landed.
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors, "");
        EXPECT_NE(TemporaryFolder::read(odbcIni()).find("[talvenor_user]"), std::string::npos);
    }
    EXPECT_TRUE(held);
}

} // namespace
