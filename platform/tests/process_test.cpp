/*
 * Checks the starting of programs with real ones, mostly small shell scripts. Arguments must
 * arrive untouched with no shell in between, and results come back as an exit code, collected
 * stderr or an exception when the start fails. A descriptor can be shared with the program, which
 * lets a file lock outlive our own copy of it.
 */
#include "platform/process.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tools/testsupport/temporary_folder.h"

using namespace platform;
namespace fs = std::filesystem;

class StartedProgram : public testsupport::TemporaryFolderTest {};

TEST_F(StartedProgram, ReceivesEveryArgumentVerbatim) {
    const std::vector<std::string> arguments = {
        "two words",  "\"double\" and 'single'", "a;b && c | d", "$HOME `id` *", "", "\\back\\",
        "caf\xC3\xA9"};
    const fs::path out = folder().file("arguments.txt");
    // After -c and the script, sh takes the next argument as $0 and the rest as $@. The output
    // path must therefore come before the tested arguments. printf repeats its format, which puts
    // one argument on a line.
    std::vector<std::string> shellArguments = {"-c", "printf '%s\\n' \"$@\" > \"$0\"",
                                               out.string()};
    shellArguments.insert(shellArguments.end(), arguments.begin(), arguments.end());
    ASSERT_EQ(0, run({"/bin/sh", shellArguments, {}}));
    std::string expected;
    for (const auto& argument : arguments)
        expected += argument + "\n";
    EXPECT_EQ(expected, testsupport::TemporaryFolder::read(out));
}

TEST_F(StartedProgram, IsNotStartedThroughAShell) {
    const std::string name = "a b;touch c \"d\" 'e'.txt";
    ASSERT_EQ(0, run({"touch", {folder().file(name).string()}, {}}));
    EXPECT_TRUE(fs::exists(folder().file(name)));
    // A shell would have split the name at the semicolon and made other files, so exactly one
    // entry may exist.
    EXPECT_EQ(1, std::distance(fs::directory_iterator(folder().path()), {}));
}

TEST_F(StartedProgram, GivesItsExitCodeOrTheSignalThatEndedIt) {
    EXPECT_EQ(3, run({"/bin/sh", {"-c", "exit 3"}, {}}));
    // A program ended by a signal reports 128 plus the signal number, as shells do: 137 for signal
    // 9.
    EXPECT_EQ(128 + 9, run({"/bin/sh", {"-c", "kill -9 $$"}, {}}));
}

// A lock shared with the program lasts while the program, or anything it
// started, still runs, even when we let go of it ourselves.
TEST_F(StartedProgram, HoldsASharedLockAsLongAsItRuns) {
    const fs::path file = folder().write("slot", "");
    // Opens the file anew because a flock lock belongs to the open file description. A fresh one
    // conflicts with ours even inside the same process, and closing it gives up a lock it won.
    const auto lockNow = [&file] {
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        const bool locked = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
        ::close(descriptor);
        return locked;
    };
    const int ours = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(0, ::flock(ours, LOCK_EX));
    // The shared descriptor arrives as number 3. The shell starts sleep, which inherits it, and
    // then closes its own copy, so for that second only the grandchild keeps the lock.
    Command command{"/bin/sh", {"-c", "sleep 1 & exec 3>&-; wait"}, {}};
    command.sharedDescriptor = ours;
    // The program must be started before our descriptor is closed, or the lock would be gone
    // before anyone else held it.
    Process program = Process::start(command);
    ::close(ours);
    EXPECT_FALSE(lockNow()) << "the lock went with our descriptor";
    EXPECT_EQ(0, program.wait());
    // The shell waited for sleep, so the last copy is closed by now and the lock is free.
    EXPECT_TRUE(lockNow());
    // Without sharing, the program holds nothing of ours.
    EXPECT_EQ(0, run({"/bin/sh", {"-c", "test ! -e /proc/self/fd/3"}, {}}));
}

// What the program and its own children write to stderr is collected, all of
// it, beside a shared descriptor; stdout stays ours.
TEST_F(StartedProgram, CollectsWhatItWritesToStderr) {
    const int ours = ::open(folder().write("slot", "").c_str(), O_RDONLY | O_CLOEXEC);
    Command command{"/bin/sh",
                    {"-c", "echo een >&2; (echo twee >&2); test -e /proc/self/fd/3; "
                           "exit 3"},
                    {}};
    command.sharedDescriptor = ours;
    const ProcessOutcome outcome = runCollectingErrors(command);
    ::close(ours);
    EXPECT_EQ(3, outcome.code);
    // The second line comes from a subshell, so output of children is collected too, in the order
    // written.
    EXPECT_EQ("een\ntwee\n", outcome.errors);
    EXPECT_EQ("", runCollectingErrors({"/bin/sh", {"-c", "true"}, {}}).errors);
}

TEST_F(StartedProgram, StartsInItsWorkingFolder) {
    ASSERT_EQ(0, run({"/bin/sh", {"-c", "pwd > here.txt"}, folder().path()}));
    // pwd may print the path with symbolic links resolved, hence the canonical form.
    EXPECT_EQ(fs::canonical(folder().path()).string() + "\n",
              testsupport::TemporaryFolder::read(folder().file("here.txt")));
}

TEST_F(StartedProgram, ThatCannotStartThrowsWithTheReason) {
    struct Case {
        Command command;
        int error;
    };
    // A missing working folder gives ENOTDIR, which sets it apart from a missing program with
    // ENOENT.
    const Case cases[] = {
        {{folder().file("missing").string(), {}, {}}, ENOENT},
        {{"no-such-program-anywhere", {}, {}}, ENOENT},
        {{"/bin/sh", {}, folder().file("no-folder")}, ENOTDIR},
    };
    for (const auto& c : cases) {
        try {
            Process::start(c.command);
            // Unlike FAIL this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.command.program << " started";
        } catch (const ProcessError& error) {
            EXPECT_EQ(c.error, error.error()) << error.what();
        }
    }
}

TEST(DesktopOpener, GetsTheAbsolutePathAsItsOneArgument) {
    // Given as it is, the leading dash could be read as an option. The absolute path begins with a
    // slash, which rules that out.
    const Command command = openerCommand("-rapport.pdf");
    EXPECT_EQ("xdg-open", command.program);
    EXPECT_EQ((std::vector<std::string>{(fs::current_path() / "-rapport.pdf").string()}),
              command.arguments);
}
