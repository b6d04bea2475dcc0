/*
 * Keeps one column value as text beside its ODBC indicator and sorts the driver's SQL types into a
 * few kinds. SetValue, SetNull and ReadFrom change text and indicator together: SQL_NULL_DATA goes
 * with an empty text, any other indicator is the text's length in bytes.
 */
#include "velto/recordset_member.h"

#include "velto/odbc_api_wrapper.h"

enum_ColumnType SQLToVeltoDataType(short sqlType) {
    switch (sqlType) {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
        return ColumnType_Text;
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_TINYINT:
    case SQL_BIGINT:
        return ColumnType_Number;
    case SQL_FLOAT:
    case SQL_REAL:
    case SQL_DOUBLE:
        return ColumnType_Float;
    case SQL_TYPE_DATE:
        return ColumnType_Date;
    // A time without a date shares the timestamp kind; GetSQLType still tells them apart.
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
        return ColumnType_Timestamp;
    case SQL_BIT:
        return ColumnType_Boolean;
    default:
        return ColumnType_Unknown;
    }
}

// A new member has indicator 0, so until a value is read it counts as empty text and not as NULL.
kzlClass_RecordsetMember::kzlClass_RecordsetMember(const std::string& name, short sqlType,
                                                   short /*decimals*/, short /*nullable*/,
                                                   unsigned long /*size*/, long databaseIndex)
    : name_(name), kind_(SQLToVeltoDataType(sqlType)), sqlType_(sqlType),
      databaseIndex_(databaseIndex) {}

kzlClass_RecordsetMember::kzlClass_RecordsetMember(const kzlClass_RecordsetMember& other)
    : kzlClass_VeltoObject() {
    CopyFrom(other);
}

kzlClass_RecordsetMember&
kzlClass_RecordsetMember::operator=(const kzlClass_RecordsetMember& other) {
    CopyFrom(other);
    return *this;
}

// The copy constructor and the assignment both rely on this list, so a new field has to be added
// here or copies lose it.
void kzlClass_RecordsetMember::CopyFrom(const kzlClass_RecordsetMember& other) {
    value_ = other.value_;
    indicator_ = other.indicator_;
    name_ = other.name_;
    kind_ = other.kind_;
    sqlType_ = other.sqlType_;
    databaseIndex_ = other.databaseIndex_;
}

void kzlClass_RecordsetMember::SetValue(std::string_view value) {
    value_.assign(value);
    indicator_ = SQLLEN(value.size());
}

void kzlClass_RecordsetMember::SetNull() {
    value_.clear();
    indicator_ = SQL_NULL_DATA;
}

SQLRETURN kzlClass_RecordsetMember::ReadFrom(kzlClass_ODBCAPIWrapper* api, SQLHANDLE statement,
                                             SQLUSMALLINT column) {
    SQLLEN indicator = 0;
    SQLRETURN result = api->APIGetText(statement, column, &value_, &indicator);
    // A failed read is stored as NULL so that the previous row's value does not linger; only the
    // returned code tells the two apart.
    if (!SQL_SUCCEEDED(result) || indicator == SQL_NULL_DATA)
        SetNull();
    else
        indicator_ = SQLLEN(value_.size());
    return result;
}
