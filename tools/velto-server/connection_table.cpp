/*
 * Decides which connections hold a place and ends idle ones to make room. An entry goes into
 * arrived_ by arrive, moves to entries_ by seat, and leaves by remove or by being ended for
 * another. Ending only asks: it stops the reading on the socket, and the shared pointer keeps the
 * entry alive for the thread still serving it. mutex_ guards the lists and counts; an entry's own
 * locks are taken inside it, never the other way round.
 */
#include "tools/velto-server/connection_table.h"

#include <algorithm>

#include "tools/velto-server/server_log.h"

namespace {

LogOnce endedForNewcomer("langst wachtende verbinding gesloten voor een nieuwe");
LogOnce endedForArrival("verbinding zonder verzoek gesloten voor een nieuwe: te veel nieuwe "
                        "verbindingen tegelijk");

} // namespace

void ConnectionTable::Entry::attach(const platform::TcpSocket* socket) {
    std::lock_guard lock(socketMutex_);
    socket_ = socket;
    // The end may have been asked for before there was a socket. Both sides look under the same
    // lock, so whichever comes second stops the reading.
    if (socket_ && ending_)
        socket_->stopReading();
}

void ConnectionTable::Entry::askToEnd(const std::string& reason) {
    std::lock_guard lock(socketMutex_);
    // The first reason stands: an entry that endAll asked to end stays listed, and endOne or
    // endWhere may still pick it afterwards.
    if (!ending_)
        reason_ = reason;
    ending_ = true;
    if (socket_)
        socket_->stopReading();
}

std::string ConnectionTable::Entry::reason() {
    std::lock_guard lock(socketMutex_);
    return reason_;
}

void ConnectionTable::Entry::setInTransaction(bool inTransaction) {
    // Only the step into a transaction sets its start, so repeated calls with true do not make it
    // younger. The start is stored before the flag, so a reader that sees the flag does not find
    // the start of an earlier transaction.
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

std::shared_ptr<ConnectionTable::Entry> ConnectionTable::arrive(const std::string& address) {
    std::lock_guard lock(mutex_);
    // New entries are added at the back, so the front is the oldest. With arrivals_ at 2 and A and
    // B waiting, C ends A and leaves B and C.
    if (arrived_.size() >= arrivals_) {
        arrived_.front()->askToEnd("te veel nieuwe verbindingen tegelijk bij de server");
        arrived_.erase(arrived_.begin());
        endedForArrival.happened();
    }
    arrived_.push_back(std::make_shared<Entry>(address));
    if (!closing_.empty())
        arrived_.back()->askToEnd(closing_);
    return arrived_.back();
}

void ConnectionTable::endAll(const std::string& reason) {
    std::lock_guard lock(mutex_);
    // The text doubles as the sign that the server stops: arrive looks whether it is empty, so the
    // reason given here must not be.
    closing_ = reason;
    for (const auto& entry : entries_)
        entry->askToEnd(reason);
    for (const auto& entry : arrived_)
        entry->askToEnd(reason);
    placeFreed_.notify_all();
}

std::size_t ConnectionTable::placesOf(const std::string& address) const {
    return std::size_t(std::count_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return entry->address() == address;
    }));
}

bool ConnectionTable::hasRoomFor(const std::string& address) const {
    return entries_.size() < maximum_ && placesOf(address) < perAddress_;
}

bool ConnectionTable::seat(const std::shared_ptr<Entry>& entry, bool outOfDescriptors,
                           Clock::duration patience, std::string* reason) {
    // How often a waiting newcomer looks whether a connection has idled long enough.
    constexpr Clock::duration lookForIdle = std::chrono::milliseconds(100);
    std::unique_lock lock(mutex_);
    const auto arrived = std::find(arrived_.begin(), arrived_.end(), entry);
    // Not listed any more: arrive or makeRoom ended it before its first request got here, and the
    // entry still holds the reason.
    if (arrived == arrived_.end()) {
        *reason = entry->reason();
        return false;
    }
    // Taken out before any waiting, so later arrivals cannot end a newcomer whose request has
    // come, and a refusal below has nothing to take back.
    arrived_.erase(arrived);
    const std::string& address = entry->address();
    // Zero lets even a connection that has just replied be chosen. One entry leaves for the one
    // that comes, so the total does not grow and the wait below is skipped.
    if (outOfDescriptors && !endOne(Clock::duration::zero())) {
        *reason = "de server heeft geen bestandsdescriptoren vrij";
        return false;
    }
    // At its address's bound, a newcomer may take only the place of one of its own.
    auto makesRoom = [&] {
        // With 10 places and 2 per address, a third connection from one address needs an idle one
        // of that address to go, even when 5 places are free.
        if (placesOf(address) >= perAddress_)
            return endOne(leastIdle_, &address);
        return entries_.size() >= maximum_ && endOne(leastIdle_);
    };
    if (!outOfDescriptors && !hasRoomFor(address)) {
        // No more may wait than there are places: with a maximum of 3, a fourth is refused at once
        // instead of using up its patience.
        if (newcomers_ >= maximum_) {
            *reason = "de server is vol: al " + std::to_string(newcomers_) +
                      " nieuwe verbindingen wachten op een plaats";
            return false;
        }
        ++newcomers_;
        const auto until = Clock::now() + patience;
        // A free place is taken before anyone is ended for it, and both are tried once even
        // without patience. The wait lets go of mutex_, so remove can free a place meanwhile. It
        // is cut into short steps because nobody notifies when a connection has merely become idle
        // long enough.
        while (!hasRoomFor(address) && !makesRoom() && Clock::now() < until &&
               !entry->isAskedToEnd())
            placeFreed_.wait_for(lock, lookForIdle);
        --newcomers_;
        // Looks at the room again and not at the clock, so a place that came free at the last
        // moment still counts.
        if (!hasRoomFor(address) || entry->isAskedToEnd()) {
            // Which limit was reached, by the setting that changes it.
            *reason = entries_.size() >= maximum_
                          ? "de server is vol (" + std::to_string(maximum_) +
                                " clients, maximum-connections); geen plaats vrijgekomen"
                          : "al " + std::to_string(perAddress_) + " verbindingen vanaf " + address +
                                ", de grens per adres (maximum-connections-per-address); geen "
                                "plaats vrijgekomen";
            return false;
        }
    }
    // Its first request is carried out next.
    entry->setWaiting(false);
    entry->touch();
    // Listed only after it is marked as busy, so endOne and endWhere pass it by until it waits
    // again.
    entries_.push_back(entry);
    return true;
}

bool ConnectionTable::makeRoom() {
    std::lock_guard lock(mutex_);
    // A newcomer that has sent no request loses least, so it goes before a seated client. True
    // means that an end was asked for; the descriptor itself is not closed here.
    if (!arrived_.empty()) {
        arrived_.front()->askToEnd("de server heeft geen bestandsdescriptoren vrij");
        arrived_.erase(arrived_.begin());
        endedForArrival.happened();
        return true;
    }
    return endOne(Clock::duration::zero());
}

bool ConnectionTable::endOne(Clock::duration leastIdle, const std::string* address) {
    // Without a transaction before with one, then the longest idle first.
    auto sooner = [](const std::shared_ptr<Entry>& a, const std::shared_ptr<Entry>& b) {
        // An entry idle for five minutes outside a transaction goes before one idle for an hour
        // inside one.
        if (a->isInTransaction() != b->isInTransaction())
            return !a->isInTransaction();
        return a->lastActivity() < b->lastActivity();
    };
    const auto idleSince = Clock::now() - leastIdle;
    auto chosen = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if ((*entry)->isWaiting() && (*entry)->lastActivity() <= idleSince &&
            (!address || (*entry)->address() == *address) &&
            (chosen == entries_.end() || sooner(*entry, *chosen)))
            chosen = entry;
    }
    if (chosen == entries_.end())
        return false;
    endedForNewcomer.happened();
    (*chosen)->askToEnd(
        "verbinding gesloten na een wachttijd zonder verzoek: haar plaats ging naar "
        "een nieuwe client");
    // The place is free at once, before the serving thread has finished, so seat can fill it under
    // the same lock. A later remove of this entry finds nothing to erase.
    entries_.erase(chosen);
    return true;
}

// Works for an entry in either list, and for an ended one that is in neither. Waiters are woken
// after the lock is let go, so they can take it straight away.
void ConnectionTable::remove(const std::shared_ptr<Entry>& entry) {
    {
        std::lock_guard lock(mutex_);
        std::erase(entries_, entry);
        std::erase(arrived_, entry);
    }
    placeFreed_.notify_all();
}

void ConnectionTable::endTransactionsOlderThan(Clock::duration time, const Entry& waiting) {
    // With a time of 30 s, at second 100 a transaction begun at second 70 is ended and one begun
    // at 71 is left.
    const auto since = Clock::now() - time;
    endWhere(time, waiting, [&](Entry& entry) {
        return entry.isInTransaction() && entry.transactionSince() <= since;
    });
}

void ConnectionTable::endHolders(const std::vector<long>& sessions, Clock::duration time,
                                 const Entry& waiting) {
    // The age is not looked at here: the sessions must have been chosen by it already, and time
    // only goes into the message.
    endWhere(time, waiting, [&](Entry& entry) { return entry.holdsAnyOf(sessions); });
}

void ConnectionTable::endWhere(Clock::duration time, const Entry& waiting,
                               const std::function<bool(Entry&)>& holdsUp) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [&](const std::shared_ptr<Entry>& entry) {
        // holdsUp runs under mutex_, so it may look at the entry but not call back into the table.
        if (entry.get() == &waiting || !entry->isWaiting() || !holdsUp(*entry))
            return false;
        // Whole seconds, cut off: 1500 ms reads as 1 s.
        const std::string why =
            "haar transactie hield een ander langer dan " +
            std::to_string(std::chrono::duration_cast<std::chrono::seconds>(time).count()) +
            " s op; het werk is teruggedraaid";
        LogLine("verbinding gesloten: " + why);
        entry->askToEnd("verbinding gesloten: " + why);
        return true;
    });
    placeFreed_.notify_all();
}
