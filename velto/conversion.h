#pragma once

#include <ctime>
#include <string>

#include "platform/currency.h"
#include "platform/ole_date.h"

// The library's conversions between ODBC column text and typed values, and its
// text cutting and testing. Numbers never depend on the locale: "." is
// written, "," is read as well.

// "3,5", "3.5" and ",5" all read as numbers; no number gives 0.
double ODBCStrToDouble(const std::string& text);
// As ODBCStrToDouble, but a text with "." before a later "," (1.234,5) reads
// the "." as grouping.
double ODBCStrToFloat(const std::string& text);
// Fixed-point text with exactly that many decimals and no point for none.
std::string DoubleToFixedStr(double value, int decimals);

// Reads a date (date only unless withTime); an empty or unreadable text gives
// false and the null date, never an invalid one.
bool StrToOleDateTime(const std::string& text, platform::OleDate* out, int withTime);
std::string CurrencyToStr(const platform::Currency& value);
// Now, at midnight.
platform::OleDate GetToday();
// The time of day now, on day 0.
platform::OleDate GetTimeOfDay();
// 1 for the null date and for 1970-01-01 01:00:00, which stands for "no date".
int IsNullDateTime(const platform::OleDate& value);
platform::OleDate MakeNullDateTime();

// 1 for T, W, J, Y, 1, TRUE, WAAR, JA and YES in any case, blanks around allowed.
int StrToFlag(const std::string& text);
// "DD/MM/YYYY HH:MM:SS" in local time.
std::string CTimeToStr(std::time_t moment);

// count characters from the 1-based start; the whole text when they run past its end.
std::string SubStr(const std::string& text, int start, int count);
// count characters from the 1-based position replaced by the first count of
// insert; unchanged when either is too short.
std::string OverwriteStr(const std::string& text, const std::string& insert, int position,
                         int count);
// Every occurrence of part removed; pieces that meet are not searched again.
std::string RemoveStr(const std::string& text, const std::string& part);
// Lower case, except inside quoted literals ('…' and "…", doubled quotes kept).
std::string LowerCaseOutsideQuotes(const std::string& statement);
// 1 when every character is one of allowed (an empty text too).
int ConsistsOfChars(const std::string& text, const std::string& allowed);
// Digits and the characters . + - / * ^ only.
int IsNumericText(const std::string& text);
