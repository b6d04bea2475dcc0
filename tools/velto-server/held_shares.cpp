/*
 * Counts the bytes clients keep, without allocating them. A Seat uses its floor first and then the
 * shared pool; poolUsed_ is the sum of what the seats hold beyond their floors. A give wakes the
 * takes that wait for the pool.
 */
#include "tools/velto-server/held_shares.h"

#include <algorithm>

namespace {

// While this many clients or fewer are served, each may take this part of the pool.
constexpr std::size_t fewClients = 4;

} // namespace

// Half for the floors of every place, half for the pool.
HeldShares::HeldShares(std::size_t bytes, std::size_t places)
    : floor_(bytes / (2 * std::max<std::size_t>(places, 1))),
      pool_(bytes - floor_ * std::max<std::size_t>(places, 1)) {}

HeldShares::Seat::Seat(HeldShares& shares) : shares_(shares) {
    std::lock_guard lock(shares_.mutex_);
    ++shares_.clients_;
}

HeldShares::Seat::~Seat() {
    // Before the lock, as give takes the same mutex.
    give(held_);
    std::lock_guard lock(shares_.mutex_);
    --shares_.clients_;
}

MemoryBudget::Reached HeldShares::Seat::take(std::size_t bytes,
                                             std::chrono::milliseconds patience) {
    std::unique_lock lock(shares_.mutex_);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // With 800 bytes and 4 places, the floor is 100 and the pool 400, so a part is 100 + 400 /
        // 4 = 200. Reckoned again after each wait, since clients may have come or gone.
        const std::size_t part =
            shares_.floor_ + shares_.pool_ / std::max(shares_.clients_, fewClients);
        if (held_ + bytes > part)
            return MemoryBudget::Reached::own;
        // With a floor of 100, going from 80 to 150 takes 50 from the pool.
        const std::size_t more = shares_.beyondFloor(held_ + bytes) - shares_.beyondFloor(held_);
        if (shares_.poolUsed_ + more <= shares_.pool_) {
            shares_.poolUsed_ += more;
            held_ += bytes;
            return MemoryBudget::Reached::none;
        }
        if (shares_.freed_.wait_until(lock, deadline) == std::cv_status::timeout)
            return MemoryBudget::Reached::parent;
    }
}

void HeldShares::Seat::give(std::size_t bytes) {
    {
        std::lock_guard lock(shares_.mutex_);
        // Cut to what is held, so neither count can drop below zero.
        bytes = std::min(bytes, held_);
        shares_.poolUsed_ -= shares_.beyondFloor(held_) - shares_.beyondFloor(held_ - bytes);
        held_ -= bytes;
    }
    shares_.freed_.notify_all();
}
