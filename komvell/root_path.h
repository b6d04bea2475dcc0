#pragma once

#include <filesystem>
#include <string>

namespace komvell {

// The placeholder in Delvo3's initialisation file that stands for the
// installation folder.
inline constexpr const char* rootPathPlaceholder = "#ROOTPATH#";

// Replaces every placeholder in every line of the file by the root folder
// (the system's bytes, as the file holds every path) and replaces the file atomically.
// Every line keeps its own line break (CR LF or LF); a last line without one
// gets the break of the line before it (LF when there is none). What another
// program writes to the file meanwhile is read again and kept. Returns false,
// with the reason in error, when the file is no regular file (or link to one),
// which is then never opened, or cannot be read or replaced; it then stays as
// it was.
bool ReplaceRootPath(const std::filesystem::path& file, const std::string& rootFolder,
                     std::string& error);

} // namespace komvell
