/*
 * Turns values into an untagged little-endian byte stream and back. Numbers pass through
 * writeLittleEndian and readLittleEndian to write and read, which check the mode and advance
 * position_. Loading always works on a byte buffer, filled completely beforehand when the source
 * is a file, while storing to a file bypasses that buffer. Since the stream carries no type
 * information, values must be read in the order and widths in which they were written. Every error
 * detected here leaves through fail as an ArchiveError.
 */
#include "platform/archive.h"

#include "platform/atomic_file.h"

#include <bit>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// The markers are values taken out of the range of the shorter length or count field. The writers
// must therefore switch to the longer form at the marker value itself, not one above it.
constexpr std::uint8_t longStringMarker = 0xFF;
constexpr std::uint16_t unicodeStringMarker = 0xFFFE;
constexpr std::uint16_t wideLengthMarker = 0xFFFF;
constexpr std::uint16_t wideCountMarker = 0xFFFF;

// Must run before another library call can change errno.
std::string systemError() {
    return std::strerror(errno);
}

} // namespace

Archive::Archive(bool loading, Bytes bytes) : loading_(loading), buffer_(std::move(bytes)) {}

Archive Archive::storeToBuffer() {
    return Archive(false, {});
}

Archive Archive::loadFromBuffer(Bytes bytes) {
    return Archive(true, std::move(bytes));
}

Archive Archive::storeToFile(const std::filesystem::path& path) {
    Archive archive(false, {});
    archive.path_ = path;
    // The archive owns the handle from here on. If it is destroyed without close(), the deleter
    // still closes the file, but a failed last write then goes unnoticed.
    archive.file_.reset(std::fopen(path.c_str(), "wb"));
    if (!archive.file_)
        archive.fail(ArchiveError::Cause::fileError,
                     "Kan het bestand niet aanmaken: " + systemError());
    return archive;
}

Archive Archive::loadFromFile(const std::filesystem::path& path) {
    // Documents are small; reading them whole keeps every bound check in one place.
    Archive archive(true, {});
    archive.path_ = path;
    removeStaleTemporaryFiles(path);
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        archive.fail(ArchiveError::Cause::fileError,
                     "Kan het bestand niet openen: " + systemError());
    std::uint8_t block[65536];
    std::size_t read = 0;
    // A result of 0 means either end of file or a read error, so ferror has to tell them apart
    // after the loop.
    while ((read = std::fread(block, 1, sizeof block, file.get())) > 0)
        archive.buffer_.insert(archive.buffer_.end(), block, block + read);
    if (std::ferror(file.get()))
        archive.fail(ArchiveError::Cause::fileError,
                     "Kan het bestand niet lezen: " + systemError());
    return archive;
}

void Archive::close() {
    // Makes close() harmless for buffer archives and when called a second time.
    if (!file_)
        return;
    // Ownership is given up before fclose, so the deleter cannot close the same handle again when
    // fail throws below.
    std::FILE* file = file_.release();
    // Both results are collected before either is tested, so the handle is closed even when the
    // flush fails.
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    if (!flushed || !closed)
        fail(ArchiveError::Cause::fileError, "Kan het bestand niet schrijven: " + systemError());
}

// Never returns. The message ends in the stream position and, for file archives, the path, as in
// "... (positie 12): path".
void Archive::fail(ArchiveError::Cause cause, std::string_view what) const {
    std::string message(what);
    message += " (positie " + std::to_string(position_) + ")";
    if (!path_.empty())
        message += ": " + path_.string();
    throw ArchiveError(cause, message);
}

void Archive::requireMode(bool loading) const {
    if (loading != loading_)
        fail(ArchiveError::Cause::wrongMode,
             loading ? "Het archief wordt geschreven en kan niet gelezen worden"
                     : "Het archief wordt gelezen en kan niet geschreven worden");
}

void Archive::write(const void* data, std::size_t length) {
    // Comes before the length test, so even an empty write in the wrong mode is reported.
    requireMode(false);
    if (length == 0)
        return;
    if (file_) {
        if (std::fwrite(data, 1, length, file_.get()) != length)
            fail(ArchiveError::Cause::fileError,
                 "Kan het bestand niet schrijven: " + systemError());
    } else {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        buffer_.insert(buffer_.end(), bytes, bytes + length);
    }
    // Counts the bytes stored so far. When storing it serves only the position in error messages;
    // when loading it is the read offset.
    position_ += length;
}

// All or nothing: when too few bytes are left it throws before data or position_ changes.
void Archive::read(void* data, std::size_t length) {
    requireMode(true);
    if (length > remaining())
        fail(ArchiveError::Cause::endOfFile, "Onverwacht einde van het bestand");
    // An empty buffer may have a null data pointer, which must not reach memcpy.
    if (length == 0)
        return;
    std::memcpy(data, buffer_.data() + position_, length);
    position_ += length;
}

// Emits the lowest byte first, whatever the byte order of the machine: 0x1234 with byteCount 2
// gives 34 12. byteCount must not exceed 4, the size of the local array.
void Archive::writeLittleEndian(std::uint32_t value, int byteCount) {
    std::uint8_t bytes[4];
    for (int i = 0; i < byteCount; ++i)
        bytes[i] = std::uint8_t(value >> (8 * i));
    write(bytes, std::size_t(byteCount));
}

std::uint32_t Archive::readLittleEndian(int byteCount) {
    std::uint8_t bytes[4];
    read(bytes, std::size_t(byteCount));
    std::uint32_t value = 0;
    // Starts at the last byte, the most significant one: 34 12 gives 0x12, then 0x1200 | 0x34 =
    // 0x1234.
    for (int i = byteCount - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

Archive& Archive::operator<<(std::uint8_t value) {
    writeLittleEndian(value, 1);
    return *this;
}

Archive& Archive::operator<<(std::uint16_t value) {
    writeLittleEndian(value, 2);
    return *this;
}

Archive& Archive::operator<<(std::uint32_t value) {
    writeLittleEndian(value, 4);
    return *this;
}

Archive& Archive::operator<<(float value) {
    return *this << std::bit_cast<std::uint32_t>(value);
}

Archive& Archive::operator<<(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // Low half first, so the two 32-bit writes together form one 64-bit little-endian value.
    writeLittleEndian(std::uint32_t(bits), 4);
    writeLittleEndian(std::uint32_t(bits >> 32), 4);
    return *this;
}

// The length prefix grows with the text: 254 bytes give FE, 255 give FF FF 00, and 65534 give FF
// FF FF FE FF 00 00, because the 16-bit value 0xFFFE is reserved as a marker.
Archive& Archive::operator<<(std::string_view text) {
    const std::size_t length = text.size();
    if (length < longStringMarker) {
        *this << std::uint8_t(length);
    } else if (length < unicodeStringMarker) {
        *this << longStringMarker << std::uint16_t(length);
    } else if (length <= 0xFFFFFFFFu) {
        *this << longStringMarker << wideLengthMarker << std::uint32_t(length);
    } else {
        fail(ArchiveError::Cause::badData, "Tekst te lang voor het archief");
    }
    write(text.data(), length);
    return *this;
}

Archive& Archive::operator<<(const Point& point) {
    return *this << point.x << point.y;
}

Archive& Archive::operator<<(const Size& size) {
    return *this << size.cx << size.cy;
}

Archive& Archive::operator<<(const Rect& rect) {
    return *this << rect.left << rect.top << rect.right << rect.bottom;
}

Archive& Archive::operator>>(std::uint8_t& value) {
    value = std::uint8_t(readLittleEndian(1));
    return *this;
}

Archive& Archive::operator>>(std::int8_t& value) {
    // The cast restores the sign: a stored FF reads back as -1.
    value = std::int8_t(readLittleEndian(1));
    return *this;
}

Archive& Archive::operator>>(std::uint16_t& value) {
    value = std::uint16_t(readLittleEndian(2));
    return *this;
}

Archive& Archive::operator>>(std::int16_t& value) {
    value = std::int16_t(readLittleEndian(2));
    return *this;
}

Archive& Archive::operator>>(std::uint32_t& value) {
    value = readLittleEndian(4);
    return *this;
}

Archive& Archive::operator>>(std::int32_t& value) {
    value = std::int32_t(readLittleEndian(4));
    return *this;
}

Archive& Archive::operator>>(float& value) {
    value = std::bit_cast<float>(readLittleEndian(4));
    return *this;
}

Archive& Archive::operator>>(double& value) {
    const std::uint64_t low = readLittleEndian(4);
    // Held in 64 bits because it is shifted by 32 below, which a 32-bit value does not allow.
    const std::uint64_t high = readLittleEndian(4);
    value = std::bit_cast<double>(low | (high << 32));
    return *this;
}

Archive& Archive::operator>>(std::string& text) {
    // This first read also checks the mode, which the direct copy from buffer_ further down does
    // not do itself.
    std::uint32_t length = readLittleEndian(1);
    if (length == longStringMarker) {
        length = readLittleEndian(2);
        // Our files hold single-byte text only; the marker of a wide string is damage here.
        if (length == unicodeStringMarker)
            fail(ArchiveError::Cause::badData, "Ongeldige tekstlengte in het bestand");
        // Tests the 16-bit value just read; a 32-bit length that happens to equal a marker is
        // taken literally.
        if (length == wideLengthMarker)
            length = readLittleEndian(4);
    }
    // Checked before allocating, so a damaged length cannot ask for gigabytes.
    if (length > remaining())
        fail(ArchiveError::Cause::endOfFile, "Onverwacht einde van het bestand");
    // Copies by length, so zero bytes inside the text survive. position_ has to be advanced by
    // hand, as read() is not involved.
    text.assign(reinterpret_cast<const char*>(buffer_.data() + position_), length);
    position_ += length;
    return *this;
}

Archive& Archive::operator>>(Point& point) {
    return *this >> point.x >> point.y;
}

Archive& Archive::operator>>(Size& size) {
    return *this >> size.cx >> size.cy;
}

Archive& Archive::operator>>(Rect& rect) {
    return *this >> rect.left >> rect.top >> rect.right >> rect.bottom;
}

// 65534 is stored as FE FF, but 65535 equals the marker and becomes FF FF FF FF 00 00.
void Archive::writeCount(std::uint32_t count) {
    if (count < wideCountMarker)
        *this << std::uint16_t(count);
    else
        *this << wideCountMarker << count;
}

bool Archive::readFlag() {
    std::uint32_t value = 0;
    *this >> value;
    return value != 0;
}

// Undoes writeCount. The result is not compared with the bytes left, so callers should not reserve
// memory on its word alone.
std::uint32_t Archive::readCount() {
    const std::uint32_t count = readLittleEndian(2);
    return count == wideCountMarker ? readLittleEndian(4) : count;
}

} // namespace platform
