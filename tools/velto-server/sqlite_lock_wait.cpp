/*
 * Answers SQLite's busy callback with short sleeps: install gives SQLite a pointer to a record
 * kept per database, onBusy finds the waiter and longest wait through it, and waitAgain chooses
 * between another nap and giving up.
 */
#include "tools/velto-server/sqlite_lock_wait.h"

#include <thread>

#include <sqlite3.h>

namespace {

constexpr std::chrono::milliseconds lockNap{10};

} // namespace

SqliteLockWait::SqliteLockWait(std::function<bool()> giveUp, std::function<void()> waiting)
    : giveUp_(std::move(giveUp)), waiting_(std::move(waiting)) {}

void SqliteLockWait::install(sqlite3* database, std::chrono::milliseconds longest) {
    auto& waiting = databases_[database];
    // Installing again for the same database frees the old record here; the next call replaces the
    // pointer SQLite held to it.
    waiting = std::make_unique<Database>(Database{this, longest});
    sqlite3_busy_handler(database, &SqliteLockWait::onBusy, waiting.get());
}

bool SqliteLockWait::waitAgain(std::chrono::steady_clock::time_point since,
                               std::chrono::milliseconds longest) {
    if (std::chrono::steady_clock::now() - since >= longest || (giveUp_ && giveUp_()))
        return false;
    if (waiting_)
        waiting_();
    std::this_thread::sleep_for(lockNap);
    return true;
}

int SqliteLockWait::onBusy(void* database, int tries) {
    const Database& waiting = *static_cast<const Database*>(database);
    SqliteLockWait* wait = waiting.wait;
    // The driver tries a statement again when SQLite gives up: the wait
    // counts from the call's beginning, not from each try's.
    if (tries == 0)
        wait->since_ = wait->callSince_.value_or(std::chrono::steady_clock::now());
    // 1 makes SQLite try the lock again, 0 ends the wait as busy.
    return wait->waitAgain(wait->since_, waiting.longest) ? 1 : 0;
}
