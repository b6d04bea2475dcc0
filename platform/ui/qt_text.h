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
std::string pathTextFromQString(const QString& path);

} // namespace platform::ui
