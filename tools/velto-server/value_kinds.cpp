/*
 * Looks up whether the value of an ODBC attribute or information type is a number or a text. Each
 * public function hands its own table of permitted keys to one shared search, and a key outside
 * that table gives an empty optional. Setting and reading have separate tables, so a key may be
 * readable without being settable. Nothing is kept between calls.
 */
#include "tools/velto-server/value_kinds.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include <sqlext.h>

namespace {

// The entries behind such a list live only until the call it is written in has ended, so the
// search may read them but must not keep them.
template <typename Key> using KindTable = std::initializer_list<std::pair<Key, ValueKind>>;

template <typename Key> std::optional<ValueKind> kindIn(KindTable<Key> table, Key key) {
    // A linear search in which the first match counts: a second entry for the same key would have
    // no effect.
    auto found = std::find_if(table.begin(), table.end(),
                              [&](const auto& entry) { return entry.first == key; });
    // Empty differs from both kinds, so a caller must test the result before using its value.
    if (found == table.end())
        return std::nullopt;
    return found->second;
}

constexpr ValueKind number = ValueKind::number;
constexpr ValueKind text = ValueKind::text;

} // namespace

// These five are all numbers and can all be read back as well. SQL_ATTR_CURRENT_CATALOG can be
// read but is not listed here, so setting it gives an empty result.
std::optional<ValueKind> SettableConnectAttributeKind(SQLINTEGER attribute) {
    return kindIn<SQLINTEGER>({{SQL_ATTR_ACCESS_MODE, number},
                               {SQL_ATTR_AUTOCOMMIT, number},
                               {SQL_ATTR_LOGIN_TIMEOUT, number},
                               {SQL_ATTR_CONNECTION_TIMEOUT, number},
                               {SQL_ATTR_TXN_ISOLATION, number}},
                              attribute);
}

// Only the trace file and the current catalogue are texts. An entry added here does not make an
// attribute settable.
std::optional<ValueKind> ReadableConnectAttributeKind(SQLINTEGER attribute) {
    return kindIn<SQLINTEGER>({{SQL_ATTR_ASYNC_ENABLE, number},
                               {SQL_ATTR_ACCESS_MODE, number},
                               {SQL_ATTR_AUTOCOMMIT, number},
                               {SQL_ATTR_LOGIN_TIMEOUT, number},
                               {SQL_ATTR_TRACE, number},
                               {SQL_ATTR_TRACEFILE, text},
                               {SQL_ATTR_TXN_ISOLATION, number},
                               {SQL_ATTR_CURRENT_CATALOG, text},
                               {SQL_ATTR_ODBC_CURSORS, number},
                               {SQL_ATTR_PACKET_SIZE, number},
                               {SQL_ATTR_CONNECTION_TIMEOUT, number},
                               {SQL_ATTR_CONNECTION_DEAD, number},
                               {SQL_ATTR_AUTO_IPD, number}},
                              attribute);
}

// The ODBC version, for example, gives number, while an environment attribute outside these two
// gives an empty result.
std::optional<ValueKind> SettableEnvAttributeKind(SQLINTEGER attribute) {
    return kindIn<SQLINTEGER>({{SQL_ATTR_ODBC_VERSION, number}, {SQL_ATTR_OUTPUT_NTS, number}},
                              attribute);
}

// The kind does not tell a number's width: in ODBC SQL_TXN_CAPABLE is a 16-bit value and
// SQL_TXN_ISOLATION_OPTION a 32-bit mask. SQL_DATA_SOURCE_READ_ONLY is a text because ODBC answers
// it with "Y" or "N". Zero is a valid key too, that of SQL_MAX_DRIVER_CONNECTIONS.
std::optional<ValueKind> InfoTypeKind(SQLUSMALLINT infoType) {
    return kindIn<SQLUSMALLINT>({{SQL_MAX_DRIVER_CONNECTIONS, number},
                                 {SQL_MAX_CONCURRENT_ACTIVITIES, number},
                                 {SQL_DATA_SOURCE_NAME, text},
                                 {SQL_DRIVER_NAME, text},
                                 {SQL_DRIVER_VER, text},
                                 {SQL_ODBC_VER, text},
                                 {SQL_SERVER_NAME, text},
                                 {SQL_SEARCH_PATTERN_ESCAPE, text},
                                 {SQL_DATABASE_NAME, text},
                                 {SQL_DBMS_NAME, text},
                                 {SQL_DBMS_VER, text},
                                 {SQL_CURSOR_COMMIT_BEHAVIOR, number},
                                 {SQL_CURSOR_ROLLBACK_BEHAVIOR, number},
                                 {SQL_DATA_SOURCE_READ_ONLY, text},
                                 {SQL_DEFAULT_TXN_ISOLATION, number},
                                 {SQL_IDENTIFIER_CASE, number},
                                 {SQL_IDENTIFIER_QUOTE_CHAR, text},
                                 {SQL_MAX_COLUMN_NAME_LEN, number},
                                 {SQL_MAX_TABLE_NAME_LEN, number},
                                 {SQL_CATALOG_NAME_SEPARATOR, text},
                                 {SQL_TXN_CAPABLE, number},
                                 {SQL_USER_NAME, text},
                                 {SQL_TXN_ISOLATION_OPTION, number},
                                 {SQL_DRIVER_ODBC_VER, text},
                                 {SQL_GETDATA_EXTENSIONS, number},
                                 {SQL_NULL_COLLATION, number}},
                                infoType);
}
