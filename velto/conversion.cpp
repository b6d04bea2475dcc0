/*
 * Turns ODBC column text into numbers, flags and dates and back, and cuts, tests and rewrites
 * text. The functions share no state and report bad input through their result: 0, the null date
 * or the text unchanged. Dates that cannot be read end as the one null date, so callers test for a
 * single "no date" value. Number reading ends in StrToDouble, after grouping points are taken out
 * where asked.
 */
#include "velto/conversion.h"

#include <array>
#include <string_view>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "platform/text.h"

namespace {

constexpr std::array<std::string_view, 9> trueTexts = {"T",    "W",    "J",  "Y",  "1",
                                                       "TRUE", "WAAR", "JA", "YES"};
constexpr const char* numericCharacters = "0123456789.+-/*^";

// End of the literal opened at start: behind its closing quote, a doubled
// quote being part of it; npos when it is not closed.
size_t literalEnd(const std::string& text, size_t start) {
    char quote = text[start];
    for (size_t at = start + 1; at < text.size(); ++at) {
        if (text[at] != quote)
            continue;
        // Steps over both quotes of a pair: 'a''b' opened at 0 meets the pair at 2 and 3, goes on,
        // and gives 6.
        if (at + 1 < text.size() && text[at + 1] == quote)
            ++at;
        else
            return at + 1;
    }
    return std::string::npos;
}

} // namespace

double ODBCStrToDouble(const std::string& text) {
    return StrToDouble(text);
}

double ODBCStrToFloat(const std::string& text) {
    size_t point = text.find('.');
    size_t comma = text.rfind(',');
    // The first point is held against the last comma: "1.234,5" becomes "1234,5", while "1,234.5"
    // and "1.234" go on as they are.
    if (point == std::string::npos || comma == std::string::npos || comma < point)
        return ODBCStrToDouble(text);
    return ODBCStrToDouble(RemoveStr(text, "."));
}

std::string DoubleToFixedStr(double value, int decimals) {
    std::string text = DoubleToStr(value, decimals);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

int StrToFlag(const std::string& text) {
    // The list is in upper case, so the text is raised to match; it must match whole, so "2" or
    // "YES!" gives 0.
    std::string key = TrimStr(ToUpper(text));
    for (std::string_view candidate : trueTexts) {
        if (key == candidate)
            return 1;
    }
    return 0;
}

bool StrToOleDateTime(const std::string& text, platform::OleDate* out, int withTime) {
    platform::OleDate value = MakeNullDateTime();
    if (!TrimStr(text).empty()) {
        // The library's own date text spaces its separators: "4 - 7 - 2003".
        value = platform::OleDate::parse(ReplaceStr(text, " - ", "-"),
                                         withTime ? platform::OleDate::ParseMode::dateAndTime
                                                  : platform::OleDate::ParseMode::dateOnly);
        if (!value.isValid())
            value = MakeNullDateTime();
    }
    // Written on failure too, so the caller's old value never survives; a null out just tests the
    // text.
    if (out)
        *out = value;
    return !value.isNull();
}

std::string CurrencyToStr(const platform::Currency& value) {
    return value.format();
}

platform::OleDate GetToday() {
    platform::OleDate now = platform::OleDate::now();
    return platform::OleDate::fromParts(now.year(), now.month(), now.day());
}

platform::OleDate GetTimeOfDay() {
    // One reading of the clock serves all three parts, so they belong to the same moment.
    platform::OleDate now = platform::OleDate::now();
    return platform::OleDate() + platform::OleDateSpan(0, now.hour(), now.minute(), now.second());
}

int IsNullDateTime(const platform::OleDate& value) {
    if (value.isNull())
        return 1;
    // Matches to the second: 01:00:01 on that day is an ordinary date, and an invalid value gives
    // 0.
    return value.isValid() && value.year() == 1970 && value.month() == 1 && value.day() == 1 &&
                   value.hour() == 1 && value.minute() == 0 && value.second() == 0
               ? 1
               : 0;
}

platform::OleDate MakeNullDateTime() {
    return platform::OleDate::null();
}

std::string CTimeToStr(std::time_t moment) {
    return TimeToStr(moment);
}

std::string SubStr(const std::string& text, int start, int count) {
    // The signs are tested before the casts, which would make a negative number huge. In "abcde",
    // start 3 with count 3 gives 6, within 5 + 1, and cuts "cde"; count 4 returns the whole text.
    if (start < 1 || count < 0 || size_t(start) + size_t(count) > text.size() + 1)
        return text;
    return text.substr(size_t(start - 1), size_t(count));
}

std::string OverwriteStr(const std::string& text, const std::string& insert, int position,
                         int count) {
    if (position < 1 || count < 0 || size_t(position) + size_t(count) > text.size() + 1 ||
        insert.size() < size_t(count))
        return text;
    std::string result = text;
    // Puts in as many characters as it takes out, so the length stays: "abcde" with "XYZ" at 2 for
    // 2 becomes "aXYde".
    result.replace(size_t(position - 1), size_t(count), insert, 0, size_t(count));
    return result;
}

std::string RemoveStr(const std::string& text, const std::string& part) {
    return part.empty() ? text : ReplaceStr(text, part, "");
}

std::string LowerCaseOutsideQuotes(const std::string& statement) {
    std::string result;
    size_t at = 0;
    while (at < statement.size()) {
        size_t quote = statement.find_first_of("\"'", at);
        if (quote == std::string::npos)
            break;
        result += platform::toLower(std::string_view(statement).substr(at, quote - at));
        size_t end = literalEnd(statement, quote);
        // A literal left open keeps its case to the end of the text and gets its closing quote
        // added: SELECT 'Ab becomes select 'Ab'.
        if (end == std::string::npos) {
            result += statement.substr(quote);
            result += statement[quote];
            return result;
        }
        result += statement.substr(quote, end - quote);
        at = end;
    }
    if (at < statement.size())
        result += platform::toLower(std::string_view(statement).substr(at));
    return result;
}

int ConsistsOfChars(const std::string& text, const std::string& allowed) {
    return text.find_first_not_of(allowed) == std::string::npos ? 1 : 0;
}

int IsNumericText(const std::string& text) {
    // Tests the characters, not the form: "1-2" passes, "3,5" does not, though ODBCStrToDouble
    // reads it.
    return ConsistsOfChars(text, numericCharacters);
}
