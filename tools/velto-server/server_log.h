#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

// One line on stderr, "velto-server: " and the message, written whole even
// when other threads write at the same time.
void LogLine(const std::string& message);

// A message that may come once per connection, said once: the first time
// at once, later ones counted and told at most once per period.
class LogOnce {
public:
    explicit LogOnce(std::string message,
                     std::chrono::steady_clock::duration period = std::chrono::minutes(1))
        : message_(std::move(message)), period_(period) {}
    void happened();

private:
    std::mutex mutex_;
    std::string message_;
    std::chrono::steady_clock::duration period_;
    std::chrono::steady_clock::time_point said_{};
    bool saidBefore_ = false;
    std::size_t since_ = 0;
};

// Messages that may come once per connection, each said as LogOnce says it.
class LogEachOnce {
public:
    void happened(const std::string& message);

private:
    std::mutex mutex_;
    std::map<std::string, std::unique_ptr<LogOnce>> messages_;
};
