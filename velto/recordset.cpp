/*
 * Gives typed access to the current row of a query result, by name or through a column cursor, and
 * fetches rows into it. SetMembers installs the columns and BindColumns names the statement; both
 * must come before _FetchRow, which sizes its reading by the layout. The getters read through
 * columns_, which is the fetched layout or a row chosen with _PointAt, and convert its text on
 * each call.
 */
#include "velto/recordset.h"

#include "framework/helpers/text_helpers.h"
#include "velto/conversion.h"
#include "velto/log_file.h"
#include "velto/message_box.h"
#include "velto/odbc_api_wrapper.h"
#include "velto/sql_text.h"

namespace {

platform::OleDate dateOf(const std::string& text, int withTime) {
    // Starting from the null date gives the caller that date whenever the conversion leaves it
    // untouched.
    platform::OleDate date = MakeNullDateTime();
    StrToOleDateTime(text, &date, withTime);
    return date;
}

} // namespace

kzlClass_Recordset::kzlClass_Recordset(kzlClass_ODBCAPIWrapper* api)
    : logFile_(DefaultVeltoLogFile()), api_(api) {}

// Looks at the column itself, since GetMemberPointer answers a NULL value and a bad index alike
// with a null pointer. A 0 here also covers an index that does not exist.
int kzlClass_Recordset::IsFieldNull(int index) {
    kzlClass_RecordsetMember* member =
        index >= 0 && index < GetAantalMembers() ? &(*columns_)[size_t(index)] : nullptr;
    return member && member->IsNull() ? 1 : 0;
}

int kzlClass_Recordset::IsFieldNull(const std::string& name) {
    long index = GetMemberIndex(name);
    return index < 0 ? 0 : IsFieldNull(int(index));
}

long kzlClass_Recordset::GetMemberIndex(const std::string& name) const {
    std::string key = ToUpper(name);
    long found = -1;
    // The scan goes on after a match: with columns ID, NAME, id the name "Id" gives 2, not 0.
    for (size_t index = 0; index < columns_->size(); ++index) {
        if (ToUpper((*columns_)[index].GetName()) == key)
            found = long(index);
    }
    return found;
}

std::string kzlClass_Recordset::GetMemberName(long index) const {
    return index >= 0 && index < GetAantalMembers() ? (*columns_)[size_t(index)].GetName() : "";
}

std::string kzlClass_Recordset::GetMember(long index) const {
    return index >= 0 && index < GetAantalMembers() ? (*columns_)[size_t(index)].GetValue() : "";
}

kzlClass_RecordsetMember* kzlClass_Recordset::GetMemberPointer(long index) {
    if (index < 0 || index >= GetAantalMembers() || (*columns_)[size_t(index)].IsNull())
        return nullptr;
    return &(*columns_)[size_t(index)];
}

kzlClass_RecordsetMember* kzlClass_Recordset::GetMemberPointer(const std::string& name) {
    return GetMemberPointer(GetMemberIndex(name));
}

// The cursor moves on even when null is returned, and null can mean a NULL value as well as the
// end. A loop over the columns has to count to GetAantalMembers, not stop at the first null.
kzlClass_RecordsetMember* kzlClass_Recordset::GetNextMemberPointer() {
    return GetMemberPointer(cursor_++);
}

long kzlClass_Recordset::GetDatabaseIndex() const {
    return columns_->empty() ? -1 : columns_->front().GetDatabaseIndex();
}

void kzlClass_Recordset::_SetDatabaseIndex(long index) {
    for (kzlClass_RecordsetMember& member : *columns_)
        member.SetDatabaseIndex(index);
}

void kzlClass_Recordset::SetMembers(Members members) {
    layout_ = std::move(members);
    // Ends an earlier _PointAt, so the getters see the new layout and not a buffered row.
    columns_ = &layout_;
}

void kzlClass_Recordset::BindColumns(SQLHANDLE statement) {
    boundStatement_ = statement;
    block_.Reset();
    // Forgetting the handle makes _FetchRow start the block again even when the same statement is
    // bound a second time.
    blockTried_ = SQL_NULL_HANDLE;
}

SQLRETURN kzlClass_Recordset::_FetchRow() {
    SQLHANDLE statement = boundStatement_;
    if (blockTried_ != statement) {
        // Noted before Start, so a statement that cannot be read in blocks is not tried again for
        // each row.
        blockTried_ = statement;
        block_.Start(api_, statement, layout_.size());
    }
    if (block_.Serves(statement))
        return block_.Next(layout_);
    return fetchValueByValue(statement);
}

SQLRETURN kzlClass_Recordset::fetchValueByValue(SQLHANDLE statement) {
    SQLRETURN result = api_->APIFetch(statement);
    // The end of the data (SQL_NO_DATA) leaves here too, with the previous row still in the
    // columns.
    if (!SQL_SUCCEEDED(result))
        return result;
    for (size_t index = 0; index < layout_.size(); ++index) {
        SQLRETURN read = layout_[index].ReadFrom(api_, statement, SQLUSMALLINT(index + 1));
        // A value that cannot be read makes the whole row a failed fetch.
        if (!SQL_SUCCEEDED(read))
            return SQL_ERROR;
        // Kept in result, so a plain success of a later column does not hide the warning.
        if (read == SQL_SUCCESS_WITH_INFO)
            result = SQL_SUCCESS_WITH_INFO;
    }
    return result;
}

void kzlClass_Recordset::_ShowMessage(const std::string& text) const {
    if (errorsInMessageBoxes_)
        VeltoMessageBox(messageSink_, text, platform::Icon::Warning);
}

// Uses up one column per call, NULL or not, which keeps a run of typed getters in step with the
// select order. _FetchRow leaves the cursor where it is; MoveFirst puts it back to column 0.
std::string kzlClass_Recordset::nextValue() {
    return GetMember(cursor_++);
}

std::string kzlClass_Recordset::sGetNextMember() {
    return nextValue();
}

int kzlClass_Recordset::iGetNextMember() {
    return int(StrToLong(nextValue()));
}

long kzlClass_Recordset::lGetNextMember() {
    return StrToLong(nextValue());
}

float kzlClass_Recordset::fGetNextMember() {
    return float(ODBCStrToFloat(nextValue()));
}

double kzlClass_Recordset::dGetNextMember() {
    return ODBCStrToDouble(nextValue());
}

int kzlClass_Recordset::bGetNextMember() {
    return ODBCStrToBool(nextValue());
}

void kzlClass_Recordset::oGetNextMember(platform::OleDate* date, int withTime) {
    *date = dateOf(nextValue(), withTime);
}

platform::Currency kzlClass_Recordset::cGetNextMember() {
    return ODBCStrToCurrency(nextValue());
}

std::string kzlClass_Recordset::sGetMember(const std::string& name) const {
    return GetMember(GetMemberIndex(name));
}

int kzlClass_Recordset::iGetMember(const std::string& name) const {
    return int(StrToLong(sGetMember(name)));
}

long kzlClass_Recordset::lGetMember(const std::string& name) const {
    return StrToLong(sGetMember(name));
}

float kzlClass_Recordset::fGetMember(const std::string& name) const {
    return float(ODBCStrToFloat(sGetMember(name)));
}

double kzlClass_Recordset::dGetMember(const std::string& name) const {
    return ODBCStrToDouble(sGetMember(name));
}

// Converts with StrToFlag where bGetNextMember uses ODBCStrToBool, so the two getters are not
// interchangeable: "J" counts as 1 here but not there.
int kzlClass_Recordset::bGetMember(const std::string& name) const {
    return StrToFlag(sGetMember(name));
}

void kzlClass_Recordset::oGetMember(const std::string& name, platform::OleDate* date,
                                    int withTime) const {
    *date = dateOf(sGetMember(name), withTime);
}

platform::Currency kzlClass_Recordset::cGetMember(const std::string& name) const {
    return ODBCStrToCurrency(sGetMember(name));
}
