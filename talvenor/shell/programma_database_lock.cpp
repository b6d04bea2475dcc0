#include "talvenor/shell/programma_database_lock.h"

#include <chrono>
#include <thread>

#include "platform/password_mask.h"
#include "velto/database.h"

namespace {

// Reads the schema, so it fails on a file another program holds locked.
constexpr const char* readProbe = "SELECT count(*) FROM sqlite_master";
constexpr std::chrono::milliseconds retryInterval{100};
// SQLite's codes of a file held by another connection.
constexpr int sqliteBusy = 5;
constexpr int sqliteLocked = 6;

// SQLite's codes of a file that is no database or a damaged one, which the
// driver opens as any other and finds out about only when it reads.
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

bool isLocked(const OdbcError& error) {
    return error.nativeCode == sqliteBusy || error.nativeCode == sqliteLocked;
}

bool isNoDatabase(const OdbcError& error) {
    return error.nativeCode == sqliteCorrupt || error.nativeCode == sqliteNotADatabase;
}

std::string waitNote(const ProgramDatabaseSource& source) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(source.LockWait());
    return "Wacht op de vergrendelde programma database " + source.Shown() + " (ten hoogste " +
           std::to_string(seconds.count()) + " s)";
}

std::string busyWaitStatement(std::chrono::milliseconds wait) {
    return "PRAGMA busy_timeout = " + std::to_string(wait.count());
}

} // namespace

std::string WaitUntilReadable(kzlClass_Database& database, const ProgramDatabaseSource& source,
                              platform::MessageSink* messages) {
    if (!source.IsSQLite())
        return "";
    const auto deadline = std::chrono::steady_clock::now() + source.LockWait();
    for (bool waiting = false; !database.ExecuteSQL(readProbe, nullptr, 0); waiting = true) {
        const OdbcError& error = database.GetLastError();
        if (isNoDatabase(error))
            return platform::maskPasswords(error.message);
        // Any other failure is for the reads after it to tell.
        if (!isLocked(error))
            break;
        if (std::chrono::steady_clock::now() >= deadline)
            return platform::maskPasswords(error.message);
        if (!waiting && messages)
            messages->note(waitNote(source));
        std::this_thread::sleep_for(retryInterval);
    }
    database.ExecuteSQL(busyWaitStatement(source.LockWait()), nullptr, 0);
    return "";
}
