#include "velto/connection_watchdog.h"

#include <array>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A pair of connected sockets; what is written to one end can be read at the other.
struct SocketPair {
    SocketPair() { EXPECT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data())); }
    ~SocketPair() {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    std::array<int, 2> ends{-1, -1};
};

// A thread that blocks in `wait` until the far end of its pair speaks.
class Waiter {
public:
    explicit Waiter(std::function<void(int)> wait) {
        thread_ = std::thread([this, wait] {
            id_ = ::gettid();
            wait(pair_.ends[0]);
        });
        while (id_ == 0)
            std::this_thread::yield();
    }
    ~Waiter() {
        const char byte = 'x';
        EXPECT_EQ(1, ::write(pair_.ends[1], &byte, 1));
        thread_.join();
    }
    pid_t id() const { return id_; }
    int socket() const { return pair_.ends[0]; }
    // What the thread waits on, once it waits on anything.
    std::vector<int> waitedOn() const {
        for (;;) {
            std::vector<int> sockets = connection_watchdog::SocketsWaitedOnBy(id_);
            if (!sockets.empty())
                return sockets;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

private:
    SocketPair pair_;
    std::atomic<pid_t> id_{0};
    std::thread thread_;
};

void pollOn(int socket) {
    pollfd waited{socket, POLLIN, 0};
    ::poll(&waited, 1, -1);
}

void readFrom(int socket) {
    char byte = 0;
    EXPECT_EQ(1, ::read(socket, &byte, 1));
}

void selectOn(int socket) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(socket, &readable);
    ::select(socket + 1, &readable, nullptr, nullptr, nullptr);
}

} // namespace

// Threads waiting at the same time, each on a socket of its own, are each
// found waiting on their own socket and on no other.
TEST(ConnectionWatchdog, FindsTheSocketEachThreadWaitsOn) {
    const std::function<void(int)> waits[] = {pollOn, readFrom, selectOn, pollOn, readFrom};
    std::vector<std::unique_ptr<Waiter>> waiters;
    for (const auto& wait : waits)
        waiters.push_back(std::make_unique<Waiter>(wait));
    for (const auto& waiter : waiters)
        EXPECT_EQ(std::vector<int>{waiter->socket()}, waiter->waitedOn()) << waiter->id();
}

// A thread that runs, or waits on something that is no socket, waits on none.
TEST(ConnectionWatchdog, FindsNoSocketWhereAThreadWaitsOnNone) {
    EXPECT_TRUE(connection_watchdog::SocketsWaitedOnBy(::gettid()).empty());
    std::array<int, 2> pipe{-1, -1};
    ASSERT_EQ(0, ::pipe(pipe.data()));
    std::atomic<pid_t> id{0};
    std::thread reader([&] {
        id = ::gettid();
        char byte = 0;
        EXPECT_EQ(1, ::read(pipe[0], &byte, 1));
    });
    while (id == 0)
        std::this_thread::yield();
    // Given time to block in its read, it still waits on no socket.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(connection_watchdog::SocketsWaitedOnBy(id).empty());
    EXPECT_TRUE(connection_watchdog::SocketsWaitedOnBy(0).empty());
    const char byte = 'x';
    EXPECT_EQ(1, ::write(pipe[1], &byte, 1));
    reader.join();
    ::close(pipe[0]);
    ::close(pipe[1]);
}

// Calls that end before their deadline leave the watch waiting for none of
// them: the sanitizer build sees a watch that still reads an ended call.
TEST(ConnectionWatchdog, CallsThatEndBeforeTheirDeadlineAreLetGo) {
    int connection = 0;
    SQLHANDLE handle = &connection;
    connection_watchdog::SetQueryTimeout(handle, std::chrono::seconds(3600));
    for (int call = 0; call < 20; ++call) {
        const connection_watchdog::Guard watched(handle);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(connection_watchdog::WasShut(handle));
    connection_watchdog::Forget(handle);
}
