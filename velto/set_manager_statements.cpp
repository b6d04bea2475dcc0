/*
 * Carries out SQL statements on one or more databases, replays queued statements as one
 * transaction, and works out new ids. _Statement handles one database; runStatement spreads a
 * statement over the chosen databases and folds their answers into one result. NewTransaction and
 * AddToTransaction only fill transactionStatements_: nothing reaches a database until
 * CommitTransaction begins, runs the queue in order, and commits or rolls back. transactionOpen_
 * marks that a queue is being built and blocks a second NewTransaction.
 */
#include "velto/set_manager.h"

#include <algorithm>

#include "framework/helpers/text_helpers.h"
#include "velto/conversion.h"
#include "velto/error_text.h"
#include "velto/message_box.h"
#include "velto/sql_text.h"
#include "velto/transaction_guard.h"
#include "velto/version.h"

namespace {

constexpr int generateIdAttempts = 100;
constexpr const char* sequenceColumn = "id";

// One of the two rights is enough. Begin, commit and rollback all choose by this same test, so a
// database that was skipped at the start is skipped at the end too.
bool takesTransactions(const kzlClass_Database& database) {
    return database.AreStatementsAllowed() || database.AreStoredProceduresAllowed();
}

} // namespace

// A database that allows no statements gives 0 without a message or a log line, so a caller that
// must tell refusal from failure has to check AreStatementsAllowed itself, as runStatement does.
int kzlClass_SetManager::_Statement(kzlClass_Database* database, const std::string& statement,
                                    int showErrors, std::string* errorText) {
    if (!database->AreStatementsAllowed())
        return 0;
    std::string message;
    if (database->ExecuteSQL(statement, &message, lostConnectionTold(database) ? 0 : showErrors))
        return 1;
    if (boxesFailure(database, message, showErrors))
        VeltoMessageBox(messageSink_, AfxGetVeltoVersion() +
                                          ": Fout bij het volgende statement\n\nProcedure: " +
                                          statement + "\n" + message);
    // The error text and the log line do not depend on showErrors, so a call that shows no box
    // still leaves its reason behind.
    AppendErrorText(errorText, message);
    _Log("DML Error\tClass=kzlClass_SetManager\tFunction=Statement\tMessage=" + _LogField(message) +
         "\tStatement=" + _LogField(statement) + "\n");
    return 0;
}

// A failure does not stop the loop: if the second of three databases fails and counts, the third
// still gets the statement and the result is 0.
int kzlClass_SetManager::runStatement(const std::string& statement, int showErrors,
                                      std::string* errorText, long databaseIndex,
                                      bool everyFailureCounts) {
    int result = 1;
    for (auto [database, number] : databasesOf(databaseIndex)) {
        std::string ownErrors;
        // Only the main database, number 1, reports its error text to the caller. A failure on
        // another one is visible in the log and, if it counts, in the result.
        bool isMain = number == 1;
        int ok = _Statement(database, statement, showErrors, isMain ? &ownErrors : nullptr);
        if (isMain)
            AppendErrorText(errorText, ownErrors);
        // A database without the right to run statements never counts, although _Statement answers
        // 0 for it. Without everyFailureCounts, a database that allows statements but no stored
        // procedures may fail and the result stays 1.
        bool counts = everyFailureCounts ? database->AreStatementsAllowed() != 0
                                         : database->AreStatementsAllowed() &&
                                               database->AreStoredProceduresAllowed();
        if (!ok && counts)
            result = 0;
    }
    return result;
}

int kzlClass_SetManager::Statement(const std::string& statement, int showErrors,
                                   std::string* errorText, long databaseIndex) {
    return runStatement(statement, showErrors, errorText, databaseIndex, false);
}

// Opens the queue only; no database is contacted, so 1 does not mean that a database transaction
// could be started. A refused call leaves the queue as it was.
int kzlClass_SetManager::NewTransaction(const std::string& firstStatement) {
    // Only a commit ends a transaction; waiting for one on this thread would never end.
    if (transactionOpen_) {
        std::string message = AfxGetVeltoVersion() +
                              ": Er is al een transactie open; sluit die eerst af met "
                              "CommitTransaction.";
        if (errorsInMessageBoxes_)
            VeltoMessageBox(messageSink_, message);
        _Log("Transaction Error\tClass=kzlClass_SetManager\tFunction=NewTransaction\tMessage=" +
             message + "\n");
        return 0;
    }
    transactionOpen_ = 1;
    // The queue is not emptied first: statements kept by a failed CommitTransaction with
    // keepStatements stay in front of the new one.
    if (!firstStatement.empty())
        transactionStatements_.push_back(firstStatement);
    return 1;
}

// Works without a preceding NewTransaction, since it opens the queue itself. The order of the
// calls is the order of execution.
void kzlClass_SetManager::AddToTransaction(const std::string& statement) {
    transactionOpen_ = 1;
    transactionStatements_.push_back(statement);
}

// Returns 1 only when every statement ran and the commit succeeded; the queue is then emptied
// whatever keepStatements says. After a failure keepStatements leaves the queue in place, so that
// the same statements can be committed again.
int kzlClass_SetManager::CommitTransaction(int keepStatements, int showErrors) {
    ++transactionsProcessed_;
    transactionError_.clear();
    TransactionGuard transaction(*this);
    if (!transaction.Began()) {
        transactionError_ = "Kan geen transactie starten!";
        if (showsBoxes(showErrors))
            VeltoMessageBox(messageSink_, AfxGetVeltoVersion() +
                                              ": Database fout:\nKan geen transactie starten!");
        transaction.Rollback();
        transactionOpen_ = 0;
    } else {
        // The failing statement is told once, in the transaction's box with its reason.
        std::string reason;
        // The search runs the statements as it goes and stops at the first failure, so later ones
        // are not executed and the iterator names the one to report. showErrors is 0 here to keep
        // each statement from showing its own box.
        auto failed = std::find_if(transactionStatements_.begin(), transactionStatements_.end(),
                                   [&](const std::string& statement) {
                                       // Within a transaction a failure on any database counts: the
                                       // databases must not end up different.
                                       return !runStatement(statement, 0, &reason, 0, true);
                                   });
        if (failed != transactionStatements_.end()) {
            // reason comes from the main database only, so it can be empty when another database
            // failed; the extra line break is then left out.
            transactionError_ =
                "De volgende opdracht binnen een transactie kon niet worden uitgevoerd:\n" +
                *failed + (reason.empty() ? "" : "\n" + reason);
            if (boxesFailure(mainDatabase_.get(), reason, showErrors))
                VeltoMessageBox(messageSink_, transactionError_);
            _Log("Transaction Error\tClass=kzlClass_SetManager\tFunction=CommitTransaction\t"
                 "Statement=" +
                 _LogField(*failed) + "\n");
            ++rollbacks_;
            // When the rollback fails, transactionOpen_ stays set, and with keepStatements
            // NewTransaction goes on refusing.
            if (transaction.Rollback())
                transactionOpen_ = 0;
            else if (showsBoxes(showErrors))
                VeltoMessageBox(messageSink_,
                                "ROLLBACK MISLUKT!\nDATABASE KAN INCONSISTENT GEWORDEN ZIJN!");
        } else {
            ++commits_;
            if (transaction.Commit()) {
                transactionStatements_.clear();
                transactionOpen_ = 0;
                return 1;
            }
            transactionError_ = "De transactie kon niet worden vastgelegd.";
        }
    }
    // Reached after each kind of failure. Dropping the queue also clears transactionOpen_, so a
    // new transaction can be opened even after a failed rollback.
    if (!keepStatements) {
        transactionStatements_.clear();
        transactionOpen_ = 0;
    }
    return 0;
}

// After the first failure the remaining databases are not called, so a begin can succeed on some
// and never be tried on others. The result is that of the last call made, or 1 when no database
// takes transactions.
int kzlClass_SetManager::transactionCall(int (kzlClass_Database::*call)(std::string*, int)) {
    int result = 1;
    for (auto [database, number] : databasesOf(0)) {
        if (takesTransactions(*database) && result)
            result = (database->*call)(nullptr, 1);
    }
    return result;
}

int kzlClass_SetManager::BeginTrans() {
    return transactionCall(&kzlClass_Database::BeginTrans);
}

// Commits one database after another. If the second of three fails, the first stays committed, the
// third is rolled back, and the result is 0.
int kzlClass_SetManager::Commit() {
    int result = 1;
    for (auto [database, number] : databasesOf(0)) {
        if (!takesTransactions(*database))
            continue;
        // After a failed commit the rest is rolled back rather than left open.
        if (result)
            result = database->CommitTrans(nullptr, 1);
        else
            database->Rollback(nullptr, 1);
    }
    return result;
}

// Goes by the actual state of each database and not by its rights, which suits a BeginTrans that
// stopped halfway: databases that report no transaction are left alone. The outcome is not
// reported.
void kzlClass_SetManager::RollbackOpenTransactions() {
    for (auto [database, number] : databasesOf(0)) {
        if (database->IsInTransaction())
            database->Rollback(nullptr, 0);
    }
}

int kzlClass_SetManager::Rollback() {
    // Every database is rolled back, whatever another one answered.
    int result = 1;
    for (auto [database, number] : databasesOf(0)) {
        if (takesTransactions(*database) && !database->Rollback(nullptr, 1))
            result = 0;
    }
    return result;
}

// The id is calculated, not reserved: until the caller has inserted its row, a second call can
// return the same number. Table, column and condition go into the query as they stand.
long kzlClass_SetManager::GenerateID(const std::string& table, const std::string& column,
                                     const std::string& condition, int showErrors,
                                     std::string* errorText, long databaseIndex) {
    std::string query = "SELECT MAX(" + column + ") FROM " + table;
    if (!condition.empty())
        query += " WHERE " + condition;
    long maximum = 0;
    if (databaseIndex >= 1) {
        maximum = lFetchFirstMember(query, 0, showErrors, errorText, databaseIndex, nullptr);
    } else {
        // The highest value over all these databases counts, so the new id is free in each: maxima
        // of 7 and 12 give 13. Starting from 0 makes negative answers drop out.
        for (auto [database, number] : databasesOf(0)) {
            if (takesTransactions(*database))
                maximum = std::max(
                    maximum, lFetchFirstMember(query, 0, showErrors, errorText, number, nullptr));
        }
    }
    return maximum < 0 ? 1 : maximum + 1;
}

// Outside Oracle the sequence is an ordinary table with an id column, and a number is claimed by
// inserting it. The result is -1 when no number could be obtained.
long kzlClass_SetManager::GenerateID(const std::string& sequence, int deleteOlder, int showErrors,
                                     std::string* errorText) {
    if (!mainDatabase_)
        return -1;
    if (mainDatabase_->GiveDBType() == DBType_Oracle) {
        long value = lFetchFirstMember("SELECT " + sequence + ".nextval FROM dual", 0, showErrors,
                                       errorText, 0, nullptr);
        return value == 0 ? -1 : value;
    }
    long value = GenerateID(sequence, sequenceColumn, "", showErrors, errorText, 0);
    std::string lastError;
    int tries = 0;
    int inserted = 0;
    // A refused insert is taken to mean that the number is in use, so the next one is tried: with
    // a maximum of 41 it starts at 42, then 43. Refusals show no box, and lastError holds only the
    // latest reason.
    while (!inserted && tries <= generateIdAttempts) {
        lastError.clear();
        inserted = Statement("INSERT INTO " + sequence + " (" + sequenceColumn + ") VALUES (" +
                                 ToODBCStr(value) + ")",
                             0, &lastError, 0);
        ++tries;
        if (!inserted)
            ++value;
    }
    if (inserted) {
        // Deleting comes after the insert and spares the new row, so the next MAX still continues
        // from this value. A failed delete does not change the returned id.
        if (deleteOlder)
            Statement("DELETE FROM " + sequence + " WHERE " + sequenceColumn + " < " +
                          ToODBCStr(value),
                      showErrors, errorText, 0);
        return value;
    }
    _Log("GenerateID error\tSequenceName=" + sequence + "\tTries=" + std::to_string(tries) +
         "\tLast Error=" + lastError + "\n");
    if (showsBoxes(showErrors))
        VeltoMessageBox(messageSink_, "GenerateID mislukt. Laatste fout:\n" + lastError);
    return -1;
}
