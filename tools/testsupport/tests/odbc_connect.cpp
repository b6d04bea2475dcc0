/*
 * Runs one query over a plain ODBC connection and folds success and failure into a single returned
 * string. Handles are allocated in the order environment, connection, statement and freed in
 * reverse, with the disconnect between statement and connection. A failure's text is read from the
 * handle that the failing call used, so it is fetched before that handle is freed.
 */
#include "tools/testsupport/tests/odbc_connect.h"

#include <sql.h>
#include <sqlext.h>

namespace testsupport {
namespace {

// Takes only the first diagnostic record. The zeroed buffers stay empty when there is none, which
// gives "error : ".
std::string diagnostic(SQLSMALLINT type, SQLHANDLE handle) {
    SQLCHAR state[6] = {};
    SQLCHAR text[512] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    SQLGetDiagRec(type, handle, 1, state, &native, text, sizeof text, &length);
    return std::string("error ") + reinterpret_cast<char*>(state) + ": " +
           reinterpret_cast<char*>(text);
}

} // namespace

std::string selectOneThrough(const std::string& connectionString) {
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    SQLHSTMT statement = SQL_NULL_HSTMT;
    std::string result;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment);
    // The driver manager wants the ODBC version set before it allocates a connection from the
    // environment.
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
    auto* text = reinterpret_cast<SQLCHAR*>(const_cast<char*>(connectionString.c_str()));
    if (!SQL_SUCCEEDED(SQLDriverConnect(connection, nullptr, text, SQL_NTS, nullptr, 0, nullptr,
                                        SQL_DRIVER_NOPROMPT))) {
        result = diagnostic(SQL_HANDLE_DBC, connection);
    } else {
        SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
        SQLCHAR value[32] = {};
        SQLLEN indicator = 0;
        if (SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)"SELECT 1", SQL_NTS)) &&
            SQL_SUCCEEDED(SQLFetch(statement)) &&
            SQL_SUCCEEDED(SQLGetData(statement, 1, SQL_C_CHAR, value, sizeof value, &indicator)))
            result = reinterpret_cast<char*>(value);
        else
            result = diagnostic(SQL_HANDLE_STMT, statement);
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
        SQLDisconnect(connection);
    }
    SQLFreeHandle(SQL_HANDLE_DBC, connection);
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    return result;
}

} // namespace testsupport
