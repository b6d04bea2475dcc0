/*
 * Registers an auto-extension through which SQLite gives each connection opened afterwards an
 * authorizer, asked while statements are compiled. The callback sorts requests by action code and
 * denies what the allow lists refuse, unless the calling thread's count of ServerOwnSqliteWork
 * objects is above zero.
 */
#include "tools/velto-server/sqlite_guard.h"

#include <mutex>
#include <optional>
#include <string>

#include <sqlite3.h>

#include "platform/text.h"
#include "tools/velto-server/sqlite_allowed.h"

namespace {

// A count and not a flag, so that these objects can nest: when an inner one ends, 2 becomes 1 and
// the thread stays exempt.
thread_local int ownWork = 0;

std::string upper(const char* name) {
    return name ? platform::toUpper(name) : std::string();
}

bool allowed(int action, const char* first, const char* second) {
    switch (action) {
    case SQLITE_FUNCTION:
        return IsAllowedSqliteFunction(upper(second));
    case SQLITE_PRAGMA: {
        const std::optional<PragmaUse> use = AllowedPragmaUse(upper(first));
        return use && (second == nullptr || *use != PragmaUse::read);
    }
    case SQLITE_ATTACH:
        // A plain VACUUM attaches a temporary database by the empty name.
        return first && *first == '\0';
    case SQLITE_CREATE_VTABLE:
        return false;
    case SQLITE_READ:
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        return RefusedSqliteTable(upper(first)).empty();
    default:
        return true;
    }
}

int authorize(void*, int action, const char* first, const char* second, const char*, const char*) {
    return ownWork > 0 || allowed(action, first, second) ? SQLITE_OK : SQLITE_DENY;
}

int guard(sqlite3* connection, const char**, const void*) {
    GuardSqliteConnection(connection);
    return SQLITE_OK;
}

} // namespace

void GuardSqliteConnections() {
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_auto_extension(reinterpret_cast<void (*)()>(guard)); });
}

void GuardSqliteConnection(sqlite3* connection) {
    sqlite3_set_authorizer(connection, authorize, nullptr);
}

ServerOwnSqliteWork::ServerOwnSqliteWork() {
    ++ownWork;
}

ServerOwnSqliteWork::~ServerOwnSqliteWork() {
    --ownWork;
}
