/*
 * Keeps one parameter in native buffers and converts it from and to the library's text forms.
 * type_ chooses the buffer that SetValue writes and sGetValue reads, so the type has to be set
 * before the value. Null is held apart from the value, in indicator_. The free functions convert
 * dates, day first, and the timestamp pair is what SetValue and sGetValue use for both date types.
 */
#include "velto/parameter.h"

#include <cstring>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "platform/text.h"
#include "velto/conversion.h"

namespace {

constexpr const char* dateSeparator = " - ";

// Takes both parts off the front of text, so the caller finds the year, and a time if there is
// one, in what is left: "5 - 3 - 2024" leaves "2024".
void readDayAndMonth(std::string& text, SQLUSMALLINT& day, SQLUSMALLINT& month) {
    day = SQLUSMALLINT(StrToInt(sGetNextPart(text, dateSeparator)));
    month = SQLUSMALLINT(StrToInt(sGetNextPart(text, dateSeparator)));
}

} // namespace

kzlClass_Parameter::kzlClass_Parameter() = default;

kzlClass_Parameter::kzlClass_Parameter(const std::string& name, enum_ParameterDirection direction,
                                       enum_ParameterType type, const std::string& value,
                                       int decimals, int isNull) {
    // The type precedes the value because SetValue switches on it. The null mark comes last, since
    // SetType resets the indicator for a text.
    SetName(name);
    SetDirection(direction);
    SetType(type);
    SetValue(value, decimals);
    if (isNull)
        SetNullValue();
}

void kzlClass_Parameter::CopyFrom(const kzlClass_Parameter& other) {
    name_ = other.name_;
    type_ = other.type_;
    direction_ = other.direction_;
    std::memcpy(text_, other.text_, sizeof text_);
    indicator_ = other.indicator_;
    integer_ = other.integer_;
    double_ = other.double_;
    timestamp_ = other.timestamp_;
    decimals_ = other.decimals_;
    refusedLength_ = other.refusedLength_;
}

void kzlClass_Parameter::SetType(enum_ParameterType type) {
    type_ = type;
    // This also lifts an earlier null mark; for the other types the indicator stays as it was.
    if (type == ParameterType_Text)
        indicator_ = SQL_NTS;
}

// Leaves the indicator alone, so a parameter marked null stays null after a new value.
int kzlClass_Parameter::SetValue(const std::string& value, int decimals) {
    refusedLength_ = 0;
    switch (type_) {
    case ParameterType_Text:
        // Both limits count: 8191 letters, and 57337 bytes, so that the terminating zero still
        // fits the buffer of 57338.
        if (const std::size_t letters = platform::characterCount(value);
            letters > std::size_t(textLetters) || value.size() >= std::size_t(textBufferSize)) {
            text_[0] = '\0';
            refusedLength_ = letters;
            return 0;
        }
        std::memcpy(text_, value.data(), value.size());
        text_[value.size()] = '\0';
        break;
    case ParameterType_Integer:
    case ParameterType_Boolean:
        integer_ = SQLINTEGER(StrToLong(value));
        break;
    case ParameterType_Date:
    case ParameterType_DateTime:
        timestamp_ = StrToTimestampStruct(value);
        break;
    case ParameterType_Double:
        double_ = ODBCStrToDouble(value);
        decimals_ = decimals;
        break;
    case ParameterType_Char:
        // An empty value is kept as 0, which sGetValue gives back as "". The unsigned step keeps
        // high bytes positive: 0xE9 is stored as 233, not -23.
        integer_ = value.empty() ? 0 : static_cast<unsigned char>(value[0]);
        break;
    }
    return 1;
}

// Does not look at the null mark: a null parameter still gives the text of its buffer, so ask
// IsNull first.
std::string kzlClass_Parameter::sGetValue() const {
    switch (type_) {
    case ParameterType_Text:
        return text_;
    case ParameterType_Integer:
        return LongToStr(integer_);
    case ParameterType_Boolean:
        return integer_ != 0 ? "TRUE" : "FALSE";
    case ParameterType_Date:
        return DateStructToStr(TimestapStructToDateStruct(timestamp_));
    case ParameterType_DateTime:
        return TimestampStructToStr(timestamp_);
    case ParameterType_Double:
        return DoubleToFixedStr(double_, decimals_);
    case ParameterType_Char:
        return integer_ == 0 ? std::string() : std::string(1, char(integer_));
    }
    return "";
}

std::string DateStructToStr(const DATE_STRUCT& date) {
    return std::to_string(date.day) + dateSeparator + std::to_string(date.month) + dateSeparator +
           std::to_string(date.year);
}

DATE_STRUCT StrToDateStruct(const std::string& text) {
    DATE_STRUCT date{};
    std::string rest = text;
    readDayAndMonth(rest, date.day, date.month);
    date.year = SQLSMALLINT(StrToInt(rest));
    return date;
}

std::string TimestampStructToStr(const TIMESTAMP_STRUCT& timestamp) {
    return DateStructToStr(TimestapStructToDateStruct(timestamp)) + " " +
           std::to_string(timestamp.hour) + ":" + std::to_string(timestamp.minute) + ":" +
           std::to_string(timestamp.second);
}

TIMESTAMP_STRUCT StrToTimestampStruct(const std::string& text) {
    TIMESTAMP_STRUCT timestamp{};
    std::string rest = text;
    readDayAndMonth(rest, timestamp.day, timestamp.month);
    rest = TrimStr(rest);
    // Splits the year from the time: "2024 13:05:09" has its blank at 4, giving year 2024 and
    // "13:05:09". Without a blank the time fields keep their zeros.
    size_t blank = rest.find(' ', 1);
    if (blank == std::string::npos) {
        timestamp.year = SQLSMALLINT(StrToInt(rest));
        return timestamp;
    }
    timestamp.year = SQLSMALLINT(StrToInt(rest.substr(0, blank)));
    rest.erase(0, blank + 1);
    timestamp.hour = SQLUSMALLINT(StrToInt(sGetNextPart(rest, ":")));
    timestamp.minute = SQLUSMALLINT(StrToInt(sGetNextPart(rest, ":")));
    timestamp.second = SQLUSMALLINT(StrToInt(rest));
    return timestamp;
}

DATE_STRUCT TimestapStructToDateStruct(const TIMESTAMP_STRUCT& timestamp) {
    return DATE_STRUCT{timestamp.year, timestamp.month, timestamp.day};
}
