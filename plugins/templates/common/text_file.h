#pragma once

#include <cstddef>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Reads a named text file (a path text with "\" or "/" between folders) piece
// by piece, each piece ending at a delimiter character the caller chooses (a
// line feed for lines, '>' for XML tags, ';' or '.' for description-method
// fields). Bytes are handed on as they stand (Windows-1252), except line ends:
// CR LF, LF and a lone CR are each delivered as one line feed.
class kzlClass_TextFile {
public:
    // The file is read in blocks of this size; pieces are cut from the block.
    static constexpr std::size_t kBlockSize = 1 << 16;

    explicit kzlClass_TextFile(std::string fileName);
    ~kzlClass_TextFile();
    kzlClass_TextFile(const kzlClass_TextFile&) = delete;
    kzlClass_TextFile& operator=(const kzlClass_TextFile&) = delete;

    // Closes a stream still open and opens the file again from its start for
    // reading; never creates it. False when the file cannot be opened or is no
    // regular file (a folder, a pipe, a device).
    bool Open();
    // Why the last Open failed: the system's reason, or that the path names
    // no regular file; empty after a good one.
    const std::string& OpenError() const { return m_openError; }

    // Up to and including the delimiter, keeping only bytes from blank upward
    // (control characters, a line-feed delimiter included, are dropped).
    std::string ReadUntil(char delimiter);
    // Up to and including the delimiter, keeping every byte.
    std::string ReadUntilRaw(char delimiter);
    // The same into a text kept from read to read, which keeps its room.
    void ReadUntilRaw(char delimiter, std::string& into);
    // For a text read line by line, the same, but stopping early, without the
    // delimiter, after a NUL byte (which no text holds; it is kept, so that
    // the caller sees it) or once the text holds limit bytes: garbage is told
    // at its first block, not after it was held whole.
    void ReadTextUntil(char delimiter, std::string& into, std::size_t limit);

    void Close();

    // True when there is no open stream or nothing is left to read. Callers
    // test it before each read; a last piece without its delimiter is still
    // delivered by the read that reaches the end.
    bool IsEOF();

private:
    void Read(char delimiter, bool keepControlCharacters, std::string& result,
              bool stopAfterNul = false, std::size_t limit = std::string::npos);
    // False when the block is used up and nothing is left to read.
    bool HasData();

    std::string m_fileName;
    std::string m_openError;
    std::unique_ptr<std::ifstream> m_stream;
    std::vector<char> m_block;
    std::size_t m_position = 0;
    std::size_t m_end = 0;
};
