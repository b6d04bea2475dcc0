/*
 * Runs statements over ODBC on one or more databases and hands back an open recordset, a buffered
 * one or a single value. The query methods pass one result along the chosen databases, so that
 * each adds its rows to it; executeQuery prepares and runs the text for each of them. Open
 * recordsets must go back through CloseQuery, which deletes them and keeps the count of open
 * connections right. Read transactions are shared by the results: they are ended once no recordset
 * is open and no ReadTogether is alive.
 */
#include "velto/set_manager.h"

#include <algorithm>

#include "framework/helpers/text_helpers.h"
#include "velto/conversion.h"
#include "velto/error_text.h"
#include "velto/message_box.h"
#include "velto/sql_text.h"
#include "velto/version.h"

namespace {

// Oracle takes no AS before a table alias; the others need the alias itself.
constexpr const char* countAlias = ") velto_count";

// Without blanks around, trailing ";" and (after the hints were read) leading comments.
std::string trimmedQuery(const std::string& query) {
    std::string text = TrimStr(query);
    // Trims again after each semicolon, so "select 1 ; ;" also ends up as "select 1".
    while (!text.empty() && text.back() == ';')
        text = TrimStr(text.substr(0, text.size() - 1));
    return text;
}

// Takes off several comments in a row. An unclosed block comment, or a line comment without a line
// end, leaves an empty text.
std::string withoutLeadingComments(std::string text) {
    while (text.size() > 2) {
        if (text.compare(0, 2, "/*") == 0) {
            size_t end = text.find("*/");
            text = end == std::string::npos ? "" : TrimStr(text.substr(end + 2));
        } else if (text.compare(0, 2, "--") == 0) {
            size_t end = text.find('\n');
            text = end == std::string::npos ? "" : TrimStr(text.substr(end + 1));
        } else {
            break;
        }
    }
    return text;
}

} // namespace

// Hands each database the result of the one before, so the first success creates the recordset and
// later ones extend it. A step that fails must return the result it was given, or the rows found
// so far would be lost. Without databases the result is null.
template <class Result, class Step>
Result* kzlClass_SetManager::queryDatabases(long databaseIndex, std::string* errorText, Step step) {
    Result* result = nullptr;
    for (auto [database, number] : databasesOf(databaseIndex)) {
        // Fresh for each database, so that the messages of one are added to the caller's text as a
        // unit.
        std::string ownErrors;
        result = step(database, result, &ownErrors, number);
        AppendErrorText(errorText, ownErrors);
    }
    return result;
}

// The caller owns the recordset and must give it to CloseQuery; until then it holds off the end of
// the read transactions. Null means that no database delivered a result.
kzlClass_EmptyRecordset* kzlClass_SetManager::Query(const std::string& query, int showErrors,
                                                    std::string* errorText, long databaseIndex) {
    return queryDatabases<kzlClass_EmptyRecordset>(
        databaseIndex, errorText,
        [&](kzlClass_Database* database, kzlClass_EmptyRecordset* result, std::string* errors,
            long number) { return _Query(database, query, showErrors, result, errors, number); });
}

kzlClass_StaticRecordset* kzlClass_SetManager::QueryToStatic(const std::string& query,
                                                             int showErrors, std::string* errorText,
                                                             long databaseIndex) {
    kzlClass_StaticRecordset* result = queryDatabases<kzlClass_StaticRecordset>(
        databaseIndex, errorText,
        [&](kzlClass_Database* database, kzlClass_StaticRecordset* result, std::string* errors,
            long number) {
            return _QueryToStatic(database, query, showErrors, result, errors, number);
        });
    // The rows are buffered by now, so this result needs no transaction any more; other open
    // recordsets can still hold it.
    endReadTransactions();
    return result;
}

// Runs nothing when the translation fails: the caller gets null and the message in errorText.
kzlClass_EmptyRecordset* kzlClass_SetManager::EasyQuery(const std::string& query, int showErrors,
                                                        std::string* errorText,
                                                        long databaseIndex) {
    std::string sql;
    return easyToSQL(query, showErrors, errorText, &sql)
               ? Query(sql, showErrors, errorText, databaseIndex)
               : nullptr;
}

kzlClass_StaticRecordset* kzlClass_SetManager::EasyQueryToStatic(const std::string& query,
                                                                 int showErrors,
                                                                 std::string* errorText,
                                                                 long databaseIndex) {
    std::string sql;
    return easyToSQL(query, showErrors, errorText, &sql)
               ? QueryToStatic(sql, showErrors, errorText, databaseIndex)
               : nullptr;
}

// Returns a statement handle that passes to the caller, or a null handle after a failure. The
// query is changed in place to the text that was really sent, which _QueryToStatic uses as the
// name of its recordset.
SQLHANDLE kzlClass_SetManager::executeQuery(kzlClass_Database* database, std::string& query,
                                            int showErrors, std::string* errorText,
                                            const char* function) {
    // The order of these steps matters. Closing semicolons go first, because a row limit may put
    // the statement between parentheses, and the hints are read before the comments that hold them
    // are removed.
    query = trimmedQuery(query);
    if (processHints_)
        query = _ProcessVeltoHints(query, database->GiveDBType());
    query = withoutLeadingComments(query);
    // A database that takes no queries is passed over without a message, so a null handle does not
    // imply an error text.
    if (!database->AreQueriesAllowed())
        return SQL_NULL_HANDLE;
    kzlClass_ODBCAPIWrapper* api = database->GetAPI();
    SQLHANDLE statement = SQL_NULL_HANDLE;
    if (api->APIAllocHandle(SQL_HANDLE_STMT, database->GetConnectionHandle(), &statement) !=
        SQL_SUCCESS) {
        std::string message = AfxGetVeltoVersion() + ": Kan geen ruimte voor een query alloceren";
        if (showsBoxes(showErrors))
            VeltoMessageBox(messageSink_, message);
        AppendErrorText(errorText, message);
        return SQL_NULL_HANDLE;
    }
    SQLRETURN result = api->APIExecDirect(statement, query);
    if (result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO) {
        if (result == SQL_SUCCESS_WITH_INFO) {
            // Rows still come; the driver's note goes to the caller.
            std::string warning;
            api->AddODBCAPIMessage(SQL_HANDLE_STMT, statement, &warning);
            AppendErrorText(errorText, warning);
        }
        return statement;
    }
    std::string diagnostic;
    // ODBC keeps the diagnostics with the statement handle, so they must be read before it is
    // freed below.
    api->AddODBCAPIMessage(SQL_HANDLE_STMT, statement, &diagnostic);
    if (boxesFailure(database, diagnostic, showErrors))
        VeltoMessageBox(messageSink_, AfxGetVeltoVersion() + ": De fout:\n" + diagnostic +
                                          "\n trad op bij het openen van de query\n " + query);
    AppendErrorText(errorText, diagnostic);
    // Logged whether or not a box was shown, with the text as sent to this database.
    _Log(std::string("Query Error\tClass=kzlClass_SetManager\tFunction=") + function +
         "\tMessage=" + _LogField(diagnostic) + "\tQuery=" + _LogField(query) + "\n");
    api->APIFreeHandle(SQL_HANDLE_STMT, statement);
    // A failed query can leave a server's transaction refusing everything after it.
    database->EndReadTransaction();
    return SQL_NULL_HANDLE;
}

kzlClass_EmptyRecordset* kzlClass_SetManager::_Query(kzlClass_Database* database,
                                                     const std::string& query, int showErrors,
                                                     kzlClass_EmptyRecordset* result,
                                                     std::string* errorText, long databaseIndex) {
    // A copy for each database, since executeQuery rewrites the text for one kind: a row limit
    // written for Oracle must not reach the next database.
    std::string text = query;
    SQLHANDLE statement = executeQuery(database, text, showErrors, errorText, "Query");
    // Returns the earlier result rather than null, so one failing database does not discard the
    // rows of the others.
    if (statement == SQL_NULL_HANDLE)
        return result;
    if (result) {
        // The columns were described from the first statement, so later databases must deliver the
        // same ones in the same order.
        result->AddHSTMT(statement, databaseIndex);
        return result;
    }
    return HandleToEmptyRecordset(statement, showErrors, databaseIndex);
}

kzlClass_StaticRecordset*
kzlClass_SetManager::_QueryToStatic(kzlClass_Database* database, const std::string& query,
                                    int showErrors, kzlClass_StaticRecordset* result,
                                    std::string* errorText, long databaseIndex) {
    std::string text = query;
    SQLHANDLE statement = executeQuery(database, text, showErrors, errorText, "QueryToStatic");
    if (statement == SQL_NULL_HANDLE)
        return result;
    if (!result)
        return HandleToStaticRecordset(statement, text, showErrors, databaseIndex);
    // The new statement needs its own binding before its rows can be added to the buffer. The
    // first statement gets this in HandleToStaticRecordset.
    result->BindColumns(statement);
    result->BufferQuery(statement, 0, databaseIndex);
    return result;
}

// The main database goes before the clones, and the result is null when there are neither. A
// recordset spanning several databases works through this one wrapper.
kzlClass_ODBCAPIWrapper* kzlClass_SetManager::resultApi() const {
    if (mainDatabase_)
        return mainDatabase_->GetAPI();
    return clones_.empty() ? nullptr : clones_.front()->GetAPI();
}

// Expects that resultApi() gives a wrapper; both callers test this first.
void kzlClass_SetManager::describeColumns(kzlClass_Recordset* result, SQLHANDLE statement,
                                          int showErrors, long databaseIndex) {
    kzlClass_ODBCAPIWrapper* api = resultApi();
    // Stays zero if the call fails, which then yields a recordset without columns.
    SQLSMALLINT count = 0;
    if (api->APINumResultCols(statement, &count) != SQL_SUCCESS && showsBoxes(showErrors))
        VeltoMessageBox(messageSink_, AfxGetVeltoVersion() + ": fout bij aantal kolommen opvragen");
    kzlClass_Recordset::Members members;
    // ODBC numbers result columns from 1; number 0 is the bookmark column.
    for (SQLSMALLINT column = 1; column <= count; ++column) {
        std::string name;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        SQLSMALLINT decimals = 0;
        SQLSMALLINT nullable = 0;
        SQLRETURN described =
            api->APIDescribeCol(statement, column, &name, &type, &size, &decimals, &nullable);
        if (!SQL_SUCCEEDED(described) && showsBoxes(showErrors))
            VeltoMessageBox(messageSink_, AfxGetVeltoVersion() +
                                              ": fout bij het opvragen van metadata voor de kolom");
        // Added even when describing failed, with the empty starting values, so that positions
        // keep matching the column numbers.
        members.emplace_back(name, type, decimals, nullable, (unsigned long)size, databaseIndex);
        members.back().set_store_and_load_id(unsigned(column));
    }
    result->SetMembers(std::move(members));
    result->BindColumns(statement);
}

// Wraps an executed statement in a recordset and moves to the first row. Callers can therefore
// test IsEOF at once and call MoveNext after handling a row.
kzlClass_EmptyRecordset*
kzlClass_SetManager::HandleToEmptyRecordset(void* statement, int showErrors, long databaseIndex) {
    if (!resultApi())
        return nullptr;
    auto* result = new kzlClass_EmptyRecordset(resultApi(), statement);
    result->SetErrorInMessageBoxes(showsBoxes(showErrors));
    result->SetMessageSink(messageSink_);
    result->SetLogFile(logFile_);
    describeColumns(result, statement, showErrors, databaseIndex);
    result->SetStatementDatabaseIndex(databaseIndex);
    openResults_.push_back(result);
    // Keeps openResults_ in step with the recordsets that still exist. The handler refers to this
    // manager, so the manager must live on for as long as a recordset can call it.
    result->SetForgetHandler([this, result] { std::erase(openResults_, result); });
    result->MoveNext();
    ++queriesProcessed_;
    // Counts recordsets, not statements: a result that spans three databases raises it once.
    // CloseQuery lowers it again.
    ++openConnections_;
    // Just a warning: the recordset is returned all the same. With a maximum of 5, the sixth one
    // open triggers it.
    if (openConnections_ > maximumOpenConnections_ && showsBoxes(showErrors))
        VeltoMessageBox(messageSink_,
                        AfxGetVeltoVersion() + ": Waarschuwing! Te veel connecties open (" +
                            std::to_string(openConnections_) + ")!",
                        platform::Icon::Warning);
    return result;
}

// Reads the rows into memory. The result therefore does not enter openResults_ or the count of
// open connections, and its CloseQuery has nothing to undo there.
kzlClass_StaticRecordset* kzlClass_SetManager::HandleToStaticRecordset(void* statement,
                                                                       const std::string& name,
                                                                       int showErrors,
                                                                       long databaseIndex) {
    if (!resultApi())
        return nullptr;
    auto* result = new kzlClass_StaticRecordset(resultApi(), name);
    result->SetErrorInMessageBoxes(errorsInMessageBoxes_);
    result->SetMessageSink(messageSink_);
    result->SetLogFile(logFile_);
    describeColumns(result, statement, showErrors, databaseIndex);
    // Must follow describeColumns, which sets up the columns and their binding.
    result->BufferQuery(statement, 1, databaseIndex);
    ++queriesProcessed_;
    if (openConnections_ > maximumOpenConnections_ && showsBoxes(showErrors))
        VeltoMessageBox(messageSink_,
                        AfxGetVeltoVersion() + ": Waarschuwing! Te veel connecties open!",
                        platform::Icon::Warning);
    return result;
}

// Accepts null, so callers can pass on the outcome of a query unchecked. The pointer is invalid
// afterwards.
void kzlClass_SetManager::CloseQuery(kzlClass_EmptyRecordset* result) {
    if (!result)
        return;
    if (result->IsOpen())
        result->Close();
    // Lowered for a recordset that was closed earlier too, because the count was raised once for
    // the object.
    --openConnections_;
    delete result;
    // Comes after the delete, when the recordset should no longer stand in openResults_; while it
    // does, the transactions stay open.
    endReadTransactions();
}

void kzlClass_SetManager::CloseQuery(kzlClass_StaticRecordset* result) {
    delete result;
}

// Keeps the read transactions open between queries for as long as this object lives. It is a
// counter, so these objects may be nested, and the last one to go releases the transactions. It
// holds a reference to the manager and must not outlive it.
kzlClass_SetManager::ReadTogether::ReadTogether(kzlClass_SetManager& sets) : sets_(sets) {
    ++sets_.readsTogether_;
}

kzlClass_SetManager::ReadTogether::~ReadTogether() {
    // Lowered first, since endReadTransactions does nothing while the count is above zero.
    --sets_.readsTogether_;
    sets_.endReadTransactions();
}

void kzlClass_SetManager::endReadTransactions() {
    // An open recordset may still be fetching rows inside its transaction, so nothing is ended
    // until the last one is gone.
    if (!openResults_.empty() || readsTogether_ > 0)
        return;
    if (mainDatabase_)
        mainDatabase_->EndReadTransaction();
    for (const auto& clone : clones_)
        clone->EndReadTransaction();
}

// The condition 1=0 fetches no rows: what counts is whether the statement runs. Each other cause
// of failure, such as a missing right to read, gives 0 as well.
int kzlClass_SetManager::TableExists(const std::string& table) {
    kzlClass_EmptyRecordset* result = Query("SELECT * FROM " + table + " WHERE 1=0", 0, nullptr, 0);
    int exists = result ? 1 : 0;
    CloseQuery(result);
    return exists;
}

int kzlClass_SetManager::InTable(const std::string& query, int easy, int showErrors,
                                 std::string* errorText, long databaseIndex) {
    kzlClass_EmptyRecordset* result = easy ? EasyQuery(query, showErrors, errorText, databaseIndex)
                                           : Query(query, showErrors, errorText, databaseIndex);
    // A failed query gives 0 just like an empty result; errorText tells them apart.
    int found = result && !result->IsEOF() ? 1 : 0;
    CloseQuery(result);
    return found;
}

long kzlClass_SetManager::NumberInTable(const std::string& query, int easy, int showErrors,
                                        std::string* errorText, long databaseIndex) {
    // Lowered so that the sort clause is found in any case. A count does not depend on sorting,
    // and SQL Server refuses ORDER BY in a subquery without TOP.
    std::string text = LowerCaseOutsideQuotes(query);
    text = text.substr(0, text.find(" order by "));
    // The translation replaces the text it was made from.
    if (easy && !easyToSQL(text, showErrors, errorText, &text))
        return 0;
    // Passed on as plain SQL, since the text is already translated. For example, "select klant.id
    // from klant" is sent as "SELECT COUNT(*) FROM (select klant.id from klant) velto_count".
    return lFetchFirstMember("SELECT COUNT(*) FROM (" + text + countAlias, 0, showErrors, errorText,
                             databaseIndex, nullptr);
}

// Base of the typed variants below. Returns the first column of the first row, or an empty text
// when there is no row or the query failed, so an empty stored value looks the same.
std::string kzlClass_SetManager::sFetchFirstMember(const std::string& query, int easy,
                                                   int showErrors, std::string* errorText,
                                                   long databaseIndex, long* databaseIndexOut) {
    kzlClass_EmptyRecordset* result = easy ? EasyQuery(query, showErrors, errorText, databaseIndex)
                                           : Query(query, showErrors, errorText, databaseIndex);
    std::string value;
    if (result && !result->IsEOF()) {
        value = result->sGetNextMember();
        // Left untouched when there is no row, so callers should give the variable a starting
        // value. It has to be read before CloseQuery deletes the recordset.
        if (databaseIndexOut)
            *databaseIndexOut = result->GetDatabaseIndex();
    }
    CloseQuery(result);
    return value;
}

int kzlClass_SetManager::bFetchFirstMember(const std::string& query, int easy, int showErrors,
                                           std::string* errorText, long databaseIndex,
                                           long* databaseIndexOut) {
    // A missing row arrives here as an empty text, so the outcome is then whatever the conversion
    // makes of that; the same holds for the number variants.
    return StrToFlag(
        sFetchFirstMember(query, easy, showErrors, errorText, databaseIndex, databaseIndexOut));
}

long kzlClass_SetManager::lFetchFirstMember(const std::string& query, int easy, int showErrors,
                                            std::string* errorText, long databaseIndex,
                                            long* databaseIndexOut) {
    return StrToLong(
        sFetchFirstMember(query, easy, showErrors, errorText, databaseIndex, databaseIndexOut));
}

float kzlClass_SetManager::fFetchFirstMember(const std::string& query, int easy, int showErrors,
                                             std::string* errorText, long databaseIndex,
                                             long* databaseIndexOut) {
    return float(ODBCStrToFloat(
        sFetchFirstMember(query, easy, showErrors, errorText, databaseIndex, databaseIndexOut)));
}

double kzlClass_SetManager::dFetchFirstMember(const std::string& query, int easy, int showErrors,
                                              std::string* errorText, long databaseIndex,
                                              long* databaseIndexOut) {
    return ODBCStrToDouble(
        sFetchFirstMember(query, easy, showErrors, errorText, databaseIndex, databaseIndexOut));
}

platform::Currency kzlClass_SetManager::cFetchFirstMember(const std::string& query, int easy,
                                                          int showErrors, std::string* errorText,
                                                          long databaseIndex,
                                                          long* databaseIndexOut) {
    // Converts from the text itself rather than by way of dFetchFirstMember.
    return ODBCStrToCurrency(
        sFetchFirstMember(query, easy, showErrors, errorText, databaseIndex, databaseIndexOut));
}

platform::OleDate kzlClass_SetManager::oFetchFirstMember(const std::string& query, int withTime,
                                                         int easy, int showErrors,
                                                         std::string* errorText, long databaseIndex,
                                                         long* databaseIndexOut) {
    // Starts as the null date, which remains if the conversion writes nothing.
    platform::OleDate date = MakeNullDateTime();
    StrToOleDateTime(
        sFetchFirstMember(query, easy, showErrors, errorText, databaseIndex, databaseIndexOut),
        &date, withTime);
    return date;
}
