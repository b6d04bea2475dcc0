#pragma once

#include <chrono>
#include <cstddef>

// SQLite's memory counted per client, beside the process's whole limit: the
// thread that serves a client charges what SQLite allocates on it to the
// client's account, and an allocation that would take an account past its
// bound fails as SQLite's own out of memory, so one client's statements
// cannot take the memory the others need. An allocation within the client's
// bound that finds the whole server full waits for room until the account's
// deadline, then fails. Memory freed on another thread goes back to the
// account that took it.

// Whose limit an allocation last found reached on this thread.
enum class SqliteMemoryLimit { none, client, server };

// Counts from now on, holding the whole process to serverBytes (0: no
// limit); false when SQLite was used before (nothing is counted then).
bool CountSqliteMemoryPerClient(std::size_t serverBytes = 0);

// This thread's SQLite allocations are charged to an account of at most
// bound bytes while the object lives.
class SqliteMemoryAccount {
public:
    explicit SqliteMemoryAccount(std::size_t bound);
    ~SqliteMemoryAccount();
    SqliteMemoryAccount(const SqliteMemoryAccount&) = delete;
    SqliteMemoryAccount& operator=(const SqliteMemoryAccount&) = delete;

    // An allocation that finds the server full waits for room until then.
    void waitUntil(std::chrono::steady_clock::time_point deadline);

    struct Counter;

private:
    Counter* counter_;
};

// The limit the last refused allocation on this thread's account found.
SqliteMemoryLimit LastSqliteMemoryLimit();
