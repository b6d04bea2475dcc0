/*
 * Counts bytes for the shares that connections hold; nothing is allocated here. A new or growing
 * share reserves in the budget itself first and then in the parent, and giving back returns the
 * bytes to both.
 */
#include "tools/velto-server/memory_budget.h"

#include <utility>

MemoryBudget::Share& MemoryBudget::Share::operator=(Share&& other) noexcept {
    if (this != &other) {
        // The bytes held until now go back first, or they would stay counted with no share left to
        // return them.
        if (budget_)
            budget_->give(bytes_);
        budget_ = std::exchange(other.budget_, nullptr);
        bytes_ = other.bytes_;
    }
    return *this;
}

MemoryBudget::Share::~Share() {
    if (budget_)
        budget_->give(bytes_);
}

bool MemoryBudget::Share::resize(std::size_t bytes, std::chrono::milliseconds patience,
                                 Reached* reached) {
    if (!budget_)
        return false;
    if (bytes > bytes_) {
        // Only the difference is reserved: from 100 to 150 bytes asks for 50.
        const Reached found = budget_->reserve(bytes - bytes_, patience);
        if (reached)
            *reached = found;
        if (found != Reached::none)
            return false;
    }
    if (bytes < bytes_)
        budget_->give(bytes_ - bytes);
    bytes_ = bytes;
    return true;
}

MemoryBudget::Share MemoryBudget::take(std::size_t bytes, std::chrono::milliseconds patience,
                                       Reached* reached) {
    const Reached found = reserve(bytes, patience);
    if (reached)
        *reached = found;
    return found == Reached::none ? Share(this, bytes) : Share();
}

MemoryBudget::Reached MemoryBudget::reserve(std::size_t bytes, std::chrono::milliseconds patience) {
    if (limit_) {
        if (const Reached found = limit_->take(bytes, patience); found != Reached::none)
            return found;
    } else {
        std::unique_lock lock(mutex_);
        // With a parent, the budget's own bound is tested without waiting; patience is spent on
        // the parent.
        const auto ownPatience = parent_ ? std::chrono::milliseconds(0) : patience;
        if (!freed_.wait_for(lock, ownPatience, [&] { return bytes <= left_; }))
            return Reached::own;
        left_ -= bytes;
    }
    if (parent_) {
        const Reached found = parent_->reserve(bytes, patience);
        if (found != Reached::none) {
            // Undoes the first step, as the caller gets no share that could give it back.
            giveOwn(bytes);
            // The client's own part of everything is a bound of its own.
            return limit_ ? found : Reached::parent;
        }
    }
    return Reached::none;
}

void MemoryBudget::give(std::size_t bytes) {
    giveOwn(bytes);
    if (parent_)
        parent_->give(bytes);
}

void MemoryBudget::giveOwn(std::size_t bytes) {
    if (limit_) {
        limit_->give(bytes);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        left_ += bytes;
    }
    // Waiters want different amounts, so each of them tests again.
    freed_.notify_all();
}
