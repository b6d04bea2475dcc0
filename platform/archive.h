#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The one exception of the archive: a cut-short or damaged stream, a file that
// cannot be opened or written, or use in the wrong mode. Document loads catch it.
class ArchiveError : public std::runtime_error {
public:
    enum class Cause { endOfFile, badData, wrongMode, fileError };

    ArchiveError(Cause cause, const std::string& message)
        : std::runtime_error(message), cause_(cause) {}

    Cause cause() const { return cause_; }

private:
    Cause cause_;
};

// A flag as the documents store it: a 32-bit 1 or 0.
inline std::uint32_t archivedFlag(bool value) {
    return value ? 1 : 0;
}

// The binary archive of the stored documents: little-endian integers, IEEE
// doubles, length-prefixed Windows-1252 strings, counts and raw blocks. An
// archive either loads or stores, over a byte buffer or a file.
class Archive {
public:
    using Bytes = std::vector<std::uint8_t>;

    static Archive storeToBuffer();
    static Archive loadFromBuffer(Bytes bytes);
    // Writes as it goes; call close() to learn whether everything reached the file.
    static Archive storeToFile(const std::filesystem::path& path);
    static Archive loadFromFile(const std::filesystem::path& path);

    bool isLoading() const { return loading_; }
    bool isStoring() const { return !loading_; }

    // Storing to a buffer: the bytes written so far.
    const Bytes& buffer() const { return buffer_; }
    // Loading: the number of bytes not read yet.
    std::size_t remaining() const { return buffer_.size() - position_; }
    // Storing to a file: flushes and closes it.
    void close();

    Archive& operator<<(std::uint8_t value);
    Archive& operator<<(std::int8_t value) { return *this << std::uint8_t(value); }
    Archive& operator<<(std::uint16_t value);
    Archive& operator<<(std::int16_t value) { return *this << std::uint16_t(value); }
    Archive& operator<<(std::uint32_t value);
    Archive& operator<<(std::int32_t value) { return *this << std::uint32_t(value); }
    Archive& operator<<(float value);
    Archive& operator<<(double value);
    // The archived string; the text is taken as Windows-1252 bytes.
    Archive& operator<<(std::string_view text);
    Archive& operator<<(const Point& point);
    Archive& operator<<(const Size& size);
    // One raw 16-byte block: left, top, right, bottom.
    Archive& operator<<(const Rect& rect);

    Archive& operator>>(std::uint8_t& value);
    Archive& operator>>(std::int8_t& value);
    Archive& operator>>(std::uint16_t& value);
    Archive& operator>>(std::int16_t& value);
    Archive& operator>>(std::uint32_t& value);
    Archive& operator>>(std::int32_t& value);
    Archive& operator>>(float& value);
    Archive& operator>>(double& value);
    Archive& operator>>(std::string& text);
    Archive& operator>>(Point& point);
    Archive& operator>>(Size& size);
    Archive& operator>>(Rect& rect);

    // A 32-bit flag as the documents hold it; any non-zero value reads as set.
    bool readFlag();

    // Element counts: a 16-bit word, or 0xFFFF and a 32-bit value when larger.
    void writeCount(std::uint32_t count);
    std::uint32_t readCount();

    void write(const void* data, std::size_t length);
    void read(void* data, std::size_t length);

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    Archive(bool loading, Bytes bytes);

    void requireMode(bool loading) const;
    std::uint32_t readLittleEndian(int byteCount);
    void writeLittleEndian(std::uint32_t value, int byteCount);
    [[noreturn]] void fail(ArchiveError::Cause cause, std::string_view what) const;

    bool loading_;
    Bytes buffer_;
    std::size_t position_ = 0;
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::filesystem::path path_;
};

} // namespace platform
