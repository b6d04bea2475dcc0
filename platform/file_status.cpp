/*
 * Answers questions about a path before it is read or replaced: what is there, whether it may be
 * written, where its links lead and whose it is. Failures of the system calls are folded into the
 * answers. replacementProblem() asks about the folder first, then the name itself, then what the
 * name points at.
 */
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
    // access() adds what the mode bits do not show, such as a read-only file system, and judges by
    // the real user, not the effective one.
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           ::access(path.c_str(), W_OK) != 0;
}

// Resolves the folder first and then the last name by itself, one link a round. With /a/l pointing
// at ../b/f, the first round leaves /a/../b/f and the second gives /b/f.
std::optional<std::filesystem::path> followedLinks(const std::filesystem::path& path) {
    // As many links in a row as the system follows itself.
    constexpr int linkLimit = 40;
    std::error_code error;
    std::filesystem::path current = std::filesystem::absolute(path, error);
    // Makes up to 41 rounds: 40 may each follow a link, and the last can still return what the
    // fortieth points at. A loop of links runs out here.
    for (int step = 0; !error && step <= linkLimit; ++step) {
        const std::filesystem::path folder =
            std::filesystem::weakly_canonical(current.parent_path(), error);
        if (error)
            break;
        current = folder / current.filename();
        const std::filesystem::file_status kind = std::filesystem::symlink_status(current, error);
        // Asked before the error, which may also be set for a name that is not there.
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
    // No errno value goes with this, so error() is 0 and reason() gives the whole message.
    return FileError(start + "not a regular file", path);
}

std::optional<std::filesystem::path> otherUsersFolderBehindLink(const std::filesystem::path& path) {
    // A shared folder of the system (/tmp behind a link) is nobody's own.
    constexpr uid_t rootUser = 0;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(path, error).parent_path();
    const std::filesystem::path realFolder = std::filesystem::canonical(folder, error);
    struct stat owner {};
    // Equal paths mean no link was crossed, so another user's folder that is named directly is not
    // reported.
    if (error || realFolder == folder.lexically_normal() ||
        ::stat(realFolder.c_str(), &owner) != 0 || owner.st_uid == ::geteuid() ||
        owner.st_uid == rootUser)
        return std::nullopt;
    return realFolder;
}

std::string replacementProblem(const std::filesystem::path& path) {
    if (const auto folder = otherUsersFolderBehindLink(path))
        return "lies in " + folder->string() + ", a folder of another user reached through a link";
    std::error_code error;
    struct stat name {};
    if (::lstat(path.c_str(), &name) != 0)
        return "";
    const bool link = S_ISLNK(name.st_mode);
    const std::string linkText =
        "is a link to " + std::filesystem::read_symlink(path, error).string();
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return link ? linkText + ", which does not exist" : "";
    if (status.st_uid != ::geteuid())
        return link ? linkText + ", a file of another user" : "belongs to another user";
    // Only regular files are asked, as folders commonly have a link count above 1.
    if (S_ISREG(status.st_mode) && status.st_nlink > 1)
        return "has other names (hard links), which would go on holding the old text";
    return "";
}

} // namespace platform
