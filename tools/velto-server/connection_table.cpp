#include "tools/velto-server/connection_table.h"

#include <algorithm>
#include <iostream>

void ConnectionTable::Entry::attach(const platform::TcpSocket* socket) {
    std::lock_guard lock(socketMutex_);
    socket_ = socket;
}

void ConnectionTable::Entry::askToEnd() {
    ending_ = true;
    std::lock_guard lock(socketMutex_);
    if (socket_)
        socket_->shutdown();
}

void ConnectionTable::Entry::setInTransaction(bool inTransaction) {
    if (inTransaction && !inTransaction_)
        transactionSince_ = Clock::now().time_since_epoch().count();
    inTransaction_ = inTransaction;
}

void ConnectionTable::Entry::setSessions(std::vector<long> sessions) {
    std::lock_guard lock(sessionsMutex_);
    sessions_ = std::move(sessions);
}

bool ConnectionTable::Entry::holdsAnyOf(const std::vector<long>& sessions) {
    std::lock_guard lock(sessionsMutex_);
    return std::any_of(sessions_.begin(), sessions_.end(), [&](long session) {
        return std::find(sessions.begin(), sessions.end(), session) != sessions.end();
    });
}

std::shared_ptr<ConnectionTable::Entry> ConnectionTable::add(bool outOfDescriptors,
                                                             Clock::duration patience) {
    // How often a waiting newcomer looks whether a connection has idled long enough.
    constexpr Clock::duration lookForIdle = std::chrono::milliseconds(100);
    std::unique_lock lock(mutex_);
    if (outOfDescriptors && !endOne(Clock::duration::zero()))
        return nullptr;
    if (!outOfDescriptors && entries_.size() >= maximum_) {
        if (newcomers_ >= maximum_)
            return nullptr;
        ++newcomers_;
        const auto until = Clock::now() + patience;
        while (entries_.size() >= maximum_ && !endOne(leastIdle_) && Clock::now() < until)
            placeFreed_.wait_for(lock, lookForIdle);
        --newcomers_;
        if (entries_.size() >= maximum_)
            return nullptr;
    }
    entries_.push_back(std::make_shared<Entry>());
    return entries_.back();
}

bool ConnectionTable::makeRoom() {
    std::lock_guard lock(mutex_);
    return endOne(Clock::duration::zero());
}

bool ConnectionTable::endOne(Clock::duration leastIdle) {
    // Without a transaction before with one, then the longest idle first.
    auto sooner = [](const std::shared_ptr<Entry>& a, const std::shared_ptr<Entry>& b) {
        if (a->isInTransaction() != b->isInTransaction())
            return !a->isInTransaction();
        return a->lastActivity() < b->lastActivity();
    };
    const auto idleSince = Clock::now() - leastIdle;
    auto chosen = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if ((*entry)->isWaiting() && (*entry)->lastActivity() <= idleSince &&
            (chosen == entries_.end() || sooner(*entry, *chosen)))
            chosen = entry;
    }
    if (chosen == entries_.end())
        return false;
    std::cerr << "velto-server: langst wachtende verbinding gesloten voor een nieuwe" << std::endl;
    (*chosen)->askToEnd();
    entries_.erase(chosen);
    return true;
}

void ConnectionTable::remove(const std::shared_ptr<Entry>& entry) {
    {
        std::lock_guard lock(mutex_);
        std::erase(entries_, entry);
    }
    placeFreed_.notify_all();
}

void ConnectionTable::endTransactionsOlderThan(Clock::duration time, const Entry& waiting) {
    const auto since = Clock::now() - time;
    endWhere(time, waiting, [&](Entry& entry) {
        return entry.isInTransaction() && entry.transactionSince() <= since;
    });
}

void ConnectionTable::endHolders(const std::vector<long>& sessions, Clock::duration time,
                                 const Entry& waiting) {
    endWhere(time, waiting, [&](Entry& entry) { return entry.holdsAnyOf(sessions); });
}

void ConnectionTable::endWhere(Clock::duration time, const Entry& waiting,
                               const std::function<bool(Entry&)>& holdsUp) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [&](const std::shared_ptr<Entry>& entry) {
        if (entry.get() == &waiting || !entry->isWaiting() || !holdsUp(*entry))
            return false;
        std::cerr << "velto-server: verbinding gesloten: haar transactie hield een ander langer "
                     "dan "
                  << std::chrono::duration_cast<std::chrono::seconds>(time).count() << " s op"
                  << std::endl;
        entry->askToEnd();
        return true;
    });
    placeFreed_.notify_all();
}
