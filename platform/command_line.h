#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits a command-line text, as the system stores the commands of external
// modules, into an argument vector by the platform's own rules: blanks and
// tabs separate; double quotes group (a doubled quote inside quotes is one
// quote); backslashes are literal except in front of a quote, where 2n of
// them give n and the quote still groups, and 2n + 1 give n and a quote.
// Nothing else is interpreted: no variables, no wildcards, no ";" or "&".
std::vector<std::string> splitCommandLine(std::string_view line);

} // namespace platform
