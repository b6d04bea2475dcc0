#pragma once

#include <string>
#include <string_view>

#include <sql.h>
#include <sqlext.h>

#include "velto/velto_object.h"

class kzlClass_ODBCAPIWrapper;

// The kind of a result column, derived from its ODBC SQL type.
enum enum_ColumnType {
    ColumnType_Unknown = 0,
    ColumnType_Text = 1,
    ColumnType_Number = 2,
    ColumnType_Boolean = 3,
    ColumnType_Date = 4,
    ColumnType_Timestamp = 5,
    ColumnType_Float = 6,
};

enum_ColumnType SQLToVeltoDataType(short sqlType);

// One column of one result row: its name, kind, the database the row came
// from and the value as text. A value is held whole, however long.
class kzlClass_RecordsetMember : public kzlClass_VeltoObject {
public:
    // As APIDescribeCol reports the column.
    kzlClass_RecordsetMember(const std::string& name, short sqlType, short decimals, short nullable,
                             unsigned long size, long databaseIndex);
    kzlClass_RecordsetMember(const kzlClass_RecordsetMember& other);
    kzlClass_RecordsetMember& operator=(const kzlClass_RecordsetMember& other);
    void CopyFrom(const kzlClass_RecordsetMember& other);

    const std::string& GetName() const { return name_; }
    enum_ColumnType GetColumnType() const { return kind_; }
    // The ODBC SQL type the driver reported.
    short GetSQLType() const { return sqlType_; }
    // Empty for NULL.
    const std::string& GetValue() const { return value_; }
    SQLLEN GetIndicator() const { return indicator_; }
    int IsNull() const { return indicator_ == SQL_NULL_DATA ? 1 : 0; }
    void SetValue(std::string_view value);
    void SetNull();
    long GetDatabaseIndex() const { return databaseIndex_; }
    void SetDatabaseIndex(long index) { databaseIndex_ = index; }

    // Takes the column's value of the statement's current row.
    SQLRETURN ReadFrom(kzlClass_ODBCAPIWrapper* api, SQLHANDLE statement, SQLUSMALLINT column);

private:
    SQLLEN indicator_ = 0;
    std::string value_;
    std::string name_;
    enum_ColumnType kind_ = ColumnType_Unknown;
    short sqlType_ = SQL_UNKNOWN_TYPE;
    long databaseIndex_ = 1;
};
