#include "tools/velto-server/memory_budget.h"

#include <utility>

MemoryBudget::Share& MemoryBudget::Share::operator=(Share&& other) noexcept {
    if (this != &other) {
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

MemoryBudget::Share MemoryBudget::take(std::size_t bytes, std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    if (!freed_.wait_for(lock, patience, [&] { return bytes <= left_; }))
        return Share();
    left_ -= bytes;
    return Share(this, bytes);
}

void MemoryBudget::give(std::size_t bytes) {
    {
        std::lock_guard lock(mutex_);
        left_ += bytes;
    }
    freed_.notify_all();
}
