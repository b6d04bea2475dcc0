#pragma once

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

// A file could not be read, written or replaced. what() names the file and
// the system's reason; error() is the errno value (0 when there is none).
class FileError : public std::runtime_error {
public:
    FileError(const std::string& message, std::filesystem::path path, int error = 0)
        : std::runtime_error(message), path_(std::move(path)), error_(error) {}

    const std::filesystem::path& path() const { return path_; }
    int error() const { return error_; }
    // The system's reason when there is one, else the whole message.
    std::string reason() const { return error_ != 0 ? std::strerror(error_) : what(); }

private:
    std::filesystem::path path_;
    int error_;
};

} // namespace platform
