/*
 * Brings the negative-key rows of a table in this manager's database in line with the same table
 * in a source manager: a central row with key 5 lives locally as key -5, and local rows with a key
 * of 0 or higher are the user's own. Sync reads both sides in matching order and walks them as one
 * merge, while TableSync turns the steps into SQL gathered in a SyncPlan. Nothing is written
 * during the walk: both queries are closed first, warnings are drawn from the plan, and then its
 * statements run in one transaction.
 */
#include <utility>
#include <vector>

#include "framework/helpers/text_helpers.h"
#include "velto/error_text.h"
#include "velto/ext_set_manager.h"
#include "velto/sql_text.h"

namespace {

using Keys = std::pair<long, long>;

// A table's statements for one run, and what it had to leave out.
struct SyncPlan {
    // In the order they must run: the delete statements for dependent rows come before the delete
    // of the copy itself.
    std::vector<std::string> statements;
    std::vector<std::string> skipped;
    // The delete statements run for copies, with their keys filled in.
    std::vector<std::string> dependentDeletes;
};

constexpr const char* deleteWord = "DELETE";

// The rows a "DELETE FROM table WHERE ..." statement would delete, as a query;
// empty for any other statement.
std::string rowsDeletedBy(const std::string& statement) {
    // Case and surrounding blanks do not matter: " delete FROM Line WHERE Id = -7" becomes "SELECT
    // * FROM Line WHERE Id = -7", because what follows the first six letters is kept as it stands.
    const std::string trimmed = TrimStr(statement);
    if (ToUpper(trimmed.substr(0, std::string(deleteWord).size())) != deleteWord)
        return "";
    return "SELECT *" + trimmed.substr(std::string(deleteWord).size());
}

// Writes the SQL for one table, so that the merge in Sync deals with key pairs only. A table with
// a single key has an empty secondKey_, and its pairs carry 0 in second place.
class TableSync {
public:
    TableSync(const std::string& table, const std::string& key, const std::string& secondKey,
              const std::string& negatedColumns, const std::string& deleteStatements,
              enum_DBType kind)
        : table_(table), key_(key), secondKey_(secondKey),
          negated_("\n" + ToUpper(TrimStr(negatedColumns)) + "\n"),
          deleteStatements_(deleteStatements), kind_(kind) {}

    // Past the last row this gives {0, 0}, which is no copy's key, so callers test IsEOF before
    // they act on the pair.
    Keys keysOf(kzlClass_Recordset* rows) const {
        if (rows->IsEOF())
            return {0, 0};
        return {rows->lGetMember(key_), secondKey_.empty() ? 0 : rows->lGetMember(secondKey_)};
    }

    // A key of 0 has no negated copy that differs from it.
    bool hasZeroKey(const Keys& keys) const {
        return keys.first == 0 || (!secondKey_.empty() && keys.second == 0);
    }

    std::string keyText(const Keys& keys) const {
        return key_ + " = " + std::to_string(keys.first) +
               (secondKey_.empty() ? "" : ", " + secondKey_ + " = " + std::to_string(keys.second));
    }

    // Plans the removal of one copy. For keys {-7, -2} the line "DELETE FROM Line WHERE Id = %1
    // AND Nr = %2" is planned with Id = -7 and Nr = -2, followed by the delete of the table's own
    // row. The filled-in lines are also kept in dependentDeletes, because Sync checks their reach
    // before the transaction starts.
    void deleteCopy(const Keys& copy, SyncPlan& plan) const {
        if (!deleteStatements_.empty()) {
            std::string pieces = deleteStatements_ + "\n";
            while (!pieces.empty()) {
                std::string piece = sGetNextPart(pieces, "\n");
                // An empty line (a trailing line break, say) is no statement.
                if (TrimStr(piece).empty())
                    continue;
                piece = ReplaceStr(piece, "%2", std::to_string(copy.second));
                piece = ReplaceStr(piece, "%1", std::to_string(copy.first));
                plan.statements.push_back(piece);
                plan.dependentDeletes.push_back(piece);
            }
        }
        plan.statements.push_back("DELETE FROM " + table_ + " WHERE " + whereKeys(copy));
    }

    // The keys stay out of the SET part because the merge has already matched them. A table with
    // nothing but key columns therefore plans no update.
    void updateCopy(kzlClass_Recordset* central, const Keys& keys, SyncPlan& plan) const {
        std::string assignments;
        for (long column = 0; column < central->GetAantalMembers(); ++column) {
            const std::string name = central->GetMemberName(column);
            if (isKey(name))
                continue;
            assignments += (assignments.empty() ? "" : ",") + name + " = " +
                           value(central, column, isNegated(name));
        }
        if (assignments.empty())
            return;
        plan.statements.push_back("UPDATE " + table_ + " SET " + assignments + " WHERE " +
                                  whereKeys({-keys.first, -keys.second}));
    }

    // Here the keys are written too, negated, since the row does not exist locally yet.
    void insertCopy(kzlClass_Recordset* central, SyncPlan& plan) const {
        std::string names;
        std::string values;
        for (long column = 0; column < central->GetAantalMembers(); ++column) {
            const std::string name = central->GetMemberName(column);
            names += (column ? "," : "") + name;
            values += (column ? "," : "") + value(central, column, isKey(name) || isNegated(name));
        }
        plan.statements.push_back("INSERT INTO " + table_ + " (" + names + ") VALUES (" + values +
                                  ")");
    }

private:
    std::string whereKeys(const Keys& keys) const {
        return key_ + " = " + std::to_string(keys.first) +
               (secondKey_.empty() ? ""
                                   : " AND " + secondKey_ + " = " + std::to_string(keys.second));
    }

    bool isKey(const std::string& name) const {
        return SameKeyText(name, key_) || (!secondKey_.empty() && SameKeyText(name, secondKey_));
    }

    bool isNegated(const std::string& name) const {
        return negated_.find("\n" + KeyText(name) + "\n") != std::string::npos;
    }

    // Gives one value as SQL text. A negated column holding 5 becomes -5, so a reference to
    // central row 5 points at its local copy; 0 stays 0.
    std::string value(kzlClass_Recordset* central, long column, bool negate) const {
        kzlClass_RecordsetMember* field = central->GetMemberPointer(column);
        if (!field)
            return "NULL";
        if (negate)
            return std::to_string(-StrToLong(field->GetValue()));
        return ColumnValueToODBCStr(*field, kind_);
    }

    std::string table_;
    std::string key_;
    std::string secondKey_;
    // Starts and ends with a line break, so that a search for "\nID\n" finds a whole name and does
    // not hit PARENTID.
    std::string negated_;
    std::string deleteStatements_;
    enum_DBType kind_;
};

} // namespace

int kzlClass_ExtSetManager::Sync(kzlClass_SetManager* source, const std::string& table,
                                 const std::string& key, const std::string& secondKey,
                                 const std::string& negatedColumns,
                                 const std::string& deleteStatements, std::string* errorText) {
    const std::string& second = secondKey;
    std::string order = " ORDER BY " + key + " ASC ";
    std::string localQuery = "SELECT * FROM " + table + " WHERE " + key + " < 0 ";
    if (!second.empty()) {
        order += ", " + second + " ASC ";
        localQuery += " AND " + second + " < 0 ";
    }
    // Descending order on negative keys gives -1, -2, -3. With the sign turned that is the
    // ascending order of the central rows, and the merge below depends on it.
    localQuery += " ORDER BY " + key + " DESC " + (second.empty() ? "" : ", " + second + " DESC ");

    // Statements that are not bound to a copy's keys would reach the user's own rows.
    std::string pieces = deleteStatements.empty() ? "" : deleteStatements + "\n";
    while (!pieces.empty()) {
        const std::string piece = sGetNextPart(pieces, "\n");
        if (!TrimStr(piece).empty() && piece.find("%1") == std::string::npos &&
            piece.find("%2") == std::string::npos) {
            AppendErrorText(errorText, "Synchronisatie van " + table +
                                           " niet uitgevoerd: de opdracht \"" + piece +
                                           "\" is niet aan de sleutel van een kopie gebonden "
                                           "(%1 of %2) en zou eigen rijen kunnen raken.");
            return 0;
        }
    }

    kzlClass_EmptyRecordset* central =
        source->Query("SELECT * FROM " + table + order, errorsInMessageBoxes_, errorText, 0);
    kzlClass_EmptyRecordset* local = Query(localQuery, errorsInMessageBoxes_, errorText, 0);
    if (!central || !local) {
        source->CloseQuery(central);
        CloseQuery(local);
        AppendErrorText(errorText, "Synchronisatie van " + table + " niet uitgevoerd.");
        return 0;
    }

    const enum_DBType kind = mainDatabase_ ? mainDatabase_->GiveDBType() : CurrentDBType;
    TableSync sync(table, key, second, negatedColumns, deleteStatements, kind);
    SyncPlan plan;
    Keys copy = sync.keysOf(local);
    // Central keys 1 and 3 against copies -1 and -2: 1 matches and is updated, 2 is smaller than 3
    // so copy -2 is deleted, and 3 finds no copy left and is inserted as -3. Pairs compare on the
    // first key and then on the second, like the ORDER BY.
    for (; !central->IsEOF(); central->MoveNext()) {
        const Keys keys = sync.keysOf(central);
        if (sync.hasZeroKey(keys)) {
            plan.skipped.push_back(sync.keyText(keys));
            continue;
        }
        // The IsEOF test has to come first: past the last copy the pair is {0, 0}, which is
        // smaller than a positive key and would be planned as a delete.
        while (!local->IsEOF() && Keys{-copy.first, -copy.second} < keys) {
            sync.deleteCopy(copy, plan);
            local->MoveNext();
            copy = sync.keysOf(local);
        }
        if (!local->IsEOF() && Keys{-copy.first, -copy.second} == keys) {
            sync.updateCopy(central, keys, plan);
            local->MoveNext();
            copy = sync.keysOf(local);
        } else {
            sync.insertCopy(central, plan);
        }
    }
    // Copies left over lie beyond the last central key, so no central row answers to them any
    // more.
    for (; !local->IsEOF(); local->MoveNext())
        sync.deleteCopy(sync.keysOf(local), plan);
    source->CloseQuery(central);
    CloseQuery(local);

    std::vector<std::string> warnings;
    for (const std::string& row : plan.skipped)
        warnings.push_back("Synchronisatie van " + table + ": rij met " + row +
                           " overgeslagen; een sleutel 0 heeft geen kopie.");
    // Counted before the transaction, while the rows are still there. A hit gives a warning only;
    // the statement still runs.
    for (const std::string& statement : plan.dependentDeletes) {
        const long own = ownRowsDeletedBy(statement);
        if (own > 0)
            warnings.push_back("Synchronisatie van " + table + ": de opdracht \"" + statement +
                               "\" verwijdert ook " + std::to_string(own) +
                               " eigen rij(en), met een sleutel van 0 of hoger.");
    }
    for (const std::string& message : warnings) {
        AppendErrorText(errorText, message);
        _Log("Sync Warning\tClass=kzlClass_ExtSetManager\tFunction=Sync\tMessage=" +
             _LogField(message) + "\n");
    }
    if (plan.statements.empty())
        return 1;
    if (!NewTransaction(""))
        return 0;
    for (const std::string& statement : plan.statements)
        AddToTransaction(statement);
    if (CommitTransaction(0, errorsInMessageBoxes_))
        return 1;
    AppendErrorText(errorText, "Synchronisatie van " + table +
                                   " mislukt; de tabel is teruggezet zoals hij was.");
    return 0;
}

// Counts the rows with a key of 0 or higher that a statement would delete, by running it as a
// query. A statement that is no DELETE counts as 0, and so does a query that gives no recordset.
long kzlClass_ExtSetManager::ownRowsDeletedBy(const std::string& statement) {
    const std::string query = rowsDeletedBy(statement);
    if (query.empty())
        return 0;
    // A failing query shows here as it will when the statement runs.
    kzlClass_EmptyRecordset* rows = Query(query, 0, nullptr, 0);
    long own = 0;
    for (; rows && !rows->IsEOF(); rows->MoveNext()) {
        // A table's key is its first column; the user's own rows are not negative.
        kzlClass_RecordsetMember* key = rows->GetMemberPointer(0L);
        if (key && !key->IsNull() && StrToLong(key->GetValue()) >= 0)
            ++own;
    }
    CloseQuery(rows);
    return own;
}
