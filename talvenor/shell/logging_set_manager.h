#pragma once

#include <string>

#include "platform/message_sink.h"
#include "talvenor/shell/programma_database_source.h"
#include "velto/ext_set_manager.h"

// The set manager of every program-database connection: the local one and the
// central one that the synchronisation opens. A connection string (a data
// source with its login, a database file) goes to the driver as it stands, and
// its connect log shows the whole string with the password masked.
class kzlClass_LoggingSetManager : public kzlClass_ExtSetManager {
public:
    kzlClass_LoggingSetManager(const std::string& connection, kzlClass_Database* database,
                               int isConnectionString, int maximumOpenConnections,
                               int errorsInMessageBoxes, const std::string& logFile, int trayIcon);
    ~kzlClass_LoggingSetManager() override;

    // Connects a program-database source as ProgramDatabaseSource reads it;
    // a missing database file is a failed connection. A SQLite database that
    // another program holds locked is waited for on the new connection before
    // anything reads it (WaitUntilReadable; `messages` hears when a wait
    // begins); still locked, the connection is not kept. 1 when it is open.
    int ConnectSource(const ProgramDatabaseSource& source,
                      platform::MessageSink* messages = nullptr);
    // Whether the last connection failed on a database it cannot read: one
    // that stayed locked, or a file that is no database.
    bool IsLocked() const { return locked_; }
    // Why the last connection did not open: the driver's reason, passwords
    // masked; empty when it opened.
    const std::string& GetConnectError() const { return connectError_; }

protected:
    // The log line of a connection that did not open.
    void LogConnectionError(const std::string& message);
    kzlClass_Database* _ConnectDB(const std::string& connectionString, const std::string& dsn,
                                  std::string* errorText) override;

private:
    std::string connectError_;
    bool locked_ = false;
    // While ConnectSource connects a SQLite source: the source to wait for.
    const ProgramDatabaseSource* waitFor_ = nullptr;
    platform::MessageSink* waitMessages_ = nullptr;
};
