#include "plugins/templates/common/text_file.h"

#include "platform/paths.h"

#include <utility>

kzlClass_TextFile::kzlClass_TextFile(std::string fileName) : m_fileName(std::move(fileName)) {}

kzlClass_TextFile::~kzlClass_TextFile() = default;

bool kzlClass_TextFile::Open() {
    Close();
    m_stream = std::make_unique<std::ifstream>(platform::toNativePath(m_fileName),
                                               std::ios::in | std::ios::binary);
    return m_stream->is_open();
}

void kzlClass_TextFile::Close() {
    m_stream.reset();
}

bool kzlClass_TextFile::IsEOF() {
    if (!m_stream || !m_stream->is_open())
        return true;
    return m_stream->peek() == std::ifstream::traits_type::eof();
}

std::string kzlClass_TextFile::ReadUntil(char delimiter) {
    return Read(delimiter, false);
}

std::string kzlClass_TextFile::ReadUntilRaw(char delimiter) {
    return Read(delimiter, true);
}

std::string kzlClass_TextFile::Read(char delimiter, bool keepControlCharacters) {
    std::string result;
    if (!m_stream || !m_stream->is_open() || delimiter == '\0')
        return result;
    using traits = std::ifstream::traits_type;
    for (int next = m_stream->get(); next != traits::eof(); next = m_stream->get()) {
        auto character = traits::to_char_type(next);
        if (character == '\r') {
            // CR LF, LF and a lone CR (old Mac files, mixed files) all end a line.
            if (m_stream->peek() == '\n')
                continue;
            character = '\n';
        }
        if (keepControlCharacters || static_cast<unsigned char>(character) >= ' ')
            result += character;
        if (character == delimiter)
            break;
    }
    return result;
}
