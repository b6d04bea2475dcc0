/*
 * Runs SQL over one ODBC connection and returns the results as texts. The constructor connects or
 * throws, so an existing object has an open connection. query() uses a new statement handle for
 * each call, fetches row by row and reads the columns through columnText(), while value() picks
 * one field out of its result. Errors pass through diagnostic(), which must read the handle before
 * it is freed.
 */
#include "tools/testsupport/odbc_session.h"

#include <memory>
#include <stdexcept>

#include <sql.h>
#include <sqlext.h>

namespace testsupport {
namespace {

std::string diagnostic(SQLSMALLINT type, SQLHANDLE handle) {
    SQLCHAR state[6] = {};
    SQLCHAR text[1024] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    // Reads the first diagnostic record only. Without one the zeroed buffers give just ": ", and a
    // message over 1023 characters is cut.
    SQLGetDiagRec(type, handle, 1, state, &native, text, sizeof text, &length);
    return std::string(reinterpret_cast<char*>(state)) + ": " + reinterpret_cast<char*>(text);
}

struct StatementDeleter {
    void operator()(void* statement) const { SQLFreeHandle(SQL_HANDLE_STMT, statement); }
};

// Repeated SQLGetData calls return successive pieces of a long value. For 5000 characters the
// first call gives 4095 and an indicator of 5000, the second the other 905 and an indicator of
// 905, which ends the loop.
std::string columnText(SQLHSTMT statement, SQLUSMALLINT column) {
    std::string text;
    char buffer[4096];
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN result =
            SQLGetData(statement, column, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
        if (result == SQL_NO_DATA || indicator == SQL_NULL_DATA)
            return text;
        if (!SQL_SUCCEEDED(result))
            throw std::runtime_error(diagnostic(SQL_HANDLE_STMT, statement));
        // The indicator is the length still to be read before this call, without the terminator.
        // At 4096 the text no longer fits, as the buffer needs one place for the terminating zero.
        const bool truncated =
            indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof buffer);
        text += truncated ? std::string(buffer, sizeof buffer - 1) : std::string(buffer);
        if (!truncated)
            return text;
    }
}

} // namespace

OdbcSession::OdbcSession(const std::string& connectionString) {
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment_);
    // The version must be set before a connection is allocated on the environment.
    SQLSetEnvAttr(environment_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3),
                  0);
    SQLAllocHandle(SQL_HANDLE_DBC, environment_, &connection_);
    auto* text = reinterpret_cast<SQLCHAR*>(const_cast<char*>(connectionString.c_str()));
    if (!SQL_SUCCEEDED(SQLDriverConnect(connection_, nullptr, text, SQL_NTS, nullptr, 0, nullptr,
                                        SQL_DRIVER_NOPROMPT))) {
        // The destructor does not run when the constructor throws, so both handles are freed here,
        // after the message has been read from the connection.
        const std::string message = diagnostic(SQL_HANDLE_DBC, connection_);
        SQLFreeHandle(SQL_HANDLE_DBC, connection_);
        SQLFreeHandle(SQL_HANDLE_ENV, environment_);
        throw std::runtime_error("cannot connect to " + connectionString + ": " + message);
    }
}

OdbcSession::~OdbcSession() {
    // The order is fixed: disconnect, free the connection, then its environment.
    SQLDisconnect(connection_);
    SQLFreeHandle(SQL_HANDLE_DBC, connection_);
    SQLFreeHandle(SQL_HANDLE_ENV, environment_);
}

OdbcSession::Rows OdbcSession::query(const std::string& statementText) {
    SQLHSTMT handle = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, connection_, &handle);
    // Frees the handle on every way out, the throws included.
    std::unique_ptr<void, StatementDeleter> statement(handle);
    auto* text = reinterpret_cast<SQLCHAR*>(const_cast<char*>(statementText.c_str()));
    const SQLRETURN executed = SQLExecDirect(handle, text, SQL_NTS);
    // An UPDATE or DELETE that touches no row may end this way; it is no error.
    if (executed == SQL_NO_DATA)
        return {};
    if (!SQL_SUCCEEDED(executed))
        throw std::runtime_error(diagnostic(SQL_HANDLE_STMT, handle) + "\n  in: " + statementText);
    SQLSMALLINT columns = 0;
    SQLNumResultCols(handle, &columns);
    Rows rows;
    // A statement without a result set has 0 columns, and fetching from it would be an error.
    while (columns > 0) {
        const SQLRETURN fetched = SQLFetch(handle);
        if (fetched == SQL_NO_DATA)
            break;
        if (!SQL_SUCCEEDED(fetched))
            throw std::runtime_error(diagnostic(SQL_HANDLE_STMT, handle) +
                                     "\n  in: " + statementText);
        auto& row = rows.emplace_back();
        // ODBC numbers columns from 1, and many drivers let SQLGetData read them in rising order
        // only.
        for (SQLUSMALLINT column = 1; column <= columns; ++column)
            row.push_back(columnText(handle, column));
    }
    return rows;
}

std::string OdbcSession::value(const std::string& statement) {
    const Rows rows = query(statement);
    return rows.empty() || rows.front().empty() ? std::string() : rows.front().front();
}

} // namespace testsupport
