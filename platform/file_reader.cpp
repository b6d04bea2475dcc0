/*
 * Opens a regular file and hands out its bytes in order, in pieces sized by the caller. append()
 * grows the string and lets read() fill the new part, so both move the same stream position.
 */
#include "platform/file_reader.h"

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/file_status.h"

#include <cerrno>
#include <cstring>

namespace platform {

FileReader::FileReader(const std::filesystem::path& file) : file_(file) {
    removeStaleTemporaryFiles(file);
    if (auto refusal = notRegularFile(file, "read"))
        throw *refusal;
    stream_.open(file, std::ios::binary);
    if (!stream_) {
        const int reason = errno;
        throw FileError("Cannot read " + file.string() + ": " + std::strerror(reason), file,
                        reason);
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    size_ = error ? 0 : size;
}

std::size_t FileReader::append(std::string& bytes, std::size_t count) {
    const auto before = bytes.size();
    bytes.resize(before + count);
    const auto got = read(bytes.data() + before, count);
    // Cuts off what the read did not fill: with 10 bytes held, 100 asked and 30 got, the string
    // goes from 110 to 40.
    bytes.resize(before + got);
    return got;
}

std::size_t FileReader::read(char* into, std::size_t count) {
    stream_.read(into, static_cast<std::streamsize>(count));
    const auto got = static_cast<std::size_t>(stream_.gcount());
    // The end of the file sets only the eof and fail bits, so a short last piece is no error.
    if (stream_.bad())
        throw FileError("Cannot read " + file_.string(), file_, EIO);
    return got;
}

} // namespace platform
