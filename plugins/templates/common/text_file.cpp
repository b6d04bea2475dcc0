/*
 * Hands out a file in pieces cut from a block buffer. The bytes from m_position up to m_end are
 * the unread part of m_block; HasData reads the next block once they are used up, and the public
 * reads all go through Read, which joins a piece that runs over several blocks. Open has to come
 * first: without an open stream a read gives an empty text and IsEOF is true.
 */
#include "plugins/templates/common/text_file.h"

#include "platform/paths.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

kzlClass_TextFile::kzlClass_TextFile(std::string fileName) : m_fileName(std::move(fileName)) {}

kzlClass_TextFile::~kzlClass_TextFile() = default;

bool kzlClass_TextFile::Open() {
    // Drops the bytes left from an earlier stream too, so that a second Open does not deliver them
    // before the start of the file.
    Close();
    // A pipe or device is not opened: reading it could wait for ever.
    const std::filesystem::path path = platform::toNativePath(m_fileName);
    m_openError.clear();
    std::error_code error;
    // With the error code a failing status does not throw. A path that does not exist passes the
    // test below, and opening the stream then gives the reason.
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        m_openError =
            std::filesystem::is_directory(status) ? std::strerror(EISDIR) : "not a regular file";
        return false;
    }
    // Binary, so that the library changes no line ends and Read sees every CR itself.
    m_stream = std::make_unique<std::ifstream>(path, std::ios::in | std::ios::binary);
    if (!m_stream->is_open())
        m_openError = std::strerror(errno);
    return m_stream->is_open();
}

void kzlClass_TextFile::Close() {
    m_stream.reset();
    m_position = m_end = 0;
}

// May overwrite m_block, so pointers into the block are stale after a call that had to read.
bool kzlClass_TextFile::HasData() {
    if (m_position < m_end)
        return true;
    // A failed Open leaves a stream object that is not open, so the pointer alone does not tell.
    if (!m_stream || !m_stream->is_open())
        return false;
    m_block.resize(kBlockSize);
    m_stream->read(m_block.data(), static_cast<std::streamsize>(m_block.size()));
    m_position = 0;
    // The last block is usually shorter than kBlockSize; at the end of the file the count is 0 and
    // the answer stays false.
    m_end = static_cast<std::size_t>(m_stream->gcount());
    return m_end > 0;
}

bool kzlClass_TextFile::IsEOF() {
    return !HasData();
}

std::string kzlClass_TextFile::ReadUntil(char delimiter) {
    std::string result;
    Read(delimiter, false, result);
    return result;
}

std::string kzlClass_TextFile::ReadUntilRaw(char delimiter) {
    std::string result;
    Read(delimiter, true, result);
    return result;
}

void kzlClass_TextFile::ReadUntilRaw(char delimiter, std::string& into) {
    Read(delimiter, true, into);
}

void kzlClass_TextFile::ReadTextUntil(char delimiter, std::string& into, std::size_t limit) {
    Read(delimiter, true, into, true, limit);
}

void kzlClass_TextFile::Read(char delimiter, bool keepControlCharacters, std::string& result,
                             bool stopAfterNul, std::size_t limit) {
    result.clear();
    // A NUL delimiter reads nothing and leaves the position where it is.
    if (delimiter == '\0')
        return;
    const auto keep = [&](const char* begin, const char* end) {
        if (keepControlCharacters) {
            result.append(begin, end);
            return;
        }
        for (const char* at = begin; at != end; ++at) {
            // Compared unsigned: where char is signed, Windows-1252 bytes from 0x80 up are
            // negative and would be dropped as control characters.
            if (static_cast<unsigned char>(*at) >= ' ')
                result += *at;
        }
    };
    while (HasData()) {
        const char* begin = m_block.data() + m_position;
        const char* end = m_block.data() + m_end;
        // Two library searches, which look at many bytes at a time.
        const void* found = std::memchr(begin, delimiter, static_cast<std::size_t>(end - begin));
        const char* stop = found ? static_cast<const char*>(found) : end;
        // Searched only up to the delimiter found, so that stop ends at whichever comes first.
        if (const void* cr = std::memchr(begin, '\r', static_cast<std::size_t>(stop - begin)))
            stop = static_cast<const char*>(cr);
        bool early = false;
        if (stopAfterNul) {
            if (const void* nul =
                    std::memchr(begin, '\0', static_cast<std::size_t>(stop - begin))) {
                stop = static_cast<const char*>(nul) + 1;
                early = true;
            }
        }
        // With a limit of 10 and 8 bytes held there is room for 2, so a stretch of 5 is cut to 2.
        // A stretch that just fits is not cut, and the delimiter after it is still added: the text
        // can be one byte longer than the limit.
        if (const std::size_t room = limit > result.size() ? limit - result.size() : 0;
            room < static_cast<std::size_t>(stop - begin)) {
            stop = begin + room;
            early = true;
        }
        keep(begin, stop);
        m_position += static_cast<std::size_t>(stop - begin);
        if (early)
            break;
        // Neither delimiter nor CR in the rest of the block: the piece goes on in the next one.
        if (stop == end)
            continue;
        char character = *stop;
        ++m_position;
        // CR LF, LF and a lone CR (old Mac files, mixed files) all end a line;
        // the LF of a CR LF is taken as the next character.
        if (character == '\r') {
            // HasData may load a new block here, so a CR LF split over two blocks is still seen as
            // one line end. From here on begin, end and stop may be stale; only the copied
            // character is used.
            if (HasData() && m_block[m_position] == '\n')
                continue;
            character = '\n';
        }
        keep(&character, &character + 1);
        // Tested after a lone CR has become a line feed, and apart from keep: a line feed that is
        // dropped from the text still ends the piece.
        if (character == delimiter)
            break;
    }
}
