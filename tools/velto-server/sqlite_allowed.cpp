#include "tools/velto-server/sqlite_allowed.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

using Names = std::set<std::string, std::less<>>;

// A function missing here is refused, LOAD_EXTENSION for one. A function that SQLite gains later
// stays refused until its name is added.
const Names& allowedFunctions() {
    static const Names names = {
        // scalar
        "ABS", "CHANGES", "CHAR", "COALESCE", "CONCAT", "CONCAT_WS", "FORMAT", "GLOB", "HEX",
        "IFNULL", "IIF", "INSTR", "LAST_INSERT_ROWID", "LENGTH", "LIKE", "LIKELIHOOD", "LIKELY",
        "LOWER", "LTRIM", "MAX", "MIN", "NULLIF", "OCTET_LENGTH", "PRINTF", "QUOTE", "RANDOM",
        "RANDOMBLOB", "REPLACE", "ROUND", "RTRIM", "SIGN", "SOUNDEX", "SQLITE_SOURCE_ID",
        "SQLITE_VERSION", "SUBSTR", "SUBSTRING", "TOTAL_CHANGES", "TRIM", "TYPEOF", "UNHEX",
        "UNICODE", "UNLIKELY", "UPPER", "ZEROBLOB",
        // aggregate and window
        "AVG", "COUNT", "GROUP_CONCAT", "STRING_AGG", "SUM", "TOTAL", "ROW_NUMBER", "RANK",
        "DENSE_RANK", "PERCENT_RANK", "CUME_DIST", "NTILE", "LAG", "LEAD", "FIRST_VALUE",
        "LAST_VALUE", "NTH_VALUE",
        // date and time, CURRENT_… included
        "DATE", "TIME", "DATETIME", "JULIANDAY", "UNIXEPOCH", "STRFTIME", "TIMEDIFF",
        "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP",
        // math
        "ACOS", "ACOSH", "ASIN", "ASINH", "ATAN", "ATAN2", "ATANH", "CEIL", "CEILING", "COS",
        "COSH", "DEGREES", "EXP", "FLOOR", "LN", "LOG", "LOG10", "LOG2", "MOD", "PI", "POW",
        "POWER", "RADIANS", "SIN", "SINH", "SQRT", "TAN", "TANH", "TRUNC",
        // JSON, the table functions json_each and json_tree and the operators
        // -> and ->> included
        "->", "->>", "JSON", "JSON_ARRAY", "JSON_ARRAY_LENGTH", "JSON_ERROR_POSITION",
        "JSON_EXTRACT", "JSON_INSERT", "JSON_OBJECT", "JSON_PATCH", "JSON_PRETTY", "JSON_QUOTE",
        "JSON_REMOVE", "JSON_REPLACE", "JSON_SET", "JSON_TYPE", "JSON_VALID", "JSON_GROUP_ARRAY",
        "JSON_GROUP_OBJECT", "JSON_EACH", "JSON_TREE", "JSONB", "JSONB_ARRAY", "JSONB_EXTRACT",
        "JSONB_INSERT", "JSONB_OBJECT", "JSONB_PATCH", "JSONB_REMOVE", "JSONB_REPLACE", "JSONB_SET",
        "JSONB_GROUP_ARRAY", "JSONB_GROUP_OBJECT",
        // ALTER TABLE's own, which no client statement can call
        "SQLITE_RENAME_COLUMN", "SQLITE_RENAME_TABLE", "SQLITE_RENAME_TEST",
        "SQLITE_RENAME_QUOTEFIX", "SQLITE_DROP_COLUMN"};
    return names;
}

} // namespace

bool IsAllowedSqliteFunction(std::string_view name) {
    // The set's std::less<> lets a string_view be looked up without making a string of it. "abs"
    // in lower case is not found.
    return allowedFunctions().count(name) > 0;
}

std::optional<PragmaUse> AllowedPragmaUse(std::string_view name) {
    static const std::vector<std::pair<std::string_view, PragmaUse>> pragmas = {
        {"APPLICATION_ID", PragmaUse::read},
        {"COLLATION_LIST", PragmaUse::read},
        {"DATA_VERSION", PragmaUse::read},
        {"ENCODING", PragmaUse::read},
        {"FREELIST_COUNT", PragmaUse::read},
        {"PAGE_COUNT", PragmaUse::read},
        {"PAGE_SIZE", PragmaUse::read},
        {"SCHEMA_VERSION", PragmaUse::read},
        {"USER_VERSION", PragmaUse::read},
        {"FOREIGN_KEY_CHECK", PragmaUse::nameArgument},
        {"FOREIGN_KEY_LIST", PragmaUse::nameArgument},
        {"INDEX_INFO", PragmaUse::nameArgument},
        {"INDEX_LIST", PragmaUse::nameArgument},
        {"INDEX_XINFO", PragmaUse::nameArgument},
        {"INTEGRITY_CHECK", PragmaUse::nameArgument},
        {"QUICK_CHECK", PragmaUse::nameArgument},
        {"TABLE_INFO", PragmaUse::nameArgument},
        {"TABLE_LIST", PragmaUse::nameArgument},
        {"TABLE_XINFO", PragmaUse::nameArgument},
        {"CASE_SENSITIVE_LIKE", PragmaUse::setting},
        {"DEFER_FOREIGN_KEYS", PragmaUse::setting},
        {"FOREIGN_KEYS", PragmaUse::setting},
        {"QUERY_ONLY", PragmaUse::setting},
        {"RECURSIVE_TRIGGERS", PragmaUse::setting},
    };
    auto found = std::find_if(pragmas.begin(), pragmas.end(),
                              [&](const auto& pragma) { return pragma.first == name; });
    if (found == pragmas.end())
        return std::nullopt;
    return found->second;
}

std::string PragmaOfTable(std::string_view name) {
    static constexpr std::string_view prefix = "PRAGMA_";
    // substr cuts a name shorter than the prefix to what there is, so the comparison fails without
    // reading past its end.
    if (name.substr(0, prefix.size()) != prefix || name.size() == prefix.size() ||
        !std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        }))
        return std::string();
    return std::string(name.substr(prefix.size()));
}

// Returns the message for the client, or an empty string when the table is not refused; an
// ordinary table's name comes out empty.
std::string RefusedSqliteTable(std::string_view name) {
    // These give access to the database's pages beneath its tables, so they are refused by name.
    static const Names rawPages = {"SQLITE_DBPAGE", "SQLITE_DBDATA", "SQLITE_DBPTR"};
    const std::string pragma = PragmaOfTable(name);
    if (rawPages.count(name) ||
        (!pragma.empty() && AllowedPragmaUse(pragma) != PragmaUse::nameArgument))
        return std::string(name) + notCarriedOut;
    return std::string();
}
