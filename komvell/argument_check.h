#pragma once

#include <string>
#include <vector>

namespace komvell {

// The form of a command line that Komvell can use, for messages.
inline constexpr const char* komvellUsage =
    "usage: komvell 'PATH=\"<installation folder>/\" DELVO=\"0|1\" TALVENOR=\"<any>\" "
    "DATABASES=\"0|1\"'";

// Everything in a command line that Komvell cannot use as it stands, one
// message each: words that are no KEY="value" item, unknown or repeated keys,
// keys out of their order (which would read as empty), flags other than "0"
// or "1", a missing PATH, and a command line that asks for nothing. Empty
// when the command line can be used.
std::vector<std::string> checkKomvellArguments(const std::string& commandLine);

// Whether a value Komvell writes holds a control character, which would split
// the line it is written on (in DELVO3.INI, in odbc.ini): C0 controls, DEL,
// and the C1 controls in UTF-8.
bool holdsControlCharacter(const std::string& value);

} // namespace komvell
