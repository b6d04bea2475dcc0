#pragma once

#include <filesystem>
#include <string>

namespace komvell {

// Why file cannot be read or written as a regular file, to follow its name in
// a message: "does not exist", "is not a regular file (a folder)" and the like,
// or the system's reason it cannot be looked at. Empty for a regular file or a
// symbolic link to one. Only looks at the file and never opens it: opening a
// FIFO without a writer blocks, and a device may never end.
std::string regularFileProblem(const std::filesystem::path& file);

} // namespace komvell
