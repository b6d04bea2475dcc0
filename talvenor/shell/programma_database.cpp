/*
 * Connects the module to its local program database, reads the identity and schema version from
 * it, and gives a commit a new identity. The constructor hands over the message sink and then runs
 * connect, which sets isConnected_ and readOnly_ before the two reads. CommitTransaction has two
 * paths: outside a synchronisation the base class commits, and within one the statements run at
 * once and the first failure is kept in syncFailure_.
 */
#include "talvenor/shell/programma_database.h"

#include <sqlext.h>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "talvenor/shell/programma_database_source.h"
#include "talvenor/shell/schema_upgrade.h"

namespace {

constexpr const char* systemTable = "s_database";
constexpr const char* identityQuery =
    "SELECT waarde FROM s_database WHERE parameter = 'databaseID'";
constexpr const char* identitySeparator = ";";
constexpr const char* readOnlyAccessMode = "Read Only";
constexpr long mainDatabaseOnly = 1;

// The identity goes between the quotes as it is, so it must not hold a quote itself; the caller
// here passes a fresh GUID.
std::string identityStatement(const std::string& identity) {
    return "UPDATE s_database SET waarde = '" + identity + "' WHERE parameter = 'databaseID'";
}

} // namespace

std::string ProgramDatabaseConnectionString(const std::string& source) {
    return ProgramDatabaseSource(source).ConnectionString();
}

kzlClass_ProgrammaDatabase::kzlClass_ProgrammaDatabase(
    const std::string& centralSource, const std::string& localSource, kzlClass_Database* database,
    int noConnect, int maximumOpenConnections, int errorsInMessageBoxes, const std::string& logFile,
    int trayIcon, platform::MessageSink* messages)
    : kzlClass_LoggingSetManager("", database, 1, maximumOpenConnections, errorsInMessageBoxes,
                                 logFile, trayIcon),
      centralSource_(centralSource), messages_(messages) {
    // The library's own boxes (failed statements, transactions) go the same way.
    SetMessageSink(messages);
    // With noConnect set the fields keep their initial values: not connected, and read-only.
    if (!noConnect)
        connect(localSource);
}

kzlClass_ProgrammaDatabase::~kzlClass_ProgrammaDatabase() = default;

void kzlClass_ProgrammaDatabase::connect(const std::string& localSource) {
    const ProgramDatabaseSource source(localSource);
    if (!ConnectSource(source, messages_)) {
        connectionError_ = GetConnectError();
        // A locked database returns here without Exit(), which the other failures do reach; both
        // ways isConnected_ stays 0 and readOnly_ stays 1.
        if (IsLocked()) {
            if (messages_)
                messages_->show("De secundaire programma database (" + source.Shown() +
                                    ") kan niet gelezen worden:\n" + connectionError_,
                                "", platform::Buttons::Ok, platform::Icon::Error);
            return;
        }
        if (messages_)
            messages_->show("Kan geen verbinding maken met de\nsecundaire programma database (" +
                                source.Shown() + ")" +
                                (connectionError_.empty() ? "" : "\n\n" + connectionError_),
                            "", platform::Buttons::Ok, platform::Icon::Error);
        Exit();
        return;
    }
    kzlClass_Database* database = GiveDatabaselink();
    database->SetCloneDBProperties(1, 1, 1);
    // The text must match exactly: "Read Only" gives 1, "Read/Write" gives 0.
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
    // Rows "A" and "B" give "A;B"; a null recordset or one without rows leaves the identity empty.
    for (bool first = true; rows && !rows->IsEOF(); rows->MoveNext(), first = false)
        identity_ += (first ? "" : identitySeparator) + rows->sGetNextMember();
    CloseQuery(rows);
}

void kzlClass_ProgrammaDatabase::ReadDatabaseVersion() {
    version_ = sFetchFirstMember(schemaVersionQuery, 0, 0, nullptr, mainDatabaseOnly, nullptr);
}

int kzlClass_ProgrammaDatabase::CommitTransaction(int keepStatements, int showErrors) {
    // Without the system table there is no row to update, so the transaction goes on without a new
    // identity.
    if (TableExists(systemTable))
        AddToTransaction(identityStatement(NewGUIDStr()));
    if (inSync_) {
        // Run now, uncommitted, so that the next table's reads see them; the
        // synchronisation commits or rolls back the whole at its end.
        int ran = syncFailure_.empty();
        // An earlier failure makes ran start at 0, so this list is skipped whole. If the second of
        // three statements fails, the first has run, the third does not, and syncFailure_ quotes
        // the second.
        for (const std::string& statement : transactionStatements_) {
            if (!ran)
                break;
            std::string reason;
            ran = Statement(statement, 0, &reason, 0);
            if (!ran)
                syncFailure_ = "De volgende opdracht kon niet worden uitgevoerd:\n" + statement +
                               (reason.empty() ? "" : "\n" + reason);
        }
        // Emptied after a failure too, so that the next table's list does not begin with these
        // statements.
        transactionStatements_.clear();
        transactionOpen_ = 0;
        return ran;
    }
    // Only this path uses keepStatements and showErrors.
    return kzlClass_LoggingSetManager::CommitTransaction(keepStatements, showErrors);
}
