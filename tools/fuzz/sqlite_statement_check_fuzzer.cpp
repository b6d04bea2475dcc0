// The check velto-server applies to a remote client's SQL on a served SQLite
// source, against SQLite's own reading of the same text: each line of the
// input is a statement; what the check lets through is prepared and run on an
// in-memory database (that keeps the triggers, views and defaults of earlier
// lines), and SQLite's authorizer reports every function, PRAGMA and ATTACH
// it meets, in triggers too (the schema is trusted here, so that they run).
// One the check would refuse on its own is a fault. The driver's file
// functions stand in as functions that do nothing.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <sqlite3.h>

#include "tools/velto-server/sqlite_statement_check.h"

namespace {

constexpr std::size_t maximumStatements = 16;
// SQLite's virtual machine steps before a statement is given up.
constexpr int stepsAllowed = 10000;

[[noreturn]] void fault(const std::string& what, const char* statement) {
    std::fprintf(stderr, "The check let through %s in: %s\n", what.c_str(), statement);
    std::abort();
}

// The statement SQLite is preparing or running, for the report.
thread_local const char* current = "";

int authorize(void*, int action, const char* first, const char* second, const char*, const char*) {
    auto refused = [](const std::string& alone) { return !RefusedOnServedSqlite(alone).empty(); };
    switch (action) {
    case SQLITE_FUNCTION:
        // SQLite's own helpers ("sqlite_rename_table" under ALTER TABLE) run
        // in statements it writes itself.
        if (std::string_view(second).rfind("sqlite_", 0) != 0 &&
            refused("SELECT " + std::string(second) + "()"))
            fault(std::string(second) + "()", current);
        break;
    case SQLITE_PRAGMA:
        if (refused("PRAGMA " + std::string(first) + (second ? "=x" : "")))
            fault("PRAGMA " + std::string(first), current);
        break;
    case SQLITE_ATTACH:
        // A plain VACUUM attaches a temporary database by the empty name.
        if (first && *first == '\0')
            break;
        fault("ATTACH", current);
    case SQLITE_CREATE_VTABLE:
        fault("a virtual table", current);
    default:
        break;
    }
    return SQLITE_OK;
}

int stop(void* steps) {
    return ++*static_cast<int*>(steps) > stepsAllowed;
}

void nothing(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_null(context);
}

void run(sqlite3* db, const std::string& statement) {
    if (!RefusedOnServedSqlite(statement).empty())
        return;
    current = statement.c_str();
    const char* rest = statement.c_str();
    while (rest && *rest) {
        sqlite3_stmt* prepared = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, rest, -1, &prepared, &tail) != SQLITE_OK)
            break;
        int steps = 0;
        sqlite3_progress_handler(db, 100, stop, &steps);
        while (prepared && sqlite3_step(prepared) == SQLITE_ROW) {
        }
        sqlite3_finalize(prepared);
        rest = tail;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK)
        return 0;
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1 << 20);
    for (const char* name : {"blob_import", "blob_export"})
        sqlite3_create_function(db, name, -1, SQLITE_UTF8, nullptr, nothing, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE boring (id INTEGER PRIMARY KEY, naam TEXT)", nullptr, nullptr,
                 nullptr);
    sqlite3_set_authorizer(db, authorize, nullptr);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t count = 0; !input.empty() && count < maximumStatements; ++count) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        run(db, std::string(input.substr(0, end)));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    sqlite3_close(db);
    return 0;
}
