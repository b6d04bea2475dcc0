#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/message_sink.h"

namespace platform {

// What a file was when a program read it: which file (device and inode),
// its size and its times. A save compares it with the file on disk, so that
// a change by another program or window since the reading is never
// overwritten without asking.
struct FileVersion {
    bool present = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // nanoseconds since the epoch
    std::int64_t changed = 0;  // the inode's change time, in nanoseconds

    bool operator==(const FileVersion&) const = default;
};

// The file as it is now, behind any link; not present when it is not there or
// cannot be examined.
FileVersion fileVersion(const std::filesystem::path& path);

// Whether the file on disk is another than the one read: written, replaced,
// removed or made since.
bool changedOnDisk(const std::filesystem::path& path, const FileVersion& read);

// The version as one line of text, and back: what a work copy keeps beside it
// so that the version its run read travels with the work to the next start.
// None for a text that is no version.
std::string fileVersionText(const FileVersion& version);
std::optional<FileVersion> fileVersionFromText(std::string_view text);

// The check before every save of a user's file: true when the file on disk is
// still the one read, or when the user, asked through the sink, chooses to
// overwrite what changed; false when the save must not go on.
bool mayOverwrite(const std::filesystem::path& path, const FileVersion& read, MessageSink& sink);

} // namespace platform
