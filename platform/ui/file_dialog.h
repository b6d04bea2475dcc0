#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace platform::ui {

// The old filter strings, "Beschrijving (*.abm)|*.abm|Alle bestanden (*.*)|*.*||",
// as Qt name filters: "Beschrijving (*.abm)", "Alle bestanden (*)". The
// patterns after each "|" are the ones that count; "*.*" means every file.
QStringList nameFilters(std::string_view filter);

// Modal file choosers over `parent`, the suite's only ones; the chosen path,
// or nothing on Cancel. Paths are path texts (paths.h): a backslash in a
// chosen name is a letter of it, and no letter is lost.
std::optional<std::string> chooseFileToOpen(QWidget* parent, const std::string& caption,
                                            std::string_view filter,
                                            const std::string& startPath = {});
// Any number of existing files; none on Cancel.
std::vector<std::string> chooseFilesToOpen(QWidget* parent, const std::string& caption,
                                           std::string_view filter,
                                           const std::string& startPath = {});
enum class AskBeforeReplacing { yes, no };
// Adds `defaultExtension` (without dot) to a name typed without one, and asks
// before replacing an existing file unless told not to (a name to be used,
// not written).
std::optional<std::string> chooseFileToSave(QWidget* parent, const std::string& caption,
                                            std::string_view filter,
                                            const std::string& defaultExtension,
                                            const std::string& startPath = {},
                                            AskBeforeReplacing ask = AskBeforeReplacing::yes);

} // namespace platform::ui
