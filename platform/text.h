#pragma once

#include <string>
#include <string_view>

namespace platform {

// The system's text is Windows-1252 bytes; these convert at the boundaries.
std::string windows1252ToUtf8(std::string_view text);
// Characters outside Windows-1252 (and invalid UTF-8) become "?".
std::string utf8ToWindows1252(std::string_view text);

} // namespace platform
