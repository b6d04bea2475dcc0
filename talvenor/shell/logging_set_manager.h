#pragma once

#include <string>

#include "velto/set_manager.h"

// The set manager of every program-database connection: the local one and the
// central one that the synchronisation opens. A connection string (a data
// source with its login, a database file) goes to the driver as it stands, and
// its connect log shows the whole string with the password masked.
class kzlClass_LoggingSetManager : public kzlClass_SetManager {
public:
    // The tray icon belongs to the extended set manager of the library; the
    // flag is taken so that callers keep one constructor call.
    kzlClass_LoggingSetManager(const std::string& connection, kzlClass_Database* database,
                               int isConnectionString, int maximumOpenConnections,
                               int errorsInMessageBoxes, const std::string& logFile, int trayIcon);
    ~kzlClass_LoggingSetManager() override;

protected:
    // The log line of a connection that did not open.
    void LogConnectionError(const std::string& message);
    kzlClass_Database* _ConnectDB(const std::string& connectionString, const std::string& dsn,
                                  std::string* errorText) override;
};
