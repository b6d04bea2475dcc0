#include "velto/diagnostics_texts.h"

#include "velto/set_manager.h"
#include "velto/version.h"

namespace {

constexpr const char* noConnection = "Geen connectie";
constexpr const char* none = "-";

} // namespace

kzlDiagnosticsTexts DiagnosticsTexts(kzlClass_SetManager* manager) {
    kzlDiagnosticsTexts texts;
    texts.buildInfo = AfxGetVeltoVersion() + " " + AfxGetVeltoBuild() +
                      "  (Interface: " + AfxGetVeltoInterfaceVersion() + ")";
    texts.dbmsName = texts.dbmsVersion = noConnection;
    texts.distributed = none;
    if (!manager) {
        texts.queries = texts.openConnections = texts.transactions = texts.commits =
            texts.rollbacks = none;
        return texts;
    }
    texts.queries = std::to_string(manager->GetQueriesProcessed());
    // The page counts the database connections; the count of open results
    // stays in the log lines and the warning.
    texts.openConnections = std::to_string(manager->CountOpenDatabases());
    texts.transactions = std::to_string(manager->GetTransactionsProcessed());
    texts.commits = std::to_string(manager->GetCommits());
    texts.rollbacks = std::to_string(manager->GetRollbacks());
    kzlClass_Database* database = manager->GiveDatabaselink();
    if (!database)
        return texts;
    texts.dbmsName = database->GiveDBMSName();
    texts.dbmsVersion = database->GiveDBMSVersion();
    std::string machine;
    std::string serverVersion;
    long port = 0;
    if (database->GetAPI()->GetRemoteExecute(&machine, &port, &serverVersion))
        texts.distributed = "Velto Server v." + (serverVersion.empty() ? "?" : serverVersion) +
                            ", Machine " + machine + ", Poort " + std::to_string(port);
    else
        texts.distributed = "Lokale API";
    return texts;
}
