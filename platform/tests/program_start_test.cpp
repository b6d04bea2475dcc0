#include "platform/program_start.h"

#include <cerrno>
#include <csignal>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// What a child found, as bits of its exit status.
enum Found {
    streamNotOpen = 1,
    streamNotNull = 2,
    pipeTookAStream = 4,
    startedProgramKeptNoSigpipe = 8,
    writeDidNotFail = 16,
};

bool isNullDevice(int descriptor) {
    struct stat status {};
    struct stat null {};
    return ::fstat(descriptor, &status) == 0 && ::stat("/dev/null", &null) == 0 &&
           S_ISCHR(status.st_mode) && status.st_rdev == null.st_rdev;
}

// In a child started with stdin, stdout and stderr closed: after the start,
// they are /dev/null, and the next pipe takes none of them.
TEST(ProgramStart, OpensClosedStandardStreamsOnNullSoThatNoFileTakesThem) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int descriptor = 0; descriptor <= 2; ++descriptor)
            ::close(descriptor);
        platform::startProgram();
        int found = 0;
        for (int descriptor = 0; descriptor <= 2; ++descriptor) {
            if (::fcntl(descriptor, F_GETFD) == -1)
                found |= streamNotOpen;
            else if (!isNullDevice(descriptor))
                found |= streamNotNull;
        }
        int ends[2];
        if (::pipe(ends) != 0 || ends[0] <= 2 || ends[1] <= 2)
            found |= pipeTookAStream;
        ::_exit(found);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A write to a pipe whose reader is gone fails with EPIPE instead of ending
// the program; a program it starts gets SIGPIPE's default action back.
TEST(ProgramStart, AWriteToAPipeWithoutReaderFailsInsteadOfEndingTheProgram) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGPIPE, SIG_DFL);
        platform::startProgram();
        int ends[2];
        int found = 0;
        if (::pipe(ends) == 0) {
            ::close(ends[0]);
            if (!(::write(ends[1], "x", 1) == -1 && errno == EPIPE))
                found |= writeDidNotFail;
        }
        // In a program started from here, SIGPIPE ends it as it ends any.
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execl("/bin/sh", "sh", "-c", "kill -PIPE $$; sleep 5", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        if (grandchild < 0 || ::waitpid(grandchild, &status, 0) != grandchild ||
            !(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE))
            found |= startedProgramKeptNoSigpipe;
        ::_exit(found);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
