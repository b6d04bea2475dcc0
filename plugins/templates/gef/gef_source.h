#pragma once

#include "platform/file_reader.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// A GEF file read block by block into a window of its text: the parsers see
// the window as the text from some point of the file on; it grows at its end
// as they look further and loses its start as they are done with it, so that
// a large file is never held whole. Read errors throw platform::FileError.
class gef_source {
public:
    static constexpr std::size_t kBlockSize = 1 << 16;

    // Opens the file; throws platform::FileError when it cannot be opened.
    explicit gef_source(const std::filesystem::path& file, std::size_t blockSize = kBlockSize);

    // The window; a NUL byte follows it in memory, where a parser's loop may
    // stop without checking the window's end.
    std::string_view text() const;
    // True when the window reaches the end of the file.
    bool complete() const { return complete_; }
    // Reads at least count further bytes onto the window, fewer at the end of
    // the file.
    void extend(std::size_t count);
    // Reads until the window holds count bytes from at, or reaches the end.
    void ensure(std::size_t at, std::size_t count);
    // Forgets the first count bytes of the window; positions in the window
    // move down by count.
    void consume(std::size_t count);

    // The file's bytes from the window's start to the end of the file.
    std::uintmax_t remaining() const;
    // How often character occurs from the window's start to the end of the
    // file or its first NUL, counted in a separate pass over the file: a
    // hint, what was counted when the file can no longer be read.
    std::uintmax_t count(char character) const;
    std::size_t blockSize() const { return blockSize_; }

private:
    std::filesystem::path file_;
    platform::FileReader reader_;
    std::size_t blockSize_;
    // Bytes read and not yet dropped, then the NUL; filled by the reader
    // only, never cleared first.
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t start_ = 0;      // the window's start in the buffer
    std::uintmax_t dropped_ = 0; // bytes of the file before the buffer
    bool complete_ = false;
};
