#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

// The server's open connections, each with the moment it last answered a
// request. A full table makes room for a new connection by asking the one
// that has waited longest for its next request to end.
class ConnectionTable {
public:
    using Clock = std::chrono::steady_clock;

    // One connection, shared by the table and the thread that serves it.
    class Entry {
    public:
        Entry() { touch(); }
        // Between requests; only then may the table ask it to end.
        void setWaiting(bool waiting) { waiting_ = waiting; }
        bool isWaiting() const { return waiting_; }
        void touch() { lastActivity_ = Clock::now().time_since_epoch().count(); }
        Clock::time_point lastActivity() const {
            return Clock::time_point(Clock::duration(lastActivity_.load()));
        }
        void askToEnd() { ending_ = true; }
        bool isAskedToEnd() const { return ending_; }

    private:
        std::atomic<bool> waiting_ = true;
        std::atomic<bool> ending_ = false;
        std::atomic<Clock::rep> lastActivity_ = 0;
    };

    explicit ConnectionTable(std::size_t maximum) : maximum_(maximum) {}

    // A place for a new connection, or null when every place is busy with a request.
    std::shared_ptr<Entry> add();
    void remove(const std::shared_ptr<Entry>& entry);

private:
    std::mutex mutex_;
    std::size_t maximum_;
    std::vector<std::shared_ptr<Entry>> entries_;
};
