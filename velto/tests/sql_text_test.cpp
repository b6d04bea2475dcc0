/*
 * Checks the functions that turn values into SQL text and build filters, clauses and queries, by
 * comparing exact strings without any connection. What they write for dates and pipes depends on
 * the process-wide CurrentDBType, so tests that need another kind set it themselves before
 * calling. The fixture puts the kind back afterwards, so the order of the tests does not matter.
 */
#include "velto/sql_text.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "velto/db_type.h"

namespace {

// Each test starts with the process-wide database kind a process starts with
// (Oracle), whatever the tests before it connected to, and leaves the kind it
// found.
class SqlText : public ::testing::Test {
protected:
    void SetUp() override { CurrentDBType = DBType_Oracle; }
    void TearDown() override { CurrentDBType = found_; }

private:
    // Initialised when gtest constructs the fixture, which is before SetUp overwrites the kind, so
    // it holds the value TearDown must restore.
    enum_DBType found_ = CurrentDBType;
};

// Month, day, hour and minute have one digit each, which shows whether a database kind gets them
// padded: 2003-7-4 for Oracle, 2003-07-04 for SQLite.
const platform::OleDate july4 = platform::OleDate::fromParts(2003, 7, 4, 9, 5, 0);

} // namespace

// Connecting sets the kind for the whole process: the start's kind shows in a
// process of its own (the program started again for this test alone).
TEST_F(SqlText, StartsWithTheOracleKind) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(CurrentDBType == DBType_Oracle ? 0 : 1), ::testing::ExitedWithCode(0),
                "");
}

// AND is written only when the filter already holds something. Doubles get four decimals, while a
// currency drops its closing zeros: 125000 is scaled by 10,000 and becomes 12.5.
TEST_F(SqlText, AppendsConditionsToAFilter) {
    EXPECT_EQ("naam = 'O''Brien'", AddToFilter("", "naam", std::string("O'Brien")));
    EXPECT_EQ("a = 1 AND id IS NULL", AddToFilter("a = 1", "id", 0L));
    EXPECT_EQ("id = 7", AddToFilter("", "id", 7));
    EXPECT_EQ("id = -7", AddToFilter("", "id", -7L));
    EXPECT_EQ("x = 2.5000", AddToFilter("", "x", 2.5));
    EXPECT_EQ("p = 12.5", AddToFilter("", "p", platform::Currency::fromScaled(125000)));
    EXPECT_EQ("t = 'a|b'", AddToFilter("", "t", std::string("a|b")));
}

// A filter cannot ask for a zero number: 0 stands for a missing value, as do an empty text and the
// moment 1970-1-1 1:00:00.
TEST_F(SqlText, WritesMissingValuesAsIsNull) {
    EXPECT_EQ("c IS NULL", AddToFilter("", "c", 0));
    EXPECT_EQ("c IS NULL", AddToFilter("", "c", 0.0));
    EXPECT_EQ("c IS NULL", AddToFilter("", "c", platform::Currency::null()));
    EXPECT_EQ("c IS NULL", AddToFilter("", "c", platform::OleDate::null()));
    EXPECT_EQ("c IS NULL", AddToFilter("", "c", platform::OleDate::fromParts(1970, 1, 1, 1)));
    EXPECT_EQ("c IS NULL", AddToFilter("", "c", std::string()));
}

// An unknown kind gives an empty literal, so the filter built from it ends after the equals sign.
TEST_F(SqlText, WritesDateLiteralsPerDatabaseKind) {
    struct Case {
        enum_DBType kind;
        const char* withTime;
        const char* dateOnly;
    } cases[] = {
        {DBType_Oracle, "TO_DATE('2003-7-4 9:5:0','YYYY-MM-DD HH24:MI:SS')",
         "TO_DATE('2003-7-4','YYYY-MM-DD')"},
        {DBType_AccessSqlServer, "#7/4/2003 9:5:0#", "#7/4/2003#"},
        {DBType_Unknown, "", ""},
        {DBType_SQLite, "'2003-07-04 09:05:00'", "'2003-07-04'"},
        {DBType_PostgreSQL, "'2003-07-04 09:05:00'", "'2003-07-04'"},
    };
    for (const Case& c : cases) {
        CurrentDBType = c.kind;
        EXPECT_EQ(c.withTime, OleDateTimeToODBCStr(july4, 1)) << c.kind;
        EXPECT_EQ(c.dateOnly, OleDateTimeToODBCStr(july4, 0)) << c.kind;
        EXPECT_EQ(std::string("d = ") + c.dateOnly, AddToFilter("", "d", july4)) << c.kind;
    }
}

// The older filter keeps dates on or after the given one and the younger filter those on or before
// it; the day itself passes both. Oracle and Access compare a difference with 0, the other kinds
// compare the column directly.
TEST_F(SqlText, WritesDateFiltersPerDatabaseKind) {
    struct Case {
        enum_DBType kind;
        const char* older;
        const char* younger;
    } cases[] = {
        {DBType_Oracle, "d - TO_DATE('2003-7-4','YYYY-MM-DD') >= 0",
         "d - TO_DATE('2003-7-4','YYYY-MM-DD') <= 0"},
        {DBType_AccessSqlServer, "d - #7/4/2003# >= 0", "d - #7/4/2003# <= 0"},
        {DBType_SQLite, "d >= '2003-07-04'", "d <= '2003-07-04'"},
        {DBType_PostgreSQL, "d >= '2003-07-04'", "d <= '2003-07-04'"},
    };
    for (const Case& c : cases) {
        CurrentDBType = c.kind;
        EXPECT_EQ(c.older, AddToOlderThanFilter("", "d", july4)) << c.kind;
        EXPECT_EQ(std::string("a = 1 AND ") + c.younger,
                  AddToYoungerThanFilter("a = 1", "d", july4))
            << c.kind;
    }
    // A missing date gives no condition but the column name with an error mark behind it.
    EXPECT_EQ("datum!ERROR!", AddToOlderThanFilter("", "datum", platform::OleDate::null()));
}

// The type decides what counts as missing: -1 as a long is NULL, as an int it is written as a
// number.
TEST_F(SqlText, WritesLiterals) {
    EXPECT_EQ("NULL", ToODBCStr(std::string()));
    EXPECT_EQ("'it''s'", ToODBCStr(std::string("it's")));
    EXPECT_EQ("NULL", ToODBCStr(-1L));
    EXPECT_EQ("-1", ToODBCStr(-1));
    EXPECT_EQ("42", ToODBCStr(42L));
    EXPECT_EQ("-0.0500", ToODBCStr(-0.05));
    EXPECT_EQ("NULL", ToODBCStr(static_cast<const platform::Currency*>(nullptr)));
    platform::Currency amount = platform::Currency::fromScaled(123456);
    EXPECT_EQ("12.3456", ToODBCStr(&amount));
    EXPECT_EQ("NULL", ToODBCStr(platform::OleDate::fromParts(1970, 1, 1, 1, 0, 0), 1));
    // One second past the moment that stands for a missing date, and it is an ordinary date again.
    EXPECT_EQ("TO_DATE('1970-1-1 1:0:1','YYYY-MM-DD HH24:MI:SS')",
              ToODBCStr(platform::OleDate::fromParts(1970, 1, 1, 1, 0, 1), 1));
}

// For Access the text is split at the pipe and joined again with Chr(124), the code of that
// character; the other kinds keep it inside the quotes.
TEST_F(SqlText, RewritesPipesOnlyForAccess) {
    const std::string text = "a|b";
    CurrentDBType = DBType_AccessSqlServer;
    EXPECT_EQ("'a' + Chr(124) + 'b'", ToODBCStr(text));
    for (enum_DBType kind : {DBType_Oracle, DBType_Unknown, DBType_SQLite, DBType_PostgreSQL}) {
        CurrentDBType = kind;
        EXPECT_EQ("'a|b'", ToODBCStr(text)) << kind;
    }
}

// Empty columns and an empty table become an asterisk, while an empty condition or order leaves
// out its whole clause.
TEST_F(SqlText, BuildsQueriesAndClauses) {
    EXPECT_EQ("SELECT * FROM *", ConstructQuery("", "", "", ""));
    EXPECT_EQ("SELECT a, b FROM t ORDER BY a", ConstructQuery("a, b", "t", "", "a"));
    EXPECT_EQ("SELECT a FROM t WHERE x = 1", ConstructQuery("a", "t", "x = 1", ""));
    EXPECT_EQ("y = 2", AddToWhereClause("", "y = 2"));
    EXPECT_EQ("x = 1 AND y = 2", AddToWhereClause("x = 1", "y = 2"));
    // The comma is written even when nothing follows it, so a caller should not add an empty
    // column.
    EXPECT_EQ("a, ", AddToSelectClause("a", ""));
    EXPECT_EQ("t, u", AddToFromClause("t", "u"));
    EXPECT_EQ("a, b DESC", AddToOrderByClause("a", "b DESC"));
}

// Without a decimal sign the digits are taken as the scaled number itself: 1234 means 0.1234. With
// a point or comma the value is scaled by 10,000, so 12,34 gives 123400. Unreadable text gives a
// valid zero, not a null.
TEST_F(SqlText, ReadsCurrencyAndFlagTexts) {
    struct Case {
        const char* text;
        std::int64_t scaled;
    } cases[] = {{"123400", 123400}, {"1234", 1234}, {"12.3400", 123400}, {"12,34", 123400},
                 {"-5.5", -55000},   {"", 0},        {"abc", 0}};
    for (const Case& c : cases) {
        platform::Currency value = ODBCStrToCurrency(c.text);
        EXPECT_EQ(c.scaled, value.scaled()) << c.text;
        EXPECT_TRUE(value.isValid()) << c.text;
    }
    EXPECT_EQ(1, ODBCStrToBool("1"));
    // Only the exact text 1 is true; even a blank in front of it makes it false.
    for (const char* no : {"TRUE", "true", " 1", "0", ""})
        EXPECT_EQ(0, ODBCStrToBool(no)) << no;
}
