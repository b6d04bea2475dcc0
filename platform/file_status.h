#pragma once

#include <filesystem>

namespace platform {

// Never throw: a path that cannot be examined counts as absent.
bool fileExists(const std::filesystem::path& path);
bool folderExists(const std::filesystem::path& path);

// An existing file that we may not or should not write: no write permission
// bit is set (the read-only mark, which holds even for root) or the system
// refuses us write access.
bool isReadOnly(const std::filesystem::path& path);

} // namespace platform
