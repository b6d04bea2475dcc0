/*
 * Wraps a client's schema change in a savepoint and keeps it only if the uses of what it touched
 * are not refused. The constructor takes a snapshot of the schema and opens the savepoint; finish
 * takes another and, for new or altered objects, prepares reads and changes of their table or
 * view. The server's own queries run under ServerOwnSqliteWork, but those trial statements do not,
 * so that the guard judges them as a client's. A trial still open at destruction is rolled back.
 */
#include "tools/velto-server/sqlite_schema_trial.h"

#include <vector>

#include <sqlite3.h>

#include "tools/velto-server/sqlite_allowed.h"
#include "tools/velto-server/sqlite_guard.h"
#include "tools/velto-server/sqlite_tokens.h"

namespace {

constexpr const char* savepoint = "SAVEPOINT velto_server_schema_trial";
constexpr const char* release = "RELEASE velto_server_schema_trial";
constexpr const char* rollBack = "ROLLBACK TO velto_server_schema_trial";
// What SQLite says of a use it refuses in a schema it does not trust, and
// what the server's own guard refuses.
constexpr std::string_view unsafeUse = "unsafe use of";
constexpr std::string_view notAuthorized = "not authorized";

// Doubles inner quotes, so that a"b becomes "a""b" and stays one name.
std::string quoted(const std::string& name) {
    std::string text = "\"";
    for (char letter : name)
        text += letter == '"' ? std::string("\"\"") : std::string(1, letter);
    return text + "\"";
}

// The rows of a query of the server's own, each a row of texts.
std::vector<std::vector<std::string>> ownRows(sqlite3* database, const std::string& query,
                                              const std::string& parameter = {}) {
    // Held while stepping too, because sqlite3_step may compile the statement again after a schema
    // change.
    const ServerOwnSqliteWork own;
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, query.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return rows;
    if (!parameter.empty())
        sqlite3_bind_text(statement, 1, parameter.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // A NULL column gives a null pointer; it becomes "" so that the row keeps its columns
            // in place.
            const auto* text = sqlite3_column_text(statement, column);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
}

} // namespace

bool SqliteSchemaTrial::IsNeededFor(std::string_view statement) {
    SqliteTokenReader reader(statement);
    SqliteToken token;
    bool starts = true;
    while (reader.next(&token)) {
        if (starts && token.kind == SqliteToken::Kind::word &&
            (token.text == "CREATE" || token.text == "ALTER"))
            return true;
        // Only a statement's first word counts: in "SELECT 1; ALTER ..." the semicolon makes ALTER
        // one.
        starts = token.kind == SqliteToken::Kind::semicolon;
    }
    return false;
}

SqliteSchemaTrial::SqliteSchemaTrial(sqlite3* database) : database_(database) {
    before_ = schema();
    const ServerOwnSqliteWork own;
    open_ = sqlite3_exec(database_, savepoint, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteSchemaTrial::~SqliteSchemaTrial() {
    if (open_)
        end(rollBack);
}

// Each object by its schema and name, with its type, table and text.
SqliteSchemaTrial::Schema SqliteSchemaTrial::schema() const {
    // Parts are joined by tabs, which finish cuts at again: trigger x on table t gives key
    // "main\tx" and value "trigger\tt\tCREATE ...".
    Schema objects;
    for (const char* schemaName : {"main", "temp"}) {
        const std::string query = std::string("SELECT name, type, tbl_name, sql FROM ") +
                                  schemaName + ".sqlite_schema WHERE sql IS NOT NULL";
        for (const auto& row : ownRows(database_, query))
            objects[std::string(schemaName) + "\t" + row[0]] =
                row[1] + "\t" + row[2] + "\t" + row[3];
    }
    return objects;
}

// Reading the table or view, and every change of it, prepared as a client's.
std::string SqliteSchemaTrial::refusalOfUses(const std::string& schemaName,
                                             const std::string& target) const {
    const std::string name = quoted(schemaName) + "." + quoted(target);
    // Sets each listed column to itself, "a" = "a", "b" = "b", so that triggers limited to one
    // column (UPDATE OF a) are compiled too.
    std::string every;
    for (const auto& row :
         ownRows(database_, "SELECT name FROM pragma_table_info(?1, '" + schemaName + "')", target))
        every += (every.empty() ? "" : ", ") + quoted(row[0]) + " = " + quoted(row[0]);
    std::vector<std::string> uses = {
        "SELECT * FROM " + name, "INSERT INTO " + name + " DEFAULT VALUES", "DELETE FROM " + name};
    if (!every.empty())
        uses.push_back("UPDATE " + name + " SET " + every);
    // The uses are prepared and never stepped, so no row changes.
    for (const std::string& use : uses) {
        sqlite3_stmt* statement = nullptr;
        const int prepared = sqlite3_prepare_v2(database_, use.c_str(), -1, &statement, nullptr);
        sqlite3_finalize(statement);
        if (prepared == SQLITE_OK)
            continue;
        // Other errors are passed over: a view without INSTEAD OF triggers, for one, cannot be
        // written to, which is no reason to undo it.
        const std::string message = sqlite3_errmsg(database_);
        if (message.find(unsafeUse) != std::string::npos ||
            message.find(notAuthorized) != std::string::npos)
            return message + " in " + target;
    }
    return std::string();
}

std::string SqliteSchemaTrial::finish() {
    if (!open_)
        return std::string();
    const Schema after = schema();
    // Only the new snapshot is walked, so a dropped object is not tried.
    for (const auto& [key, object] : after) {
        auto was = before_.find(key);
        if (was != before_.end() && was->second == object)
            continue;
        const std::string schemaName = key.substr(0, key.find('\t'));
        // In "trigger\tt\tCREATE ..." the first tab is at 7, so table is 8 and target "t": a
        // trigger or index is tried through its table.
        const std::size_t table = object.find('\t') + 1;
        const std::string target = object.substr(table, object.find('\t', table) - table);
        const std::string refused = refusalOfUses(schemaName, target);
        if (!refused.empty()) {
            end(rollBack);
            return "Wat SQLite in een schema niet vertrouwt (" + refused +
                   ") in een trigger, view of DEFAULT" + notCarriedOut +
                   ": SQLite zou het daarna bij elk gebruik weigeren, voor iedere gebruiker";
        }
    }
    if (!end(release)) {
        // Copied before the rollback, whose own calls replace the connection's message.
        const std::string message = sqlite3_errmsg(database_);
        end(rollBack);
        return message;
    }
    return std::string();
}

// Ends the savepoint: released, or rolled back to and released.
bool SqliteSchemaTrial::end(const char* statement) {
    const ServerOwnSqliteWork own;
    bool ended = sqlite3_exec(database_, statement, nullptr, nullptr, nullptr) == SQLITE_OK;
    // ROLLBACK TO leaves the savepoint on SQLite's stack, hence the release. This compares
    // pointers, so callers must pass the constant itself.
    if (statement == rollBack)
        ended = sqlite3_exec(database_, release, nullptr, nullptr, nullptr) == SQLITE_OK && ended;
    // After a failure open_ stays true, and the destructor tries once more.
    open_ = open_ && !ended;
    return ended;
}
