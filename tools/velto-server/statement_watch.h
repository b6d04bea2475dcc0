#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <sql.h>

// Cancels (SQLCancel, from a thread of its own) the driver call a connection
// is in when it runs past the time limit or when its client has gone, so a
// statement that never ends holds no place for ever. Work of the server's own
// on a client's behalf (checking a statement) is watched alike: it asks
// Running::overdue() as it goes.
class StatementWatch {
public:
    // clientGone is asked every tick while a call runs.
    StatementWatch(std::chrono::milliseconds limit, std::function<bool()> clientGone);
    ~StatementWatch();
    StatementWatch(const StatementWatch&) = delete;
    StatementWatch& operator=(const StatementWatch&) = delete;

    std::chrono::milliseconds Limit() const { return limit_; }
    // The watched call is past the time limit, or its client has gone.
    bool overdue() const { return overdue_; }
    // The last watched call on a statement ran past the time limit or lost its client.
    bool lastWasCut() const { return cut_; }

    class Running {
    public:
        explicit Running(StatementWatch* watch) : watch_(watch) {}
        Running(Running&& other) noexcept : watch_(other.watch_) { other.watch_ = nullptr; }
        Running& operator=(Running&&) = delete;
        ~Running();
        // Past the time limit, or the client has gone.
        bool overdue() const { return watch_ && watch_->overdue_; }

    private:
        StatementWatch* watch_;
    };
    // The call on statement (SQL_NULL_HANDLE: the server's own work) is
    // watched while the returned object lives.
    [[nodiscard]] Running watch(SQLHANDLE statement);
    // While the watched call runs, look is called every lookInterval from the
    // watch's thread (a lock wait the driver cannot tell, say).
    void lookWhileRunning(std::function<void()> look);

private:
    void run();

    std::chrono::milliseconds limit_;
    std::function<bool()> clientGone_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool watching_ = false;
    SQLHANDLE statement_ = SQL_NULL_HANDLE;
    std::atomic<bool> overdue_ = false;
    std::atomic<bool> cut_ = false;
    std::chrono::steady_clock::time_point deadline_;
    std::function<void()> look_;
    std::chrono::steady_clock::time_point nextLook_;
    bool ending_ = false;
    std::thread thread_;
};
