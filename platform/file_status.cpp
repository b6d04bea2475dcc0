#include "platform/file_status.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool fileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool folderExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool isReadOnly(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return false;
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           ::access(path.c_str(), W_OK) != 0;
}

std::optional<std::filesystem::path> followedLinks(const std::filesystem::path& path) {
    // As many links in a row as the system follows itself.
    constexpr int linkLimit = 40;
    std::error_code error;
    std::filesystem::path current = std::filesystem::absolute(path, error);
    for (int step = 0; !error && step <= linkLimit; ++step) {
        const std::filesystem::path folder =
            std::filesystem::weakly_canonical(current.parent_path(), error);
        if (error)
            break;
        current = folder / current.filename();
        const std::filesystem::file_status kind = std::filesystem::symlink_status(current, error);
        if (kind.type() == std::filesystem::file_type::not_found)
            return current;
        if (error)
            break;
        if (!std::filesystem::is_symlink(kind))
            return current;
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        current = target.is_absolute() ? target : folder / target;
    }
    return std::nullopt;
}

std::optional<FileError> notRegularFile(const std::filesystem::path& path,
                                        const std::string& action) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode))
        return std::nullopt;
    const std::string start = "Cannot " + action + " " + path.string() + ": ";
    if (S_ISDIR(status.st_mode))
        return FileError(start + std::strerror(EISDIR), path, EISDIR);
    return FileError(start + "not a regular file", path);
}

} // namespace platform
