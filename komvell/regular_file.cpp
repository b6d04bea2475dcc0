/*
 * Puts into words why a path does not lead to a regular file, judging by its status alone; kindOf
 * supplies the kind named in the last message.
 */
#include "komvell/regular_file.h"

namespace komvell {
namespace {

const char* kindOf(std::filesystem::file_type type) {
    switch (type) {
    case std::filesystem::file_type::directory:
        return "a folder";
    case std::filesystem::file_type::fifo:
        return "a FIFO";
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block:
        return "a device";
    case std::filesystem::file_type::socket:
        return "a socket";
    default:
        return "of an unknown kind";
    }
}

} // namespace

std::string regularFileProblem(const std::filesystem::path& file) {
    std::error_code error;
    const auto type = std::filesystem::status(file, error).type();
    // Asked before error, because status may set error for a missing file as well, and the message
    // would then be the system's.
    if (type == std::filesystem::file_type::not_found)
        return "does not exist";
    if (error)
        return "cannot be read (" + error.message() + ")";
    if (type == std::filesystem::file_type::regular)
        return "";
    return std::string("is not a regular file (") + kindOf(type) + ")";
}

} // namespace komvell
