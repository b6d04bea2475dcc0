#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tools/velto-server/handle_numbers.h"
#include "tools/velto-server/memory_budget.h"
#include "tools/velto-server/sqlite_database_capture.h"
#include "tools/velto-server/sqlite_lock_wait.h"
#include "tools/velto-server/statement_watch.h"
#include "velto/odbc_api_wrapper.h"
#include "velto/remote_server.h"

// One connection's dispatcher: carries out the "API…" requests of the remote
// call layer with a local call layer on this machine's unixODBC. Only handles
// it allocated itself are accepted, and only the configured data sources can
// be connected or listed. Whatever the client leaves open is rolled back and
// freed when the connection ends.
class VeltoODBCServer : public kzlClass_RAPIServer {
public:
    // A text value longer than maximumValue bytes is refused. SQLite's memory,
    // for the whole process, is held to sqliteMemory bytes (0: no limit).
    VeltoODBCServer(std::vector<std::string> dataSources, std::size_t maximumValue,
                    std::size_t sqliteMemory = 0);
    ~VeltoODBCServer() override;

    static std::string Version();

    // Allocations beyond these are refused: statement handles, and environment
    // and connection handles together.
    void SetMaximumHandles(std::size_t statements, std::size_t connections) {
        maximumStatements_ = statements;
        maximumConnections_ = connections;
    }
    // Served SQLite databases are switched to write-ahead logging, so readers
    // and a writer go on side by side.
    void SetWriteAheadLog(bool on) { writeAheadLog_ = on; }
    // Columns and parameters bound at once, and the highest number bound.
    void SetMaximumBindings(std::size_t maximum) { maximumBindings_ = maximum; }
    // A database that takes the connection but does not answer fails the
    // connect after this long, so the client is told why (0: no limit).
    void SetLoginTimeout(std::chrono::seconds timeout) { loginTimeout_ = timeout; }
    // Statements and bound values take their memory from here (none: no
    // limit but the count), waiting up to patience when the server is full.
    void SetMemoryBudget(MemoryBudget* memory,
                         std::chrono::milliseconds patience = std::chrono::milliseconds(0)) {
        memory_ = memory;
        memoryPatience_ = patience;
    }
    // The reply to a request for which no memory came free: the result -1,
    // and a diagnostic on the handle it names first, saying whose limit was reached.
    std::string RefuseForMemory(const std::string& request, std::size_t bytes,
                                MemoryBudget::Reached reached);
    // The reply to a request longer than maximum bytes, of which only the head
    // was kept: the result -1, and a diagnostic on the handle it names first.
    std::string RefuseTooLong(const std::string& head, std::size_t maximum);
    // Driver calls that run statements are watched from here on.
    void WatchStatements(std::unique_ptr<StatementWatch> watch) { watch_ = std::move(watch); }
    // A lock wait on a served SQLite database ends with the watched call (or
    // at its time limit), and while it goes on, waiting is told. After
    // WatchStatements.
    void WaitForLocks(std::function<void()> waiting);
    // Work done since the last commit or rollback of a connection without
    // autocommit, or a transaction SQLite holds open, however it was begun.
    bool HasOpenTransaction() const;
    // A statement on a PostgreSQL source that waits for a lock has end told
    // the sessions that hold it, idle in a transaction open for age or longer.
    void EndIdleLockHolders(std::chrono::seconds age,
                            std::function<void(const std::vector<long>&)> end);
    // The PostgreSQL sessions of this connection's databases.
    std::vector<long> PostgresSessions() const;

protected:
    void OnExecute() override;
    // A variable still bound to statements takes them with it, so
    // the driver never writes into freed storage; the client's own free of
    // that statement, which follows, then succeeds.
    void OnReleasePointer(void* storage) override;

private:
    std::string refuseRequest(const std::string& head, const std::string& message,
                              const char* state = "28000");
    SQLRETURN allocHandle();
    SQLRETURN freeHandle();
    SQLRETURN freeStatement(SQLHANDLE statement);
    void forgetStatement(SQLHANDLE statement);
    SQLRETURN disconnect();
    // Ends a connection in whatever state its client left it: its statements
    // are freed, its transaction rolled back (by the driver, and in SQL when
    // SQLite still holds one) and it is disconnected.
    void endConnection(SQLHANDLE connection);
    void freeStatementsOf(SQLHANDLE connection);
    SQLRETURN runOwnStatement(SQLHANDLE connection, const std::string& text);
    SQLRETURN execDirect();
    SQLRETURN endTransaction();
    SQLRETURN setUpSqlite(SQLHANDLE connection);
    // Watches the call on statement while the result lives (nothing without a watch).
    std::optional<StatementWatch::Running> watching(SQLHANDLE statement);
    SQLRETURN getText();
    SQLRETURN driverConnect();
    SQLRETURN getInfo();
    SQLRETURN setAttribute(bool environment);
    SQLRETURN getConnectAttr();
    SQLRETURN dataSources();
    SQLRETURN catalogue(const std::string& function, int texts);
    SQLRETURN bind(bool column);
    SQLRETURN describeCol();
    SQLRETURN getDiagRec();

    // The handle in item n when this connection allocated it.
    bool known(int number, SQLHANDLE* handle) const;
    bool allowed(const std::string& dataSource) const;
    bool isSqlite(SQLHANDLE connection);
    // The session's number when the connection is to PostgreSQL.
    std::optional<long> postgresSession(SQLHANDLE connection);
    // While the statement runs, its lock holders are looked for.
    void lookForLockHolders(SQLHANDLE connection);
    // A connect failed because a database was locked.
    bool isLockedOut(SQLHANDLE connection);
    // A refusal with a diagnostic record of the server's own.
    SQLRETURN refuse(SQLHANDLE handle, const std::string& message, const char* state = "28000");
    // The handle is a connection on SQLite or one of its statements.
    bool onSqlite(SQLHANDLE handle) const;

    kzlClass_ODBCAPIWrapper api_;
    std::vector<std::string> dataSources_;
    HandleNumbers numbers_;
    // Numbers of statements freed with a released variable.
    std::set<std::string> freedEarly_;
    std::size_t maximumValue_;
    std::size_t maximumStatements_ = 1000;
    std::size_t maximumConnections_ = 16;
    std::size_t sqliteMemory_;
    bool writeAheadLog_ = false;
    std::unique_ptr<StatementWatch> watch_;
    std::unique_ptr<SqliteLockWait> lockWait_;
    // The data source each connection was connected to, told instead of its file.
    std::map<SQLHANDLE, std::string> dataSourceOf_;
    std::set<SQLHANDLE> autocommitOff_;
    std::set<SQLHANDLE> pendingWork_;
    std::multimap<void*, SQLHANDLE> boundTo_;
    // Statement, column (or parameter) and number of each value bound.
    std::map<std::tuple<SQLHANDLE, bool, SQLUSMALLINT>, MemoryBudget::Share> bindings_;
    MemoryBudget* memory_ = nullptr;
    std::chrono::milliseconds memoryPatience_{0};
    std::size_t maximumBindings_ = 64;
    std::chrono::seconds loginTimeout_{0};
    std::map<SQLHANDLE, SQLHANDLE> connectionOf_;
    // Connections on SQLite, whose statements are checked before they run.
    std::set<SQLHANDLE> sqliteConnections_;
    // Their databases, asked whether a transaction is open.
    std::map<SQLHANDLE, sqlite3*> sqliteDatabaseOf_;
    // Connections on PostgreSQL: their session, and the text they were made with.
    std::map<SQLHANDLE, long> postgresSessionOf_;
    std::map<SQLHANDLE, std::string> driverTextOf_;
    std::chrono::seconds holdersAge_{0};
    std::function<void(const std::vector<long>&)> endHolders_;
    std::vector<std::pair<SQLSMALLINT, SQLHANDLE>> openHandles_;
    SQLHANDLE refusedHandle_ = SQL_NULL_HANDLE;
    std::string refusal_;
    const char* refusalState_ = "28000";
    // What each statement holds of the client's memory.
    std::map<SQLHANDLE, MemoryBudget::Share> statementMemory_;
};
