#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LineEnd { Lf, CrLf };

// LF ends a line and exactly one CR right before it goes with it; any other CR
// stays in the line. A last line without a line end is a line too; a line end
// at the very end starts no further, empty line.
std::vector<std::string> splitLines(std::string_view bytes);
// Every line followed by the line end.
std::string joinLines(const std::vector<std::string>& lines, LineEnd lineEnd);

// The whole file as bytes; throws FileError.
std::string readFile(const std::filesystem::path& file);
std::vector<std::string> readTextLines(const std::filesystem::path& file);
// Replaces the file atomically (see AtomicFile); throws FileError.
void writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                    LineEnd lineEnd);

} // namespace platform
