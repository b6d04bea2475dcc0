#include "platform/file_reader.h"

#include "platform/atomic_file.h"
#include "platform/file_error.h"

#include <cerrno>
#include <cstring>

namespace platform {

FileReader::FileReader(const std::filesystem::path& file)
    : file_(file), stream_(file, std::ios::binary) {
    removeStaleTemporaryFiles(file);
    std::error_code error;
    if (!stream_ || std::filesystem::is_directory(file, error)) {
        const int reason = stream_ ? EISDIR : errno;
        throw FileError("Cannot read " + file.string() + ": " + std::strerror(reason), file,
                        reason);
    }
    const auto size = std::filesystem::file_size(file, error);
    size_ = error ? 0 : size;
}

std::size_t FileReader::append(std::string& bytes, std::size_t count) {
    const auto before = bytes.size();
    bytes.resize(before + count);
    stream_.read(bytes.data() + before, static_cast<std::streamsize>(count));
    const auto read = static_cast<std::size_t>(stream_.gcount());
    bytes.resize(before + read);
    if (stream_.bad())
        throw FileError("Cannot read " + file_.string(), file_, EIO);
    return read;
}

} // namespace platform
