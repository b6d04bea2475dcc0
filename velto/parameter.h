#pragma once

#include <string>

#include <sql.h>
#include <sqlext.h>

#include "velto/velto_object.h"

enum enum_ParameterDirection {
    ParameterDirection_Input = 0,
    ParameterDirection_Output = 1,
    ParameterDirection_InputOutput = 2,
};

enum enum_ParameterType {
    ParameterType_Text = 0,
    ParameterType_Integer = 1,
    ParameterType_Boolean = 2,
    ParameterType_Date = 3,
    ParameterType_DateTime = 4,
    ParameterType_Double = 5,
    ParameterType_Char = 6,
};

// One stored-procedure parameter, kept in the native form ODBC binds so that
// output values land in it directly.
class kzlClass_Parameter : public kzlClass_VeltoObject {
public:
    // A text holds at most this many letters; its buffer their carried form
    // (seven bytes a letter beyond Windows-1252) and the terminating zero.
    static constexpr int textLetters = 8191;
    static constexpr int textBufferSize = textLetters * 7 + 1;

    kzlClass_Parameter();
    kzlClass_Parameter(const std::string& name, enum_ParameterDirection direction,
                       enum_ParameterType type, const std::string& value, int decimals, int isNull);

    void CopyFrom(const kzlClass_Parameter& other);
    void SetName(const std::string& name) { name_ = name; }
    const std::string& GetName() const { return name_; }
    void SetType(enum_ParameterType type);
    enum_ParameterType GetType() const { return type_; }
    void SetDirection(enum_ParameterDirection direction) { direction_ = direction; }
    enum_ParameterDirection GetDirection() const { return direction_; }
    // 0 when a text has more than textLetters letters: it is not kept, cut or
    // whole, and the parameter is refused when a procedure is run with it.
    int SetValue(const std::string& value, int decimals);
    // The letters of the text last refused by SetValue; 0 when none was.
    size_t RefusedLength() const { return refusedLength_; }
    void SetNullValue() { indicator_ = SQL_NULL_DATA; }
    int IsNull() const { return indicator_ == SQL_NULL_DATA ? 1 : 0; }
    std::string sGetValue() const;

    // The value buffers, for binding.
    char* TextBuffer() { return text_; }
    SQLLEN* Indicator() { return &indicator_; }
    SQLINTEGER* IntegerValue() { return &integer_; }
    double* DoubleValue() { return &double_; }
    TIMESTAMP_STRUCT* TimestampValue() { return &timestamp_; }
    int GetDecimals() const { return decimals_; }

private:
    std::string name_;
    enum_ParameterType type_ = ParameterType_Text;
    enum_ParameterDirection direction_ = ParameterDirection_Input;
    char text_[textBufferSize] = {};
    SQLLEN indicator_ = 0;
    SQLINTEGER integer_ = 0;
    double double_ = 0;
    TIMESTAMP_STRUCT timestamp_ = {};
    int decimals_ = 0;
    size_t refusedLength_ = 0;
};

// The library's date text: day, " - ", month, " - ", year, without leading zeros.
std::string DateStructToStr(const DATE_STRUCT& date);
DATE_STRUCT StrToDateStruct(const std::string& text);
// The date text, a blank, and hour:minute:second; the fraction is not written.
std::string TimestampStructToStr(const TIMESTAMP_STRUCT& timestamp);
TIMESTAMP_STRUCT StrToTimestampStruct(const std::string& text);
DATE_STRUCT TimestapStructToDateStruct(const TIMESTAMP_STRUCT& timestamp);
