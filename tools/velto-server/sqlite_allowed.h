#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a remote client may reach on a served SQLite database, by SQLite's
// own names (upper-cased). The statement check reads them on the text, the
// connection guard on what SQLite compiles.

// SQLite's core functions that touch nothing outside the database: scalar,
// aggregate, window, date and time, math and JSON (json_each and json_tree
// included), and the helpers SQLite calls in the statements it writes itself.
bool IsAllowedSqliteFunction(std::string_view name);

enum class PragmaUse {
    read,         // no value: reading it is all
    nameArgument, // an optional table or index name to read about
    setting,      // a value that changes only the client's own connection
};
std::optional<PragmaUse> AllowedPragmaUse(std::string_view name);

// Why a table, view or table function may not be read or written, or "":
// SQLite's raw page tables, and the tables SQLite makes of PRAGMAs
// ("PRAGMA_TABLE_INFO") but for those that read the schema.
std::string RefusedSqliteTable(std::string_view name);

// A PRAGMA table's PRAGMA ("PRAGMA_TABLE_INFO" → "TABLE_INFO"), or "".
std::string PragmaOfTable(std::string_view name);

// The end of every refusal.
constexpr const char* notCarriedOut = " wordt door deze server niet uitgevoerd";
