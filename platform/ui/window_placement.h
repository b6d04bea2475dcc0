#pragma once

#include <string_view>

#include "platform/settings_store.h"

class QWidget;

namespace platform::ui {

// A window's position, size and maximised state kept in the settings store,
// so a program opens where the user left it.
void saveWindowPlacement(const QWidget& window, SettingsStore& settings, std::string_view section,
                         std::string_view key);
// False (and the window untouched) when nothing usable is stored.
bool restoreWindowPlacement(QWidget& window, const SettingsStore& settings,
                            std::string_view section, std::string_view key);

} // namespace platform::ui
