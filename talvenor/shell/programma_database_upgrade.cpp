/*
 * Compares the schema versions of the central and local program databases with the current one
 * and, after one question for both, upgrades those that are behind. CheckVersions reads and asks,
 * then hands each old database to UpgradeDatabase, which runs the missing steps in order, each in
 * its own transaction. UpgradeTemplateRows stands apart from this: it asks nothing and rewrites
 * older template rows in the local database.
 */
#include <memory>

#include "talvenor/shell/programma_database.h"
#include "talvenor/shell/schema_upgrade.h"

namespace {

constexpr long upgradeMainDatabaseOnly = 1;

// Empty when there is no version; the reason goes to error when it could not be read.
std::string versionOf(kzlClass_SetManager& database, std::string* error = nullptr) {
    return database.sFetchFirstMember(schemaVersionQuery, 0, 0, error, upgradeMainDatabaseOnly,
                                      nullptr);
}

// A database without a version counts as old.
bool needsUpgrade(const std::string& version) {
    return version.empty() || SchemaVersionValue(version) < currentSchemaVersionValue;
}

// A progress bar that is put at a position by stepping forward to it.
class UpgradeBar {
public:
    explicit UpgradeBar(std::unique_ptr<platform::Progress> progress)
        : progress_(progress ? std::move(progress) : std::make_unique<platform::NullProgress>()) {
        progress_->setSteps(schemaUpgradeBarSteps);
    }
    void setAction(const std::string& text) { progress_->setAction(text); }
    // Only goes forward: from 3, moveTo(5) steps twice, and moveTo(2) after that does nothing.
    void moveTo(int position) {
        for (; position_ < position; ++position_)
            progress_->step();
    }

private:
    std::unique_ptr<platform::Progress> progress_;
    int position_ = 0;
};

} // namespace

// The result says whether the caller may go on with the central database, not whether anything was
// upgraded: declining gives true as well. `central` may be null, and then only the local database
// is looked at.
bool kzlClass_ProgrammaDatabase::CheckVersions(kzlClass_SetManager* central) {
    std::string centralError;
    const std::string centralVersion = central ? versionOf(*central, &centralError) : std::string();
    // An empty version alone is an old database; only together with an error text is it a failed
    // read.
    if (centralVersion.empty() && !centralError.empty()) {
        if (messages_)
            messages_->show("De centrale database gaf geen antwoord op de vraag naar haar "
                            "versie!\r\n\r\nDe lokale database kan nu niet gesynchroniseerd "
                            "worden.\r\n\r\n" +
                                centralError,
                            "", platform::Buttons::Ok, platform::Icon::Warning);
        return false;
    }
    const std::string localVersion = isConnected_ ? versionOf(*this) : std::string();
    const bool mainNeeds = central && needsUpgrade(centralVersion);
    const bool userNeeds = isConnected_ && needsUpgrade(localVersion);
    // Without a way to ask, nothing is upgraded.
    if ((!mainNeeds && !userNeeds) || !messages_)
        return true;
    const std::string list = mainNeeds && userNeeds ? "Main, User" : mainNeeds ? "Main" : "User";
    const std::string plural = mainNeeds && userNeeds ? "s" : "";
    if (messages_->show("De volgende databases hebben een oud versienummer: " + list +
                            "!\nWilt u deze database" + plural + " upgraden?",
                        "", platform::Buttons::YesNo,
                        platform::Icon::Question) != platform::AnswerYes)
        return true;
    // UpgradeDatabase reports no result, so the local database gets its turn even when the central
    // upgrade stopped halfway.
    if (mainNeeds)
        UpgradeDatabase(central, SchemaVersionValue(centralVersion), 1);
    if (userNeeds)
        UpgradeDatabase(this, SchemaVersionValue(localVersion), 0);
    return true;
}

void kzlClass_ProgrammaDatabase::UpgradeDatabase(kzlClass_SetManager* target, double version,
                                                 int isMain) {
    if (!target)
        return;
    // Only 1 selects the main role; another value means the user database.
    const DatabaseRole role = isMain == 1 ? DatabaseRole::Main : DatabaseRole::User;
    UpgradeBar bar(progressMaker_ ? progressMaker_() : nullptr);
    bar.setAction(std::string("Synchroniseren van ") + RoleText(role) +
                  " database naar nieuwste versie...");
    for (const SchemaUpgradeStep& step : SchemaUpgradeSteps()) {
        // Moved before the version test, so that skipped steps also advance the bar.
        bar.moveTo(step.barStart);
        // `version` stays as it was at the start. With 5, steps numbered 4 and 5 are skipped and 6
        // is run.
        if (version >= step.number)
            continue;
        const std::vector<std::string> statements = SchemaUpgradeStatements(step, role);
        if (!target->NewTransaction(""))
            return;
        for (const std::string& statement : statements)
            target->AddToTransaction(statement);
        // Logged by the library only. Later steps build on this one's rows,
        // and the unchanged version brings the question back next time.
        if (!target->CommitTransaction(0, 0))
            return;
        // Follows each committed step, so after a stop it names the last one that succeeded. The
        // central database is another object and leaves this field alone.
        if (target == this)
            version_ = step.version;
    }
    bar.moveTo(schemaUpgradeBarSteps);
}

// True means that the rows were committed or that there was nothing to do, which includes a
// database that is not connected or is read-only.
bool kzlClass_ProgrammaDatabase::UpgradeTemplateRows() {
    // Only a database that holds such rows commits: every commit gives it a
    // new identity, which its copies would take for a change.
    if (!isConnected_ || readOnly_ ||
        lFetchFirstMember(OlderTemplateRowsQuery(), 0, 0, nullptr, upgradeMainDatabaseOnly,
                          nullptr) <= 0)
        return true;
    if (!NewTransaction(""))
        return false;
    for (const std::string& statement : TemplateRowUpgradeStatements())
        AddToTransaction(statement);
    return CommitTransaction(0, 0) != 0;
}
