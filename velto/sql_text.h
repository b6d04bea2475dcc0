#pragma once

#include <string>

#include "platform/currency.h"
#include "platform/ole_date.h"
#include "velto/db_type.h"
#include "velto/recordset_member.h"

// Building SQL text. Literals follow the kind of database of the most recent
// connection (CurrentDBType).

// Appends "column = value" to a WHERE filter, joined with " AND ". An empty
// text, a numeric 0, a null currency and an empty date give "column IS NULL".
std::string AddToFilter(const std::string& filter, const std::string& column,
                        const std::string& value);
std::string AddToFilter(const std::string& filter, const std::string& column, int value);
std::string AddToFilter(const std::string& filter, const std::string& column, long value);
std::string AddToFilter(const std::string& filter, const std::string& column, double value);
std::string AddToFilter(const std::string& filter, const std::string& column,
                        const platform::Currency& value);
std::string AddToFilter(const std::string& filter, const std::string& column,
                        const platform::OleDate& value);
// column on or after the date (older than: not before it), by date only; an
// empty date gives the marker column + "!ERROR!".
std::string AddToOlderThanFilter(const std::string& filter, const std::string& column,
                                 const platform::OleDate& date);
std::string AddToYoungerThanFilter(const std::string& filter, const std::string& column,
                                   const platform::OleDate& date);

// "SELECT list FROM tables [WHERE condition] [ORDER BY order]", "*" for an
// empty list or table part.
std::string ConstructQuery(const std::string& select, const std::string& tables,
                           const std::string& condition, const std::string& order);
std::string AddToSelectClause(const std::string& clause, const std::string& item);
std::string AddToFromClause(const std::string& clause, const std::string& item);
std::string AddToWhereClause(const std::string& clause, const std::string& item);
std::string AddToOrderByClause(const std::string& clause, const std::string& item);

// SQL literals.
std::string ToODBCStr(int value);
// -1 stands for "no value": NULL.
std::string ToODBCStr(long value);
std::string ToODBCStr(double value);
std::string ToODBCStr(const platform::Currency* value);
// Quoted with quotes doubled; empty gives NULL.
std::string ToODBCStr(const std::string& value);
std::string ToODBCStr(const platform::OleDate& value, int withTime);
std::string CurrencyToODBCStr(const platform::Currency& value, int decimals);
// The date literal of the database kind; empty for an unknown kind.
std::string OleDateTimeToODBCStr(const platform::OleDate& value, int withTime);
std::string OleDateTimeToODBCStr(const platform::OleDate& value, int withTime, enum_DBType kind);
// A field's (not NULL) text as a literal for the database kind: text quoted (empty gives
// NULL), a flag as true or false, a readable date as the kind's date literal
// (else quoted), anything else unchanged.
std::string ColumnValueToODBCStr(const kzlClass_RecordsetMember& field, enum_DBType kind);

// A money value as a driver gives it: a plain number, or the scaled integer
// whose last four digits are the decimals. Unreadable text gives 0.
platform::Currency ODBCStrToCurrency(const std::string& text);
// 1 only for exactly "1".
int ODBCStrToBool(const std::string& text);
