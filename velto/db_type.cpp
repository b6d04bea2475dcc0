#include "velto/db_type.h"

#include "framework/helpers/text_helpers.h"

enum_DBType CurrentDBType = DBType_Oracle;

enum_DBType DBTypeFromDBMSName(const std::string& name) {
    std::string key = ToUpper(TrimStr(name));
    if (key == "ACCESS" || key == "SQLSERVER")
        return DBType_AccessSqlServer;
    if (key.rfind("ORACLE", 0) == 0)
        return DBType_Oracle;
    if (key == "SQLITE")
        return DBType_SQLite;
    if (key == "POSTGRESQL")
        return DBType_PostgreSQL;
    return DBType_Unknown;
}
