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

bool MemoryBudget::Share::resize(std::size_t bytes, std::chrono::milliseconds patience,
                                 Reached* reached) {
    if (!budget_)
        return false;
    if (bytes > bytes_) {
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
    {
        std::unique_lock lock(mutex_);
        const auto ownPatience = parent_ ? std::chrono::milliseconds(0) : patience;
        if (!freed_.wait_for(lock, ownPatience, [&] { return bytes <= left_; }))
            return Reached::own;
        left_ -= bytes;
    }
    if (parent_ && parent_->reserve(bytes, patience) != Reached::none) {
        std::lock_guard lock(mutex_);
        left_ += bytes;
        return Reached::parent;
    }
    return Reached::none;
}

void MemoryBudget::give(std::size_t bytes) {
    {
        std::lock_guard lock(mutex_);
        left_ += bytes;
    }
    freed_.notify_all();
    if (parent_)
        parent_->give(bytes);
}
