#include "talvenor/shell/programma_database.h"

#include <sqlext.h>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "talvenor/shell/schema_upgrade.h"
#include "velto/connection_string.h"

namespace {

constexpr const char* systemTable = "s_database";
constexpr const char* identityQuery =
    "SELECT waarde FROM s_database WHERE parameter = 'databaseID'";
constexpr const char* identitySeparator = ";";
constexpr const char* readOnlyAccessMode = "Read Only";
constexpr const char* passwordMask = "****";
constexpr long mainDatabaseOnly = 1;
// A program database is made by its create command; a mistyped path must not
// leave an empty database that counts as connected.
constexpr const char* existingFileOnly = ";NoCreat=1";

std::string identityStatement(const std::string& identity) {
    return "UPDATE s_database SET waarde = '" + identity + "' WHERE parameter = 'databaseID'";
}

// Where the user/password@name form has its password, as the connection
// string helper reads it: between a "/" after the first character and the "@".
bool findPassword(const std::string& source, size_t* slash, size_t* at) {
    *at = source.find('@');
    *slash = source.find('/');
    return *at != std::string::npos && *slash != std::string::npos && *slash > 0 && *slash < *at;
}

bool isFilePath(const std::string& source) {
    size_t slash = 0;
    size_t at = 0;
    if (findPassword(source, &slash, &at))
        return false;
    return source.find_first_of("/\\") != std::string::npos;
}

// The source as a message may show it.
std::string withoutPassword(const std::string& source) {
    size_t slash = 0;
    size_t at = 0;
    if (!findPassword(source, &slash, &at) || at == slash + 1)
        return source;
    return source.substr(0, slash + 1) + passwordMask + source.substr(at);
}

} // namespace

std::string ProgramDatabaseConnectionString(const std::string& source) {
    if (isFilePath(source))
        return SQLiteFileConnectionString(ReplaceStr(source, "\\", "/")) + existingFileOnly;
    return DSNToConnectionString(source);
}

kzlClass_ProgrammaDatabase::kzlClass_ProgrammaDatabase(
    const std::string& centralSource, const std::string& localSource, kzlClass_Database* database,
    int noConnect, int maximumOpenConnections, int errorsInMessageBoxes, const std::string& logFile,
    int trayIcon, platform::MessageSink* messages)
    : kzlClass_LoggingSetManager("", database, 1, maximumOpenConnections, errorsInMessageBoxes,
                                 logFile, trayIcon),
      centralSource_(centralSource), messages_(messages) {
    if (!noConnect)
        connect(localSource);
}

kzlClass_ProgrammaDatabase::~kzlClass_ProgrammaDatabase() = default;

void kzlClass_ProgrammaDatabase::connect(const std::string& localSource) {
    SetNewConnectionString(ProgramDatabaseConnectionString(localSource), 1, "");
    kzlClass_Database* database = GiveDatabaselink();
    if (!IsDatabaseConnectionOpen() || !database) {
        if (messages_)
            messages_->show("Kan geen verbinding maken met de\nsecundaire programma database (" +
                                withoutPassword(localSource) + ")",
                            "", platform::Buttons::Ok, platform::Icon::Error);
        Exit();
        return;
    }
    database->SetCloneDBProperties(1, 1, 1);
    readOnly_ =
        database->GetConnectionSetting(SQL_ATTR_ACCESS_MODE, nullptr, 1) == readOnlyAccessMode ? 1
                                                                                               : 0;
    isConnected_ = 1;
    ReadDatabaseID();
    ReadDatabaseVersion();
}

void kzlClass_ProgrammaDatabase::ReadDatabaseID() {
    identity_.clear();
    if (!TableExists(systemTable))
        return;
    kzlClass_EmptyRecordset* rows = Query(identityQuery, 0, nullptr, mainDatabaseOnly);
    for (bool first = true; rows && !rows->IsEOF(); rows->MoveNext(), first = false)
        identity_ += (first ? "" : identitySeparator) + rows->sGetNextMember();
    CloseQuery(rows);
}

void kzlClass_ProgrammaDatabase::ReadDatabaseVersion() {
    version_ = sFetchFirstMember(schemaVersionQuery, 0, 0, nullptr, mainDatabaseOnly, nullptr);
}

int kzlClass_ProgrammaDatabase::CommitTransaction(int keepStatements, int showErrors) {
    if (TableExists(systemTable))
        AddToTransaction(identityStatement(NewGUIDStr()));
    return kzlClass_LoggingSetManager::CommitTransaction(keepStatements, showErrors);
}
