// A test program for the launchers' own test: each test does its fault only
// when RUNNER_PROBE names it, so as it stands every test passes. "exit": a
// test ends the program with status 0 before the tests after it run.
// "child-leak": a test starts the program again to leak 64 bytes and, as a
// careless test would, looks no further than that the child ended;
// "late-child-leak": the child leaks after the program ended. "skip": a test
// skips; "skip-then-crash": it skips and the program dies of SIGSEGV at its
// end; "skip-text": a failing test prints the skip line. "suite-setup": the
// set-up of a suite fails, so GoogleTest shows its tests as skipped.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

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
    const std::string fault = ProbeFault();
    if (fault != "child-leak" && fault != "late-child-leak")
        return;
    const bool late = fault == "late-child-leak";
    ASSERT_EQ(::setenv("RUNNER_PROBE", late ? "late-leak" : "leak", 1), 0);
    // The child is no run of the tests: it leaves the parent's record of one alone.
    ASSERT_EQ(::unsetenv("TEST_PREMATURE_EXIT_FILE"), 0);
    // A late child waits for this parent's end: it may begin after it.
    ASSERT_EQ(::setenv("RUNNER_PROBE_PARENT", std::to_string(::getpid()).c_str(), 1), 0);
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
    ::setenv("RUNNER_PROBE", fault.c_str(), 1);
    int status = 0;
    if (!late) {
        ASSERT_EQ(::waitpid(child, &status, 0), child);
    }
}

TEST(Probe, Leaks) {
    const std::string fault = ProbeFault();
    if (fault == "late-leak") {
        const char* started = std::getenv("RUNNER_PROBE_PARENT");
        const pid_t parent = started ? pid_t(std::atol(started)) : ::getppid();
        while (::getppid() == parent)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (fault == "leak" || fault == "late-leak") {
        probeSink = std::malloc(64);
        probeSink = nullptr;
    }
}

TEST(Probe, Skips) {
    const std::string fault = ProbeFault();
    if (fault == "skip-then-crash") {
        std::atexit([] {
            std::signal(SIGSEGV, SIG_DFL);
            std::raise(SIGSEGV);
        });
    }
    if (fault == "skip" || fault == "skip-then-crash")
        GTEST_SKIP() << "as asked";
    if (fault == "skip-text") {
        std::printf("[  SKIPPED ] Probe.Skips (0 ms)\n");
        FAIL() << "after the skip line";
    }
}

class ProbeSuite : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (ProbeFault() == "suite-setup")
            FAIL() << "the suite's set-up failed";
    }
};

TEST_F(ProbeSuite, Runs) {}

TEST(Probe, Last) {}
