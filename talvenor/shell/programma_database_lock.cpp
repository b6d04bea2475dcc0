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

bool isLocked(const OdbcError& error) {
    return error.nativeCode == sqliteBusy || error.nativeCode == sqliteLocked;
}

std::string waitNote(const ProgramDatabaseSource& source) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(source.LockWait());
    return "Wacht op de vergrendelde programma database " + source.Shown() + " (ten hoogste " +
           std::to_string(seconds.count()) + " s)";
}

} // namespace

std::string WaitUntilReadable(const ProgramDatabaseSource& source,
                              platform::MessageSink* messages) {
    // Opened, the missing file of a data source would be made anew.
    if (!source.IsSQLite() || source.MissingSQLiteFile())
        return "";
    kzlClass_Database database;
    database.SetErrorsInMessageboxes(0);
    if (!database.Open(source.QuickConnectionString(), nullptr, 0))
        return "";
    const auto deadline = std::chrono::steady_clock::now() + source.LockWait();
    for (bool waiting = false; !database.ExecuteSQL(readProbe, nullptr, 0); waiting = true) {
        const OdbcError& error = database.GetLastError();
        if (!isLocked(error) || std::chrono::steady_clock::now() >= deadline)
            return platform::maskPasswords(error.message);
        if (!waiting && messages)
            messages->note(waitNote(source));
        std::this_thread::sleep_for(retryInterval);
    }
    return "";
}
