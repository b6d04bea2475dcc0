// The server's own work on a client's behalf (checking its statement) is
// watched like a statement: it is told to stop at the time limit and when
// the client has gone.
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "tools/velto-server/statement_watch.h"

using namespace std::chrono_literals;

namespace {

// Waits, at most a generous while, until the work is told to stop.
bool toldToStop(const StatementWatch::Running& running) {
    for (int i = 0; i < 300 && !running.overdue(); ++i)
        std::this_thread::sleep_for(50ms);
    return running.overdue();
}

} // namespace

TEST(StatementWatch, TheServersOwnWorkIsToldToStopAtTheTimeLimit) {
    StatementWatch watch(0ms, [] { return false; });
    auto running = watch.watch(SQL_NULL_HANDLE);
    EXPECT_TRUE(toldToStop(running));
}

TEST(StatementWatch, TheServersOwnWorkIsToldToStopWhenTheClientGoes) {
    std::atomic<bool> gone = false;
    StatementWatch watch(std::chrono::milliseconds(std::chrono::hours(1)),
                         [&] { return gone.load(); });
    {
        auto running = watch.watch(SQL_NULL_HANDLE);
        std::this_thread::sleep_for(300ms);
        EXPECT_FALSE(running.overdue());
    }
    auto running = watch.watch(SQL_NULL_HANDLE);
    gone = true;
    EXPECT_TRUE(toldToStop(running));
}
