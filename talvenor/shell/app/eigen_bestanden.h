#pragma once

#include <filesystem>
#include <optional>
#include <vector>

// The files a run of the program reads or writes itself: those it names
// (log, settings, program databases) and every file it holds open (the
// connected database, its journal, the log). An output must be none of
// them, by any name or link.
namespace eigen_bestanden {

// The program's own file that `uitvoer` is (the same file, links followed),
// as the program names it; nothing when it is none of them or does not exist.
std::optional<std::filesystem::path> Zoek(const std::filesystem::path& uitvoer,
                                          const std::vector<std::filesystem::path>& genoemde);

} // namespace eigen_bestanden
