#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

// Memory the connections share for the requests they carry out and the
// values they keep bound, beside SQLite's own: a share that does not fit
// waits for room up to its patience, then is not given.
class MemoryBudget {
public:
    explicit MemoryBudget(std::size_t bytes) : left_(bytes) {}
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    // Bytes taken until the share goes; none when it was not given.
    class Share {
    public:
        Share() = default;
        Share(MemoryBudget* budget, std::size_t bytes) : budget_(budget), bytes_(bytes) {}
        Share(Share&& other) noexcept : budget_(other.budget_), bytes_(other.bytes_) {
            other.budget_ = nullptr;
        }
        Share& operator=(Share&& other) noexcept;
        ~Share();
        explicit operator bool() const { return budget_ != nullptr; }

    private:
        MemoryBudget* budget_ = nullptr;
        std::size_t bytes_ = 0;
    };

    Share take(std::size_t bytes, std::chrono::milliseconds patience);

private:
    void give(std::size_t bytes);

    std::mutex mutex_;
    std::condition_variable freed_;
    std::size_t left_;
};
