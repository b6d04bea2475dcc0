#include "tools/velto-server/connection_table.h"

#include <algorithm>

std::shared_ptr<ConnectionTable::Entry> ConnectionTable::add() {
    std::lock_guard lock(mutex_);
    if (entries_.size() >= maximum_) {
        auto longestIdle = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if ((*entry)->isWaiting() &&
                (longestIdle == entries_.end() ||
                 (*entry)->lastActivity() < (*longestIdle)->lastActivity()))
                longestIdle = entry;
        }
        if (longestIdle == entries_.end())
            return nullptr;
        (*longestIdle)->askToEnd();
        entries_.erase(longestIdle);
    }
    entries_.push_back(std::make_shared<Entry>());
    return entries_.back();
}

void ConnectionTable::remove(const std::shared_ptr<Entry>& entry) {
    std::lock_guard lock(mutex_);
    std::erase(entries_, entry);
}
