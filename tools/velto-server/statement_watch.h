#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include <sql.h>
#include <sys/types.h>

// Cancels (SQLCancel, from a thread of its own) the driver call a connection
// is in when it runs past the time limit or when its client has gone, so a
// statement that never ends holds no place for ever. A call that a cancel
// does not end (a database server that has stopped answering cannot take
// one) has the sockets it waits on shut down shortly after, as the call
// layer's connection watch does. Work of the server's own on a client's
// behalf (checking a statement) is watched alike: it asks Running::overdue()
// as it goes. A call watched inside another keeps the other's deadline.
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
    // And its connection to the database was shut down for it.
    bool lastWasShut() const { return shut_; }

    class Running {
    public:
        Running(StatementWatch* watch, bool nested, SQLHANDLE outer)
            : watch_(watch), nested_(nested), outer_(outer) {}
        Running(Running&& other) noexcept
            : watch_(other.watch_), nested_(other.nested_), outer_(other.outer_) {
            other.watch_ = nullptr;
        }
        Running& operator=(Running&&) = delete;
        ~Running();
        // Past the time limit, or the client has gone.
        bool overdue() const { return watch_ && watch_->overdue_; }

    private:
        StatementWatch* watch_;
        // Inside another watched call, which goes on watched on outer_.
        bool nested_;
        SQLHANDLE outer_;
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
    std::atomic<bool> shut_ = false;
    std::chrono::steady_clock::time_point deadline_;
    // When the call was found overdue, and the thread it runs on.
    std::optional<std::chrono::steady_clock::time_point> cancelledAt_;
    pid_t thread_ = 0;
    std::function<void()> look_;
    std::chrono::steady_clock::time_point nextLook_;
    bool ending_ = false;
    std::thread watcher_;
};
