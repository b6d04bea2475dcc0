#include "platform/file_reader.h"

#include "platform/atomic_file.h"
#include "platform/file_error.h"

#include <cerrno>
#include <cstring>

namespace platform {

FileReader::FileReader(const std::filesystem::path& file) : file_(file) {
    removeStaleTemporaryFiles(file);
    // A pipe or device is never opened: the open or the reading could wait for ever.
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (std::filesystem::is_directory(status))
        throw FileError("Cannot read " + file.string() + ": " + std::strerror(EISDIR), file,
                        EISDIR);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw FileError("Cannot read " + file.string() + ": not a regular file", file);
    stream_.open(file, std::ios::binary);
    if (!stream_) {
        const int reason = errno;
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
