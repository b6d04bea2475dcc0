#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform::ui {

// The system's Windows-1252 text at the Qt boundary, both ways: every
// Windows-1252 text comes back byte for byte, a character outside it is
// carried (platform/text.h), never replaced, and so is a carried byte that is
// no UTF-8.
QString toQString(std::string_view windows1252);
std::string fromQString(const QString& text);
// A path as the system's path text (platform/paths.h): no character is lost.
// For paths as the system stores them, with "\" or "/" between folders.
std::string pathTextFromQString(const QString& path);
// A path a file dialog chose, a name of this system: no character is lost,
// and a backslash is a letter of a name, no separator.
std::string pathTextFromChosenFile(const QString& path);

} // namespace platform::ui
