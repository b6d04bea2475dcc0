/*
 * Checks how a driver's product name is turned into a kind of database: case and outer blanks
 * don't count, "ORACLE8" is still Oracle, and an empty or unrecognised name gives DBType_Unknown.
 */
#include "velto/db_type.h"

#include <gtest/gtest.h>

TEST(DBType, FollowsTheDriversProductName) {
    struct Case {
        const char* name;
        enum_DBType kind;
    } cases[] = {
        {"ACCESS", DBType_AccessSqlServer},
        {" sqlserver ", DBType_AccessSqlServer},
        {"Microsoft SQL Server", DBType_Unknown},
        {"Oracle", DBType_Oracle},
        {"ORACLE8", DBType_Oracle},
        {"SQLite", DBType_SQLite},
        {"PostgreSQL", DBType_PostgreSQL},
        {"", DBType_Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.kind, DBTypeFromDBMSName(c.name)) << c.name;
}
