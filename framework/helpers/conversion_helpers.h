#pragma once

#include "platform/text.h"

#include <ctime>
#include <string>
#include <string_view>

// Texts of numbers, truth values, moments and new identifiers as the suite
// stores them in databases, documents and settings. Locale-independent: "."
// is written, "," is accepted on reading.

std::string IntToStr(int value);
std::string LongToStr(long value);

// As atoi: white space, sign, digits; 0 without digits; clamped to 32 bits.
int StrToInt(std::string_view text);

// True exactly for "TRUE", "true" and "1".
bool StrToBool(std::string_view text);
std::string BoolToStr(bool value);

// As atof (0 when the text does not begin with a number). By default a ","
// is read as "."; Delvo3 reads with DecimalMark::point, a "," ending the number.
double StrToDouble(std::string_view text,
                   platform::DecimalMark mark = platform::DecimalMark::pointOrComma);

// Fixed-point text that always holds a ".": 12 with 0 decimals gives "12.".
std::string DoubleToStr(double value, int decimals);
// DoubleToStr(value, decimals) appended to the text.
void AppendDoubleToStr(std::string& text, double value, int decimals);

// "DD/MM/YYYY HH:MM:SS" of the moment in local time.
std::string TimeToStr(std::time_t moment);

// A new identifier: the first three fields of a fresh GUID in upper-case
// hexadecimal without leading zeros, then its last eight bytes, joined by "-".
std::string NewGUIDStr();
