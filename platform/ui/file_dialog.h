#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace platform::ui {

// The old filter strings, "Beschrijving (*.abm)|*.abm|Alle bestanden (*.*)|*.*||",
// as Qt name filters: "Beschrijving (*.abm)", "Alle bestanden (*)". The
// patterns after each "|" are the ones that count; "*.*" means every file.
QStringList nameFilters(std::string_view filter);

// Modal file choosers over `parent`; the chosen path, or nothing on Cancel.
// Paths are the system's Windows-1252 text.
std::optional<std::string> chooseFileToOpen(QWidget* parent, const std::string& caption,
                                            std::string_view filter,
                                            const std::string& startPath = {});
// Adds `defaultExtension` (without dot) to a name typed without one, and asks
// before replacing an existing file.
std::optional<std::string> chooseFileToSave(QWidget* parent, const std::string& caption,
                                            std::string_view filter,
                                            const std::string& defaultExtension,
                                            const std::string& startPath = {});

} // namespace platform::ui
