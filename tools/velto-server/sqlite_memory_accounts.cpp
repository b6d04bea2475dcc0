#include "tools/velto-server/sqlite_memory_accounts.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include <sqlite3.h>

struct SqliteMemoryAccount::Counter {
    std::atomic<long long> used = 0;
    std::atomic<long long> bound = 0;

    bool charge(long long bytes) {
        if (used.fetch_add(bytes) + bytes <= bound)
            return true;
        used.fetch_sub(bytes);
        return false;
    }
};

namespace {

using Counter = SqliteMemoryAccount::Counter;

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

Header* headerOf(void* memory) {
    return static_cast<Header*>(memory) - 1;
}

void* sqliteAllocate(int bytes) {
    Counter* counter = charged;
    if (counter && !counter->charge(bytes))
        return nullptr;
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + std::size_t(bytes)));
    if (!header) {
        if (counter)
            counter->used.fetch_sub(bytes);
        return nullptr;
    }
    *header = Header{counter, bytes};
    return header + 1;
}

void sqliteFree(void* memory) {
    if (!memory)
        return;
    Header* header = headerOf(memory);
    if (header->counter)
        header->counter->used.fetch_sub(header->size);
    std::free(header);
}

void* sqliteReallocate(void* memory, int bytes) {
    Header* header = headerOf(memory);
    Counter* counter = header->counter;
    const long long before = header->size;
    if (counter && bytes > before && !counter->charge(bytes - before))
        return nullptr;
    auto* moved = static_cast<Header*>(std::realloc(header, sizeof(Header) + std::size_t(bytes)));
    if (!moved) {
        if (counter && bytes > before)
            counter->used.fetch_sub(bytes - before);
        return nullptr;
    }
    if (counter && bytes < before)
        counter->used.fetch_sub(before - bytes);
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

bool CountSqliteMemoryPerClient() {
    static const sqlite3_mem_methods methods = {sqliteAllocate, sqliteFree,    sqliteReallocate,
                                                sqliteSize,     sqliteRoundUp, sqliteInitialise,
                                                sqliteShutDown, nullptr};
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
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
    charged = counter_;
}

SqliteMemoryAccount::~SqliteMemoryAccount() {
    charged = nullptr;
    std::lock_guard lock(countersMutex);
    freeCounters.push_back(counter_);
}
