#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <sql.h>

// Cancels (SQLCancel, from a thread of its own) the driver call a connection
// is in when it runs past the time limit or when its client has gone, so a
// statement that never ends holds no place for ever.
class StatementWatch {
public:
    // clientGone is asked every tick while a call runs.
    StatementWatch(std::chrono::milliseconds limit, std::function<bool()> clientGone);
    ~StatementWatch();
    StatementWatch(const StatementWatch&) = delete;
    StatementWatch& operator=(const StatementWatch&) = delete;

    std::chrono::milliseconds Limit() const { return limit_; }

    // The call on statement is watched while the returned object lives.
    class Running {
    public:
        explicit Running(StatementWatch* watch) : watch_(watch) {}
        Running(Running&& other) noexcept : watch_(other.watch_) { other.watch_ = nullptr; }
        Running& operator=(Running&&) = delete;
        ~Running();

    private:
        StatementWatch* watch_;
    };
    [[nodiscard]] Running watch(SQLHANDLE statement);

private:
    void run();

    std::chrono::milliseconds limit_;
    std::function<bool()> clientGone_;
    std::mutex mutex_;
    std::condition_variable changed_;
    SQLHANDLE statement_ = SQL_NULL_HANDLE;
    std::chrono::steady_clock::time_point deadline_;
    bool ending_ = false;
    std::thread thread_;
};
