#pragma once

#include <cstddef>

// SQLite's memory counted per client, beside the process's whole limit: the
// thread that serves a client charges what SQLite allocates on it to the
// client's account, and an allocation that would take an account past its
// bound fails as SQLite's own out of memory, so one client's statements
// cannot take the memory the others need. Memory freed on another thread
// goes back to the account that took it.

// Counts from now on; false when SQLite was used before (nothing is counted then).
bool CountSqliteMemoryPerClient();

// This thread's SQLite allocations are charged to an account of at most
// bound bytes while the object lives.
class SqliteMemoryAccount {
public:
    explicit SqliteMemoryAccount(std::size_t bound);
    ~SqliteMemoryAccount();
    SqliteMemoryAccount(const SqliteMemoryAccount&) = delete;
    SqliteMemoryAccount& operator=(const SqliteMemoryAccount&) = delete;

    struct Counter;

private:
    Counter* counter_;
};
