#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

struct sqlite3;

// How one client's SQLite databases wait for a lock another connection
// holds: in short sleeps, told to whoever may end the holder, never past the
// database's longest wait and not once giveUp answers true (the call's time
// is up, or its client went). It takes the place of the driver's busy
// handler, which cannot be cut short. Used on the client's serving thread.
class SqliteLockWait {
public:
    SqliteLockWait(std::function<bool()> giveUp, std::function<void()> waiting);
    SqliteLockWait(const SqliteLockWait&) = delete;
    SqliteLockWait& operator=(const SqliteLockWait&) = delete;

    // The database waits here from now on; this object must outlive it.
    void install(sqlite3* database, std::chrono::milliseconds longest);
    // The database is closed.
    void forget(sqlite3* database) { databases_.erase(database); }
    // A client's call begins: its lock waits, however many the driver makes
    // of it, end together at the longest wait from now.
    void beginCall() { callSince_ = std::chrono::steady_clock::now(); }
    // One more moment of a wait begun at since; false, at once, when it is over.
    bool waitAgain(std::chrono::steady_clock::time_point since, std::chrono::milliseconds longest);

private:
    struct Database {
        SqliteLockWait* wait;
        std::chrono::milliseconds longest;
    };
    static int onBusy(void* database, int tries);

    std::function<bool()> giveUp_;
    std::function<void()> waiting_;
    std::map<sqlite3*, std::unique_ptr<Database>> databases_;
    std::chrono::steady_clock::time_point since_;
    std::optional<std::chrono::steady_clock::time_point> callSince_;
};
