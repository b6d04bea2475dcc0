#include "tools/velto-server/sqlite_statement_check.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "tools/velto-server/sqlite_tokens.h"

namespace {

using Kind = SqliteToken::Kind;
using Tokens = std::vector<SqliteToken>;
using Names = std::set<std::string, std::less<>>;

constexpr const char* notCarriedOut = " wordt door deze server niet uitgevoerd";

// SQLite's core functions that touch nothing outside the database.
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
        // date and time
        "DATE", "TIME", "DATETIME", "JULIANDAY", "UNIXEPOCH", "STRFTIME", "TIMEDIFF",
        // math
        "ACOS", "ACOSH", "ASIN", "ASINH", "ATAN", "ATAN2", "ATANH", "CEIL", "CEILING", "COS",
        "COSH", "DEGREES", "EXP", "FLOOR", "LN", "LOG", "LOG10", "LOG2", "MOD", "PI", "POW",
        "POWER", "RADIANS", "SIN", "SINH", "SQRT", "TAN", "TANH", "TRUNC",
        // JSON, the table functions json_each and json_tree included
        "JSON", "JSON_ARRAY", "JSON_ARRAY_LENGTH", "JSON_ERROR_POSITION", "JSON_EXTRACT",
        "JSON_INSERT", "JSON_OBJECT", "JSON_PATCH", "JSON_PRETTY", "JSON_QUOTE", "JSON_REMOVE",
        "JSON_REPLACE", "JSON_SET", "JSON_TYPE", "JSON_VALID", "JSON_GROUP_ARRAY",
        "JSON_GROUP_OBJECT", "JSON_EACH", "JSON_TREE", "JSONB", "JSONB_ARRAY", "JSONB_EXTRACT",
        "JSONB_INSERT", "JSONB_OBJECT", "JSONB_PATCH", "JSONB_REMOVE", "JSONB_REPLACE", "JSONB_SET",
        "JSONB_GROUP_ARRAY", "JSONB_GROUP_OBJECT"};
    return names;
}

// SQLite's keywords: bare, before "(", they are syntax (IN, VALUES, CAST, ...).
const Names& keywords() {
    static const Names names = {"ABORT",
                                "ACTION",
                                "ADD",
                                "AFTER",
                                "ALL",
                                "ALTER",
                                "ALWAYS",
                                "ANALYZE",
                                "AND",
                                "AS",
                                "ASC",
                                "ATTACH",
                                "AUTOINCREMENT",
                                "BEFORE",
                                "BEGIN",
                                "BETWEEN",
                                "BY",
                                "CASCADE",
                                "CASE",
                                "CAST",
                                "CHECK",
                                "COLLATE",
                                "COLUMN",
                                "COMMIT",
                                "CONFLICT",
                                "CONSTRAINT",
                                "CREATE",
                                "CROSS",
                                "CURRENT",
                                "CURRENT_DATE",
                                "CURRENT_TIME",
                                "CURRENT_TIMESTAMP",
                                "DATABASE",
                                "DEFAULT",
                                "DEFERRABLE",
                                "DEFERRED",
                                "DELETE",
                                "DESC",
                                "DETACH",
                                "DISTINCT",
                                "DO",
                                "DROP",
                                "EACH",
                                "ELSE",
                                "END",
                                "ESCAPE",
                                "EXCEPT",
                                "EXCLUDE",
                                "EXCLUSIVE",
                                "EXISTS",
                                "EXPLAIN",
                                "FAIL",
                                "FILTER",
                                "FIRST",
                                "FOLLOWING",
                                "FOR",
                                "FOREIGN",
                                "FROM",
                                "FULL",
                                "GENERATED",
                                "GLOB",
                                "GROUP",
                                "GROUPS",
                                "HAVING",
                                "IF",
                                "IGNORE",
                                "IMMEDIATE",
                                "IN",
                                "INDEX",
                                "INDEXED",
                                "INITIALLY",
                                "INNER",
                                "INSERT",
                                "INSTEAD",
                                "INTERSECT",
                                "INTO",
                                "IS",
                                "ISNULL",
                                "JOIN",
                                "KEY",
                                "LAST",
                                "LEFT",
                                "LIKE",
                                "LIMIT",
                                "MATCH",
                                "MATERIALIZED",
                                "NATURAL",
                                "NO",
                                "NOT",
                                "NOTHING",
                                "NOTNULL",
                                "NULL",
                                "NULLS",
                                "OF",
                                "OFFSET",
                                "ON",
                                "OR",
                                "ORDER",
                                "OTHERS",
                                "OUTER",
                                "OVER",
                                "PARTITION",
                                "PLAN",
                                "PRAGMA",
                                "PRECEDING",
                                "PRIMARY",
                                "QUERY",
                                "RAISE",
                                "RANGE",
                                "RECURSIVE",
                                "REFERENCES",
                                "REGEXP",
                                "REINDEX",
                                "RELEASE",
                                "RENAME",
                                "REPLACE",
                                "RESTRICT",
                                "RETURNING",
                                "RIGHT",
                                "ROLLBACK",
                                "ROW",
                                "ROWS",
                                "SAVEPOINT",
                                "SELECT",
                                "SET",
                                "TABLE",
                                "TEMP",
                                "TEMPORARY",
                                "THEN",
                                "TIES",
                                "TO",
                                "TRANSACTION",
                                "TRIGGER",
                                "UNBOUNDED",
                                "UNION",
                                "UNIQUE",
                                "UPDATE",
                                "USING",
                                "VACUUM",
                                "VALUES",
                                "VIEW",
                                "VIRTUAL",
                                "WHEN",
                                "WHERE",
                                "WINDOW",
                                "WITH",
                                "WITHOUT"};
    return names;
}

// Column types with a size, as in VARCHAR(50): names, not calls.
const Names& typeNames() {
    static const Names names = {
        "BIGINT",   "BINARY",   "BIT",      "BLOB",      "BOOLEAN", "CHARACTER", "CLOB",
        "DEC",      "DECIMAL",  "DOUBLE",   "FLOAT",     "INT",     "INTEGER",   "LONGVARCHAR",
        "MONEY",    "NATIVE",   "NCHAR",    "NUMBER",    "NUMERIC", "NVARCHAR",  "NVARCHAR2",
        "REAL",     "SMALLINT", "TEXT",     "TIMESTAMP", "TINYINT", "VARBINARY", "VARCHAR",
        "VARCHAR2", "VARYING",  "MEDIUMINT"};
    return names;
}

enum class PragmaUse {
    read,         // no value: reading it is all
    nameArgument, // an optional table or index name to read about
    setting,      // a value that changes only the client's own connection
};

std::optional<PragmaUse> pragmaUse(const std::string& name) {
    static const std::vector<std::pair<std::string, PragmaUse>> pragmas = {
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

bool isWord(const Tokens& tokens, std::size_t i, std::string_view word) {
    return i < tokens.size() && tokens[i].kind == Kind::word && tokens[i].text == word;
}

bool isKind(const Tokens& tokens, std::size_t i, Kind kind) {
    return i < tokens.size() && tokens[i].kind == kind;
}

bool isName(const Tokens& tokens, std::size_t i) {
    return isKind(tokens, i, Kind::word) || isKind(tokens, i, Kind::quotedName);
}

bool endsStatement(const Tokens& tokens, std::size_t i) {
    return i >= tokens.size() || tokens[i].kind == Kind::semicolon;
}

// The index after the ")" that closes the "(" at open.
std::size_t afterClose(const Tokens& tokens, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < tokens.size(); ++i) {
        if (tokens[i].kind == Kind::open)
            ++depth;
        else if (tokens[i].kind == Kind::close && --depth == 0)
            return i + 1;
    }
    return tokens.size();
}

// The PRAGMA behind one of the eponymous tables SQLite makes of them
// ("PRAGMA_TABLE_INFO" → "TABLE_INFO"), or "". A value given to such a table
// (as an argument or through its hidden column) sets that PRAGMA.
std::string pragmaOfTable(const std::string& name) {
    static constexpr std::string_view prefix = "PRAGMA_";
    if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size() ||
        !std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        }))
        return std::string();
    return name.substr(prefix.size());
}

bool readsSchemaOnly(const std::string& pragmaTable) {
    return pragmaUse(pragmaOfTable(pragmaTable)) == PragmaUse::nameArgument;
}

std::string refusedTable(const std::string& name) {
    static const Names rawPages = {"SQLITE_DBPAGE", "SQLITE_DBDATA", "SQLITE_DBPTR"};
    if (rawPages.count(name) || (!pragmaOfTable(name).empty() && !readsSchemaOnly(name)))
        return name + notCarriedOut;
    return std::string();
}

// A name before "(" that SQLite's grammar takes for a table, view, index,
// common table expression or PRAGMA (checked on its own), never for a function.
bool namesAnObject(const Tokens& tokens, std::size_t i) {
    if (i > 0) {
        const SqliteToken& before = tokens[i - 1];
        if (before.kind == Kind::dot)
            return true;
        for (std::string_view word : {"INTO", "TABLE", "VIEW", "REFERENCES", "EXISTS", "PRAGMA"})
            if (isWord(tokens, i - 1, word))
                return true;
        // CREATE INDEX [IF NOT EXISTS] [schema.]index ON table(
        if (isWord(tokens, i - 1, "ON") && i >= 3 && isName(tokens, i - 2)) {
            std::size_t j = i - 3;
            if (tokens[j].kind == Kind::dot && j >= 2)
                j -= 2;
            if (isWord(tokens, j, "INDEX") || isWord(tokens, j, "EXISTS"))
                return true;
        }
    }
    // WITH name(columns) AS [NOT] [MATERIALIZED] (
    std::size_t j = afterClose(tokens, i + 1);
    if (!isWord(tokens, j, "AS"))
        return false;
    for (++j; isWord(tokens, j, "NOT") || isWord(tokens, j, "MATERIALIZED"); ++j) {
    }
    return isKind(tokens, j, Kind::open);
}

std::string refusedCall(const Tokens& tokens, std::size_t i) {
    const SqliteToken& name = tokens[i];
    if (allowedFunctions().count(name.text) || readsSchemaOnly(name.text) ||
        namesAnObject(tokens, i))
        return std::string();
    if (name.kind == Kind::word && (keywords().count(name.text) || typeNames().count(name.text)))
        return std::string();
    return "Functie " + name.text + "()" + notCarriedOut;
}

bool isValue(const Tokens& tokens, std::size_t i) {
    return isName(tokens, i) || isKind(tokens, i, Kind::string) || isKind(tokens, i, Kind::number);
}

// PRAGMA [schema.]name [= value | (value)], from the token after PRAGMA.
std::string refusedPragma(const Tokens& tokens, std::size_t i) {
    if (isValue(tokens, i) && isKind(tokens, i + 1, Kind::dot))
        i += 2;
    if (!isValue(tokens, i))
        return std::string("PRAGMA") + notCarriedOut;
    const std::string& name = tokens[i].text;
    const std::string refused = "PRAGMA " + name + notCarriedOut;
    std::optional<PragmaUse> use = pragmaUse(name);
    if (!use)
        return refused;
    ++i;
    if (endsStatement(tokens, i))
        return std::string();
    bool hasValue = false;
    if (isKind(tokens, i, Kind::equals) && isValue(tokens, i + 1)) {
        hasValue = endsStatement(tokens, i + 2);
    } else if (isKind(tokens, i, Kind::open) && isValue(tokens, i + 1) &&
               isKind(tokens, i + 2, Kind::close)) {
        hasValue = endsStatement(tokens, i + 3);
    }
    return hasValue && *use != PragmaUse::read ? std::string() : refused;
}

std::string refusedAt(const Tokens& tokens, std::size_t i) {
    const SqliteToken& token = tokens[i];
    if (token.kind == Kind::word) {
        if (token.text == "ATTACH")
            return "ATTACH" + std::string(notCarriedOut);
        if (token.text == "PRAGMA")
            return refusedPragma(tokens, i + 1);
        if (token.text == "VIRTUAL" && i > 0 &&
            (isWord(tokens, i - 1, "CREATE") || isWord(tokens, i - 1, "TEMP") ||
             isWord(tokens, i - 1, "TEMPORARY")))
            return "CREATE VIRTUAL TABLE" + std::string(notCarriedOut);
        if (token.text == "VACUUM")
            for (std::size_t j = i + 1; !endsStatement(tokens, j); ++j)
                if (isWord(tokens, j, "INTO"))
                    return "VACUUM INTO" + std::string(notCarriedOut);
    }
    if (token.kind == Kind::word || token.kind == Kind::quotedName || token.kind == Kind::string) {
        std::string refused = refusedTable(token.text);
        if (!refused.empty())
            return refused;
    }
    if (isName(tokens, i) && isKind(tokens, i + 1, Kind::open))
        return refusedCall(tokens, i);
    return std::string();
}

} // namespace

std::string RefusedOnServedSqlite(std::string_view statement) {
    if (statement.find('\0') != std::string_view::npos)
        return "Een nulteken in de opdracht" + std::string(notCarriedOut);
    const Tokens tokens = SqliteTokens(statement);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        std::string refused = refusedAt(tokens, i);
        if (!refused.empty())
            return refused;
    }
    return std::string();
}
