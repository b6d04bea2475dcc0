#include "tools/velto-server/sqlite_database_capture.h"

#include <mutex>

#include <sqlite3.h>

namespace {

// Where this thread's capture keeps what it caught; null when none lives.
thread_local sqlite3** caught = nullptr;

// SQLite calls this for every database opened in the process, the driver's
// included: it shares this library.
int noteOpened(sqlite3* database, const char**, const sqlite3_api_routines*) {
    if (caught)
        *caught = database;
    return SQLITE_OK;
}

} // namespace

SqliteDatabaseCapture::SqliteDatabaseCapture() {
    static std::once_flag registered;
    std::call_once(registered,
                   [] { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&noteOpened)); });
    caught = &database_;
}

SqliteDatabaseCapture::~SqliteDatabaseCapture() {
    caught = nullptr;
}

bool IsSqliteAutocommit(sqlite3* database) {
    return sqlite3_get_autocommit(database) != 0;
}
