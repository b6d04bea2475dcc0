#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace delvo3 {

// The initialisation file Delvo3 starts with: the one given; without one,
// empty (DELVO3.INI in the current folder) when that file is there, else the
// installation's own Delvo/bin/DELVO3.INI beside the program's folder when
// that is there, else empty again (the current folder's file is then made at
// the first write).
std::string StartIniPad(const std::optional<std::string>& argument,
                        const std::filesystem::path& huidigeMap,
                        const std::filesystem::path& programmaMap);

} // namespace delvo3
