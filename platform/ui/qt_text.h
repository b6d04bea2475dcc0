#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform::ui {

// The system's Windows-1252 text at the Qt boundary.
QString toQString(std::string_view windows1252);
// Characters outside Windows-1252 become "?".
std::string fromQString(const QString& text);
// A path as the system's path text (platform/paths.h): no character is lost.
// For paths as the system stores them, with "\" or "/" between folders.
std::string pathTextFromQString(const QString& path);
// A path a file dialog chose, a name of this system: no character is lost,
// and a backslash is a letter of a name, no separator.
std::string pathTextFromChosenFile(const QString& path);

} // namespace platform::ui
