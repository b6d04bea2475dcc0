/*
 * Reads a whole file into lines and writes lines back, with the full text built before
 * replaceFile() gets it. Splitting drops the line ends and joining puts one after each line, so a
 * file whose last line had none gains one when read and written again.
 */
#include "platform/text_file.h"

#include <vector>

#include "platform/atomic_file.h"
#include "platform/file_reader.h"

namespace platform {

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // Only a CR before an LF goes: "a\r\nb\r" gives "a" and "b\r", since the last line is cut
        // without an LF.
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines, LineEnd lineEnd) {
    const std::string_view end = lineEnd == LineEnd::CrLf ? "\r\n" : "\n";
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += end;
    }
    return text;
}

std::string readFile(const std::filesystem::path& file) {
    FileReader reader(file);
    // Read straight into a text sized from the file's length, then in blocks
    // for whatever the file gained meanwhile: a large file is not copied again.
    std::string bytes;
    reader.append(bytes, reader.size());
    // The size is only a first guess; the file ends where an append adds nothing.
    while (reader.append(bytes, 1 << 16) > 0) {
    }
    return bytes;
}

std::vector<std::string> readTextLines(const std::filesystem::path& file) {
    return splitLines(readFile(file));
}

void writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                    LineEnd lineEnd) {
    replaceFile(file, joinLines(lines, lineEnd));
}

} // namespace platform
