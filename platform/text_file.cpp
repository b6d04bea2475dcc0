#include "platform/text_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/file_error.h"

namespace platform {

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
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
    std::ifstream stream(file, std::ios::binary);
    std::error_code error;
    if (!stream || std::filesystem::is_directory(file, error)) {
        const int reason = stream ? EISDIR : errno;
        throw FileError("Cannot read " + file.string() + ": " + std::strerror(reason), file,
                        reason);
    }
    // Read straight into a text sized from the file's length, then in blocks
    // for whatever the file gained meanwhile: a large file is not copied again.
    std::string bytes;
    std::error_code sizeError;
    if (const auto size = std::filesystem::file_size(file, sizeError); !sizeError && size > 0) {
        bytes.resize(size);
        stream.read(bytes.data(), static_cast<std::streamsize>(size));
        bytes.resize(static_cast<std::size_t>(stream.gcount()));
    }
    std::vector<char> block(1 << 16);
    while (stream && (stream.read(block.data(), static_cast<std::streamsize>(block.size())) ||
                      stream.gcount() > 0))
        bytes.append(block.data(), static_cast<std::size_t>(stream.gcount()));
    if (stream.bad())
        throw FileError("Cannot read " + file.string(), file, EIO);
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
