#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// How a rewrite ended.
enum class Rewrite {
    written,      // the edited bytes replaced the file
    declined,     // the edit gave nothing to write; the file is as it was
    keptChanging, // another program wrote the file during every reading
};

// How often a file that another program writes while it is edited is read.
inline constexpr int readingsOfAChangingFile = 3;

// Reads a file another program may write meanwhile, edits its bytes and
// replaces it, but only while it is still the file read: what was written in
// between is read again and edited anew, at most `readings` times. The edit
// gets the bytes (none when the file is not there) and returns the bytes to
// write, or none to write nothing. Reading and writing throw FileError.
Rewrite rewriteFile(
    const std::filesystem::path& path,
    const std::function<std::optional<std::string>(const std::optional<std::string>& bytes)>& edit,
    int readings = readingsOfAChangingFile);

// What a rewrite that kept meeting changes says: "FILE changed again each
// time it was read (3 times)".
std::string keptChangingProblem(const std::filesystem::path& path);

} // namespace platform
