#pragma once

#include <string>
#include <vector>

#include "platform/currency.h"
#include "platform/message_sink.h"
#include "platform/ole_date.h"
#include "velto/recordset_member.h"
#include "velto/row_block.h"
#include "velto/velto_object.h"

class kzlClass_ODBCAPIWrapper;

// A query result: the current row's named columns, read with typed getters by
// name or one column after the other, and moved through row by row. A NULL
// value, an unknown name or an index out of range reads as the empty text.
class kzlClass_Recordset : public kzlClass_VeltoObject {
public:
    using Members = std::vector<kzlClass_RecordsetMember>;

    explicit kzlClass_Recordset(kzlClass_ODBCAPIWrapper* api);
    kzlClass_Recordset(const kzlClass_Recordset&) = delete;
    kzlClass_Recordset& operator=(const kzlClass_Recordset&) = delete;

    virtual long GetRecordCount() = 0;
    virtual int IsOpen() = 0;
    virtual void Close() = 0;
    virtual int IsFieldNull(int index);
    virtual void MoveNext() = 0;

    int IsEOF() const { return endOfFile_; }
    long GetAantalMembers() const { return long(columns_->size()); }
    // Without regard to case; the last of several with the name; -1 when none.
    long GetMemberIndex(const std::string& name) const;
    std::string GetMemberName(long index) const;
    std::string GetMember(long index) const;
    // Null when out of range, not found or NULL.
    kzlClass_RecordsetMember* GetMemberPointer(long index);
    kzlClass_RecordsetMember* GetMemberPointer(const std::string& name);
    int IsFieldNull(const std::string& name);
    // The column cursor, not rows.
    void MoveFirst() { cursor_ = 0; }
    void MoveLast() { cursor_ = GetAantalMembers() - 1; }
    kzlClass_RecordsetMember* GetNextMemberPointer();
    long GetRecordNumber() const { return recordNumber_; }
    long GetDatabaseIndex() const;
    void _SetDatabaseIndex(long index);

    // The column layout, in select order.
    void SetMembers(Members members);
    // The columns take their values from this statement's rows from now on.
    void BindColumns(SQLHANDLE statement);
    void SetErrorInMessageBoxes(int on) { errorsInMessageBoxes_ = on; }
    // Where its message boxes go; borrowed, null: none are shown.
    void SetMessageSink(platform::MessageSink* sink) { messageSink_ = sink; }
    void SetLogFile(const std::string& file) { logFile_ = file; }

    std::string sGetNextMember();
    int iGetNextMember();
    long lGetNextMember();
    float fGetNextMember();
    double dGetNextMember();
    // 1 only for the text "1".
    int bGetNextMember();
    void oGetNextMember(platform::OleDate* date, int withTime);
    platform::Currency cGetNextMember();

    std::string sGetMember(const std::string& name) const;
    int iGetMember(const std::string& name) const;
    long lGetMember(const std::string& name) const;
    float fGetMember(const std::string& name) const;
    double dGetMember(const std::string& name) const;
    // Every text StrToFlag accepts (J, JA, WAAR, ...).
    int bGetMember(const std::string& name) const;
    void oGetMember(const std::string& name, platform::OleDate* date, int withTime) const;
    platform::Currency cGetMember(const std::string& name) const;

protected:
    // Fetches the bound statement's next row into the columns.
    SQLRETURN _FetchRow();
    void _ShowMessage(const std::string& text) const;
    // The columns the getters read: the layout, or a buffered row.
    void _PointAt(Members* columns) { columns_ = columns; }
    Members& _Layout() { return layout_; }

    int endOfFile_ = 0;
    int errorsInMessageBoxes_ = 1;
    platform::MessageSink* messageSink_ = nullptr;
    std::string logFile_;
    long cursor_ = 0;
    long recordNumber_ = 0;
    kzlClass_ODBCAPIWrapper* api_;
    SQLHANDLE boundStatement_ = SQL_NULL_HANDLE;

private:
    std::string nextValue();
    SQLRETURN fetchValueByValue(SQLHANDLE statement);

    Members layout_;
    Members* columns_ = &layout_;
    // Rows come in blocks where the driver can; the statement last tried.
    RowBlock block_;
    SQLHANDLE blockTried_ = SQL_NULL_HANDLE;
};
