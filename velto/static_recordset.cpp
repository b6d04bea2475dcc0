/*
 * Keeps a query result in memory so that it can be walked repeatedly after its statement is freed.
 * BufferQuery and AddRow append copies of the column layout to rows_, and the move methods point
 * the base class at one of them. recordCount_, recordNumber_ and endOfFile_ steer the walk and
 * must change together. AddRow does not move, so call MoveFirstRecord before reading rows added
 * that way.
 */
#include "velto/static_recordset.h"

#include "framework/helpers/text_helpers.h"
#include "velto/odbc_api_wrapper.h"

namespace {

constexpr const char* noCloseWarning = "Velto: Waarschuwing! StaticRecordSet ondersteunt geen "
                                       "Close meer!";
constexpr const char* noApiError = "Velto: Kan recordset niet bufferen omdat er geen contact is "
                                   "met de ODBC API!";
constexpr const char* staticScrollError = "Velto: Fout bij het scrollen in de dataset";

} // namespace

kzlClass_StaticRecordset::kzlClass_StaticRecordset(kzlClass_ODBCAPIWrapper* api,
                                                   const std::string& name)
    : kzlClass_Recordset(api), name_(name) {}

// The rows themselves stay in rows_; with recordCount_ at 0, MoveFirstRecord reports the end as
// for an empty set.
void kzlClass_StaticRecordset::Close() {
    _ShowMessage(noCloseWarning);
    recordCount_ = 0;
    recordNumber_ = 0;
}

// An index outside the rows is remembered, but the base class keeps pointing at the previous row.
void kzlClass_StaticRecordset::pointAtRow(long index) {
    currentRow_ = index;
    if (index >= 0 && index < long(rows_.size()))
        _PointAt(rows_[size_t(index)].get());
}

void kzlClass_StaticRecordset::BufferQuery(SQLHANDLE statement, int newBuffer, long databaseIndex) {
    if (!api_) {
        _ShowMessage(noApiError);
        return;
    }
    if (newBuffer) {
        // Must come before the clear, or the base class would still point at a row that has been
        // destroyed.
        _PointAt(&_Layout());
        rows_.clear();
        currentRow_ = -1;
        recordCount_ = 0;
        recordNumber_ = 0;
    }
    BindColumns(statement);
    for (;;) {
        SQLRETURN result = _FetchRow();
        if (result == SQL_NO_DATA)
            break;
        // A row with a warning is kept: its values were read whole.
        if (result != SQL_SUCCESS && result != SQL_SUCCESS_WITH_INFO) {
            _ShowMessage(staticScrollError);
            break;
        }
        auto row = std::make_unique<Members>(_Layout());
        for (kzlClass_RecordsetMember& member : *row)
            member.SetDatabaseIndex(databaseIndex);
        // Each row has its own allocation, so the address given to _PointAt stays valid when the
        // vector grows.
        rows_.push_back(std::move(row));
        ++recordCount_;
    }
    // Also done after a fetch error, so the caller must not use the statement again. The columns
    // are then detached from the freed handle.
    api_->APIFreeHandle(SQL_HANDLE_STMT, statement);
    BindColumns(SQL_NULL_HANDLE);
    cursor_ = 0;
    MoveFirstRecord();
}

void kzlClass_StaticRecordset::AddRow(const std::string& values, long databaseIndex) {
    std::string rest = TrimStr(values) + "\t";
    auto row = std::make_unique<Members>(_Layout());
    for (kzlClass_RecordsetMember& member : *row) {
        // Missing values become empty and surplus ones are ignored: with three columns, "a" and
        // "b" fill the first two.
        member.SetValue(rest.empty() ? std::string() : sGetNextPart(rest, "\t"));
        member.SetDatabaseIndex(databaseIndex);
    }
    rows_.push_back(std::move(row));
    ++recordCount_;
}

void kzlClass_StaticRecordset::MoveFirstRecord() {
    cursor_ = 0;
    if (rows_.empty() || recordCount_ == 0) {
        recordNumber_ = 0;
        endOfFile_ = 1;
        return;
    }
    pointAtRow(0);
    recordNumber_ = 1;
    endOfFile_ = 0;
}

// With two rows the calls go from row 1 to row 2, then set endOfFile_ while row 2 stays current,
// then return to row 1.
void kzlClass_StaticRecordset::MoveNext() {
    if (endOfFile_) {
        MoveFirstRecord();
        return;
    }
    if (recordNumber_ < recordCount_) {
        pointAtRow(currentRow_ + 1);
        endOfFile_ = 0;
        ++recordNumber_;
    } else {
        endOfFile_ = 1;
    }
    cursor_ = 0;
}

void kzlClass_StaticRecordset::MoveLastRecord() {
    if (!rows_.empty())
        pointAtRow(long(rows_.size()) - 1);
    cursor_ = 0;
    // The last row is current and the end is already reported, so the next MoveNext starts again
    // at the first row.
    endOfFile_ = 1;
    recordNumber_ = recordCount_;
}

void kzlClass_StaticRecordset::MoveToRecordNumber(int number) {
    MoveFirstRecord();
    // Without the endOfFile_ test MoveNext would wrap around: asking for row 5 of 3 stops at the
    // end, on row 3. Numbers below 1 give the first row.
    for (int step = 1; step < number && !endOfFile_; ++step)
        MoveNext();
}
