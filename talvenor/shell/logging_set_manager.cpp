#include "talvenor/shell/logging_set_manager.h"

#include <ctime>
#include <memory>
#include <optional>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "platform/password_mask.h"
#include "talvenor/shell/programma_database_lock.h"

namespace {

constexpr int connectOdbcVersion = 2;
constexpr const char* missingFileMessage = "Het databasebestand bestaat niet: ";
constexpr const char* serverAddressMessage =
    " is een adres van velto-server, en een programma database wordt niet via velto-server "
    "bereikt: geef een ODBC-gegevensbron van deze computer op (voor een gedeelde centrale "
    "database op PostgreSQL een psqlODBC-gegevensbron in odbc.ini)";

// A driver message on one log line: its line ends become " - ", tabs blanks.
std::string logValue(const std::string& message) {
    return ReplaceStr(ReplaceStr(message, "\n", " - "), "\t", " ");
}

} // namespace

kzlClass_LoggingSetManager::kzlClass_LoggingSetManager(
    const std::string& connection, kzlClass_Database* database, int isConnectionString,
    int maximumOpenConnections, int errorsInMessageBoxes, const std::string& logFile, int trayIcon)
    : kzlClass_ExtSetManager("", nullptr, isConnectionString, maximumOpenConnections,
                             errorsInMessageBoxes, "", trayIcon) {
    // Connecting from the base's constructor would not reach this class's
    // connect step, so the set-up runs again from here.
    construct_SetManager(connection, database, isConnectionString, maximumOpenConnections,
                         errorsInMessageBoxes, logFile);
    SetInternalLogString(1);
}

kzlClass_LoggingSetManager::~kzlClass_LoggingSetManager() = default;

void kzlClass_LoggingSetManager::LogConnectionError(const std::string& message) {
    // Connection strings are not taken apart, so no data-source name is logged.
    _Log("Connection Error\tDSN=\tStatus=Failed\tMessage=" + logValue(message) +
         "\tTime=" + TimeToStr(std::time(nullptr)) + "\n");
}

int kzlClass_LoggingSetManager::ConnectSource(const ProgramDatabaseSource& source,
                                              platform::MessageSink* messages) {
    connectError_.clear();
    locked_ = false;
    // The connect step takes no server address apart: the driver would only
    // say that no such data source exists.
    if (source.NamesServer()) {
        connectError_ = "\"" + source.Shown() + "\"" + serverAddressMessage;
        LogConnectionError(connectError_);
        return 0;
    }
    // The SQLite driver would make a missing file of a data source anew, empty.
    if (const std::optional<std::string> missingFile = source.MissingSQLiteFile()) {
        connectError_ = missingFileMessage + *missingFile;
        LogConnectionError(connectError_);
        return 0;
    }
    if (source.IsSQLite()) {
        waitFor_ = &source;
        waitMessages_ = messages;
        SetNewConnectionString(source.QuickConnectionString(), 1, "");
        waitFor_ = nullptr;
        waitMessages_ = nullptr;
        // A reconnect waits for a locked file as long as the source asks.
        connectionString_ = source.ConnectionString();
    } else {
        SetNewConnectionString(source.ConnectionString(), 1, "");
    }
    return IsDatabaseConnectionOpen() && GiveDatabaselink() ? 1 : 0;
}

kzlClass_Database* kzlClass_LoggingSetManager::_ConnectDB(const std::string& connectionString,
                                                          const std::string& dsn,
                                                          std::string* errorText) {
    // A plain data-source name (with an optional remote server) connects as
    // the library connects it.
    if (connectionString.empty())
        return kzlClass_ExtSetManager::_ConnectDB(connectionString, dsn, errorText);

    auto database = std::make_unique<kzlClass_Database>();
    database->SetErrorsInMessageboxes(GetErrorsInMessageboxes());
    database->SetLogFile(GetLogFile());
    const std::string time = TimeToStr(std::time(nullptr));
    // The quick text of a wait for a locked file is not the source's own.
    if (!connected_)
        _Log("[" +
             platform::maskPasswords(waitFor_ ? waitFor_->ConnectionString() : connectionString) +
             " - " + time + "]\n");

    // The string is not taken apart, so its data-source name is not logged.
    const std::string name;
    std::string message;
    if (database->Open(connectionString, &message, 0, "", remoteDefaultPort, connectOdbcVersion)) {
        if (waitFor_) {
            const std::string reason = WaitUntilReadable(*database, *waitFor_, waitMessages_);
            if (!reason.empty()) {
                locked_ = true;
                connectError_ = reason;
                LogConnectionError(reason);
                database->Close(nullptr);
                if (errorText)
                    *errorText = reason;
                return database.release();
            }
        }
        dsnName_ = name;
        _DetermineDBMS(database.get());
        std::string transactions;
        int canTransact = database->CanTransact(&transactions, 0);
        transactions = transactions.empty() ? (canTransact ? "yes" : "no")
                                            : ReplaceStr(transactions, "\n", " - ");
        _Log("Connection\tDSN=" + name + "\tStatus=Open\tMessage=" + logValue(message) +
             "\tTime=" + time + "\tDBMS=" + database->GiveDBMSName() + " " +
             database->GiveDBMSVersion() + "\tTransactions=" + transactions + "\n");
        connectError_.clear();
    } else {
        LogConnectionError(message);
        const std::string reason = database->GetLastError().message;
        connectError_ = platform::maskPasswords(reason.empty() ? message : reason);
    }
    if (errorText)
        *errorText = message;
    return database.release();
}
