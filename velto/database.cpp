#include "velto/database.h"

#include <sys/stat.h>
#include <unistd.h>

#include "framework/helpers/text_helpers.h"
#include "platform/password_mask.h"
#include "velto/connection_timeouts.h"
#include "velto/error_text.h"
#include "velto/log_file.h"
#include "velto/message_box.h"

namespace {

constexpr const char* connectionPrefix = "ODBC;";
// The state of a text cut to its buffer.
constexpr const char* textCutState = "01004";
constexpr const char* openWarning = "Velto4: waarschuwing bij openen van de database:\n";
constexpr const char* openUnknownWarning = "Onbekende waarschuwing in ODBC driver";
constexpr const char* openError = "Velto4: fout bij openen van de database:\n";
constexpr const char* statementError = "Velto4: Fout bij uitvoeren statement\n\nStatement: ";
constexpr const char* plsqlBlockStart = "BEGIN ";
constexpr const char* beginTransWarning =
    "Velto4 waarschuwing\nBeginTrans heeft geen nieuwe transactie gestart\nomdat er al een "
    "transactie actief was.";
// Rollback reports the same text as a commit without a transaction.
constexpr const char* noTransactionWarning =
    "Velto4 waarschuwing\nCommit van de transactie is mislukt\nomdat er geen transactie actief "
    "was.";
constexpr const char* settingError = "Fout tijdens het opvragen van de connectie instelling:\n";
constexpr const char* nullSetting = "NULL";
constexpr SQLLEN unreadSetting = 999;
// A session that may not write: a read-only transaction (a standby server, a
// read-only default), or a schema with tables of which the user may change none.
constexpr const char* postgresReadOnlyQuery =
    "SELECT CASE WHEN current_setting('transaction_read_only') = 'on' THEN 1 "
    "WHEN EXISTS (SELECT 1 FROM pg_catalog.pg_tables WHERE schemaname = current_schema()) "
    "AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_tables WHERE schemaname = current_schema() "
    "AND has_table_privilege(quote_ident(schemaname) || '.' || quote_ident(tablename), "
    "'INSERT, UPDATE, DELETE')) THEN 1 ELSE 0 END";
// What every SQLite connection gets unless its text sets it: a short wait
// for a locked file (the driver waits 100 s, at the commit again, which looks
// like a hang), and enforced references (SQLite checks them only when asked).
struct SqliteOption {
    const char* key;
    const char* setting;
};
constexpr SqliteOption sqliteOptions[] = {
    {"TIMEOUT=", "Timeout=5000;"},
    {"FKSUPPORT=", "FKSupport=1;"},
};

// Whether a connection text names a SQLite driver ("DRIVER=SQLite3;...",
// "Driver={SQLite3}").
bool namesSqliteDriver(const std::string& connection) {
    const std::string text = ";" + ToUpper(connection);
    const std::size_t key = text.find(";DRIVER=");
    if (key == std::string::npos)
        return false;
    const std::size_t start = key + std::string(";DRIVER=").size();
    return text.substr(start, text.find(';', start) - start).find("SQLITE") != std::string::npos;
}

std::string withSqliteOptions(const std::string& connection) {
    std::string text = connection;
    for (const SqliteOption& option : sqliteOptions) {
        if (ToUpper(text).find(option.key) != std::string::npos)
            continue;
        text += (text.empty() || text.back() == ';' ? "" : ";");
        text += option.setting;
    }
    return text;
}

// The probe runs on every kind: Oracle has no SELECT without a table.
std::string livenessProbe(enum_DBType kind) {
    return kind == DBType_Oracle ? "SELECT 0 FROM dual" : "SELECT 1";
}

struct CapabilityText {
    int result;
    const char* text;
};

constexpr CapabilityText capabilityTexts[] = {
    {0, "SQL_TC_NONE\nTransactions not supported. (ODBC 1.0)"},
    {1, "SQL_TC_DML\nTransactions can contain only Data Manipulation Language (DML)\nstatements "
        "(SELECT, INSERT, UPDATE, DELETE). Data Definition\nLanguage (DDL) statements "
        "encountered in a transaction cause an\nerror. (ODBC 1.0)"},
    {1, "SQL_TC_ALL\nTransactions can contain DDL statements and DML statements\nin any order. "
        "(ODBC 1.0)"},
    {1, "SQL_TC_DDL_COMMIT\nTransactions can contain only DML statements. DDL "
        "statements\n(CREATE TABLE, DROP INDEX, and so on) encountered in a transaction\ncause "
        "the transaction to be committed. (ODBC 2.0)"},
    {1, "SQL_TC_DDL_IGNORE\nTransactions can contain only DML statements. DDL "
        "statements\nencountered in a transaction are ignored. (ODBC 2.0)"},
};
constexpr const char* capabilityUnknown = "Het is onduidelijk of de connectie transacties aan kan";

struct SettingText {
    SQLINTEGER attribute;
    const char* value;
    const char* text;
};

constexpr SettingText settingTexts[] = {
    {SQL_ATTR_ASYNC_ENABLE, "0", "Off"},
    {SQL_ATTR_ASYNC_ENABLE, "1", "On"},
    {SQL_ATTR_AUTOCOMMIT, "0", "Off"},
    {SQL_ATTR_AUTOCOMMIT, "1", "On"},
    {SQL_ATTR_TRACE, "0", "Off"},
    {SQL_ATTR_TRACE, "1", "On"},
    {SQL_ATTR_ACCESS_MODE, "1", "Read Only"},
    {SQL_ATTR_ACCESS_MODE, "0", "Read/Write"},
    {SQL_ATTR_LOGIN_TIMEOUT, "0", "No Timeout"},
    {SQL_ATTR_CONNECTION_TIMEOUT, "0", "No Timeout"},
    {SQL_ATTR_ODBC_CURSORS, "0", "Use if needed"},
    {SQL_ATTR_ODBC_CURSORS, "1", "Use ODBC"},
    {SQL_ATTR_ODBC_CURSORS, "2", "Use Driver"},
    {SQL_ATTR_CONNECTION_DEAD, "1", "Yes"},
    {SQL_ATTR_CONNECTION_DEAD, "0", "No"},
    {SQL_ATTR_AUTO_IPD, "1", "Supported"},
    {SQL_ATTR_AUTO_IPD, "0", "Not supported"},
};

std::string settingText(SQLINTEGER attribute, const std::string& value) {
    for (const SettingText& entry : settingTexts) {
        if (entry.attribute == attribute && value == entry.value)
            return entry.text;
    }
    return value;
}

// One statement on one line, without the trailing semicolons a driver
// refuses; an anonymous PL/SQL block needs its semicolons.
std::string preparedStatement(const std::string& statement) {
    std::string text = ReplaceStr(TrimStr(statement), "\r\n", " ");
    text = ReplaceStr(ReplaceStr(text, "\r", " "), "\n", " ");
    bool block = text.size() >= 6 && ToUpper(text.substr(0, 6)) == plsqlBlockStart;
    while (!block && !text.empty() && text.back() == ';')
        text = TrimStr(text.substr(0, text.size() - 1));
    return text;
}

} // namespace

kzlClass_Database::kzlClass_Database() : logFile_(DefaultVeltoLogFile()) {}

// Closing here as well keeps a forgotten Close from leaving a server
// connection (and an open transaction) behind.
kzlClass_Database::~kzlClass_Database() {
    Close(nullptr);
}

int kzlClass_Database::Open(const std::string& connection, std::string* messages,
                            int showMessageBox, const std::string& remoteHost, long remotePort,
                            int odbcVersion) {
    // Handles of an earlier connection, or of a failed open, are not leaked.
    if (connection_ != SQL_NULL_HANDLE || environment_ != SQL_NULL_HANDLE)
        Close(nullptr);
    std::string texts;
    int opened = 0;
    auto finish = [&] {
        open_ = opened;
        if (messages)
            *messages = platform::maskPasswords(texts);
        return opened;
    };

    const ConnectionTimeouts timeouts = ReadConnectionTimeouts();
    if (!remoteHost.empty()) {
        if (!api_.SetRemoteExecute(remoteHost, remotePort, showMessageBox, &texts, timeouts))
            return finish();
    } else {
        api_.SetLocalExecute();
    }
    SQLRETURN result = api_.APIAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment_);
    if (!api_.AddODBCAPIError(result, SQL_HANDLE_ENV, environment_, &texts))
        return finish();
    auto version = reinterpret_cast<void*>(odbcVersion == 3 ? SQL_OV_ODBC3 : SQL_OV_ODBC2);
    result = api_.APISetEnvAttr(environment_, SQL_ATTR_ODBC_VERSION, version, 0);
    if (!api_.AddODBCAPIError(result, SQL_HANDLE_ENV, environment_, &texts))
        return finish();
    result = api_.APIAllocHandle(SQL_HANDLE_DBC, environment_, &connection_);
    if (!api_.AddODBCAPIError(result, SQL_HANDLE_ENV, environment_, &texts))
        return finish();

    // A server that takes the connection but never answers (stopped, or
    // not a database at all) must not hold the caller for ever; through a
    // remote server the socket's own time-outs do this.
    if (remoteHost.empty() && timeouts.login.count() > 0)
        api_.APISetConnectAttr(connection_, SQL_ATTR_LOGIN_TIMEOUT,
                               reinterpret_cast<void*>(SQLULEN(timeouts.login.count())), 0);

    std::string in = connection;
    size_t prefix = in.find(connectionPrefix);
    if (prefix != std::string::npos)
        in.erase(0, prefix + std::string(connectionPrefix).size());
    std::string out;
    // The SQLite options go in at once when the text names the driver, else
    // by connecting again once the connection shows SQLite (a data source).
    if (namesSqliteDriver(in))
        in = withSqliteOptions(in);
    result = api_.APIDriverConnect(connection_, nullptr, &in, &out, SQL_DRIVER_NOPROMPT);
    if (SQL_SUCCEEDED(result) && detectedDBType() == DBType_SQLite && withSqliteOptions(in) != in) {
        api_.APIDisconnect(connection_);
        in = withSqliteOptions(in);
        result = api_.APIDriverConnect(connection_, nullptr, &in, &out, SQL_DRIVER_NOPROMPT);
    }
    if (result != SQL_SUCCESS) {
        std::string diagnostic;
        api_.AddODBCAPIMessage(SQL_HANDLE_DBC, connection_, &diagnostic);
        if (result == SQL_SUCCESS_WITH_INFO) {
            opened = 1;
            texts = openWarning + (diagnostic.empty() ? openUnknownWarning : diagnostic);
        } else {
            texts = openError + diagnostic;
        }
        if (showsBoxes(showMessageBox))
            VeltoMessageBox(messageSink_, texts);
    } else {
        opened = 1;
    }
    if (opened) {
        api_.APISetConnectAttr(connection_, SQL_ATTR_AUTOCOMMIT,
                               reinterpret_cast<void*>(SQL_AUTOCOMMIT_OFF), 0);
        api_.APIGetInfo(connection_, SQL_TXN_CAPABLE, &transactionCapability_, 0);
        // The default of every statement of the connection; a driver without
        // it (SQLite, whose waits are its lock time-out) goes on as it was.
        if (remoteHost.empty() && timeouts.query.count() > 0)
            api_.APISetConnectAttr(connection_, SQL_ATTR_QUERY_TIMEOUT,
                                   reinterpret_cast<void*>(SQLULEN(timeouts.query.count())), 0);
    }
    return finish();
}

void kzlClass_Database::Close(std::string* messages) {
    std::string texts;
    if (connection_ != SQL_NULL_HANDLE) {
        // A connection that never opened has nothing to end: its close reports nothing.
        if (open_) {
            // Work of a transaction left open is not wanted: only what was
            // explicitly finished, or run outside a transaction, is kept.
            SQLSMALLINT completion = inTransaction_ ? SQL_ROLLBACK : SQL_COMMIT;
            api_.AddODBCAPIError(api_.APIEndTran(SQL_HANDLE_DBC, connection_, completion),
                                 SQL_HANDLE_DBC, connection_, &texts);
            api_.AddODBCAPIError(api_.APIDisconnect(connection_), SQL_HANDLE_DBC, connection_,
                                 &texts);
        }
        api_.AddODBCAPIError(api_.APIFreeHandle(SQL_HANDLE_DBC, connection_), SQL_HANDLE_DBC,
                             connection_, &texts);
        connection_ = SQL_NULL_HANDLE;
    }
    if (environment_ != SQL_NULL_HANDLE) {
        api_.AddODBCAPIError(api_.APIFreeHandle(SQL_HANDLE_ENV, environment_), SQL_HANDLE_ENV,
                             environment_, &texts);
        environment_ = SQL_NULL_HANDLE;
    }
    api_.SetLocalExecute();
    open_ = 0;
    inTransaction_ = 0;
    if (messages)
        *messages = texts;
}

void kzlClass_Database::freeStatement(SQLHANDLE statement, std::string* messages, int* result) {
    SQLRETURN freed = api_.APIFreeHandle(SQL_HANDLE_STMT, statement);
    if (!api_.AddODBCAPIError(freed, SQL_HANDLE_STMT, statement, messages) || !SQL_SUCCEEDED(freed))
        *result = 0;
}

enum_DBType kzlClass_Database::detectedDBType() {
    if (dbType_ != DBType_Unknown || connection_ == SQL_NULL_HANDLE)
        return dbType_;
    std::string name;
    if (!SQL_SUCCEEDED(api_.APIGetInfo(connection_, SQL_DBMS_NAME, &name, 1)))
        return DBType_Unknown;
    return DBTypeFromDBMSName(name);
}

int kzlClass_Database::IsConnectionStillOpen() {
    SQLHANDLE statement = SQL_NULL_HANDLE;
    int alive = connection_ != SQL_NULL_HANDLE &&
                SQL_SUCCEEDED(api_.APIAllocHandle(SQL_HANDLE_STMT, connection_, &statement));
    if (alive) {
        alive = SQL_SUCCEEDED(api_.APIExecDirect(statement, livenessProbe(detectedDBType())));
        if (!SQL_SUCCEEDED(api_.APIFreeHandle(SQL_HANDLE_STMT, statement)))
            alive = 0;
    }
    // A commit refused while other statements run says nothing about the connection.
    if (alive)
        EndReadTransaction();
    if (!alive)
        Close(nullptr);
    return alive;
}

void kzlClass_Database::EndReadTransaction() {
    if (connection_ != SQL_NULL_HANDLE && !inTransaction_)
        api_.APIEndTran(SQL_HANDLE_DBC, connection_, SQL_COMMIT);
}

int kzlClass_Database::ExecuteSQL(const std::string& statement, std::string* messages,
                                  int showMessageBox) {
    std::string texts;
    std::string text = preparedStatement(statement);
    SQLHANDLE handle = SQL_NULL_HANDLE;
    SQLRETURN result = api_.APIAllocHandle(SQL_HANDLE_STMT, connection_, &handle);
    int succeeded =
        api_.AddODBCAPIError(result, SQL_HANDLE_DBC, connection_, &texts) && SQL_SUCCEEDED(result);
    if (succeeded) {
        if (bindParameters_)
            BindParameters(handle);
        result = api_.APIExecDirect(handle, text);
        succeeded =
            api_.AddODBCAPIError(result, SQL_HANDLE_STMT, handle, &texts) && SQL_SUCCEEDED(result);
        // An output parameter cut to its buffer is handed to no one.
        if (succeeded && result == SQL_SUCCESS_WITH_INFO && bindParameters_ && cutValue(handle)) {
            api_.AddODBCAPIMessage(SQL_HANDLE_STMT, handle, &texts);
            succeeded = 0;
        }
        if (!inTransaction_) {
            // A failed statement is rolled back so that the connection stays
            // usable (a server may refuse everything after a failure until then).
            SQLSMALLINT completion = succeeded ? SQL_COMMIT : SQL_ROLLBACK;
            SQLRETURN ended = api_.APIEndTran(SQL_HANDLE_DBC, connection_, completion);
            if (succeeded && (!api_.AddODBCAPIError(ended, SQL_HANDLE_DBC, connection_, &texts) ||
                              !SQL_SUCCEEDED(ended))) {
                // A statement told as failed must not land with a later commit.
                succeeded = 0;
                api_.APIEndTran(SQL_HANDLE_DBC, connection_, SQL_ROLLBACK);
            }
        }
        freeStatement(handle, &texts, &succeeded);
    }
    if (!texts.empty())
        AppendErrorText(messages, texts);
    if (!texts.empty() && showsBoxes(showMessageBox))
        VeltoMessageBox(messageSink_, statementError + statement + "\n" + texts);
    return succeeded;
}

int kzlClass_Database::BeginTrans(std::string* messages, int showMessageBox) {
    if (inTransaction_) {
        AppendErrorText(messages, beginTransWarning);
        if (showsBoxes(showMessageBox))
            VeltoMessageBox(messageSink_, beginTransWarning, platform::Icon::Warning);
        return 0;
    }
    inTransaction_ = 1;
    return 1;
}

int kzlClass_Database::endTransaction(SQLSMALLINT completion, std::string* messages,
                                      int showMessageBox) {
    std::string texts;
    int succeeded = 0;
    if (!inTransaction_) {
        texts = noTransactionWarning;
    } else {
        SQLRETURN result = api_.APIEndTran(SQL_HANDLE_DBC, connection_, completion);
        succeeded = api_.AddODBCAPIError(result, SQL_HANDLE_DBC, connection_, &texts) &&
                    SQL_SUCCEEDED(result);
        if (succeeded)
            inTransaction_ = 0;
    }
    if (!texts.empty()) {
        AppendErrorText(messages, texts);
        if (showsBoxes(showMessageBox))
            VeltoMessageBox(messageSink_, texts, platform::Icon::Warning);
    }
    return succeeded;
}

int kzlClass_Database::CommitTrans(std::string* messages, int showMessageBox) {
    return endTransaction(SQL_COMMIT, messages, showMessageBox);
}

int kzlClass_Database::Rollback(std::string* messages, int showMessageBox) {
    return endTransaction(SQL_ROLLBACK, messages, showMessageBox);
}

int kzlClass_Database::CanTransact(std::string* messages, int showMessageBox) {
    bool known = transactionCapability_ < std::size(capabilityTexts);
    int result = known ? capabilityTexts[transactionCapability_].result : 0;
    std::string text = known ? capabilityTexts[transactionCapability_].text : capabilityUnknown;
    AppendErrorText(messages, text);
    if (transactionCapability_ != SQL_TC_ALL && showsBoxes(showMessageBox))
        VeltoMessageBox(messageSink_, text, platform::Icon::Information);
    return result;
}

bool kzlClass_Database::isReadOnlyConnection() {
    switch (detectedDBType()) {
    case DBType_SQLite:
        return isReadOnlySQLiteFile();
    case DBType_PostgreSQL:
        return firstValue(postgresReadOnlyQuery) == "1";
    default:
        return false;
    }
}

std::string kzlClass_Database::firstValue(const std::string& query) {
    SQLHANDLE statement = SQL_NULL_HANDLE;
    std::string value;
    if (!SQL_SUCCEEDED(api_.APIAllocHandle(SQL_HANDLE_STMT, connection_, &statement)))
        return value;
    if (SQL_SUCCEEDED(api_.APIExecDirect(statement, query)) &&
        SQL_SUCCEEDED(api_.APIFetch(statement)))
        api_.APIGetData(statement, 1, &value);
    api_.APIFreeHandle(SQL_HANDLE_STMT, statement);
    EndReadTransaction();
    return value;
}

bool kzlClass_Database::cutValue(SQLHANDLE statement) {
    OdbcError error;
    return SQL_SUCCEEDED(api_.ReadODBCAPIError(SQL_HANDLE_STMT, statement, &error)) &&
           error.state == textCutState;
}

bool kzlClass_Database::isReadOnlySQLiteFile() {
    std::string file;
    if (!SQL_SUCCEEDED(api_.APIGetInfo(connection_, SQL_DATABASE_NAME, &file, 1)) || file.empty())
        return false;
    // The driver reports every file as writable. A file without write
    // permission bits counts as read-only even for a user who could override them.
    const std::string bytes = TextToDriver(file);
    struct stat status {};
    if (stat(bytes.c_str(), &status) != 0)
        return false;
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           access(bytes.c_str(), W_OK) != 0;
}

std::string kzlClass_Database::GetConnectionSetting(int attribute, std::string* messages,
                                                    int showMessageBox) {
    std::string value = nullSetting;
    SQLRETURN result;
    if (attribute == SQL_ATTR_TRACEFILE || attribute == SQL_ATTR_CURRENT_CATALOG) {
        result = api_.APIGetConnectAttr(connection_, attribute, &value, 1);
    } else {
        // Some attributes are 64 bits wide; a 32-bit answer fills the low half.
        SQLLEN number = unreadSetting;
        result = api_.APIGetConnectAttr(connection_, attribute, &number, 0);
        if (number != unreadSetting)
            value = std::to_string(number);
    }
    std::string diagnostic;
    if (api_.AddODBCAPIError(result, SQL_HANDLE_DBC, connection_, &diagnostic) &&
        SQL_SUCCEEDED(result)) {
        if (attribute == SQL_ATTR_ACCESS_MODE && value == "0" && isReadOnlyConnection())
            value = "1";
        return settingText(attribute, value);
    }
    AppendErrorText(messages, diagnostic);
    if (showsBoxes(showMessageBox))
        VeltoMessageBox(messageSink_, settingError + diagnostic);
    _Log("Setting Error\tClass=kzlClass_Database\tFunction=GetConnectionSetting\tInFunction=After "
         "GetConnectAttr\tSetting=" +
         std::to_string(attribute) + "\tError=" + diagnostic + "\n");
    return nullSetting;
}

void kzlClass_Database::SetDBMSInfo(const std::string& name, const std::string& version,
                                    enum_DBType kind) {
    dbmsName_ = name;
    dbmsVersion_ = version;
    dbType_ = kind;
}

void kzlClass_Database::SetCloneDBProperties(int queries, int statements, int storedProcedures) {
    queriesAllowed_ = queries;
    statementsAllowed_ = statements;
    storedProceduresAllowed_ = storedProcedures;
}

void kzlClass_Database::_Log(const std::string& text) const {
    if (!logFile_.empty())
        LogToFile(text, logFile_);
}
