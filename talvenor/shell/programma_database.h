#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/message_sink.h"
#include "platform/progress.h"
#include "talvenor/shell/logging_set_manager.h"

// The connection text of a program-database source (see ProgramDatabaseSource).
std::string ProgramDatabaseConnectionString(const std::string& source);

// The program database that Talvenor and legenda read and write every
// definition through: the local database, its identity and schema version, and
// the central source it is synchronised from. Every transaction it commits
// gives the database a new identity, so a copy can tell its source changed.
//
// Callers ask IsConnected before using the database and IsReadOnly before
// changing it; an unconnected module counts as read-only.
class kzlClass_ProgrammaDatabase : public kzlClass_LoggingSetManager {
public:
    // Connects the local source unless noConnect is set. A failed connection
    // is shown through the message sink (borrowed; null shows nothing), which
    // also gets the library's boxes while errorsInMessageBoxes is set, and
    // leaves the module unconnected for the rest of its life.
    kzlClass_ProgrammaDatabase(const std::string& centralSource, const std::string& localSource,
                               kzlClass_Database* database, int noConnect,
                               int maximumOpenConnections, int errorsInMessageBoxes,
                               const std::string& logFile, int trayIcon,
                               platform::MessageSink* messages = nullptr);
    ~kzlClass_ProgrammaDatabase() override;

    // From now on its boxes, and the library's, go there (null: nowhere).
    void SetMessages(platform::MessageSink* messages) {
        messages_ = messages;
        SetMessageSink(messages);
    }

    int IsConnected() const { return isConnected_; }
    int IsReadOnly() const { return readOnly_; }
    std::string GetDatabaseID() const { return identity_; }
    std::string GetDatabaseVersion() const { return version_; }
    const std::string& GetCentralSource() const { return centralSource_; }
    // Why the database could not be connected or read (locked by another
    // program): the driver's reason, passwords masked; empty otherwise.
    const std::string& GetConnectionError() const { return connectionError_; }

    // Adds the new identity as the transaction's last statement, so that it
    // is committed or rolled back with the rest. Within a synchronisation the
    // statements only join its one transaction.
    int CommitTransaction(int keepStatements, int showErrors) override;

    // Asks, through the message sink, to upgrade whichever of the central
    // database (connected through `central`) and this local one is older than
    // the current schema, and upgrades them on Yes. Without a sink nothing is
    // asked and nothing changes. A central database whose version cannot be
    // read (it stopped answering) is said so in one box, with the reason, and
    // nothing is offered: false then.
    bool CheckVersions(kzlClass_SetManager* central);
    // Runs on `target` every upgrade step above `version`, each in a
    // transaction of its own with the version row last, in the central form
    // when isMain is 1. A failing step is rolled back, logged, and ends the
    // upgrade: the database stays at the version of its last complete step.
    void UpgradeDatabase(kzlClass_SetManager* target, double version, int isMain);

    // Brings profile-template rows of the older form to the form the template
    // editor writes (TemplateRowUpgradeStatements), in one transaction, when
    // the database holds any and may be changed; false when that failed.
    bool UpgradeTemplateRows();

    // Brings the local copies of the central definitions up to date when the
    // central database changed since the last synchronisation, after asking
    // through the message sink (without a sink nothing is asked and nothing
    // changes). All tables change in one transaction: when one fails (or the
    // central server stops answering) every local table stays as it was, the
    // table is named to the user and the next start asks again.
    void SyncWithCentralDatabase();

    // Makes the progress bar of an upgrade or a synchronisation; without one
    // nobody watches.
    using ProgressMaker = std::function<std::unique_ptr<platform::Progress>()>;
    void SetProgressMaker(ProgressMaker maker) { progressMaker_ = std::move(maker); }

private:
    void connect(const std::string& localSource);
    void ReadDatabaseID();
    void ReadDatabaseVersion();

    std::string identity_;
    std::string version_;
    int isConnected_ = 0;
    std::string connectionError_;
    std::string centralSource_;
    int readOnly_ = 1;
    platform::MessageSink* messages_ = nullptr;
    ProgressMaker progressMaker_;
    // Set while a synchronisation's transaction is open: committed
    // statement lists run in it, and the first failure is kept here.
    bool inSync_ = false;
    std::string syncFailure_;
};
