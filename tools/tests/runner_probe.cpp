// A test program for the launchers' own test: each test does its fault only
// when RUNNER_PROBE names it, so as it stands every test passes. "exit": a
// test ends the program with status 0 before the tests after it run.
// "child-leak": a test starts the program again to leak 64 bytes and, as a
// careless test would, looks no further than that the child ended.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string ProbeFault() {
    const char* fault = std::getenv("RUNNER_PROBE");
    return fault ? fault : "";
}

void* volatile probeSink = nullptr;

} // namespace

TEST(Probe, First) {}

TEST(Probe, EndsEarly) {
    if (ProbeFault() == "exit")
        std::exit(0);
}

TEST(Probe, StartsALeakingChild) {
    if (ProbeFault() != "child-leak")
        return;
    ASSERT_EQ(::setenv("RUNNER_PROBE", "leak", 1), 0);
    // The child is no run of the tests: it leaves the parent's record of one alone.
    ASSERT_EQ(::unsetenv("TEST_PREMATURE_EXIT_FILE"), 0);
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=Probe.Leaks";
    char* argv[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    // The child's output is the test's own business, as a QProcess keeps it.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(started, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::setenv("RUNNER_PROBE", "child-leak", 1);
}

TEST(Probe, Leaks) {
    if (ProbeFault() == "leak") {
        probeSink = std::malloc(64);
        probeSink = nullptr;
    }
}

TEST(Probe, Last) {}
