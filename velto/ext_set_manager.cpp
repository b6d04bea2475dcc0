#include "velto/ext_set_manager.h"

#include "framework/helpers/text_helpers.h"
#include "platform/password_mask.h"
#include "velto/tree_file.h"
#include "velto/tree_file_recordset.h"
#include "velto/version.h"

kzlClass_ExtSetManager::kzlClass_ExtSetManager(const std::string& dataSource,
                                               kzlClass_Database* database, int isConnectionString,
                                               int maximumOpenConnections, int errorsInMessageBoxes,
                                               const std::string& logFile, int trayIcon)
    : kzlClass_SetManager("", nullptr, 0, defaultMaximumOpenConnections, 1, logFile),
      trayIcon_(std::make_unique<kzlClass_SetManager_TaskbarIcon>()),
      versionText_(std::to_string(AfxGetVeltoVersionMain()) + "." +
                   std::to_string(AfxGetVeltoVersionSub()) + "." +
                   std::to_string(AfxGetVeltoVersionSpecific())),
      trayShown_(trayIcon) {
    if (trayShown_) {
        trayIcon_->Create(1);
        trayIcon_->SetSetManager(this);
        trayIcon_->SetToolTip(trayIcon_->GetBaseText() + ": Initializing...");
        _SetToolTip();
    }
    // Now that this object is complete, the connection runs through the overrides.
    construct_SetManager(dataSource, database, isConnectionString, maximumOpenConnections,
                         errorsInMessageBoxes, logFile);
    SetInternalLogString(1);
}

kzlClass_ExtSetManager::~kzlClass_ExtSetManager() {
    trayIcon_->Destroy();
    trayIcon_.reset();
}

void kzlClass_ExtSetManager::Init(const std::string& dataSource, kzlClass_Database* database,
                                  int isConnectionString, int maximumOpenConnections,
                                  int errorsInMessageBoxes, const std::string& logFile,
                                  int trayIcon, std::string* errorText) {
    kzlClass_SetManager::Init(dataSource, database, isConnectionString, maximumOpenConnections,
                              errorsInMessageBoxes, logFile, errorText);
    trayShown_ = trayIcon;
    _SetToolTip();
}

void kzlClass_ExtSetManager::switchIcon(unsigned id) {
    if (trayShown_ && !customIconInUse_)
        trayIcon_->SetIcon(id);
}

void kzlClass_ExtSetManager::_Connect(std::string* errorText) {
    switchIcon(kzlClass_SetManager_TaskbarIcon::connectingIcon);
    kzlClass_SetManager::_Connect(errorText);
    _SetToolTip();
    switchIcon(kzlClass_SetManager_TaskbarIcon::idleIcon);
}

int kzlClass_ExtSetManager::AddCloneDB(int queriesAllowed, int statementsAllowed,
                                       int storedProceduresAllowed,
                                       const std::string& connectionString, const std::string& dsn,
                                       std::string* errorText) {
    switchIcon(kzlClass_SetManager_TaskbarIcon::connectingIcon);
    const int added =
        kzlClass_SetManager::AddCloneDB(queriesAllowed, statementsAllowed, storedProceduresAllowed,
                                        connectionString, dsn, errorText);
    _SetToolTip();
    switchIcon(kzlClass_SetManager_TaskbarIcon::idleIcon);
    return added;
}

void kzlClass_ExtSetManager::Exit() {
    kzlClass_SetManager::Exit();
    _SetToolTip();
}

void kzlClass_ExtSetManager::Disconnect() {
    Exit();
    _SetToolTip();
}

kzlClass_EmptyRecordset* kzlClass_ExtSetManager::_Query(kzlClass_Database* database,
                                                        const std::string& query, int showErrors,
                                                        kzlClass_EmptyRecordset* result,
                                                        std::string* errorText,
                                                        long databaseIndex) {
    switchIcon(kzlClass_SetManager_TaskbarIcon::queryIcon);
    result =
        kzlClass_SetManager::_Query(database, query, showErrors, result, errorText, databaseIndex);
    switchIcon(kzlClass_SetManager_TaskbarIcon::idleIcon);
    return result;
}

kzlClass_StaticRecordset*
kzlClass_ExtSetManager::_QueryToStatic(kzlClass_Database* database, const std::string& query,
                                       int showErrors, kzlClass_StaticRecordset* result,
                                       std::string* errorText, long databaseIndex) {
    switchIcon(kzlClass_SetManager_TaskbarIcon::queryIcon);
    result = kzlClass_SetManager::_QueryToStatic(database, query, showErrors, result, errorText,
                                                 databaseIndex);
    switchIcon(kzlClass_SetManager_TaskbarIcon::idleIcon);
    return result;
}

int kzlClass_ExtSetManager::_Statement(kzlClass_Database* database, const std::string& statement,
                                       int showErrors, std::string* errorText) {
    switchIcon(kzlClass_SetManager_TaskbarIcon::statementIcon);
    const int done = kzlClass_SetManager::_Statement(database, statement, showErrors, errorText);
    switchIcon(kzlClass_SetManager_TaskbarIcon::idleIcon);
    return done;
}

int kzlClass_ExtSetManager::RunStoredProcedure(const std::string& procedure,
                                               ParameterList* parameters, int reorder,
                                               std::string* errorText, int showErrors) {
    switchIcon(kzlClass_SetManager_TaskbarIcon::statementIcon);
    const int done = kzlClass_SetManager::RunStoredProcedure(procedure, parameters, reorder,
                                                             errorText, showErrors);
    switchIcon(kzlClass_SetManager_TaskbarIcon::idleIcon);
    return done;
}

void kzlClass_ExtSetManager::_SetToolTip() {
    if (!trayShown_)
        return;
    if (!IsDatabaseConnectionOpen())
        trayIcon_->SetToolTip(trayIcon_->GetBaseText() + " - Disconnected -");
    else
        trayIcon_->SetToolTip(trayIcon_->GetBaseText() + " (" +
                              platform::maskPasswords(GiveDsnName()) + ")");
}

void kzlClass_ExtSetManager::ShowTrayIcon() {
    if (trayShown_)
        return;
    trayShown_ = 1;
    trayIcon_->Create(1);
    trayIcon_->SetSetManager(this);
    _SetToolTip();
    trayIcon_->SetIcon(kzlClass_SetManager_TaskbarIcon::idleIcon);
    trayIcon_->Show();
}

void kzlClass_ExtSetManager::HideTrayIcon() {
    if (!trayShown_)
        return;
    trayShown_ = 0;
    trayIcon_->Destroy();
}

void kzlClass_ExtSetManager::UseCustomTrayIcon(unsigned id) {
    customIconInUse_ = 1;
    customIcon_ = id;
    if (trayShown_)
        trayIcon_->SetIcon(id);
}

void kzlClass_ExtSetManager::UseStandardTrayIcon() {
    customIconInUse_ = 0;
    customIcon_ = 0;
    if (trayShown_)
        trayIcon_->SetIcon(kzlClass_SetManager_TaskbarIcon::idleIcon);
}

void kzlClass_ExtSetManager::SetTaskbarIcon(std::unique_ptr<kzlClass_SetManager_TaskbarIcon> icon) {
    if (!icon)
        return;
    trayIcon_->Destroy();
    trayIcon_ = std::move(icon);
    if (!trayShown_)
        return;
    trayIcon_->Create(1);
    trayIcon_->SetSetManager(this);
    _SetToolTip();
    trayIcon_->SetIcon(customIconInUse_ ? customIcon_ : kzlClass_SetManager_TaskbarIcon::idleIcon);
    trayIcon_->Show();
}

int kzlClass_ExtSetManager::LoadTreeFileToStaticQueries(const std::string& fileName) {
    kzlClass_TreeFile file;
    const int opened = file.LoadFromTreeFile(fileName);
    if (!opened)
        return opened;
    for (file.MoveFirst(); !file.IsEOL(); file.MoveNext())
        AddStaticQuery(
            TreeFileBlockToStaticRecordset(file.GetBlock(), errorsInMessageBoxes_, logFile_)
                .release());
    return opened;
}

std::string QueryResultName(const std::string& query) {
    static const std::string selectAll = "SELECT * FROM ";
    if (ToUpper(TrimStr(query)).rfind(selectAll, 0) != 0)
        return query;
    const size_t at = query.find(selectAll);
    if (at == std::string::npos)
        return query;
    const std::string table = TrimStr(query.substr(at + selectAll.size()));
    return table.find(' ') == std::string::npos ? table : query;
}
