/*
 * Turns values into SQL text: filters, clauses and literals, and reads money and flags back from
 * driver text. The AddToFilter overloads meet in equalsOrNull, because a comparison with NULL by
 * "=" matches no row and a missing value needs IS NULL. Where no database kind is passed, dates
 * and text are written for CurrentDBType, so that must already be right when the text is built.
 * Column names, conditions and clause items are inserted unchanged; only text values are quoted.
 */
#include "velto/sql_text.h"

#include <cstdio>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "velto/conversion.h"
#include "velto/db_type.h"

namespace {

constexpr const char* nullLiteral = "NULL";
constexpr const char* isNull = " IS NULL";
constexpr const char* emptyDateMarker = "!ERROR!";
constexpr int sqlDecimals = 4;
constexpr size_t currencyDecimals = 4;

// Leaves out the separator for the first item, so a clause can be built up from an empty string:
// "a = 1", then "a = 1 AND b IS NULL". Items get no brackets, so a condition containing OR must
// bring its own.
std::string joined(const std::string& clause, const char* separator, const std::string& item) {
    return clause.empty() ? item : clause + separator + item;
}

std::string withCondition(const std::string& filter, const std::string& condition) {
    return joined(filter, " AND ", condition);
}

// The literal is ignored when present is false, so callers may pass text that would be meaningless
// for a missing value.
std::string equalsOrNull(const std::string& filter, const std::string& column, bool present,
                         const std::string& literal) {
    return withCondition(filter, present ? column + " = " + literal : column + isNull);
}

// A quote inside the value would end the literal early, so it's becomes 'it''s'.
std::string quoted(const std::string& value) {
    return "'" + ReplaceStr(value, "'", "''") + "'";
}

// Fills with leading zeros and never cuts: 7 at width 2 gives 07, and 2024 at width 2 stays 2024.
std::string padded(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// Access and SQL Server compare dates with #M/D/Y#; SQLite and PostgreSQL with
// ISO text, so there the comparison is made on the column itself.
std::string dateFilter(const std::string& filter, const std::string& column,
                       const platform::OleDate& date, const char* oracleAccessSign,
                       const char* isoOperator) {
    // The marker keeps a missing date visible in the SQL, where leaving the condition out would
    // silently widen the selection.
    if (IsNullDateTime(date))
        return withCondition(filter, column + emptyDateMarker);
    std::string literal = OleDateTimeToODBCStr(date, 0);
    if (CurrentDBType == DBType_SQLite || CurrentDBType == DBType_PostgreSQL)
        return withCondition(filter, column + isoOperator + literal);
    // The other kinds compare the difference with zero. For 5 March 2024 and " >= 0", Oracle gets
    // d - TO_DATE('2024-3-5','YYYY-MM-DD') >= 0, where SQLite gets d >= '2024-03-05'.
    return withCondition(filter, column + " - " + literal + oracleAccessSign);
}

} // namespace

std::string AddToFilter(const std::string& filter, const std::string& column,
                        const std::string& value) {
    return equalsOrNull(filter, column, !value.empty(), quoted(value));
}

std::string AddToFilter(const std::string& filter, const std::string& column, int value) {
    return equalsOrNull(filter, column, value != 0, std::to_string(value));
}

// Does not go through ToODBCStr, which writes -1 as NULL: here -1 is compared as a number and 0 is
// the missing value.
std::string AddToFilter(const std::string& filter, const std::string& column, long value) {
    return equalsOrNull(filter, column, value != 0, std::to_string(value));
}

// The test for 0 is made on the value before formatting, so a tiny amount still gives a comparison
// and not IS NULL.
std::string AddToFilter(const std::string& filter, const std::string& column, double value) {
    return equalsOrNull(filter, column, value != 0.0, DoubleToFixedStr(value, sqlDecimals));
}

std::string AddToFilter(const std::string& filter, const std::string& column,
                        const platform::Currency& value) {
    return equalsOrNull(filter, column, !value.isNull(), CurrencyToStr(value));
}

// Compares with a literal without a time, and builds that literal only for a date that is present.
std::string AddToFilter(const std::string& filter, const std::string& column,
                        const platform::OleDate& value) {
    bool present = !IsNullDateTime(value);
    return equalsOrNull(filter, column, present, present ? OleDateTimeToODBCStr(value, 0) : "");
}

std::string AddToOlderThanFilter(const std::string& filter, const std::string& column,
                                 const platform::OleDate& date) {
    return dateFilter(filter, column, date, " >= 0", " >= ");
}

std::string AddToYoungerThanFilter(const std::string& filter, const std::string& column,
                                   const platform::OleDate& date) {
    return dateFilter(filter, column, date, " <= 0", " <= ");
}

// Condition and order are passed without their keywords, as the AddTo...Clause functions build
// them; an empty one drops its keyword too.
std::string ConstructQuery(const std::string& select, const std::string& tables,
                           const std::string& condition, const std::string& order) {
    std::string query = "SELECT " + (select.empty() ? std::string("*") : select) + " FROM " +
                        (tables.empty() ? std::string("*") : tables);
    if (!condition.empty())
        query += " WHERE " + condition;
    if (!order.empty())
        query += " ORDER BY " + order;
    return query;
}

std::string AddToSelectClause(const std::string& clause, const std::string& item) {
    return joined(clause, ", ", item);
}

std::string AddToFromClause(const std::string& clause, const std::string& item) {
    return joined(clause, ", ", item);
}

std::string AddToWhereClause(const std::string& clause, const std::string& item) {
    return joined(clause, " AND ", item);
}

std::string AddToOrderByClause(const std::string& clause, const std::string& item) {
    return joined(clause, ", ", item);
}

std::string ToODBCStr(int value) {
    return std::to_string(value);
}

std::string ToODBCStr(long value) {
    return value == -1 ? nullLiteral : std::to_string(value);
}

std::string ToODBCStr(double value) {
    return DoubleToFixedStr(value, sqlDecimals);
}

// A null pointer and a null amount both end up as NULL, the second through CurrencyToODBCStr.
std::string ToODBCStr(const platform::Currency* value) {
    return value ? CurrencyToODBCStr(*value, sqlDecimals) : nullLiteral;
}

std::string ToODBCStr(const std::string& value) {
    if (value.empty())
        return nullLiteral;
    // Quotes are doubled before "|" is replaced, because the replacement brings quotes that must
    // stay single: a|b becomes 'a' + Chr(124) + 'b'.
    std::string literal = quoted(value);
    // Access reads "|" in a literal as a parameter marker.
    if (CurrentDBType == DBType_AccessSqlServer)
        literal = ReplaceStr(literal, "|", "' + Chr(124) + '");
    return literal;
}

std::string ToODBCStr(const platform::OleDate& value, int withTime) {
    return IsNullDateTime(value) ? nullLiteral : OleDateTimeToODBCStr(value, withTime);
}

std::string CurrencyToODBCStr(const platform::Currency& value, int) {
    // A null amount has no text; written as a literal it is NULL.
    if (value.isNull())
        return nullLiteral;
    std::string text = CurrencyToStr(value);
    size_t point = text.find('.');
    // Surplus decimals are cut off, not rounded: in 12.34567 the point is at 2, so 7 characters
    // remain, 12.3456. Shorter text is not padded.
    if (point != std::string::npos && text.size() > point + 1 + currencyDecimals)
        text.resize(point + 1 + currencyDecimals);
    return text;
}

std::string OleDateTimeToODBCStr(const platform::OleDate& value, int withTime) {
    return OleDateTimeToODBCStr(value, withTime, CurrentDBType);
}

// Month, day and time parts go unpadded into the Oracle and Access forms; only the ISO form below
// needs fixed widths.
std::string OleDateTimeToODBCStr(const platform::OleDate& value, int withTime, enum_DBType kind) {
    std::string y = std::to_string(value.year()), m = std::to_string(value.month()),
                d = std::to_string(value.day()), h = std::to_string(value.hour()),
                n = std::to_string(value.minute()), s = std::to_string(value.second());
    switch (kind) {
    case DBType_Oracle:
        return withTime ? "TO_DATE('" + y + "-" + m + "-" + d + " " + h + ":" + n + ":" + s +
                              "','YYYY-MM-DD HH24:MI:SS')"
                        : "TO_DATE('" + y + "-" + m + "-" + d + "','YYYY-MM-DD')";
    case DBType_AccessSqlServer:
        return withTime ? "#" + m + "/" + d + "/" + y + " " + h + ":" + n + ":" + s + "#"
                        : "#" + m + "/" + d + "/" + y + "#";
    case DBType_SQLite:
    case DBType_PostgreSQL: {
        // ISO dates may be compared as text, which follows the calendar only with leading zeros:
        // '2024-3-5' would sort after '2024-10-01'.
        std::string date =
            padded(value.year(), 4) + "-" + padded(value.month(), 2) + "-" + padded(value.day(), 2);
        if (withTime)
            date += " " + padded(value.hour(), 2) + ":" + padded(value.minute(), 2) + ":" +
                    padded(value.second(), 2);
        return "'" + date + "'";
    }
    // Callers must be ready for this empty text; ColumnValueToODBCStr falls back to a quoted
    // literal.
    default:
        return "";
    }
}

std::string ColumnValueToODBCStr(const kzlClass_RecordsetMember& field, enum_DBType kind) {
    const std::string& text = field.GetValue();
    // The driver's SQL type overrules the column type for dates. A bare time is handled as a
    // timestamp, so its time part is written.
    enum_ColumnType type = field.GetColumnType();
    // Drivers asked for ODBC 2 report dates with the older codes.
    if (field.GetSQLType() == SQL_DATE)
        type = ColumnType_Date;
    else if (field.GetSQLType() == SQL_TIMESTAMP || field.GetSQLType() == SQL_TIME)
        type = ColumnType_Timestamp;
    switch (type) {
    case ColumnType_Text:
        return ToODBCStr(text);
    case ColumnType_Boolean:
        return StrToLong(text) > 0 ? "true" : "false";
    case ColumnType_Date:
    case ColumnType_Timestamp: {
        const int withTime = type == ColumnType_Timestamp ? 1 : 0;
        platform::OleDate date;
        if (StrToOleDateTime(text, &date, withTime)) {
            std::string literal = OleDateTimeToODBCStr(date, withTime, kind);
            if (!literal.empty())
                return literal;
        }
        // Reached when the text is not a readable date or the kind has no date literal. This
        // fallback quotes by CurrentDBType, not by the kind passed in.
        return ToODBCStr(text);
    }
    default:
        return text;
    }
}

platform::Currency ODBCStrToCurrency(const std::string& text) {
    std::string number = TrimStr(text);
    // Without a decimal mark the last four digits are the decimals.
    if (number.find_first_of(".,") == std::string::npos) {
        // Puts the point before the last four digits: 1234567 has 7 characters, so split is 3 and
        // the number becomes 123.4567.
        size_t split = number.size() > currencyDecimals ? number.size() - currencyDecimals : 0;
        number = number.substr(0, split) + "." + number.substr(split);
    }
    platform::Currency value =
        platform::Currency::parse(number, platform::DecimalMark::pointOrComma);
    return value.isValid() ? value : platform::Currency();
}

int ODBCStrToBool(const std::string& text) {
    return text == "1" ? 1 : 0;
}
