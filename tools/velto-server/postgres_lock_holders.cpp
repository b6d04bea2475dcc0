/*
 * Asks PostgreSQL, over an ODBC connection opened for this one query, which sessions block a given
 * one while idle in a transaction begun long enough ago. The constructor gets as far as it can,
 * the query runs on its single statement, and the destructor closes everything before the caller
 * goes on. A failed connect or query gives an empty list, not an error, so empty does not prove
 * that nothing blocks.
 */
#include "tools/velto-server/postgres_lock_holders.h"

#include <cstdint>

#include "velto/odbc_api_wrapper.h"
#include "velto/remote_reference.h"

namespace {

// The handles of one short connection, freed in the reverse order.
class ShortConnection {
public:
    explicit ShortConnection(const std::string& driverText) {
        if (!SQL_SUCCEEDED(api_.APIAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment_)))
            return;
        // ODBC wants the version set before a connection handle is allocated; the integer travels
        // in the pointer argument itself.
        api_.APISetEnvAttr(environment_, SQL_ATTR_ODBC_VERSION,
                           reinterpret_cast<void*>(std::intptr_t(SQL_OV_ODBC3)), 0);
        if (!SQL_SUCCEEDED(api_.APIAllocHandle(SQL_HANDLE_DBC, environment_, &connection_)))
            return;
        std::string in = driverText;
        std::string out;
        connected_ = SQL_SUCCEEDED(
            api_.APIDriverConnect(connection_, nullptr, &in, &out, SQL_DRIVER_NOPROMPT));
        if (connected_)
            api_.APIAllocHandle(SQL_HANDLE_STMT, connection_, &statement_);
    }
    ~ShortConnection() {
        // The constructor may have stopped at any step, so each one is undone only if it was
        // reached. A connection handle cannot be freed while still connected.
        if (statement_ != SQL_NULL_HANDLE)
            api_.APIFreeHandle(SQL_HANDLE_STMT, statement_);
        if (connected_)
            api_.APIDisconnect(connection_);
        if (connection_ != SQL_NULL_HANDLE)
            api_.APIFreeHandle(SQL_HANDLE_DBC, connection_);
        if (environment_ != SQL_NULL_HANDLE)
            api_.APIFreeHandle(SQL_HANDLE_ENV, environment_);
    }
    // A copy would free the same handles a second time.
    ShortConnection(const ShortConnection&) = delete;
    ShortConnection& operator=(const ShortConnection&) = delete;

    // The first column of every row; none when the query fails.
    std::vector<std::string> column(const std::string& query) {
        std::vector<std::string> values;
        if (statement_ == SQL_NULL_HANDLE || !SQL_SUCCEEDED(api_.APIExecDirect(statement_, query)))
            return values;
        while (SQL_SUCCEEDED(api_.APIFetch(statement_))) {
            std::string value;
            api_.APIGetData(statement_, 1, &value);
            values.push_back(value);
        }
        return values;
    }

private:
    kzlClass_ODBCAPIWrapper api_;
    SQLHANDLE environment_ = SQL_NULL_HANDLE;
    SQLHANDLE connection_ = SQL_NULL_HANDLE;
    SQLHANDLE statement_ = SQL_NULL_HANDLE;
    bool connected_ = false;
};

} // namespace

std::vector<long> IdleLockHolders(const std::string& driverText, long waiting,
                                  std::chrono::seconds age) {
    ShortConnection connection(driverText);
    std::vector<long> holders;
    // Age counts from the transaction's start, not from when it fell idle: with age 30, one begun
    // 40 seconds ago is listed even if idle for just a second. The pattern's % also takes in
    // aborted transactions.
    for (const std::string& session : connection.column(
             "SELECT pid FROM pg_stat_activity WHERE pid = ANY (pg_blocking_pids(" +
             std::to_string(waiting) +
             ")) AND state LIKE 'idle in transaction%' AND xact_start <= now() - interval '" +
             std::to_string(age.count()) + " seconds'"))
        holders.push_back(long(RapiNumber(session)));
    return holders;
}
