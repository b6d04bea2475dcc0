#pragma once

#include <filesystem>
#include <optional>
#include <vector>

// The files a run of the program reads or writes itself: those it names
// (log, settings and their locks, program databases and their journals, the
// ODBC configuration, the plug-in registry, the shipped definitions) and
// every file it holds open or has mapped (the connected database, the log,
// the program, its libraries and plug-ins). An output must be none of them,
// by any name or link, also one that is not there yet.
namespace eigen_bestanden {

// The program's own file that `uitvoer` is (the same file, or the same path
// once links are followed, so that a dangling link to one counts too), as
// the program names it; nothing when it is none of them.
std::optional<std::filesystem::path> Zoek(const std::filesystem::path& uitvoer,
                                          const std::vector<std::filesystem::path>& genoemde);

} // namespace eigen_bestanden
