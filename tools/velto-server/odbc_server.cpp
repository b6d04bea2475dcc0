/*
 * Carries out remote calls on the ODBC driver manager. OnExecute picks a method by the function's
 * name; the method turns the client's handle numbers into handles, tests the call against the
 * served sources and the limits, makes the call and writes its outputs back as parameters. A
 * refusal is kept beside its handle, and getDiagRec later hands it out as if the driver had told
 * it. Maps keyed by handle tie statements to connections, and connections to their SQLite database
 * or PostgreSQL session; driverConnect fills the connection maps, execDirect relies on them, and
 * they have to be emptied when a handle goes.
 */
#include "tools/velto-server/odbc_server.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/text.h"
#include "tools/velto-server/connection_text.h"
#include "tools/velto-server/postgres_lock_holders.h"
#include "tools/velto-server/server_log.h"
#include "tools/velto-server/sqlite_guard.h"
#include "tools/velto-server/sqlite_memory_accounts.h"
#include "tools/velto-server/sqlite_schema_trial.h"
#include "tools/velto-server/sqlite_statement_check.h"
#include "tools/velto-server/value_kinds.h"
#include "velto/remote_text.h"
#include "velto/remote_value.h"

namespace {

// The messages ending in a colon are completed where they are used, with the name, number or limit
// concerned.
constexpr const char* notServed = "Gegevensbron wordt niet bediend door deze server: ";
constexpr const char* attributeRefused = "Attribuut wordt door deze server niet ingesteld: ";
constexpr const char* attributeNotRead = "Attribuut wordt door deze server niet gelezen: ";
constexpr const char* infoTypeRefused = "Informatietype wordt door deze server niet gelezen: ";
constexpr const char* valueTooLong = "Waarde groter dan de server toestaat (bytes): ";
constexpr const char* requestTooLong = "Verzoek groter dan de server toestaat (bytes): ";
constexpr const char* tooManyStatements = "Meer statements dan de server per client toestaat: ";
constexpr const char* tooManyConnections = "Meer connecties dan de server per client toestaat: ";
// Whose limit was reached: the client's own share, or the whole server's.
constexpr const char* clientShareFull = "het deel van deze client is vol";
constexpr const char* serverFull =
    "het geheugen van de server is vol door alle clients samen; probeer het later opnieuw";
constexpr const char* noMemory =
    "Server heeft nu geen geheugen vrij voor dit verzoek (out of memory): ";
constexpr const char* noMemoryForStatement =
    "Server heeft geen geheugen vrij voor nog een statement (out of memory): ";
// Added only when the client's own share is full, since its own statements are then what takes the
// room.
constexpr const char* freeStatements = "; geef statements vrij die niet meer nodig zijn";
constexpr const char* outOfMemory =
    "Server heeft geen geheugen vrij voor deze opdracht (out of memory): ";
// The state of a diagnostic for want of memory.
constexpr const char* memoryState = "HY001";
// What one statement costs the driver manager and the driver, measured with a
// small result open (some 19 KiB); a client at maximum-statements stays
// within its quarter of the default request-memory.
constexpr std::size_t statementBytes = 24 * 1024;
// How the SQLite driver tells that SQLite found no memory (a fetch that
// found none tells no error at all).
constexpr std::array<const char*, 4> sqliteOutOfMemory = {"unknown error (7)", "broken result set",
                                                          "out of memory", "not an error (0)"};
// How the drivers tell that a call was cancelled.
constexpr std::array<const char*, 2> cancelled = {"interrupted",
                                                  "canceling statement due to user request"};
// getDiagRec adds the limit in whole seconds and the rest of the sentence.
constexpr const char* cutAtTimeout = "Opdracht afgebroken: de tijdslimiet van ";
constexpr const char* timeoutState = "HYT00";
// A request longer than the server takes: a limit, not a refusal of rights.
constexpr const char* tooLongState = "54000";
// Enough of a request to name its function and handles.
constexpr std::size_t refusedHeadLength = 256;
// What the call layer keeps for one bound value: its text in UTF-8, within
// three times the bound length, as a bound text's stored bytes are limited.
constexpr std::size_t bindingBytes = 3 * rapiBoundLength + 1;
constexpr const char* tooManyBindings =
    "Meer gebonden kolommen en parameters dan de server per client toestaat: ";
// Both names are searched for in text turned to capitals, so they have to be in capitals
// themselves.
constexpr const char* sqliteName = "SQLITE";
constexpr const char* postgresName = "POSTGRES";
// SQLite's word for a database another connection holds.
constexpr const char* lockedOut = "LOCKED";
// How long the driver waits for a lock at a time: while it connects, and
// once more, on top of the server's wait, when SQLite has given up on a lock.
constexpr std::chrono::milliseconds driverLockWait{1};
constexpr const char* settingUpFailed = "Kan de gegevensbron niet veilig instellen";

// An attribute or information type without a kind matches neither form, so whatever the kind
// lookups do not list is refused. A text kind needs the client's text flag set, another kind needs
// it unset; a mismatch would make the driver write a number where a string is expected, or the
// reverse.
bool kindMatches(std::optional<ValueKind> kind, bool isText) {
    return kind && (*kind == ValueKind::text) == isText;
}

bool sameName(const std::string& a, const std::string& b) {
    return platform::toUpper(a) == platform::toUpper(b);
}

} // namespace

VeltoODBCServer::VeltoODBCServer(std::vector<std::string> dataSources, std::size_t maximumValue,
                                 std::size_t sqliteMemory)
    : dataSources_(std::move(dataSources)), maximumValue_(maximumValue),
      sqliteMemory_(sqliteMemory) {
    GuardSqliteConnections();
    api_.SetBoundTextLimit(rapiStoredTextBytes);
}

// Handles go in the reverse of the order in which allocHandle listed them, so a connection is
// freed before the environment it was allocated from.
VeltoODBCServer::~VeltoODBCServer() {
    // A database that stops answering holds the connection's end no longer than a call.
    auto ending = watching(SQL_NULL_HANDLE);
    // Connections first, environments last; pending work is not committed.
    for (auto open = openHandles_.rbegin(); open != openHandles_.rend(); ++open) {
        // Statements are not in openHandles_; endConnection finds them through connectionOf_ and
        // frees them before the connection's own handle goes.
        if (open->first == SQL_HANDLE_DBC)
            endConnection(open->second);
        api_.APIFreeHandle(open->first, open->second);
    }
}

// Frees the statements, rolls back and disconnects, in that order, as an open statement or
// transaction can keep the driver from disconnecting. Unlike disconnect, it leaves the
// connection's entries in the maps, so it suits only the end of the whole object.
void VeltoODBCServer::endConnection(SQLHANDLE connection) {
    freeStatementsOf(connection);
    api_.APIEndTran(SQL_HANDLE_DBC, connection, SQL_ROLLBACK);
    auto database = sqliteDatabaseOf_.find(connection);
    // The rollback above ends a transaction the driver knows of. A BEGIN the client sent as
    // statement text can still leave SQLite outside autocommit, and that transaction is ended by a
    // statement as well.
    if (database != sqliteDatabaseOf_.end() && !IsSqliteAutocommit(database->second)) {
        ServerOwnSqliteWork own;
        runOwnStatement(connection, "ROLLBACK");
    }
    // dataSourceOf_ has an entry only once a connect succeeded, so a handle that was allocated but
    // never connected is not disconnected. A failure is only logged, as no client is left to ask
    // for it.
    if (dataSourceOf_.count(connection) && !SQL_SUCCEEDED(api_.APIDisconnect(connection))) {
        OdbcError error;
        api_.ReadODBCAPIError(SQL_HANDLE_DBC, connection, &error);
        LogLine("verbinding met " + dataSourceOf_[connection] + " niet gesloten: " + error.state +
                " " + error.message);
    }
}

void VeltoODBCServer::freeStatementsOf(SQLHANDLE connection) {
    // The handles are collected first because freeStatement erases from connectionOf_, which would
    // invalidate the iterator of a loop still running over it.
    std::vector<SQLHANDLE> statements;
    for (const auto& [statement, owner] : connectionOf_)
        if (owner == connection)
            statements.push_back(statement);
    for (SQLHANDLE statement : statements)
        freeStatement(statement);
}

// Runs a statement of the server's own on a temporary handle. The handle gets no number and no
// entry in connectionOf_, so it neither counts towards the client's maximum of statements nor
// takes from its memory share.
SQLRETURN VeltoODBCServer::runOwnStatement(SQLHANDLE connection, const std::string& text) {
    SQLHANDLE statement = SQL_NULL_HANDLE;
    SQLRETURN result = api_.APIAllocHandle(SQL_HANDLE_STMT, connection, &statement);
    if (SQL_SUCCEEDED(result)) {
        result = api_.APIExecDirect(statement, text);
        // A statement with a result (PRAGMA journal_mode) is carried out as
        // its first row is fetched, since the SQLite driver steps through results.
        if (SQL_SUCCEEDED(result))
            api_.APIFetch(statement);
        api_.APIFreeHandle(SQL_HANDLE_STMT, statement);
    }
    return result;
}

// The function given to the lock wait reads watch_ each time it is called, so the watch need not
// exist yet when this is set up. While lockWait_ is null, driverConnect makes a single try on a
// locked database.
void VeltoODBCServer::WaitForLocks(std::function<void()> waiting) {
    lockWait_ = std::make_unique<SqliteLockWait>([this] { return watch_ && watch_->overdue(); },
                                                 std::move(waiting));
}

std::string VeltoODBCServer::Version() {
    return "velto-server 1.0";
}

// pendingWork_ tells of statements run with autocommit off. SQLite is asked as well, because a
// BEGIN sent as statement text with autocommit on leaves no trace in pendingWork_.
bool VeltoODBCServer::HasOpenTransaction() const {
    return !pendingWork_.empty() ||
           std::any_of(sqliteDatabaseOf_.begin(), sqliteDatabaseOf_.end(),
                       [](const auto& open) { return !IsSqliteAutocommit(open.second); });
}

std::string VeltoODBCServer::RefuseTooLong(const std::string& head, std::size_t maximum) {
    return refuseRequest(head, requestTooLong + std::to_string(maximum), tooLongState);
}

// Only Reached::parent is told as the whole server being full; another value is told as the
// client's own share, so the client knows whether freeing something itself can help.
std::string VeltoODBCServer::RefuseForMemory(const std::string& request, std::size_t bytes,
                                             MemoryBudget::Reached reached) {
    return refuseRequest(
        request.substr(0, refusedHeadLength),
        noMemory +
            std::string(reached == MemoryBudget::Reached::parent ? serverFull : clientShareFull) +
            " (bytes: " + std::to_string(bytes) + ")",
        memoryState);
}

// Answers a request that is not carried out. The refusal is stored on the handle the head names,
// where a following APIGetDiagRec finds it, and the reply is the text of SQL_ERROR and a tab,
// "-1\t". In the items the function's name is at 0, so a handle that is the first parameter is at
// 1 and one that is the second is at 2.
std::string VeltoODBCServer::refuseRequest(const std::string& head, const std::string& message,
                                           const char* state) {
    std::vector<std::string> items = RapiCutItems(head);
    // APIFreeHandle, APIEndTran and APIGetDiagRec name the handle second.
    const std::size_t at =
        items.size() > 2 && (items[0] == "APIFreeHandle" || items[0] == "APIEndTran" ||
                             items[0] == "APIGetDiagRec")
            ? 2
            : 1;
    if (items.size() > at) {
        // A number that belongs to no handle leaves no refusal behind; the reply is an error all
        // the same.
        SQLHANDLE handle = numbers_.find(items[at]);
        if (handle != SQL_NULL_HANDLE)
            refuse(handle, message, state);
    }
    return std::to_string(SQL_ERROR) + "\t";
}

// A statement is judged by the connection that owns it. A handle without an owner is looked up as
// a connection itself, so an environment gives false.
bool VeltoODBCServer::onSqlite(SQLHANDLE handle) const {
    auto owner = connectionOf_.find(handle);
    return sqliteConnections_.count(owner == connectionOf_.end() ? handle : owner->second) > 0;
}

// Clients name handles by the numbers allocHandle gave out, not by pointers. The handle is written
// on failure too, as SQL_NULL_HANDLE, and the methods then answer SQL_INVALID_HANDLE without
// calling the driver.
bool VeltoODBCServer::known(int number, SQLHANDLE* handle) const {
    *handle = numbers_.find(sGetParameter(number));
    return *handle != SQL_NULL_HANDLE;
}

// The name is searched for as a part and in capitals, so a driver that calls itself "SQLite"
// matches.
bool VeltoODBCServer::isSqlite(SQLHANDLE connection) {
    std::string name;
    return SQL_SUCCEEDED(api_.APIGetInfo(connection, SQL_DBMS_NAME, &name, 1)) &&
           platform::toUpper(name).find(sqliteName) != std::string::npos;
}

// Asks PostgreSQL for the process number of this connection's session. Another database system, or
// a step that fails, gives no value; driverConnect then keeps the connection but stores no
// session, and lookForLockHolders passes it over.
std::optional<long> VeltoODBCServer::postgresSession(SQLHANDLE connection) {
    std::string name;
    if (!SQL_SUCCEEDED(api_.APIGetInfo(connection, SQL_DBMS_NAME, &name, 1)) ||
        platform::toUpper(name).find(postgresName) == std::string::npos)
        return std::nullopt;
    SQLHANDLE statement = SQL_NULL_HANDLE;
    if (!SQL_SUCCEEDED(api_.APIAllocHandle(SQL_HANDLE_STMT, connection, &statement)))
        return std::nullopt;
    std::string session;
    // The steps stop at the first that fails, while the statement is freed below in either case.
    const bool read = SQL_SUCCEEDED(api_.APIExecDirect(statement, "SELECT pg_backend_pid()")) &&
                      SQL_SUCCEEDED(api_.APIFetch(statement)) &&
                      SQL_SUCCEEDED(api_.APIGetData(statement, 1, &session));
    api_.APIFreeHandle(SQL_HANDLE_STMT, statement);
    return read ? std::optional<long>(long(RapiNumber(session))) : std::nullopt;
}

// Only stores the settings; execDirect does the looking through lookForLockHolders, which returns
// at once while no function has been set here.
void VeltoODBCServer::EndIdleLockHolders(std::chrono::seconds age,
                                         std::function<void(const std::vector<long>&)> end) {
    holdersAge_ = age;
    endHolders_ = std::move(end);
}

std::vector<long> VeltoODBCServer::PostgresSessions() const {
    std::vector<long> sessions;
    for (const auto& [connection, session] : postgresSessionOf_)
        sessions.push_back(session);
    return sessions;
}

// Gives the watch a function to use while the call runs, which finds idle sessions that hold the
// locks this session waits for and passes them to endHolders_. Nothing is queried at this point,
// so a statement that meets no lock is not delayed here.
void VeltoODBCServer::lookForLockHolders(SQLHANDLE connection) {
    auto session = postgresSessionOf_.find(connection);
    if (!watch_ || !endHolders_ || session == postgresSessionOf_.end())
        return;
    // The function holds copies of the text, the session and the settings, so it does not depend
    // on map entries that a disconnect erases.
    watch_->lookWhileRunning([text = driverTextOf_[connection], waiting = session->second,
                              age = holdersAge_, end = endHolders_] {
        const std::vector<long> holders = IdleLockHolders(text, waiting, age);
        if (!holders.empty())
            end(holders);
    });
}

// Has to follow the failed connect directly, as a further ODBC call on the connection replaces its
// diagnostics.
bool VeltoODBCServer::isLockedOut(SQLHANDLE connection) {
    OdbcError error;
    api_.ReadODBCAPIError(SQL_HANDLE_DBC, connection, &error);
    return platform::toUpper(error.message).find(lockedOut) != std::string::npos;
}

// Case is ignored, and an empty list allows nothing.
bool VeltoODBCServer::allowed(const std::string& dataSource) const {
    return std::any_of(dataSources_.begin(), dataSources_.end(),
                       [&](const std::string& name) { return sameName(name, dataSource); });
}

// One refusal is kept for the whole object: a new one replaces the last, also when it concerns
// another handle. SQL_ERROR is returned so that a method can refuse and end in one statement.
SQLRETURN VeltoODBCServer::refuse(SQLHANDLE handle, const std::string& message, const char* state) {
    refusedHandle_ = handle;
    refusal_ = message;
    refusalState_ = state;
    return SQL_ERROR;
}

// Runs one request: parameters are read and written by number, counted from 1, and the SQLRETURN
// goes back as text in the result. VeltoServerGetVersion is the exception, as its result is the
// version itself and it leaves before the watch starts.
void VeltoODBCServer::OnExecute() {
    const std::string& function = FunctionName();
    if (lockWait_)
        lockWait_->beginCall();
    if (function == "VeltoServerGetVersion") {
        SetResult(Version());
        return;
    }
    // A function name that none of the branches below knows keeps this value, so it is answered
    // with an error.
    SQLRETURN result = SQL_ERROR;
    SQLHANDLE handle = SQL_NULL_HANDLE;
    // Every call is watched (a commit's lock wait too); those on a statement
    // watch it so it can be cancelled.
    auto request = watching(SQL_NULL_HANDLE);
    if (function == "APIAllocHandle") {
        result = allocHandle();
    } else if (function == "APIFreeHandle") {
        result = freeHandle();
    } else if (function == "APIDriverConnect") {
        result = driverConnect();
    } else if (function == "APIDisconnect") {
        result = disconnect();
    } else if (function == "APIGetInfo") {
        result = getInfo();
    } else if (function == "APISetConnectAttr" || function == "APISetEnvAttr") {
        result = setAttribute(function == "APISetEnvAttr");
    } else if (function == "APIGetConnectAttr") {
        result = getConnectAttr();
    } else if (function == "APIDataSources") {
        result = dataSources();
    } else if (function == "APITables" || function == "APIColumns" ||
               function == "APIProcedureColumns") {
        // The number counts the text parameters after the statement: four for catalog, schema,
        // table or procedure, and a type or column; three without that last one; six for
        // APIForeignKeys, which names two tables.
        result = catalogue(function, 4);
    } else if (function == "APIPrimaryKeys" || function == "APIProcedures") {
        result = catalogue(function, 3);
    } else if (function == "APIForeignKeys") {
        result = catalogue(function, 6);
    } else if (function == "APIExecDirect") {
        result = execDirect();
    } else if (function == "APIEndTran") {
        result = endTransaction();
    } else if (function == "APINumResultCols") {
        SQLSMALLINT count = 0;
        // For an unknown statement the count stays 0 and is still written back.
        result = known(1, &handle) ? api_.APINumResultCols(handle, &count) : SQL_INVALID_HANDLE;
        SetParameter(2, long(count));
    } else if (function == "APIDescribeCol") {
        result = describeCol();
    } else if (function == "APIBindCol" || function == "APIBindParameter") {
        result = bind(function == "APIBindCol");
    } else if (function == "APIFetch") {
        if (known(1, &handle)) {
            // The watch holds the statement until the end of this block, so that a fetch which
            // takes too long can be cancelled on it.
            auto running = watching(handle);
            result = api_.APIFetch(handle);
        } else {
            result = SQL_INVALID_HANDLE;
        }
    } else if (function == "APIGetDiagRec") {
        result = getDiagRec();
    } else if (function == "APIGetData") {
        std::string value;
        if (known(1, &handle)) {
            auto running = watching(handle);
            result = api_.APIGetData(handle, SQLUSMALLINT(iGetParameter(2)), &value);
        } else {
            result = SQL_INVALID_HANDLE;
        }
        // Written after a failure as well; for an unknown statement it is the empty text.
        SetParameter(3, value);
    } else if (function == "APIGetText") {
        result = getText();
    }
    SetResult(std::to_string(result));
}

// Allocates an environment, connection or statement within the client's limits and answers with a
// number for it. Statements are counted together with those in freedEarly_: with a maximum of 10,
// 7 open and 3 freed early, the next one is refused until the client frees one of them itself.
SQLRETURN VeltoODBCServer::allocHandle() {
    auto type = SQLSMALLINT(iGetParameter(1));
    SQLHANDLE input = SQL_NULL_HANDLE;
    // An environment has no parent, so its second parameter is not looked up.
    if (type != SQL_HANDLE_ENV && !known(2, &input))
        return SQL_INVALID_HANDLE;
    if (type != SQL_HANDLE_ENV && type != SQL_HANDLE_DBC && type != SQL_HANDLE_STMT)
        return SQL_ERROR;
    // Set before the limits are tested, so that a client which is refused reads 0 and not a
    // handle.
    SetParameter(3, 0L);
    // A statement freed with a released variable counts until the client frees it.
    if (type == SQL_HANDLE_STMT && connectionOf_.size() + freedEarly_.size() >= maximumStatements_)
        return refuse(input, tooManyStatements + std::to_string(maximumStatements_));
    // openHandles_ holds environments and connections alike, so both count: with a maximum of 5, a
    // client with one environment can have four connections.
    if (type != SQL_HANDLE_STMT && openHandles_.size() >= maximumConnections_)
        return refuse(input, tooManyConnections + std::to_string(maximumConnections_));
    // A statement holds memory of the driver's until it is freed.
    MemoryBudget::Share share;
    MemoryBudget::Reached reached = MemoryBudget::Reached::none;
    if (type == SQL_HANDLE_STMT && memory_ &&
        !(share = memory_->take(statementBytes, memoryPatience_, &reached)))
        return refuse(input,
                      noMemoryForStatement +
                          std::string(reached == MemoryBudget::Reached::parent
                                          ? serverFull
                                          : std::string(clientShareFull) + freeStatements),
                      memoryState);
    SQLHANDLE output = SQL_NULL_HANDLE;
    // If the driver fails here, the share goes out of scope at the end of the method and its bytes
    // return to the budget. On success it moves into statementMemory_, which holds it until
    // forgetStatement erases it.
    SQLRETURN result = api_.APIAllocHandle(type, input, &output);
    if (SQL_SUCCEEDED(result)) {
        SetParameter(3, numbers_.add(output));
        if (type == SQL_HANDLE_STMT) {
            connectionOf_[output] = input;
            statementMemory_[output] = std::move(share);
        }
        if (type != SQL_HANDLE_STMT)
            openHandles_.emplace_back(type, output);
    }
    return result;
}

SQLRETURN VeltoODBCServer::freeHandle() {
    SQLHANDLE handle = SQL_NULL_HANDLE;
    auto type = SQLSMALLINT(iGetParameter(1));
    // OnReleasePointer has already freed this statement and left its number here. The client's own
    // call then only removes the number, which also makes room in the count of allocHandle.
    if (type == SQL_HANDLE_STMT && freedEarly_.erase(sGetParameter(2)))
        return SQL_SUCCESS;
    if (!known(2, &handle))
        return SQL_INVALID_HANDLE;
    if (type == SQL_HANDLE_STMT)
        return freeStatement(handle);
    SQLRETURN result = api_.APIFreeHandle(type, handle);
    // The entries go only when the handle did. The driver manager refuses to free a connection
    // that is still connected, and the client must then still be able to name it.
    if (SQL_SUCCEEDED(result)) {
        numbers_.remove(handle);
        std::erase_if(openHandles_, [&](const auto& open) { return open.second == handle; });
    }
    return result;
}

// The statement is forgotten whatever the driver answers, so its number names nothing after this
// call.
SQLRETURN VeltoODBCServer::freeStatement(SQLHANDLE statement) {
    SQLRETURN result = api_.APIFreeHandle(SQL_HANDLE_STMT, statement);
    forgetStatement(statement);
    return result;
}

// Erases what is kept under the statement's handle. The memory shares in statementMemory_ and
// bindings_ give their bytes back as they are destroyed. A later statement may get the same handle
// value from the driver manager, and an entry left behind would then be taken for its own.
void VeltoODBCServer::forgetStatement(SQLHANDLE statement) {
    numbers_.remove(statement);
    connectionOf_.erase(statement);
    statementMemory_.erase(statement);
    std::erase_if(boundTo_, [&](const auto& bound) { return bound.second == statement; });
    std::erase_if(bindings_,
                  [&](const auto& bound) { return std::get<0>(bound.first) == statement; });
}

// The driver keeps the address of a bound variable and writes to it on a later fetch, so the
// statements bound to it have to go before its storage does. The search starts again each round
// because freeStatement erases the entry that was found.
void VeltoODBCServer::OnReleasePointer(void* storage) {
    // Every statement the variable is bound to goes, not only the last one.
    for (auto bound = boundTo_.find(storage); bound != boundTo_.end();
         bound = boundTo_.find(storage)) {
        SQLHANDLE statement = bound->second;
        // The number is read before the statement is freed, as forgetStatement removes it from
        // numbers_.
        freedEarly_.insert(numbers_.numberOf(statement));
        freeStatement(statement);
    }
}

SQLRETURN VeltoODBCServer::disconnect() {
    SQLHANDLE connection = SQL_NULL_HANDLE;
    if (!known(1, &connection))
        return SQL_INVALID_HANDLE;
    // A disconnect frees the connection's statements, which the driver wants
    // freed first; a transaction of the driver's the client has to end first.
    if (!pendingWork_.count(connection))
        freeStatementsOf(connection);
    // When the driver refuses, for instance over an open transaction, the connection stays as it
    // was and so do its entries.
    SQLRETURN result = api_.APIDisconnect(connection);
    if (!SQL_SUCCEEDED(result))
        return result;
    // Statements are still listed here when pending work made the step above pass them over.
    freeStatementsOf(connection);
    sqliteConnections_.erase(connection);
    // The lock wait is told first, since the database's address is read from the entry that is
    // erased next.
    if (auto database = sqliteDatabaseOf_.find(connection);
        lockWait_ && database != sqliteDatabaseOf_.end())
        lockWait_->forget(database->second);
    // The handle stays allocated and may connect again, perhaps to another kind of database, so
    // nothing of the old connection may remain under it.
    sqliteDatabaseOf_.erase(connection);
    postgresSessionOf_.erase(connection);
    driverTextOf_.erase(connection);
    dataSourceOf_.erase(connection);
    autocommitOff_.erase(connection);
    pendingWork_.erase(connection);
    return result;
}

// Runs a client's statement in stages: the check of the text on SQLite, the watch and the search
// for lock holders, a schema trial where the text needs one, and then the driver. A refusal by the
// check comes before the driver sees the text; a refusal by the trial comes after the statement
// ran.
SQLRETURN VeltoODBCServer::execDirect() {
    SQLHANDLE statement = SQL_NULL_HANDLE;
    if (!known(1, &statement))
        return SQL_INVALID_HANDLE;
    const std::string& text = ParameterText(2);
    auto owner = connectionOf_.find(statement);
    if (owner != connectionOf_.end() && sqliteConnections_.count(owner->second)) {
        // The check makes no call on the statement that could be cancelled, so it asks the watch
        // itself whether the time is up.
        auto checking = watching(SQL_NULL_HANDLE);
        std::string refusal =
            RefusedOnServedSqlite(text, [&] { return checking && checking->overdue(); });
        if (!refusal.empty())
            return refuse(statement, refusal);
    }
    // Starts before the search for lock holders, which hands its function to the watch for use
    // while this call runs.
    auto running = watching(statement);
    if (owner != connectionOf_.end())
        lookForLockHolders(owner->second);
    std::optional<SqliteSchemaTrial> trial;
    if (auto database = owner != connectionOf_.end() ? sqliteDatabaseOf_.find(owner->second)
                                                     : sqliteDatabaseOf_.end();
        database != sqliteDatabaseOf_.end() && SqliteSchemaTrial::IsNeededFor(text)) {
        // Without autocommit the driver begins its transaction at a statement's
        // first run: it is begun before the trial's savepoint, which lies inside it.
        if (autocommitOff_.count(owner->second) && IsSqliteAutocommit(database->second)) {
            // Marks the SELECT as the server's own work, and only for this block; the client's
            // statement below runs without the mark.
            ServerOwnSqliteWork own;
            runOwnStatement(owner->second, "SELECT 1");
        }
        trial.emplace(database->second);
    }
    SQLRETURN result = api_.APIExecDirect(statement, text);
    // Noted whatever the result, as a statement that failed may already have made the driver begin
    // a transaction.
    if (owner != connectionOf_.end() && autocommitOff_.count(owner->second))
        pendingWork_.insert(owner->second);
    // The trial has the last word only over a statement that succeeded. Its refusal turns the
    // driver's success into an error; after a failure the driver's own diagnostics stay the
    // answer.
    if (trial && SQL_SUCCEEDED(result))
        if (std::string refusal = trial->finish(); !refusal.empty())
            return refuse(statement, refusal);
    return result;
}

// The handle may be a connection or an environment. When the call fails pendingWork_ stays, so
// HasOpenTransaction goes on telling of the transaction.
SQLRETURN VeltoODBCServer::endTransaction() {
    SQLHANDLE handle = SQL_NULL_HANDLE;
    if (!known(2, &handle))
        return SQL_INVALID_HANDLE;
    auto type = SQLSMALLINT(iGetParameter(1));
    SQLRETURN result = api_.APIEndTran(type, handle, SQLSMALLINT(iGetParameter(3)));
    if (SQL_SUCCEEDED(result)) {
        // Ending on an environment covers its connections, so no single entry can be picked here.
        if (type == SQL_HANDLE_ENV)
            pendingWork_.clear();
        else
            pendingWork_.erase(handle);
    }
    return result;
}

// The caller has to keep the returned object for as long as the call runs, as the watch ends with
// it; a result that is dropped at once watches nothing. SQL_NULL_HANDLE watches the time of a call
// that has no statement to cancel. Without a watch the result is empty, so callers test it before
// use.
std::optional<StatementWatch::Running> VeltoODBCServer::watching(SQLHANDLE statement) {
    if (!watch_)
        return std::nullopt;
    return watch_->watch(statement);
}

SQLRETURN VeltoODBCServer::getText() {
    SQLHANDLE statement = SQL_NULL_HANDLE;
    std::string value;
    // The starting value makes an unknown statement answer with a null value and not with an empty
    // text.
    SQLLEN indicator = SQL_NULL_DATA;
    SQLRETURN result = SQL_INVALID_HANDLE;
    if (known(1, &statement)) {
        auto running = watching(statement);
        result = api_.APIGetText(statement, SQLUSMALLINT(iGetParameter(2)), &value, &indicator,
                                 maximumValue_);
        // An error with SQL_NO_TOTAL is taken to mean a value longer than maximumValue_ and gets a
        // refusal that names the limit. Other errors keep the driver's diagnostics.
        if (result == SQL_ERROR && indicator == SQL_NO_TOTAL)
            result = refuse(statement, valueTooLong + std::to_string(maximumValue_));
    }
    SetParameter(3, value);
    SetParameter(4, long(indicator));
    return result;
}

// Connects to a served data source with a text built here from the client's, then finds out which
// database system answered. SQLite is set up before the connection counts as usable; for
// PostgreSQL the session's number is kept for the search for lock holders.
SQLRETURN VeltoODBCServer::driverConnect() {
    SQLHANDLE connection = SQL_NULL_HANDLE;
    if (!known(1, &connection))
        return SQL_INVALID_HANDLE;
    // A lock wait ends within the time a watched call may run, also in a
    // call that is not watched (a commit).
    ClientConnectionText client = ReadClientConnectionText(
        sGetParameter(3), watch_ ? watch_->Limit() : std::chrono::milliseconds::max());
    if (!client.refusal.empty())
        return refuse(connection, client.refusal);
    // A text that names no data source is refused as well, so the driver manager gets no chance to
    // pick a default.
    if (client.dataSource.empty() || !allowed(client.dataSource))
        return refuse(connection, notServed + client.dataSource);
    // Has to exist before the connect, as it catches the SQLite database that the driver opens
    // meanwhile; it is read once the connect has succeeded.
    SqliteDatabaseCapture opened;
    // The driver's statements while it connects, and the setting up, are the server's.
    ServerOwnSqliteWork own;
    // The driver waits for a lock only briefly at a time, so the server's
    // wait rules hold while a database is locked against a connect.
    const auto since = std::chrono::steady_clock::now();
    // A login timeout works only when set before the connect. Zero leaves the driver's own
    // default.
    if (loginTimeout_.count() > 0)
        api_.APISetConnectAttr(connection, SQL_ATTR_LOGIN_TIMEOUT,
                               reinterpret_cast<void*>(SQLULEN(loginTimeout_.count())), 0);
    SQLRETURN result = SQL_ERROR;
    // Repeats only while SQLite reports a lock and the lock wait allows another try, reckoned from
    // the first one; an error of another kind ends the loop after one round. The text is built
    // anew each time because the call gets a pointer to it.
    do {
        std::string in = client.DriverText(driverLockWait);
        std::string out;
        result = api_.APIDriverConnect(connection, nullptr, &in, &out, SQL_DRIVER_NOPROMPT);
    } while (!SQL_SUCCEEDED(result) && lockWait_ && isLockedOut(connection) &&
             lockWait_->waitAgain(since, client.lockWait));
    if (SQL_SUCCEEDED(result) && isSqlite(connection)) {
        // A SQLite database that cannot be set up is not served. Nothing has been stored for the
        // connection yet, so disconnecting is all there is to undo.
        if (!SQL_SUCCEEDED(setUpSqlite(connection))) {
            api_.APIDisconnect(connection);
            return refuse(connection, settingUpFailed);
        }
        sqliteConnections_.insert(connection);
        if (opened.database()) {
            // Later calls use this address to ask SQLite itself about its transaction, which the
            // ODBC driver does not tell.
            sqliteDatabaseOf_[connection] = opened.database();
            if (lockWait_)
                lockWait_->install(opened.database(), client.lockWait);
        }
    }
    // Asked only of connections that are not SQLite. The driver's text is kept next to the
    // session, because lookForLockHolders needs both.
    if (SQL_SUCCEEDED(result) && !sqliteConnections_.count(connection)) {
        if (std::optional<long> session = postgresSession(connection)) {
            postgresSessionOf_[connection] = *session;
            driverTextOf_[connection] = client.DriverText(driverLockWait);
        }
    }
    // This entry also marks the handle as connected: endConnection disconnects only handles that
    // have one.
    if (SQL_SUCCEEDED(result))
        dataSourceOf_[connection] = client.dataSource;
    // The driver's own text names the database's file on this machine.
    SetParameter(3, client.text);
    // On a failed connect the completed connection text is empty.
    SetParameter(4, SQL_SUCCEEDED(result) ? client.text : std::string());
    return result;
}

// Schema objects may not call what a client may not (blob_export in an old
// trigger, say), and SQLite's memory (its temporary storage included) is held
// to the server's limit: the PRAGMA only ever lowers it, and no client may run it. With write-ahead
// logging, a long reader holds no writer up, nor a writer the readers; a database that cannot take
// it (another connection holds it just now, a file system without shared memory) keeps its journal.
SQLRETURN VeltoODBCServer::setUpSqlite(SQLHANDLE connection) {
    // Temporary tables, sorts and journals stay in SQLite's memory, where they
    // count against the client's share, instead of growing files without bound.
    std::vector<std::string> statements = {"PRAGMA trusted_schema=OFF", "PRAGMA temp_store=MEMORY"};
    if (sqliteMemory_ > 0)
        statements.push_back("PRAGMA hard_heap_limit=" + std::to_string(sqliteMemory_));
    // The first of these that fails ends the set-up, and driverConnect then refuses the
    // connection.
    for (const std::string& text : statements) {
        SQLRETURN result = runOwnStatement(connection, text);
        if (!SQL_SUCCEEDED(result))
            return result;
    }
    // The result is passed over, unlike those in the loop, since a database that keeps its old
    // journal can still be served.
    if (writeAheadLog_)
        runOwnStatement(connection, "PRAGMA journal_mode=WAL");
    return SQL_SUCCESS;
}

// The fourth parameter tells whether the client expects text; it has to agree with the kind listed
// for the information type before the driver is asked.
SQLRETURN VeltoODBCServer::getInfo() {
    SQLHANDLE connection = SQL_NULL_HANDLE;
    if (!known(1, &connection))
        return SQL_INVALID_HANDLE;
    auto infoType = SQLUSMALLINT(iGetParameter(2));
    bool isText = sGetParameter(4) == "TRUE";
    if (!kindMatches(InfoTypeKind(infoType), isText))
        return refuse(connection, infoTypeRefused + std::to_string(infoType));
    auto dataSource = dataSourceOf_.find(connection);
    // Answered from the name the client connected with, without asking the driver, whose answer
    // could name the file behind the data source. Before a connect there is no such name and the
    // driver is asked.
    if (dataSource != dataSourceOf_.end() &&
        (infoType == SQL_SERVER_NAME || infoType == SQL_DATABASE_NAME)) {
        SetParameter(3, dataSource->second);
        return SQL_SUCCESS;
    }
    if (isText) {
        std::string text;
        SQLRETURN result = api_.APIGetInfo(connection, infoType, &text, 1);
        SetParameter(3, text);
        return result;
    }
    // Room for any fixed-size answer; the caller reads 16 bits of it.
    SQLULEN value = SQLUSMALLINT(lGetParameter(3));
    SQLRETURN result = api_.APIGetInfo(connection, infoType, &value, 0);
    // The value started as the client's own, so that one returns when the driver writes nothing.
    SetParameter(3, long(SQLUSMALLINT(value)));
    return result;
}

// Sets an attribute of an environment or a connection, each with its own list of attributes that
// may be set; one that is not on the list never reaches the driver.
SQLRETURN VeltoODBCServer::setAttribute(bool environment) {
    SQLHANDLE handle = SQL_NULL_HANDLE;
    if (!known(1, &handle))
        return SQL_INVALID_HANDLE;
    auto attribute = SQLINTEGER(lGetParameter(2));
    bool isText = sGetParameter(4) == "TRUE";
    auto kind =
        environment ? SettableEnvAttributeKind(attribute) : SettableConnectAttributeKind(attribute);
    if (!kindMatches(kind, isText))
        return refuse(handle, attributeRefused + std::to_string(attribute));
    std::string text = sGetParameter(3);
    // ODBC takes a numeric attribute in the pointer argument itself, so the number is cast to a
    // pointer and not stored anywhere; a text goes by its address.
    void* value = isText ? static_cast<void*>(&text)
                         : reinterpret_cast<void*>(std::intptr_t(RapiNumber(text)));
    if (environment)
        return api_.APISetEnvAttr(handle, attribute, value, isText);
    SQLRETURN result = api_.APISetConnectAttr(handle, attribute, value, isText);
    // Turning autocommit on makes ODBC commit what was open, so no work is pending after it.
    // execDirect reads autocommitOff_ to know whether a statement leaves work to be ended.
    if (SQL_SUCCEEDED(result) && attribute == SQL_ATTR_AUTOCOMMIT) {
        pendingWork_.erase(handle);
        if (RapiNumber(text) == SQL_AUTOCOMMIT_OFF)
            autocommitOff_.insert(handle);
        else
            autocommitOff_.erase(handle);
    }
    return result;
}

// Reads an attribute that is on the readable list. A number is received in a full SQLULEN, so a
// driver that writes 64 bits stays within the variable, and is then cut to 32 bits for the client.
SQLRETURN VeltoODBCServer::getConnectAttr() {
    SQLHANDLE connection = SQL_NULL_HANDLE;
    if (!known(1, &connection))
        return SQL_INVALID_HANDLE;
    auto attribute = SQLINTEGER(lGetParameter(2));
    bool isText = sGetParameter(4) == "TRUE";
    if (!kindMatches(ReadableConnectAttributeKind(attribute), isText))
        return refuse(connection, attributeNotRead + std::to_string(attribute));
    if (isText) {
        std::string text = sGetParameter(3);
        SQLRETURN result = api_.APIGetConnectAttr(connection, attribute, &text, 1);
        SetParameter(3, text);
        return result;
    }
    // The caller's value stays when the driver writes none; the caller reads 32 bits.
    SQLULEN value = SQLUINTEGER(lGetParameter(3));
    SQLRETURN result = api_.APIGetConnectAttr(connection, attribute, &value, 0);
    SetParameter(3, long(SQLUINTEGER(value)));
    return result;
}

// Gives the next data source that the server serves. If the driver manager lists A, B and C and
// only A and C are served, a client that asks for the one after A gets C.
SQLRETURN VeltoODBCServer::dataSources() {
    SQLHANDLE environment = SQL_NULL_HANDLE;
    if (!known(1, &environment))
        return SQL_INVALID_HANDLE;
    auto direction = SQLUSMALLINT(iGetParameter(2));
    std::string name, description;
    SQLRETURN result = SQL_NO_DATA;
    // Data sources the server does not serve are passed over.
    for (;;) {
        result = api_.APIDataSources(environment, direction, &name, &description);
        if (!SQL_SUCCEEDED(result) || allowed(name))
            break;
        // The client's direction holds for the first try only; a repeated SQL_FETCH_FIRST would
        // find the same source forever.
        direction = SQL_FETCH_NEXT;
    }
    // At the end of the list the names are emptied, as the last source passed over may still be in
    // them.
    SetParameter(3, SQL_SUCCEEDED(result) ? name : std::string());
    SetParameter(4, SQL_SUCCEEDED(result) ? description : std::string());
    return result;
}

// Calls one of the catalogue functions with the texts from the second parameter on: with four
// texts, parameters 2 to 5 become t[0] to t[3]. The count has to fit the function, since the calls
// below use fixed places in t and a smaller count would leave them outside it.
SQLRETURN VeltoODBCServer::catalogue(const std::string& function, int texts) {
    SQLHANDLE statement = SQL_NULL_HANDLE;
    if (!known(1, &statement))
        return SQL_INVALID_HANDLE;
    std::vector<std::string> t;
    for (int number = 2; number < 2 + texts; ++number)
        t.push_back(sGetParameter(number));
    auto running = watching(statement);
    SQLRETURN result = SQL_ERROR;
    if (function == "APITables")
        result = api_.APITables(statement, &t[0], &t[1], &t[2], &t[3]);
    else if (function == "APIColumns")
        result = api_.APIColumns(statement, &t[0], &t[1], &t[2], &t[3]);
    else if (function == "APIProcedureColumns")
        result = api_.APIProcedureColumns(statement, &t[0], &t[1], &t[2], &t[3]);
    else if (function == "APIPrimaryKeys")
        result = api_.APIPrimaryKeys(statement, &t[0], &t[1], &t[2]);
    else if (function == "APIProcedures")
        result = api_.APIProcedures(statement, &t[0], &t[1], &t[2]);
    else if (function == "APIForeignKeys")
        result = api_.APIForeignKeys(statement, &t[0], &t[1], &t[2], &t[3], &t[4], &t[5]);
    // The calls got pointers to the texts, so their contents afterwards go back to the client.
    for (int number = 2; number < 2 + texts; ++number)
        SetParameter(number, t[std::size_t(number - 2)]);
    return result;
}

// Binds a column or a parameter to the server's mirrors of the client's variables. The limits on
// length, size, number and memory are all tested before the driver gets an address, so a refused
// binding changes nothing on the statement.
SQLRETURN VeltoODBCServer::bind(bool column) {
    SQLHANDLE statement = SQL_NULL_HANDLE;
    if (!known(1, &statement))
        return SQL_INVALID_HANDLE;
    // Column: statement, column, type, buffer, length, indicator. Parameter:
    // statement, number, direction, value type, SQL type, size, digits,
    // buffer, length, indicator.
    int bufferItem = column ? 4 : 8;
    RapiReference* buffer = nullptr;
    RapiReference* indicator = nullptr;
    // The indicator stands two items after the buffer with the length between them: 4, 5 and 6 for
    // a column, 8, 9 and 10 for a parameter.
    GetRemotePointer(sGetParameter(bufferItem), &buffer);
    GetRemotePointer(sGetParameter(bufferItem + 2), &indicator);
    if (!buffer || buffer->Type() != rpType_Buffer || !indicator ||
        (indicator->Type() != rpType_Int && indicator->Type() != rpType_Long))
        return SQL_ERROR;
    // Whatever type the client names, the mirror is text: bound as character
    // data, at most the longest bound length.
    SQLLEN length = std::clamp<SQLLEN>(lGetParameter(bufferItem + 1), 1, SQLLEN(rapiBoundLength));
    auto* lengthIndicator = static_cast<SQLLEN*>(indicator->Variable());
    // A length the client names is no more than a binding's, and a size no
    // more than a value may be: the driver and the call layer allocate by them.
    const long long columnSize = column ? 0 : RapiNumber(sGetParameter(6));
    // Negative values pass, as ODBC uses them as marks, such as SQL_NULL_DATA for a null value.
    if (*lengthIndicator > SQLLEN(rapiBoundLength))
        return refuse(statement, valueTooLong + std::to_string(rapiBoundLength));
    if (columnSize < 0 || std::uint64_t(columnSize) > maximumValue_)
        return refuse(statement, valueTooLong + std::to_string(maximumValue_));
    // The driver and the call layer keep room for every number up to the highest.
    const long long number = RapiNumber(sGetParameter(2));
    // Names a binding by its statement, whether it is a column, and its number. Binding under the
    // same key again replaces the old one, so it neither counts as new nor takes more memory.
    const auto binding = std::make_tuple(statement, column, SQLUSMALLINT(number));
    if (number < 0 || std::uint64_t(number) > maximumBindings_ ||
        (!bindings_.count(binding) && bindings_.size() >= maximumBindings_))
        return refuse(statement, tooManyBindings + std::to_string(maximumBindings_));
    // Stays empty when the binding is already there or no budget is set.
    MemoryBudget::Share share;
    MemoryBudget::Reached reached = MemoryBudget::Reached::none;
    if (memory_ && !bindings_.count(binding) &&
        !(share = memory_->take(bindingBytes, memoryPatience_, &reached)))
        return refuse(statement,
                      noMemory + std::string(reached == MemoryBudget::Reached::parent
                                                 ? serverFull
                                                 : clientShareFull),
                      memoryState);
    // Both addresses are noted, as the driver uses either of them later; OnReleasePointer finds
    // the statement by whichever goes first.
    for (void* variable : {buffer->Variable(), indicator->Variable()})
        boundTo_.emplace(variable, statement);
    const SQLRETURN result =
        column
            ? api_.APIBindCol(statement, SQLUSMALLINT(number), SQL_C_CHAR, buffer->Variable(),
                              length, lengthIndicator)
            : api_.APIBindParameter(statement, SQLUSMALLINT(number), SQLSMALLINT(iGetParameter(3)),
                                    SQL_C_CHAR, SQLSMALLINT(iGetParameter(5)), SQLULEN(columnSize),
                                    SQLSMALLINT(iGetParameter(7)), buffer->Variable(), length,
                                    lengthIndicator);
    // The share is kept only with a binding that succeeded. Otherwise it ends with this method and
    // its bytes go back.
    if (SQL_SUCCEEDED(result) && !bindings_.count(binding))
        bindings_.emplace(binding, std::move(share));
    return result;
}

SQLRETURN VeltoODBCServer::describeCol() {
    SQLHANDLE statement = SQL_NULL_HANDLE;
    if (!known(1, &statement))
        return SQL_INVALID_HANDLE;
    std::string name;
    SQLSMALLINT dataType = 0, decimals = 0, nullable = 0;
    SQLULEN size = 0;
    SQLRETURN result = api_.APIDescribeCol(statement, SQLSMALLINT(iGetParameter(2)), &name,
                                           &dataType, &size, &decimals, &nullable);
    SetParameter(3, name);
    SetParameter(4, long(dataType));
    // Sent as text because SQLULEN is unsigned and its largest values do not fit the long used for
    // the other numbers.
    SetParameter(5, std::to_string(size));
    SetParameter(6, long(decimals));
    SetParameter(7, long(nullable));
    return result;
}

// Answers for a refusal of the server's own, or else asks the driver and rewords two kinds of
// error: SQLite out of memory, and a call the watch ended.
SQLRETURN VeltoODBCServer::getDiagRec() {
    SQLHANDLE handle = SQL_NULL_HANDLE;
    if (!known(2, &handle))
        return SQL_INVALID_HANDLE;
    auto record = SQLSMALLINT(iGetParameter(3));
    // A refusal stands in as the first record only; further records are asked of the driver.
    if (handle == refusedHandle_ && !refusal_.empty() && record == 1) {
        SetParameter(4, std::string(refusalState_));
        SetParameter(5, 0L);
        SetParameter(6, refusal_);
        // It is given once: asking again for record 1 reaches the driver.
        refusal_.clear();
        return SQL_SUCCESS;
    }
    std::string state, message;
    SQLINTEGER native = 0;
    SQLRETURN result = api_.APIGetDiagRec(SQLSMALLINT(iGetParameter(1)), handle, record, &state,
                                          &native, &message);
    // SQLite's want of memory, which its driver tells in words of its own.
    if (SQL_SUCCEEDED(result) && onSqlite(handle) &&
        std::any_of(sqliteOutOfMemory.begin(), sqliteOutOfMemory.end(),
                    [&](const char* words) { return message.find(words) != std::string::npos; })) {
        // The driver's state is replaced too, so that a client can tell want of memory by HY001
        // without reading the message.
        state = memoryState;
        message = outOfMemory + std::string(LastSqliteMemoryLimit() == SqliteMemoryLimit::server
                                                ? serverFull
                                                : clientShareFull);
    }
    // A call the watch cancelled or cut off, told in words of the driver's own.
    if (SQL_SUCCEEDED(result) && watch_ && watch_->lastWasCut() &&
        (watch_->lastWasShut() ||
         std::any_of(cancelled.begin(), cancelled.end(), [&](const char* words) {
             return message.find(words) != std::string::npos;
         }))) {
        // After a call that was shut this replaces whatever the driver said. Otherwise the message
        // has to hold one of the words for a cancelled call, so an error with another cause keeps
        // its own text.
        state = timeoutState;
        // The limit is in milliseconds and is cut to whole seconds: 90500 gives 90.
        message = cutAtTimeout + std::to_string(watch_->Limit().count() / 1000) +
                  " s van de server verstreek, of de client ging weg";
    }
    SetParameter(4, state);
    SetParameter(5, long(native));
    SetParameter(6, message);
    return result;
}
