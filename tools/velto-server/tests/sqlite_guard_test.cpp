// The guard every SQLite connection of the server gets: SQLite itself
// refuses, while it prepares, what a client may not reach, however the text
// spelled it; the server's own work is let through. Only the test's own
// connection is guarded, not those the program's other tests open.
#include <filesystem>
#include <string>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "tools/velto-server/sqlite_guard.h"

namespace {

class SqliteGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SQLITE_OK, sqlite3_open(":memory:", &db_));
        GuardSqliteConnection(db_);
        ServerOwnSqliteWork own;
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(db_, "CREATE TABLE boring (id INTEGER, naam TEXT)",
                                          nullptr, nullptr, nullptr));
    }
    void TearDown() override { sqlite3_close(db_); }

    // True when SQLite prepares and runs the statement.
    bool runs(const std::string& statement) {
        return sqlite3_exec(db_, statement.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    sqlite3* db_ = nullptr;
};

} // namespace

TEST_F(SqliteGuardTest, RefusesWhatAClientMayNotReachWhereverItStands) {
    const std::string copy = testing::TempDir() + "sqlite_guard_copy.db";
    std::filesystem::remove(copy);
    const std::string statements[] = {
        "SELECT load_extension('/tmp/x.so')",
        "SELECT \"load_extension\"('/tmp/x.so')",
        "SELECT fts3_tokenizer('simple')",
        "ATTACH DATABASE '/tmp/other.db' AS s",
        "ATTACH ('/tmp/' || 'other.db') AS s",
        "VACUUM INTO '" + copy + "'",
        "PRAGMA hard_heap_limit=1000",
        "PRAGMA writable_schema=1",
        "PRAGMA database_list",
        "PRAGMA user_version=7",
        "SELECT * FROM pragma_database_list",
        "CREATE VIRTUAL TABLE temp.t USING fts5(a)",
        "WITH c(x) AS (SELECT load_extension('/tmp/x.so')) SELECT * FROM c",
    };
    for (const std::string& statement : statements)
        EXPECT_FALSE(runs(statement)) << statement;
    EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST_F(SqliteGuardTest, ASchemaObjectCannotCallIt) {
    ASSERT_TRUE(runs("CREATE VIEW v AS SELECT load_extension('/tmp/x.so')"));
    EXPECT_FALSE(runs("SELECT * FROM v"));
}

TEST_F(SqliteGuardTest, LetsOrdinaryStatementsAndTheServersOwnWorkThrough) {
    const std::string statements[] = {
        "SELECT upper(naam), count(*), json_extract('{\"a\":1}', '$.a') FROM boring",
        "INSERT INTO boring VALUES (1, 'B1')",
        "PRAGMA table_info(boring)",
        "PRAGMA foreign_keys = ON",
        "SELECT name FROM pragma_table_info('boring')",
        "VACUUM",
        "ALTER TABLE boring RENAME TO boringen",
        "SELECT CURRENT_TIMESTAMP, CURRENT_DATE, CURRENT_TIME",
        "SELECT '{\"a\":[1,2]}' -> '$.a', '{\"a\":1}' ->> '$.a'",
    };
    for (const std::string& statement : statements)
        EXPECT_TRUE(runs(statement)) << statement;
    ServerOwnSqliteWork own;
    EXPECT_TRUE(runs("PRAGMA trusted_schema=OFF"));
}
