#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform {

// A file read from its start in pieces of the caller's size, for parsers that
// need not hold a large file whole.
class FileReader {
public:
    // Opens the file; throws FileError when it cannot be opened or is no regular
    // file (a folder, a pipe, a device).
    explicit FileReader(const std::filesystem::path& file);

    // Appends up to count further bytes to bytes; the number appended, 0 at
    // the end of the file. Throws FileError when the file cannot be read.
    std::size_t append(std::string& bytes, std::size_t count);
    // Reads up to count further bytes into `into`; the number read, 0 at the
    // end of the file. Throws FileError when the file cannot be read.
    std::size_t read(char* into, std::size_t count);

    // The file's length when it was opened; 0 when unknown.
    std::uintmax_t size() const { return size_; }

private:
    std::filesystem::path file_;
    std::ifstream stream_;
    std::uintmax_t size_ = 0;
};

} // namespace platform
