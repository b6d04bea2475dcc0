#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_error.h"

namespace platform {

// Never throw: a path that cannot be examined counts as absent.
bool fileExists(const std::filesystem::path& path);
bool folderExists(const std::filesystem::path& path);

// An existing file that we may not or should not write: no write permission
// bit is set (the read-only mark, which holds even for root) or the system
// refuses us write access.
bool isReadOnly(const std::filesystem::path& path);

// The path, made absolute, with every link in it followed, also a last one
// that points at nothing yet (where a write through it would go); none when
// the links cannot be followed (a loop, a folder that cannot be read).
std::optional<std::filesystem::path> followedLinks(const std::filesystem::path& path);

// An existing path (behind any link) that is no regular file, as the failure
// to `action` it ("Cannot read …"): EISDIR for a folder, "not a regular file"
// for a pipe, device or socket, which are never opened or replaced (an open
// or a read could wait for ever; a rename would put a plain file in place).
// None for a regular file or a path that is not there.
std::optional<FileError> notRegularFile(const std::filesystem::path& path,
                                        const std::string& action);

// The folder of the path when a link on the way leads into a folder of
// another user (the system's own, root's, excepted), where a write would put
// a file of this one; none otherwise.
std::optional<std::filesystem::path> otherUsersFolderBehindLink(const std::filesystem::path& path);

// Why replacing the file would reach beyond it, to follow its name in a
// message: a symbolic link to nothing (the new file would be made wherever it
// points) or to another user's file, a file of another user (who would lose
// it to this one), a folder reached through a link into another user's
// folder, or a file with other names (hard links), which would go on holding
// the old text. Empty otherwise; a file that is not there yet counts only by
// its folder.
std::string replacementProblem(const std::filesystem::path& path);

} // namespace platform
