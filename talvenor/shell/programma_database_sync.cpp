/*
 * Brings the local program database up to date with the central one when the identity stored at
 * the last synchronisation differs from the central one's present identity and the user agrees.
 * Tables in syncGroups go row by row through Sync; those in copiedTables are then emptied of their
 * copies and filled again by copyTable. SyncTransaction holds all of this in one transaction,
 * together with the new identity that is written last. Failures gather in syncFailure_ and in one
 * list of reasons, and the user sees them in a single box after the transaction has ended.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/helpers/text_helpers.h"
#include "talvenor/shell/programma_database.h"
#include "velto/error_text.h"
#include "velto/sql_text.h"

namespace {

// The central identity that the local database was last synchronised with. It is compared with the
// result of centralIdentityQuery: equal values mean there is nothing to do.
constexpr const char* localSyncQuery =
    "SELECT waarde FROM s_database WHERE  parameter = 'sync_databaseID'";
constexpr const char* centralIdentityQuery =
    "SELECT waarde FROM s_database WHERE  parameter = 'databaseID'";
constexpr int syncBarSteps = 24;
constexpr int maximumCentralQueries = 15;
constexpr long syncMainDatabaseOnly = 0;

// A table synchronised row by row through the library's Sync.
struct SyncGroup {
    // Text for the progress bar, set before the table starts. Null leaves the text of an earlier
    // group standing, so one heading can cover several tables.
    const char* action;
    const char* table;
    const char* key;
    // Second column of a key made of two columns, as datarepresentatieID with prioriteit in
    // data_template; empty when one column is enough.
    const char* secondKey;
    // Further columns that hold identifiers of other copied rows, separated by line breaks. They
    // have to be negated along with the key, or a copy would point at a row that is not a copy.
    const char* negatedColumns;
    // Statements separated by line breaks, with %1 in the place of an identifier. Those of
    // ref_type, for instance, clear the waardenlijst and data_object rows with that typeID.
    const char* deleteStatements;
    bool stepAfter;
};

// The order matters in two ways. Tables come before the ones that refer to them: criterium before
// criteriumeenheid, datadefinitie before datarepresentatie, boorstaattemplate before template.
// Within a group's delete statements, rows found through a subquery go before the rows that
// subquery reads: data_criteriumeenheid is cleared before datainterpretatie, because afterwards
// its rows could no longer be found.
const SyncGroup syncGroups[] = {
    {"Synchroniseren van Referentiedata...", "ref_orientatie", "orientatieID", "", "", "", true},
    {nullptr, "ref_systeem_type", "systeem_typeID", "", "", "", true},
    {nullptr, "ref_type", "typeID", "", "",
     "DELETE FROM waardenlijst WHERE typeID = %1\n"
     "DELETE FROM data_object WHERE typeID = %1",
     true},
    {nullptr, "activex", "activexID", "", "",
     "DELETE FROM activex_setting WHERE activexID = %1\n"
     "DELETE FROM parameter_activex WHERE activexID = %1\n"
     "DELETE FROM rorudoz_eenheid_weergave WHERE weergavepatroonID IN (SELECT weergavepatroonID "
     "FROM weergavepatroon WHERE activexID = %1)\n"
     "DELETE FROM weergavepatroon WHERE activexID = %1\n"
     "DELETE FROM data_criteriumeenheid WHERE datainterpretatieID IN (SELECT datainterpretatieID "
     "FROM datainterpretatie WHERE kolomweergaveID = %1)\n"
     "DELETE FROM datainterpretatie WHERE kolomweergaveID = %1",
     false},
    {"Synchroniseren van Criteria...", "criterium", "criteriumID", "", "interpretatie_orientatieID",
     "DELETE FROM data_criteriumeenheid WHERE criteriumeenheidID IN (SELECT criteriumeenheidID "
     "FROM criteriumeenheid WHERE criteriumID = %1)\n"
     "DELETE FROM data_criteriumeenheid WHERE datainterpretatieID IN (SELECT datainterpretatieID "
     "FROM datainterpretatie WHERE criteriumID = %1)\n"
     "DELETE FROM rorudoz_eenheid_weergave WHERE criteriumeenheidID IN (SELECT "
     "criteriumeenheidID FROM criteriumeenheid WHERE criteriumID = %1)\n"
     "DELETE FROM rorudoz_eenheid_weergave WHERE rorudozID IN (SELECT rorudozID FROM rorudoz "
     "WHERE criteriumID = %1)\n"
     "DELETE FROM datainterpretatie WHERE criteriumID = %1\n"
     "DELETE FROM criteriumeenheid WHERE criteriumID = %1\n"
     "DELETE FROM rorudoz WHERE criteriumID = %1",
     true},
    {nullptr, "criteriumeenheid", "criteriumeenheidID", "", "criteriumID",
     "DELETE FROM rorudoz_eenheid_weergave WHERE criteriumeenheidID = %1\n"
     "DELETE FROM data_criteriumeenheid WHERE criteriumeenheidID = %1",
     false},
    {"Synchroniseren van Data Definities...", "datadefinitie", "datadefinitieID", "",
     "data_orientatieID",
     "DELETE FROM data_criteriumeenheid WHERE datainterpretatieID IN (SELECT datainterpretatieID "
     "FROM datainterpretatie WHERE datadefinitieID = %1)\n"
     "DELETE FROM datainterpretatie WHERE datadefinitieID = %1\n"
     "DELETE FROM data_object WHERE datadefinitieID = %1\n"
     "DELETE FROM data_template WHERE datarepresentatieID IN (SELECT datarepresentatieID FROM "
     "datarepresentatie WHERE datadefinitieID = %1)\n"
     "DELETE FROM datarepresentatie WHERE datadefinitieID = %1",
     true},
    {nullptr, "data_object", "data_objectID", "", "datadefinitieID\ntypeID",
     "DELETE FROM data_criteriumeenheid WHERE datainterpretatieID IN (SELECT datainterpretatieID "
     "FROM datainterpretatie WHERE datadefinitieID = %1)\n"
     "DELETE FROM datainterpretatie WHERE datadefinitieID = %1\n"
     "DELETE FROM data_object WHERE datadefinitieID = %1",
     true},
    {nullptr, "datarepresentatie", "datarepresentatieID", "", "datadefinitieID",
     "DELETE FROM data_template WHERE datarepresentatieID = %1", true},
    {nullptr, "data_template", "datarepresentatieID", "prioriteit", "", "", false},
    {"Synchroniseren van Data Interpretaties...", "datainterpretatie", "datainterpretatieID", "",
     "datadefinitieID\ncriteriumID\nkolomweergaveID",
     "DELETE FROM data_criteriumeenheid WHERE datainterpretatieID = %1", true},
    {nullptr, "data_criteriumeenheid", "datainterpretatieID", "criteriumeenheidID", "", "", false},
    {"Synchroniseren van Rorudozs...", "rorudoz", "rorudozID", "", "criteriumID",
     "DELETE FROM rorudoz_eenheid_weergave WHERE rorudozID = %1", true},
    {nullptr, "weergavepatroon", "weergavepatroonID", "", "activexID",
     "DELETE FROM rorudoz_eenheid_weergave WHERE weergavepatroonID = %1", true},
    {nullptr, "rorudoz_eenheid_weergave", "rorudozID", "criteriumeenheidID", "weergavepatroonID",
     "", false},
    {"Synchroniseren van Gebruiker Templates...", "boorstaattemplate", "boorstaattemplateID", "",
     "", "DELETE FROM template WHERE boorstaattemplateID = %1", true},
    {nullptr, "template", "templateID", "", "boorstaattemplateID",
     "DELETE FROM parameter_activex WHERE templateID = %1\n"
     "DELETE FROM parameter WHERE templateID = %1",
     true},
    {nullptr, "ref_parameter", "parameterID", "", "typeID",
     "DELETE FROM parameter WHERE parameterID = %1", true},
};

// How a column of a wholly copied table is written: a negated identifier, a
// number as it stands, or a text.
enum class Copied { NegatedNumber, Number, Text };

// A table whose copies are replaced as a whole: its copies deleted, then every
// central row inserted, in one transaction.
struct CopiedTable {
    // Used to name the table in the failure message; the statements below spell it out themselves.
    const char* table;
    // Copies are recognised by their negative identifier, so rows made locally under positive
    // identifiers stay.
    const char* deleteCopies;
    // Has to select the columns in the order of insertHead and of `columns`, since values are
    // matched by position alone.
    const char* centralQuery;
    // Ends with an open bracket; copyStatements adds the values and the closing one.
    const char* insertHead;
    // One entry for each selected column. Its index is also the column number asked of the
    // recordset, so an entry too few would leave a value out of the insert.
    std::vector<Copied> columns;
    bool stepAfter;
};

// These tables have to be filled after syncGroups has run: the delete statements of ref_type,
// activex, template and ref_parameter clear rows from these same tables and could take fresh
// copies with them. The list is built at the first call and kept.
const std::vector<CopiedTable>& copiedTables() {
    static const std::vector<CopiedTable> tables = {
        {"parameter",
         "DELETE FROM parameter WHERE templateID < 0",
         "SELECT templateID, parameterID, sequencenr, waarde1, waarde2 FROM parameter ORDER BY "
         "templateID ASC, parameterID ASC",
         "INSERT INTO parameter (templateID, parameterID, sequencenr, waarde1, waarde2 ) VALUES (",
         {Copied::NegatedNumber, Copied::NegatedNumber, Copied::Number, Copied::Text, Copied::Text},
         true},
        {"parameter_activex",
         "DELETE FROM parameter_activex WHERE templateID < 0",
         "SELECT templateID, activexID, parametercode, waarde FROM parameter_activex ORDER BY "
         "templateID ASC, activexID ASC, parametercode ASC",
         "INSERT INTO parameter_activex (templateID, activexID, parametercode, waarde ) VALUES (",
         {Copied::NegatedNumber, Copied::NegatedNumber, Copied::Number, Copied::Text},
         true},
        {"waardenlijst",
         "DELETE FROM waardenlijst WHERE typeID < 0",
         "SELECT typeID, waarde, omschrijving FROM waardenlijst ORDER BY typeID ASC, waarde ASC",
         "INSERT INTO waardenlijst (typeID, waarde, omschrijving ) VALUES (",
         {Copied::NegatedNumber, Copied::Text, Copied::Text},
         true},
        {"activex_setting",
         "DELETE FROM activex_setting WHERE activexID < 0",
         "SELECT activexID, parametercode, waarde FROM activex_setting ORDER BY activexID ASC, "
         "parametercode ASC",
         "INSERT INTO activex_setting (activexID, parametercode, waarde ) VALUES (",
         {Copied::NegatedNumber, Copied::Number, Copied::Text},
         false},
    };
    return tables;
}

// Turns one field into SQL text. An identifier 12 becomes -12, a plain number 12 stays 12, and
// text goes through ToODBCStr so that it can stand in a statement.
std::string copiedValue(kzlClass_Recordset& row, long column, Copied kind) {
    kzlClass_RecordsetMember* field = row.GetMemberPointer(column);
    // A field that is absent is written as NULL, the same as one that holds null.
    if (!field || field->IsNull())
        return "NULL";
    if (kind == Copied::Text)
        return ToODBCStr(field->GetValue());
    // Going through a number means that only digits and a sign reach the statement, which is why
    // no quoting is needed here.
    const long number = StrToLong(field->GetValue());
    return std::to_string(kind == Copied::NegatedNumber ? -number : number);
}

// The insert statements of every central row; nothing when the query failed.
std::optional<std::vector<std::string>>
copyStatements(kzlClass_SetManager& central, const CopiedTable& table, std::string* errorText) {
    // A null result is a failed query and gives nothing, while a central table without rows gives
    // an empty list. The caller depends on that difference: with an empty list the old copies are
    // still deleted, with nothing they are kept.
    kzlClass_EmptyRecordset* rows = central.Query(
        table.centralQuery, central.GetErrorsInMessageboxes(), errorText, syncMainDatabaseOnly);
    if (!rows)
        return std::nullopt;
    std::vector<std::string> inserts;
    for (; !rows->IsEOF(); rows->MoveNext()) {
        std::string values;
        // For a parameter row 7, 3, 2, null, null the values become "-7,-3,2,NULL,NULL": both
        // identifiers are negated and the sequence number is not.
        for (size_t column = 0; column < table.columns.size(); ++column)
            values += (column ? "," : "") +
                      copiedValue(*rows, static_cast<long>(column), table.columns[column]);
        inserts.push_back(table.insertHead + values + ")");
    }
    // All rows are in memory as statements by now, so the central query is closed before the first
    // local write.
    central.CloseQuery(rows);
    return inserts;
}

// Replaces the local copies of a table by the central rows in one
// transaction; 1 when it committed.
int copyTable(kzlClass_ProgrammaDatabase& local, kzlClass_SetManager& central,
              const CopiedTable& table, std::string* errorText) {
    // Without the central rows the copies must not be deleted.
    const std::optional<std::vector<std::string>> inserts =
        copyStatements(central, table, errorText);
    // The delete is the first statement of the transaction and the inserts follow it; the other
    // way round it would remove the new copies as well.
    if (!inserts || !local.NewTransaction(table.deleteCopies))
        return 0;
    for (const std::string& insert : *inserts)
        local.AddToTransaction(insert);
    // During a synchronisation this runs within the transaction that SyncTransaction began, so the
    // copies last only if that one is committed too.
    return local.CommitTransaction(0, local.GetErrorsInMessageboxes());
}

// What the user is told when the synchronisation stopped at a table.
std::string failureMessage(const std::string& table, const std::string& reasons) {
    // The text says the local database is as it was, so it may only be shown once the
    // SyncTransaction has gone and rolled back. It can promise a new question at the next start
    // because sync_databaseID keeps its old value after a failure.
    return "De lokale database is niet gesynchroniseerd en is gebleven zoals hij was: de tabel " +
           table +
           " kon niet gesynchroniseerd worden.\nBij de volgende start wordt opnieuw gevraagd om "
           "te synchroniseren." +
           (reasons.empty() ? "" : "\n\n" + reasons);
}

// Rolls the local database back unless the synchronisation's transaction
// was committed, whatever way the synchronisation ends.
class SyncTransaction {
public:
    // Both references are to members of the database being synchronised, which must outlive this
    // object. The flag goes up only when the transaction really began. The failure text is emptied
    // because anything left from an earlier run would make the first table count as failed.
    SyncTransaction(kzlClass_SetManager& local, bool& inSync, std::string& failure)
        : local_(local), inSync_(inSync), began_(local.BeginTrans() != 0) {
        inSync_ = began_;
        failure.clear();
    }
    // The flag is lowered before the rollback, on every way out. Nothing is rolled back when the
    // transaction never began or has been committed.
    ~SyncTransaction() {
        inSync_ = false;
        if (began_ && !finished_)
            local_.RollbackOpenTransactions();
    }
    SyncTransaction(const SyncTransaction&) = delete;
    SyncTransaction& operator=(const SyncTransaction&) = delete;

    bool Began() const { return began_; }
    // A commit that fails leaves finished_ false, so the destructor still rolls back.
    bool Commit() {
        inSync_ = false;
        finished_ = local_.Commit() != 0;
        return finished_;
    }

private:
    kzlClass_SetManager& local_;
    bool& inSync_;
    bool began_;
    bool finished_ = false;
};

// Steps a bar that may be missing.
class SyncBar {
public:
    // A missing bar is replaced by one that does nothing, which spares the other methods a null
    // check.
    explicit SyncBar(std::unique_ptr<platform::Progress> progress)
        : progress_(progress ? std::move(progress) : std::make_unique<platform::NullProgress>()) {
        progress_->setSteps(syncBarSteps);
    }
    void setAction(const char* text) {
        if (text)
            progress_->setAction(text);
    }
    void step(bool wanted = true) {
        if (wanted)
            progress_->step();
    }

private:
    std::unique_ptr<platform::Progress> progress_;
};

} // namespace

// Returns nothing: the outcome is told in a message box. It ends without one when there is nobody
// to ask, the identities are equal, the user declines, or all went well without remarks.
void kzlClass_ProgrammaDatabase::SyncWithCentralDatabase() {
    // Nobody to ask: the local database is used as it is.
    if (!isConnected_ || !messages_)
        return;
    // The connect's own failures go into the one box below, with its reason.
    kzlClass_LoggingSetManager central("", nullptr, 1, maximumCentralQueries, 0, GetLogFile(), 0);
    central.SetMessageSink(GetMessageSink());
    const ProgramDatabaseSource source(centralSource_);
    // Locked, it is waited for once, as the local database is.
    if (!central.ConnectSource(source, messages_)) {
        const std::string reason = central.GetConnectError();
        messages_->show("Kan geen verbinding maken met de centrale database!\r\n\r\nDe lokale "
                        "database kan nu niet gesynchroniseerd worden." +
                            (reason.empty() ? std::string() : "\r\n\r\n" + reason),
                        "", platform::Buttons::Ok, platform::Icon::Warning);
        return;
    }
    // The version check runs under the local database's own setting for error boxes.
    central.SetErrorsInMessageboxes(GetErrorsInMessageboxes());
    // False means that the central version could not be read, which CheckVersions has already told
    // the user. An upgrade that was declined gives true, and the synchronisation goes on.
    if (!CheckVersions(&central)) {
        central.Exit();
        return;
    }
    // The central database's failures are told once, in the box that ends the
    // sync with every reason, not one box each.
    central.SetErrorsInMessageboxes(0);

    // Both identities are read after the version check, since an upgrade commits to the central
    // database and a commit gives it a new identity.
    const std::string synchronised =
        sFetchFirstMember(localSyncQuery, 0, 0, nullptr, syncMainDatabaseOnly, nullptr);
    // A central database without an identity could never be recorded as the source.
    const std::string identity = central.sFetchFirstMember(centralIdentityQuery, 0, 0, nullptr,
                                                           syncMainDatabaseOnly, nullptr);
    // An empty value stands for a row that is absent as well as for a read that failed; either way
    // the two cannot be compared.
    if (synchronised.empty() || identity.empty()) {
        messages_->show("De centrale database kan niet gesynchroniseerd worden!", "",
                        platform::Buttons::Ok, platform::Icon::Warning);
        central.Exit();
        return;
    }
    // Equal identities end it before the question is put. An answer other than yes counts as no
    // and changes nothing, so the question returns next time.
    if (identity == synchronised ||
        messages_->show("De gegevens in de centrale database zijn verniewd!\nWilt u uw lokale "
                        "database synchroniseren?",
                        "", platform::Buttons::YesNo,
                        platform::Icon::Question) != platform::AnswerYes) {
        central.Exit();
        return;
    }

    // Declared outside the block because the messages need them after the transaction and the bar
    // are gone.
    std::string failed;
    std::string reasons;
    {
        // The bar is declared before the transaction and is therefore destroyed after it, so a
        // rollback takes place while the bar is still there.
        SyncBar bar(progressMaker_ ? progressMaker_() : nullptr);
        // One transaction over every table: a stop at any point leaves the
        // local database as it was.
        SyncTransaction transaction(*this, inSync_, syncFailure_);
        // A table has failed when its call says so or when syncFailure_ was filled meanwhile, even
        // if the call reported success. Text that reaches only `reasons` does not stop the run; it
        // is shown as remarks after a successful one.
        const auto fails = [&](const char* table, bool done) {
            if (!done || !syncFailure_.empty()) {
                failed = table;
                AppendErrorText(&reasons, syncFailure_);
            }
            return !failed.empty();
        };
        // Naming a table here makes both loops and the closing step below pass over their work, so
        // nothing is written without a transaction.
        if (!transaction.Began())
            failed = "s_database";
        for (const SyncGroup& group : syncGroups) {
            if (!failed.empty())
                break;
            bar.setAction(group.action);
            if (fails(group.table, Sync(&central, group.table, group.key, group.secondKey,
                                        group.negatedColumns, group.deleteStatements, &reasons)))
                break;
            bar.step(group.stepAfter);
        }
        for (const CopiedTable& table : copiedTables()) {
            if (!failed.empty())
                break;
            if (fails(table.table, copyTable(*this, central, table, &reasons)))
                break;
            bar.step(table.stepAfter);
        }
        if (failed.empty()) {
            bar.setAction("Afronden van synchroniseren...");
            // The record of the synchronisation is committed with the tables, or not at all.
            NewTransaction("UPDATE s_database SET waarde = " + ToODBCStr(identity) +
                           " WHERE parameter = 'sync_databaseID'");
            // The update has to succeed before the whole is committed. If it fails, Commit is not
            // called and the destructor undoes every table.
            if (!fails("s_database", CommitTransaction(0, 0)) && !transaction.Commit()) {
                failed = "s_database";
                AppendErrorText(&reasons, "De transactie kon niet worden vastgelegd.");
            }
            bar.step();
        }
    }
    central.Exit();
    // The block above has ended, so the local database is already committed or rolled back when a
    // message appears.
    if (!failed.empty())
        messages_->show(failureMessage(failed, reasons), "", platform::Buttons::Ok,
                        platform::Icon::Warning);
    else if (!reasons.empty())
        messages_->show("De lokale database is gesynchroniseerd, met deze meldingen:\n\n" + reasons,
                        "", platform::Buttons::Ok, platform::Icon::Information);
}
