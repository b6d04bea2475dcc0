#include "tools/velto-server/sqlite_memory_accounts.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include <sqlite3.h>

struct SqliteMemoryAccount::Counter {
    std::atomic<long long> used = 0;
    std::atomic<long long> bound = 0;
    std::atomic<std::chrono::steady_clock::rep> deadline = 0;
    std::atomic<SqliteMemoryLimit> refused = SqliteMemoryLimit::none;

    bool charge(long long bytes) {
        if (used.fetch_add(bytes) + bytes <= bound)
            return true;
        used.fetch_sub(bytes);
        return false;
    }
};

namespace {

using Counter = SqliteMemoryAccount::Counter;
using Clock = std::chrono::steady_clock;

// Before each allocation: the account charged and the bytes asked; 16 bytes
// keep SQLite's alignment.
struct alignas(16) Header {
    Counter* counter;
    long long size;
};

thread_local Counter* charged = nullptr;

// Counters outlive their accounts (an allocation may be freed later, on
// another thread), so they are kept and given to the next account.
std::mutex countersMutex;
std::vector<std::unique_ptr<Counter>> allCounters;
std::vector<Counter*> freeCounters;

// The whole server's SQLite memory; waiters are woken when some is freed.
struct ServerMemory {
    std::atomic<long long> used = 0;
    long long bound = 0;
    std::atomic<int> waiting = 0;
    std::mutex mutex;
    std::condition_variable freed;

    bool tryCharge(long long bytes) {
        if (bound == 0 || used.fetch_add(bytes) + bytes <= bound)
            return true;
        used.fetch_sub(bytes);
        return false;
    }
    // A client's allocation waits for room until its account's deadline.
    bool charge(long long bytes, Counter* counter) {
        if (tryCharge(bytes))
            return true;
        const auto deadline =
            Clock::time_point(Clock::duration(counter ? counter->deadline.load() : 0));
        if (!counter || Clock::now() >= deadline)
            return false;
        std::unique_lock lock(mutex);
        ++waiting;
        const bool given = freed.wait_until(lock, deadline, [&] { return tryCharge(bytes); });
        --waiting;
        return given;
    }
    void give(long long bytes) {
        if (bound == 0)
            return;
        used.fetch_sub(bytes);
        if (waiting > 0) {
            std::lock_guard lock(mutex);
            freed.notify_all();
        }
    }
};

ServerMemory server;

Header* headerOf(void* memory) {
    return static_cast<Header*>(memory) - 1;
}

// What an allocation of bytes takes from the system: its header, the C
// library's own word and its rounding, or whole pages for a large block.
// SQLite's allocations are mostly small, so counting only the bytes asked
// would let it take a third more than its budget.
long long footprintOf(long long bytes) {
    constexpr long long libraryWord = 8;
    constexpr long long pageBytes = 4096;
    constexpr long long largeBlock = 256 * 1024;
    const long long asked = static_cast<long long>(sizeof(Header)) + bytes;
    if (asked >= largeBlock)
        return (asked + 2 * libraryWord + pageBytes - 1) / pageBytes * pageBytes;
    return std::max(32LL, (asked + libraryWord + 15) / 16 * 16);
}

// Takes bytes more for the counter's client and the server; false, with whose
// limit was reached told to the counter, when they are not given.
bool chargeBoth(Counter* counter, long long bytes) {
    if (counter && !counter->charge(bytes)) {
        counter->refused = SqliteMemoryLimit::client;
        return false;
    }
    if (!server.charge(bytes, counter)) {
        if (counter) {
            counter->used.fetch_sub(bytes);
            counter->refused = SqliteMemoryLimit::server;
        }
        return false;
    }
    return true;
}

void giveBoth(Counter* counter, long long bytes) {
    if (counter)
        counter->used.fetch_sub(bytes);
    server.give(bytes);
}

void* sqliteAllocate(int bytes) {
    Counter* counter = charged;
    if (!chargeBoth(counter, footprintOf(bytes)))
        return nullptr;
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + std::size_t(bytes)));
    if (!header) {
        giveBoth(counter, footprintOf(bytes));
        return nullptr;
    }
    *header = Header{counter, bytes};
    return header + 1;
}

void sqliteFree(void* memory) {
    if (!memory)
        return;
    Header* header = headerOf(memory);
    giveBoth(header->counter, footprintOf(header->size));
    std::free(header);
}

void* sqliteReallocate(void* memory, int bytes) {
    Header* header = headerOf(memory);
    Counter* counter = header->counter;
    const long long before = footprintOf(header->size);
    const long long after = footprintOf(bytes);
    if (after > before && !chargeBoth(counter, after - before))
        return nullptr;
    auto* moved = static_cast<Header*>(std::realloc(header, sizeof(Header) + std::size_t(bytes)));
    if (!moved) {
        if (after > before)
            giveBoth(counter, after - before);
        return nullptr;
    }
    if (after < before)
        giveBoth(counter, before - after);
    moved->size = bytes;
    return moved + 1;
}

int sqliteSize(void* memory) {
    return int(headerOf(memory)->size);
}

int sqliteRoundUp(int bytes) {
    return (bytes + 7) & ~7;
}

int sqliteInitialise(void*) {
    return SQLITE_OK;
}

void sqliteShutDown(void*) {}

} // namespace

bool CountSqliteMemoryPerClient(std::size_t serverBytes) {
    static const sqlite3_mem_methods methods = {sqliteAllocate, sqliteFree,    sqliteReallocate,
                                                sqliteSize,     sqliteRoundUp, sqliteInitialise,
                                                sqliteShutDown, nullptr};
    if (sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) != SQLITE_OK)
        return false;
    if (serverBytes > 0) {
        // SQLite's own count would hold its global mutex while an allocation
        // waits for room, so no other could free any; the limit is kept here.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        server.bound = (long long)(serverBytes);
    }
    return true;
}

SqliteMemoryAccount::SqliteMemoryAccount(std::size_t bound) {
    {
        std::lock_guard lock(countersMutex);
        if (freeCounters.empty()) {
            allCounters.push_back(std::make_unique<Counter>());
            freeCounters.push_back(allCounters.back().get());
        }
        counter_ = freeCounters.back();
        freeCounters.pop_back();
    }
    // What the last holder left (a file's shared state, freed by another) stays counted.
    counter_->bound = counter_->used + (long long)(bound);
    counter_->deadline = 0;
    counter_->refused = SqliteMemoryLimit::none;
    charged = counter_;
}

SqliteMemoryAccount::~SqliteMemoryAccount() {
    charged = nullptr;
    std::lock_guard lock(countersMutex);
    freeCounters.push_back(counter_);
}

void SqliteMemoryAccount::waitUntil(Clock::time_point deadline) {
    counter_->deadline = deadline.time_since_epoch().count();
}

SqliteMemoryLimit LastSqliteMemoryLimit() {
    return charged ? charged->refused.load() : SqliteMemoryLimit::none;
}
