#pragma once

#include <string>

// The result of every check of a record class: "." when valid, else
// four-digit codes separated by ";" and ended by ".".
inline constexpr const char* validCodeList = ".";

// The list with the code added. A list that no check could have built gives
// the marker "9999.".
std::string AddErrorCode(const std::string& codeList, int code);
