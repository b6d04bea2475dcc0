// How the statement check reads a text: once, front to back, however it
// nests, and only as long as it is let; and braces only where the driver
// leaves them as they are.
#include <string>

#include <gtest/gtest.h>

#include "tools/velto-server/sqlite_statement_check.h"

namespace {

std::string repeated(const std::string& part, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += part;
    return text;
}

// How often the check asks whether to stop: once for each token it reads.
std::size_t tokensRead(const std::string& statement) {
    std::size_t asked = 0;
    // The answer false lets the check read on, and its verdict is dropped: here only the number of
    // questions counts.
    RefusedOnServedSqlite(statement, [&] {
        ++asked;
        return false;
    });
    return asked;
}

} // namespace

TEST(SqliteStatementCheckReading, ReadsEachTokenOnceHoweverTheTextNests) {
    struct Case {
        std::string head;
        std::string part;
        std::string tail;
    };
    // A text is the head, the part many times over and the tail. The brackets are left open on
    // purpose, as the test is about the reading and not about valid SQL.
    const Case cases[] = {
        {"SELECT 1 WHERE 1 ", "IN(", ""},
        {"SELECT 1 WHERE 1 IN (1)", " OR 1 IN (1)", ""},
        {"SELECT ", "abs(", "1"},
        {"WITH c(x) AS (SELECT 1) SELECT ", "CAST(", "1"},
        {"", "VACUUM ", ""},
        {"SELECT '", "{x}", "'"},
    };
    for (const Case& each : cases) {
        // Reading the rest again at each level would grow with the square: 40 times the text would
        // give about 1600 times the tokens, far over the bound. The extra 40 leaves room for a few
        // tokens that do not grow with the text.
        const std::size_t small = tokensRead(each.head + repeated(each.part, 1000) + each.tail);
        const std::size_t large = tokensRead(each.head + repeated(each.part, 40000) + each.tail);
        // Forty times the text: at most forty times the reading.
        EXPECT_LE(large, 40 * small + 40) << each.head << each.part;
    }
}

TEST(SqliteStatementCheckReading, NestingBeyondWhatSqliteParsesIsRefused) {
    // At 200000 levels a check that called itself for each bracket could also run out of stack, so
    // the refusal has to come in time. Ninety levels, properly closed, must still pass.
    EXPECT_NE("", RefusedOnServedSqlite("SELECT 1 WHERE 1 " + repeated("IN(", 200000)));
    EXPECT_EQ("", RefusedOnServedSqlite("SELECT " + repeated("(", 90) + "1" + repeated(")", 90)));
}

TEST(SqliteStatementCheckReading, StopsWhenItIsAskedTo) {
    std::size_t asked = 0;
    // The counter goes up before it is compared: questions 1 to 100 answer false and question 101
    // answers true. A final count of 101 shows that the check stopped at once and did not ask
    // again, with most of the 10000 additions unread.
    const std::string refusal = RefusedOnServedSqlite("SELECT " + repeated("1 + ", 10000) + "1",
                                                      [&] { return ++asked > 100; });
    EXPECT_NE(std::string::npos, refusal.find("afgebroken")) << refusal;
    EXPECT_EQ(101u, asked);
}

TEST(SqliteStatementCheckReading, BracesOnlyInsideTextsTheDriverSeesAsSQLiteDoes) {
    struct Case {
        std::string statement;
        bool refused;
    };
    const Case cases[] = {
        {"SELECT {fn upper('a')}", true},
        {"SELECT blob_import{}('/etc/hostname')", true},
        {"ATT{}ACH 'x' AS a", true},
        {"SELECT {d '2020-01-01'}", true},
        {"SELECT 1 /* {} */", true},
        {"SELECT 1 -- }", true},
        {"SELECT [a{}b]", true},
        {"SELECT `a{}b`", true},
        {"SELECT {", true},
        {"}", true},
        {"/* ' */ SELECT '{x}'", true},
        {"SELECT 1 AS [it's], '{x}'", true},
        {"SELECT x'41', '{x}'", true},
        {"SELECT $a('x'), '{x}'", true},
        {"SELECT '{fn blob_import(''x'')}'", false},
        {"SELECT \"a{}b\", '}{', 'it''s {d}'", false},
        {"INSERT INTO t VALUES ('{\"a\": 1}')", false},
        {"SELECT json_extract('{\"a\":1}', '$.a')", false},
        {"SELECT 'unclosed {", false},
        {"SELECT x'41', \"it's\" /* ' */", false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.refused, !RefusedOnServedSqlite(each.statement).empty()) << each.statement;
}
