#include "velto/empty_recordset.h"

#include "velto/odbc_api_wrapper.h"

namespace {

constexpr const char* noRecordCount = "Velto: Waarschuwing! Velto4 ondersteunt geen GetRecordCount "
                                      "meer!\nGetRecordCount werkt wel indien EOF!";
constexpr const char* scrollWarning = "Velto4 waarschuwing bij het scrollen in de dataset\n";
constexpr const char* scrollError = "Velto: Fout bij het scrollen in de dataset";

} // namespace

kzlClass_EmptyRecordset::kzlClass_EmptyRecordset(kzlClass_ODBCAPIWrapper* api, SQLHANDLE statement)
    : kzlClass_Recordset(api), statement_(statement) {
    BindColumns(statement);
}

kzlClass_EmptyRecordset::~kzlClass_EmptyRecordset() {
    _Detach();
    if (forget_)
        forget_();
}

long kzlClass_EmptyRecordset::GetRecordCount() {
    _ShowMessage(noRecordCount);
    return 0;
}

void kzlClass_EmptyRecordset::freeStatement(SQLHANDLE statement) {
    if (statement != SQL_NULL_HANDLE && api_)
        api_->APIFreeHandle(SQL_HANDLE_STMT, statement);
}

void kzlClass_EmptyRecordset::_Detach() {
    freeStatement(statement_);
    statement_ = SQL_NULL_HANDLE;
    for (const Queued& queued : queue_)
        freeStatement(queued.statement);
    queue_.clear();
    endOfFile_ = 1;
}

bool kzlClass_EmptyRecordset::takeQueued() {
    freeStatement(statement_);
    statement_ = SQL_NULL_HANDLE;
    if (queue_.empty())
        return false;
    statement_ = queue_.front().statement;
    SetStatementDatabaseIndex(queue_.front().databaseIndex ? queue_.front().databaseIndex
                                                           : databaseIndex_ + 1);
    queue_.pop_front();
    BindColumns(statement_);
    return true;
}

void kzlClass_EmptyRecordset::SetStatementDatabaseIndex(long index) {
    databaseIndex_ = index;
    _SetDatabaseIndex(index);
}

void kzlClass_EmptyRecordset::MoveNext() {
    for (;;) {
        if (statement_ == SQL_NULL_HANDLE && !takeQueued()) {
            endOfFile_ = 1;
            break;
        }
        SQLRETURN result = _FetchRow();
        if (result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO) {
            if (result == SQL_SUCCESS_WITH_INFO) {
                OdbcError warning;
                api_->ReadODBCAPIError(SQL_HANDLE_STMT, statement_, &warning);
                _ShowMessage(scrollWarning + warning.message);
            }
            ++recordNumber_;
            break;
        }
        // A statement that fails ends the result instead of failing again on every move.
        if (result != SQL_NO_DATA) {
            _ShowMessage(scrollError);
            _Detach();
            break;
        }
        freeStatement(statement_);
        statement_ = SQL_NULL_HANDLE;
    }
    cursor_ = 0;
}

void kzlClass_EmptyRecordset::AddHSTMT(SQLHANDLE statement, long databaseIndex) {
    queue_.push_back({statement, databaseIndex});
    if (endOfFile_) {
        endOfFile_ = 0;
        MoveNext();
    }
}
