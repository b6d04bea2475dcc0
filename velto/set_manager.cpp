/*
 * Owns the main database connection and its clones, and opens, checks, reopens and closes them
 * while logging each step. The constructor and the reconnecting methods go through Init, which
 * resets the state and lets _Connect open the main database by way of _ConnectDB; AddCloneDB uses
 * _ConnectDB too. Exit undoes this and comes before Init when a live manager changes its source.
 * Open results point into the connections, so they are detached before a connection is closed or
 * replaced. Callers address databases by number: 1 is the main one, clones start at 2.
 */
#include "velto/set_manager.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "framework/helpers/text_helpers.h"
#include "platform/password_mask.h"
#include "velto/connection_watchdog.h"
#include "velto/conversion.h"
#include "velto/error_text.h"
#include "velto/log_file.h"
#include "velto/message_box.h"
#include "velto/version.h"

namespace {

constexpr const char* dsnKeyword = "DSN=";
constexpr const char* noDataSourceNamed = "Er is geen databron opgegeven: DSN= is leeg.";
constexpr const char* dsnConnectionPrefix = "ODBC;DSN=";
constexpr const char* unknownDriverInfo = "Onbekend";
constexpr int managerOdbcVersion = 2;

// A data-source value with an optional "@machine[:port]" suffix.
struct DataSourceName {
    std::string name;
    std::string machine;
    long port = kzlClass_SetManager::remoteDefaultPort;
};

// Splits at the first "@" and the first ":" after it: "sales@srv:5000" gives name "sales", machine
// "srv" and port 5000. Without "@" the machine stays empty, and without a port the default stays.
DataSourceName splitRemote(const std::string& value) {
    DataSourceName result;
    size_t at = value.find('@');
    result.name = value.substr(0, at);
    if (at == std::string::npos)
        return result;
    std::string rest = value.substr(at + 1);
    size_t colon = rest.find(':');
    result.machine = rest.substr(0, colon);
    if (colon != std::string::npos)
        result.port = StrToLong(rest.substr(colon + 1));
    return result;
}

// Log lines are tab-separated fields ended by a newline, so a value may hold neither. "a\r\nb"
// becomes "a - b", and a tab becomes a blank.
std::string logValue(const std::string& text) {
    return ReplaceStr(ReplaceStr(ReplaceStr(text, "\r", ""), "\n", " - "), "\t", " ");
}

// The data-source name of a connection text: after "DSN=" up to ";".
std::string dsnOf(const std::string& connection) {
    // The search runs on an upper-cased copy so that "dsn=" is found too. The name comes from that
    // copy: "dsn=Sales;UID=x" gives "SALES".
    std::string upper = ToUpper(connection);
    size_t start = upper.find(dsnKeyword);
    if (start == std::string::npos)
        return "";
    start += std::string(dsnKeyword).size();
    // Without a ";" the count is still larger than what is left of the text, so substr takes
    // everything up to the end.
    return upper.substr(start, upper.find(';', start) - start);
}

} // namespace

kzlClass_SetManager::kzlClass_SetManager(const std::string& dataSource, kzlClass_Database* database,
                                         int isConnectionString, int maximumOpenConnections,
                                         int errorsInMessageBoxes, const std::string& logFile) {
    construct_SetManager(dataSource, database, isConnectionString, maximumOpenConnections,
                         errorsInMessageBoxes, logFile);
}

kzlClass_SetManager::~kzlClass_SetManager() {
    // Parts of a derived class are already gone here, so this class's own Exit is named outright.
    kzlClass_SetManager::Exit();
}

void kzlClass_SetManager::construct_SetManager(const std::string& dataSource,
                                               kzlClass_Database* database, int isConnectionString,
                                               int maximumOpenConnections, int errorsInMessageBoxes,
                                               const std::string& logFile) {
    sessionLog_.clear();
    SetInternalLogString(1);
    SetProcessVeltoHints(1);
    Init(dataSource, database, isConnectionString, maximumOpenConnections, errorsInMessageBoxes,
         logFile, nullptr);
    SetInternalLogString(0);
}

// Resets the manager and connects if a source is given. It closes nothing with a log line of its
// own, which is why callers with a live connection run Exit first. The settings are parameters, so
// a reconnecting caller passes the current ones to keep them.
void kzlClass_SetManager::Init(const std::string& dataSource, kzlClass_Database* database,
                               int isConnectionString, int maximumOpenConnections,
                               int errorsInMessageBoxes, const std::string& logFile,
                               std::string* errorText) {
    errorsInMessageBoxes_ = errorsInMessageBoxes;
    // Comes before connecting, because _ConnectDB hands logFile_ to the new database and logs the
    // attempt.
    SetLogFile(logFile, errorsInMessageBoxes);
    connected_ = 0;
    detachOpenResults();
    lostConnectionsTold_.clear();
    mainConnectionLost_ = false;
    // Takes ownership of the database passed in. When it is not null, _Connect keeps it and opens
    // no other.
    mainDatabase_.reset(database);
    easySQLEnabled_ = 1;
    openConnections_ = 0;
    maximumOpenConnections_ = maximumOpenConnections;
    if (isConnectionString) {
        connectionString_ = dataSource;
        dsnName_ = dsnOf(dataSource);
    } else {
        dsnName_ = dataSource;
        connectionString_.clear();
    }
    joinConditions_.clear();
    clones_.clear();
    while (!staticQueries_.IsEmpty())
        delete staticQueries_.RemoveHead();
    transactionOpen_ = 0;
    transactionsProcessed_ = commits_ = rollbacks_ = queriesProcessed_ = 0;
    // A blank source leaves the manager unconnected, with connected_ at 0.
    if (!TrimStr(dataSource).empty())
        _Connect(errorText);
}

// The database object is kept even when opening failed, so connected_ is taken from its open state
// and not from the pointer being set.
void kzlClass_SetManager::_Connect(std::string* errorText) {
    if (!mainDatabase_)
        mainDatabase_.reset(_ConnectDB(connectionString_, dsnName_, errorText));
    connected_ = IsDatabaseConnectionOpen();
    openConnections_ = 0;
}

std::string kzlClass_SetManager::now() const {
    return CTimeToStr(std::time(nullptr));
}

// Opens a database from the connection text or, when that is empty, from the data-source name. It
// returns the object whether or not it opened, so the caller must take ownership and ask IsOpen.
// On success dsnName_ is overwritten, which AddCloneDB has to undo.
kzlClass_Database* kzlClass_SetManager::_ConnectDB(const std::string& connectionString,
                                                   const std::string& dsn, std::string* errorText) {
    auto database = std::make_unique<kzlClass_Database>();
    database->SetErrorsInMessageboxes(errorsInMessageBoxes_);
    database->SetMessageSink(messageSink_);
    database->SetLogFile(logFile_);
    DataSourceName source;
    std::string connection;
    if (connectionString.empty()) {
        // The heading is written only while the manager is unconnected, so a clone added to a live
        // connection starts no new section in the log.
        if (!connected_)
            _Log("[" + dsn + " - " + now() + "]\n");
        // For "sales@srv:5000" the connection text becomes "ODBC;DSN=sales", and machine and port
        // go to Open separately. The name is then set back to the full text, for the log and
        // dsnName_.
        source = splitRemote(dsn);
        connection = dsnConnectionPrefix + source.name;
        source.name = dsn;
    } else {
        size_t keyword = connectionString.find(dsnKeyword);
        if (keyword == std::string::npos) {
            // A driver text (a database file, a server) goes to the driver as it stands.
            source.name = platform::maskPasswords(connectionString);
            connection = connectionString;
        } else {
            std::string prefix = connectionString.substr(0, keyword);
            std::string rest = connectionString.substr(keyword + std::string(dsnKeyword).size());
            size_t end = rest.find(';');
            // "DSN=sales@srv:5000;UID=x" has the value "sales@srv:5000" and the tail "UID=x", and
            // is put together again as "DSN=sales;UID=x". Without a ";" the value is the whole
            // rest and the tail is empty.
            std::string value = rest.substr(0, end);
            std::string tail = end == std::string::npos ? "" : rest.substr(end + 1);
            source = splitRemote(value);
            connection = prefix + dsnKeyword + source.name + ";" + tail;
        }
        if (!connected_)
            _Log("[" + source.name + " - " + now() + "]\n");
    }
    std::string message;
    int opened = 0;
    // The SQLite driver would take a text naming no data source for a
    // database file named after the text, made in the current folder.
    if (TrimStr(source.name).empty())
        message = noDataSourceNamed;
    else
        opened = database->Open(connection, &message, 0, source.machine, source.port,
                                managerOdbcVersion);
    if (opened) {
        dsnName_ = source.name;
        // Must run before the log line below, which prints the DBMS name and version stored by it.
        _DetermineDBMS(database.get());
        std::string transactions;
        int canTransact = database->CanTransact(&transactions, 0);
        transactions = transactions.empty() ? (canTransact ? "yes" : "no")
                                            : ReplaceStr(transactions, "\n", " - ");
        _Log("Connection\tDSN=" + source.name + "\tStatus=Open\tMessage=" + logValue(message) +
             "\tTime=" + now() + "\tDBMS=" + database->GiveDBMSName() + " " +
             database->GiveDBMSVersion() + "\tTransactions=" + transactions + "\n");
    } else {
        _Log("Connection Error\tDSN=" + source.name +
             "\tStatus=Failed\tMessage=" + logValue(message) + "\tTime=" + now() + "\n");
    }
    // The message is handed over after a successful opening as well, so a text in it does not by
    // itself mean failure.
    if (errorText)
        *errorText = message;
    return database.release();
}

void kzlClass_SetManager::_DetermineDBMS(kzlClass_Database* database) {
    kzlClass_ODBCAPIWrapper* api = database->GetAPI();
    std::string name;
    std::string version;
    // Reset first, so that a driver that does not give its name leaves the type unknown instead of
    // keeping that of the connection opened before. Clones pass through here too, so the value
    // describes the latest one opened.
    CurrentDBType = DBType_Unknown;
    SQLRETURN result = api->APIGetInfo(database->GetConnectionHandle(), SQL_DBMS_NAME, &name, 1);
    if (SQL_SUCCEEDED(result))
        CurrentDBType = DBTypeFromDBMSName(name);
    else
        name = unknownDriverInfo;
    result = api->APIGetInfo(database->GetConnectionHandle(), SQL_DBMS_VER, &version, 1);
    if (!SQL_SUCCEEDED(result))
        version = unknownDriverInfo;
    database->SetDBMSInfo(name, version, CurrentDBType);
}

int kzlClass_SetManager::AddCloneDB(int queriesAllowed, int statementsAllowed,
                                    int storedProceduresAllowed,
                                    const std::string& connectionString, const std::string& dsn,
                                    std::string* errorText) {
    // _ConnectDB replaces dsnName_ with the clone's name, so the old text is saved and put back,
    // also when the clone fails to open.
    std::string mainName = dsnName_;
    std::unique_ptr<kzlClass_Database> clone(_ConnectDB(connectionString, dsn, errorText));
    dsnName_ = mainName;
    // A clone that did not open is destroyed with its unique_ptr and leaves the list unchanged.
    if (!clone || !clone->IsOpen())
        return 0;
    clone->SetCloneDBProperties(queriesAllowed, statementsAllowed, storedProceduresAllowed);
    // The names add up: after clones B and C on main source A the text is "A, B, C".
    dsnName_ = mainName + ", " + (dsn.empty() ? dsnOf(connectionString) : dsn);
    // Counted before the clone is added, so the first clone gets id 1, while its number in
    // databaseAt is 2.
    clone->set_store_and_load_id(clones_.size() + 1);
    clones_.push_back(std::move(clone));
    return 1;
}

// Can be called again without harm to the log: once the main database is gone, no second sign-off
// line is written. The counters are left as they are; Init sets them back to 0.
void kzlClass_SetManager::Exit() {
    detachOpenResults();
    lostConnectionsTold_.clear();
    mainConnectionLost_ = false;
    joinConditions_.clear();
    while (!staticQueries_.IsEmpty())
        delete staticQueries_.RemoveHead();
    if (mainDatabase_) {
        std::string closeMessage;
        mainDatabase_->Close(&closeMessage);
        mainDatabase_.reset();
        _Log("Sign off\tTime=" + now() +
             "\tQueries processed=" + std::to_string(queriesProcessed_) +
             "\tTransactions processed=" + std::to_string(transactionsProcessed_) +
             "\tCommits=" + std::to_string(commits_) + "\tRollbacks=" + std::to_string(rollbacks_) +
             "\tOpen connections at the time=" + std::to_string(openConnections_) +
             "\tClose Message=" + logValue(closeMessage) + "\n");
    }
    while (!clones_.empty()) {
        clones_.back()->Close(nullptr);
        clones_.pop_back();
    }
    connected_ = 0;
    openConnections_ = 0;
    connectionString_.clear();
    dsnName_.clear();
}

bool kzlClass_SetManager::lostConnectionTold(kzlClass_Database* database) const {
    return lostConnectionsTold_.count(database) != 0;
}

// Decides whether a failure gets a message box. An ordinary failure gets one whenever boxes are
// on, a lost connection only the first time, since each later statement on it would fail as well.
bool kzlClass_SetManager::boxesFailure(kzlClass_Database* database, const std::string& diagnostics,
                                       int showErrors) {
    // SQLSTATE class 08: the connection is gone, and so is every statement after.
    const bool lost = diagnostics.rfind("State: 08", 0) == 0 ||
                      diagnostics.find("\nState: 08") != std::string::npos ||
                      (database && connection_watchdog::WasShut(database->GetConnectionHandle()));
    // Noted before the test for boxes, because IsDatabaseConnectionStillOpen relies on it even
    // when no boxes are shown.
    if (lost && database && database == mainDatabase_.get())
        mainConnectionLost_ = true;
    if (!showsBoxes(showErrors))
        return false;
    // Without a database there is nothing to remember the loss by, so the box is shown.
    if (!lost || !database)
        return true;
    // insert reports true only when the database was not in the set yet, so a second failure on
    // the same one returns false.
    return lostConnectionsTold_.insert(database).second;
}

void kzlClass_SetManager::detachOpenResults() {
    // Results a caller still holds must not touch the closed connections.
    for (kzlClass_EmptyRecordset* result : openResults_) {
        // The handler is removed before detaching, so no call back through it can change
        // openResults_ while this loop walks over it.
        result->SetForgetHandler(nullptr);
        result->_Detach();
    }
    openResults_.clear();
}

int kzlClass_SetManager::IsDatabaseConnectionOpen() {
    return mainDatabase_ && mainDatabase_->IsOpen() ? 1 : 0;
}

// Takes two calls to recover from a connection found dead. The first sees the check fail, logs it
// and returns 0 with connected_ cleared; the next one skips the check and connects anew. Clones
// are left alone.
int kzlClass_SetManager::IsDatabaseConnectionStillOpen() {
    // A connection known to be gone is not asked again: that could wait as
    // long as the server that stopped answering.
    if (connected_ && mainDatabase_ && !mainConnectionLost_) {
        int alive = mainDatabase_->IsConnectionStillOpen();
        connected_ = alive;
        if (alive)
            return alive;
        _Log("DB Down\tTime=" + now() + "\tOpen connections=" + std::to_string(openConnections_) +
             "\tTransactions processed=" + std::to_string(transactionsProcessed_) + "\tCommits=" +
             std::to_string(commits_) + "\tRollbacks=" + std::to_string(rollbacks_) + "\t\n");
        return 0;
    }
    _Log("Connect Attempt\tTime=" + now() + "\n");
    detachOpenResults();
    // The set is keyed by address, and a new database may land at the address of the old one; a
    // leftover entry would silence its first loss.
    lostConnectionsTold_.clear();
    // Must be empty before _Connect, which opens a database only when there is none.
    mainDatabase_.reset();
    _Connect(nullptr);
    // After a failed attempt the mark stays set, so the next call tries to connect again without a
    // check.
    mainConnectionLost_ = !connected_;
    return connected_;
}

// Passes the sink to the databases that exist now; those opened later receive it from messageSink_
// in _ConnectDB.
void kzlClass_SetManager::SetMessageSink(platform::MessageSink* sink) {
    messageSink_ = sink;
    if (mainDatabase_)
        mainDatabase_->SetMessageSink(sink);
    for (const auto& clone : clones_)
        clone->SetMessageSink(sink);
}

void kzlClass_SetManager::SetErrorsInMessageboxes(int on) {
    errorsInMessageBoxes_ = on;
    if (mainDatabase_)
        mainDatabase_->SetErrorsInMessageboxes(on);
}

// Turns logging to a file on, or off for a blank path. A path whose folder does not exist also
// turns it off, with a message if showMessage is set.
void kzlClass_SetManager::SetLogFile(const std::string& path, int showMessage) {
    if (TrimStr(path).empty()) {
        logFile_.clear();
    } else {
        size_t separator = path.find_last_of("\\/");
        // "logs//velto.log" gives "logs/", which the loop below trims to "logs". For "/velto.log"
        // the folder is empty and the root is tested instead; a bare file name is accepted without
        // a test.
        std::string folder = separator == std::string::npos ? "" : path.substr(0, separator);
        while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
            folder.pop_back();
        // With an error code is_directory returns false on failure instead of throwing.
        std::error_code error;
        bool exists = separator == std::string::npos ||
                      std::filesystem::is_directory(folder.empty() ? "/" : folder, error);
        if (exists) {
            logFile_ = path;
        } else {
            // Connect and its like pass logFile_ itself as path, so path may be emptied here too;
            // the message uses the folder copied earlier.
            logFile_.clear();
            std::string message =
                "Kon logging niet aanzetten omdat pad '" + folder + "' niet bestaat.";
            if (showMessage)
                VeltoMessageBox(messageSink_, AfxGetVeltoVersion() + ": " + message);
            _Log("[Logging error: " + message + "]\n");
        }
    }
    if (mainDatabase_)
        mainDatabase_->SetLogFile(logFile_);
}

// Keeps a text on one line and in one field by writing tab, return and newline as a backslash and
// a letter, where logValue replaces or drops them.
std::string kzlClass_SetManager::_LogField(const std::string& text) {
    std::string field;
    for (char c : text) {
        switch (c) {
        case '\t':
            field += "\\t";
            break;
        case '\r':
            field += "\\r";
            break;
        case '\n':
            field += "\\n";
            break;
        default:
            field += c;
        }
    }
    return field;
}

// Adds no newline to the session log, so callers end their lines themselves.
void kzlClass_SetManager::_Log(const std::string& line) {
    if (!logFile_.empty())
        LogToFile(line, logFile_);
    if (sessionLogOn_)
        sessionLog_ += platform::maskPasswords(line);
}

int kzlClass_SetManager::Connect(const std::string& dataSource, std::string* errorText) {
    Exit();
    // An "=" marks a connection text: "DSN=Sales;UID=x" is one, "Sales" is a plain data-source
    // name.
    Init(dataSource, nullptr, dataSource.find('=') != std::string::npos, maximumOpenConnections_,
         errorsInMessageBoxes_, logFile_, errorText);
    return IsDatabaseConnectionOpen();
}

int kzlClass_SetManager::SetNewDSNName(const std::string& dsn, int loadJoinConditions,
                                       const std::string& joinConditionSource) {
    Exit();
    Init(dsn, nullptr, 0, maximumOpenConnections_, errorsInMessageBoxes_, logFile_, nullptr);
    // Has to follow Init, which empties the join conditions.
    if (loadJoinConditions)
        LoadJoinConditions(joinConditionSource);
    return IsDatabaseConnectionOpen();
}

int kzlClass_SetManager::SetNewConnectionString(const std::string& connectionString,
                                                int loadJoinConditions,
                                                const std::string& joinConditionSource) {
    Exit();
    Init(connectionString, nullptr, 1, maximumOpenConnections_, errorsInMessageBoxes_, logFile_,
         nullptr);
    if (loadJoinConditions)
        LoadJoinConditions(joinConditionSource);
    return IsDatabaseConnectionOpen();
}

// Numbers up to 1 give the main database, 2 gives clones_[0], and a number past the last clone
// gives null. The manager keeps ownership.
kzlClass_Database* kzlClass_SetManager::databaseAt(long databaseIndex) const {
    if (databaseIndex <= 1)
        return mainDatabase_.get();
    size_t clone = size_t(databaseIndex - 2);
    return clone < clones_.size() ? clones_[clone].get() : nullptr;
}

// Here 0 means all databases, unlike in databaseAt. With two clones, 0 gives numbers 1, 2 and 3,
// while 3 gives only the second clone; an unknown number gives an empty list.
std::vector<std::pair<kzlClass_Database*, long>>
kzlClass_SetManager::databasesOf(long databaseIndex) const {
    std::vector<std::pair<kzlClass_Database*, long>> databases;
    if (mainDatabase_ && (databaseIndex == 0 || databaseIndex == 1))
        databases.emplace_back(mainDatabase_.get(), 1);
    for (size_t clone = 0; clone < clones_.size(); ++clone) {
        long number = long(clone) + 2;
        if (databaseIndex == 0 || databaseIndex == number)
            databases.emplace_back(clones_[clone].get(), number);
    }
    return databases;
}

long kzlClass_SetManager::CountOpenDatabases() const {
    long open = 0;
    // A main database that failed to open still exists as an object, so each one is asked.
    for (const auto& [database, index] : databasesOf(0))
        open += database->IsOpen() ? 1 : 0;
    return open;
}

// A number without a database counts as not allowed, here and in the two methods below.
int kzlClass_SetManager::AreQueriesAllowed(long databaseIndex) {
    kzlClass_Database* database = databaseAt(databaseIndex);
    return database ? database->AreQueriesAllowed() : 0;
}

int kzlClass_SetManager::AreStatementsAllowed(long databaseIndex) {
    kzlClass_Database* database = databaseAt(databaseIndex);
    return database ? database->AreStatementsAllowed() : 0;
}

int kzlClass_SetManager::AreStoredProceduresAllowed(long databaseIndex) {
    kzlClass_Database* database = databaseAt(databaseIndex);
    return database ? database->AreStoredProceduresAllowed() : 0;
}
