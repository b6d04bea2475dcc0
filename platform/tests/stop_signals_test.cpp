#include "platform/stop_signals.h"

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::StopSignalWatch;

// Each stop signal reaches the watch's own thread instead of ending the
// program: those a user sends and the others that would end it.
TEST(StopSignalWatch, TakesEachStopSignalOnAThreadOfItsOwn) {
    std::mutex lock;
    std::condition_variable arrived;
    int received = 0;
    std::thread::id on;
    StopSignalWatch watch([&](int signal) {
        const std::lock_guard<std::mutex> held(lock);
        received = signal;
        on = std::this_thread::get_id();
        arrived.notify_all();
    });
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU,
                             SIGRTMIN, SIGRTMAX}) {
        SCOPED_TRACE(StopSignalWatch::nameOf(signal));
        std::unique_lock<std::mutex> held(lock);
        received = 0;
        held.unlock();
        ASSERT_EQ(0, std::raise(signal));
        held.lock();
        ASSERT_TRUE(arrived.wait_for(held, std::chrono::seconds(60), [&] { return received; }));
        EXPECT_EQ(signal, received);
        EXPECT_NE(std::this_thread::get_id(), on);
    }
}

// A signal its starter ignored (nohup) stays ignored while the watch lives,
// and after it; the others reach the watch.
TEST(StopSignalWatch, LeavesASignalIgnoredAtItsStartIgnored) {
    struct sigaction before {};
    ASSERT_EQ(0, ::sigaction(SIGHUP, nullptr, &before));
    ::signal(SIGHUP, SIG_IGN);
    std::mutex lock;
    std::condition_variable arrived;
    int received = 0;
    {
        StopSignalWatch watch([&](int signal) {
            const std::lock_guard<std::mutex> held(lock);
            received = signal;
            arrived.notify_all();
        });
        struct sigaction during {};
        ::sigaction(SIGHUP, nullptr, &during);
        EXPECT_EQ(SIG_IGN, during.sa_handler);
        ASSERT_EQ(0, std::raise(SIGHUP));
        ASSERT_EQ(0, std::raise(SIGTERM));
        std::unique_lock<std::mutex> held(lock);
        ASSERT_TRUE(arrived.wait_for(held, std::chrono::seconds(60), [&] { return received; }));
        EXPECT_EQ(SIGTERM, received);
    }
    struct sigaction after {};
    ::sigaction(SIGHUP, nullptr, &after);
    EXPECT_EQ(SIG_IGN, after.sa_handler);
    ::sigaction(SIGHUP, &before, nullptr);
}

// Once the program's outcome is settled, a stop signal changes nothing: it
// neither reaches the watch nor ends the program, before or after the watch goes.
TEST(StopSignalWatch, ASignalAfterTheOutcomeIsSettledChangesNothing) {
    const std::vector<int> stops = {SIGTERM, SIGINT, SIGHUP, SIGRTMIN};
    std::vector<struct sigaction> before(stops.size());
    for (std::size_t i = 0; i < stops.size(); ++i)
        ASSERT_EQ(0, ::sigaction(stops[i], nullptr, &before[i]));
    int received = 0;
    {
        StopSignalWatch watch([&](int signal) { received = signal; });
        watch.settle();
        for (const int signal : stops)
            ASSERT_EQ(0, std::raise(signal));
    }
    for (const int signal : stops)
        ASSERT_EQ(0, std::raise(signal));
    EXPECT_EQ(0, received);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        struct sigaction after {};
        ::sigaction(stops[i], nullptr, &after);
        EXPECT_EQ(SIG_IGN, after.sa_handler) << StopSignalWatch::nameOf(stops[i]);
        ::sigaction(stops[i], &before[i], nullptr);
    }
}

TEST(StopSignalWatch, NamesTheSignalAndTheStatusAShellGives) {
    EXPECT_EQ("SIGTERM", StopSignalWatch::nameOf(SIGTERM));
    EXPECT_EQ("SIGHUP", StopSignalWatch::nameOf(SIGHUP));
    EXPECT_EQ("SIGQUIT", StopSignalWatch::nameOf(SIGQUIT));
    EXPECT_EQ("SIGRTMIN+2", StopSignalWatch::nameOf(SIGRTMIN + 2));
    EXPECT_EQ(143, StopSignalWatch::exitStatusFor(SIGTERM));
}

} // namespace
