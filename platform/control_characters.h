#pragma once

#include <string>
#include <string_view>

namespace platform {

// The UTF-8 text with every control character written out, so that a name
// holding one cannot break a message's line or steer a terminal: "\n", "\r"
// and "\t" as such, other C0 controls and DEL as "\x1B", C1 controls as
// "\u009B". A byte that is no part of well-formed UTF-8 (a name's byte the
// system holds as it is) is written out as "\xFF" too, so that every program
// shows such a name one way on stderr. Everything else stays as it is.
std::string escapeControlCharacters(std::string_view utf8);

} // namespace platform
