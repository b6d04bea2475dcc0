#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

#include "tools/velto-server/memory_budget.h"

// What the clients keep between their requests (open statements, bound
// values, mirrored variables) may last as long as they stay, so it is shared
// out fairly: every place keeps a floor of its own, room for a newcomer's
// first statements that no other client can take, and beyond it each client
// takes from a common pool at most its part, which shrinks as clients come
// (a quarter while four or fewer are served). However many clients hold
// statements, the next one is served.
class HeldShares {
public:
    // bytes for everything kept, among at most places clients.
    HeldShares(std::size_t bytes, std::size_t places);
    HeldShares(const HeldShares&) = delete;
    HeldShares& operator=(const HeldShares&) = delete;

    std::size_t floor() const { return floor_; }

    // One served client's part, while it is served.
    class Seat : public MemoryBudget::Limit {
    public:
        explicit Seat(HeldShares& shares);
        ~Seat() override;
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;

        // Own: the client's part is full; parent: the pool is, until patience ran out.
        MemoryBudget::Reached take(std::size_t bytes, std::chrono::milliseconds patience) override;
        void give(std::size_t bytes) override;

    private:
        HeldShares& shares_;
        std::size_t held_ = 0;
    };

private:
    // What of held lies beyond the floor.
    std::size_t beyondFloor(std::size_t held) const { return held > floor_ ? held - floor_ : 0; }

    std::mutex mutex_;
    std::condition_variable freed_;
    const std::size_t floor_;
    const std::size_t pool_;
    std::size_t poolUsed_ = 0;
    std::size_t clients_ = 0;
};
