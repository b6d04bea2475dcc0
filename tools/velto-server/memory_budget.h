#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

// Memory the connections share for the requests they carry out, the values
// they keep bound and the variables mirrored for them, beside SQLite's own: a
// share that does not fit waits for room up to its patience, then is not
// given. A client's own budget has the server's as its parent: what it takes
// is taken from both, and it never waits for itself, as its client asks one
// thing at a time.
class MemoryBudget {
public:
    // Whose bound a share that was not given found reached.
    enum class Reached { none, own, parent };

    // A bound of a budget's own that is more than a number of bytes; a
    // share it finds reached may wait for room up to patience.
    class Limit {
    public:
        virtual ~Limit() = default;
        virtual Reached take(std::size_t bytes, std::chrono::milliseconds patience) = 0;
        virtual void give(std::size_t bytes) = 0;
    };

    explicit MemoryBudget(std::size_t bytes, MemoryBudget* parent = nullptr)
        : bytes_(bytes), left_(bytes), parent_(parent) {}
    // Bound by limit, and within the parent.
    MemoryBudget(Limit* limit, MemoryBudget* parent)
        : bytes_(0), left_(0), parent_(parent), limit_(limit) {}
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
        // Holds bytes from now on; a growth waits up to patience for room in
        // the parent. False when it was not given (the share stays as it was).
        bool resize(std::size_t bytes,
                    std::chrono::milliseconds patience = std::chrono::milliseconds(0),
                    Reached* reached = nullptr);

    private:
        MemoryBudget* budget_ = nullptr;
        std::size_t bytes_ = 0;
    };

    // When the share is not given, whose bound was reached goes to reached.
    Share take(std::size_t bytes, std::chrono::milliseconds patience, Reached* reached = nullptr);
    std::size_t bytes() const { return bytes_; }

private:
    Reached reserve(std::size_t bytes, std::chrono::milliseconds patience);
    void give(std::size_t bytes);
    void giveOwn(std::size_t bytes);

    std::mutex mutex_;
    std::condition_variable freed_;
    const std::size_t bytes_;
    std::size_t left_;
    MemoryBudget* parent_;
    Limit* limit_ = nullptr;
};
