#pragma once

#include <string>

// The kind of database product behind a connection; it decides how the SQL
// text helpers write literals.
enum enum_DBType {
    DBType_Unknown = 0,
    DBType_AccessSqlServer = 1,
    DBType_Oracle = 2,
    DBType_SQLite = 3,
    DBType_PostgreSQL = 4,
};

// The kind of the most recent connection in this process; Oracle before the first.
extern enum_DBType CurrentDBType;

// Reads the driver's SQL_DBMS_NAME answer.
enum_DBType DBTypeFromDBMSName(const std::string& name);
