#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/settings_store.h"

// The list of profile documents open when Talvenor closed, in the settings
// section "Settings\Open files": values "file0", "file1", ... in order, ended
// by "#END LIST#". Values of an earlier, longer list after the marker stay.
namespace open_bestanden {

inline constexpr const char* eindeLijst = "#END LIST#";

// Writes the list in one change of the store: the old list stays whole when
// that fails. The documents' saved names; empty ones are left out.
bool Schrijf(platform::SettingsStore& instellingen, const std::vector<std::string>& bestanden);

// The files of the list that still exist, in order; each one that does not
// gets a line in the log.
std::vector<std::string> Lees(const platform::SettingsStore& instellingen, std::ostream& log);

} // namespace open_bestanden
