/*
 * Turns a file into a stream of characters, one buffered line at a time: GetChar hands out
 * m_sRegel and lets ReadLine fetch the next line when it is used up. FindTag and ReadUntil are
 * built on GetChar, so they see deciphered text and share one position that only moves forward.
 * Whether the file is enciphered is settled at its first line and holds until it is closed or
 * opened again.
 */
#include "delvo3/model/text_reader.h"

#include "delvo3/model/line_cipher.h"
#include "delvo3/model/text_writer.h"

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace delvo3 {

namespace {

constexpr unsigned char kFirstPrintable = 32;

} // namespace

cLeesBestand::cLeesBestand(std::string pad, std::string sleutel, std::string marker,
                           bool behoudStuurtekens)
    : m_sPad(std::move(pad)), m_bBehoudStuurtekens(behoudStuurtekens), m_sMarker(std::move(marker)),
      m_sSleutel(std::move(sleutel)) {}

cLeesBestand::~cLeesBestand() {
    Close();
}

bool cLeesBestand::OpenShared(int /*shareFlags*/) {
    Close();
    m_bestand.reset(std::fopen(platform::toNativePath(m_sPad).c_str(), "rb"));
    m_bOpen = m_bestand != nullptr;
    m_bEinde = false;
    m_bEersteRegelGehad = false;
    m_bVersleuteld = false;
    m_sRegel.clear();
    m_nPositie = 0;
    return m_bOpen;
}

void cLeesBestand::Close() {
    m_bestand.reset();
    m_bOpen = false;
    m_bEersteRegelGehad = false;
    m_bVersleuteld = false;
}

bool cLeesBestand::IsEOF() const {
    // m_bEinde is set by the read that finds nothing, and that same GetChar still returns the
    // closing "\n".
    return !m_bOpen || (m_bEinde && m_nPositie >= m_sRegel.size());
}

bool cLeesBestand::ReadLine() {
    m_sRegel.clear();
    if (!m_bestand) {
        return false;
    }
    int c = 0;
    bool gelezen = false;
    while ((c = std::fgetc(m_bestand.get())) != EOF) {
        gelezen = true;
        if (c == '\n') {
            // Only one CR: an enciphered line may itself end in CR.
            if (!m_sRegel.empty() && m_sRegel.back() == '\r') {
                m_sRegel.pop_back();
            }
            return true;
        }
        m_sRegel.push_back(static_cast<char>(c));
    }
    // A last line without LF counts as a line; false means that not one byte was left.
    return gelezen;
}

char cLeesBestand::GetChar() {
    if (m_nPositie < m_sRegel.size()) {
        return m_sRegel[m_nPositie++];
    }
    if (!ReadLine()) {
        m_bEinde = true;
    }
    m_nPositie = 0;
    const bool eersteRegel = !m_bEersteRegelGehad;
    if (eersteRegel && !m_sSleutel.empty() && LineDecipher(m_sRegel, m_sSleutel) == m_sMarker) {
        m_bVersleuteld = true;
        if (!ReadLine()) {
            m_bEinde = true;
        }
    }
    if (m_bVersleuteld) {
        m_sRegel = LineDecipher(m_sRegel, m_sSleutel);
    }
    // The first line has no "\n" before it, so its first character is returned at once. For a
    // later line the "\n" comes first and m_nPositie stays 0.
    if (eersteRegel) {
        m_bEersteRegelGehad = true;
        if (!m_sRegel.empty()) {
            return m_sRegel[m_nPositie++];
        }
    }
    return '\n';
}

bool cLeesBestand::FindTag(const std::string& tag, const std::string& stopTag) {
    if (!m_bOpen) {
        return false;
    }
    std::string token;
    bool gevonden = false;
    while (token != tag && !IsEOF() && token != stopTag) {
        token.clear();
        char c = 0;
        do {
            c = GetChar();
        } while (c != '[' && !IsEOF());
        token.push_back(c);
        while (c != ']' && !IsEOF()) {
            c = GetChar();
            token.push_back(c);
        }
        gevonden = token == tag;
    }
    // Takes the one character behind the tag, normally the "\n" before the next line, so that
    // reading goes on at that line's start.
    if (gevonden && !IsEOF()) {
        GetChar();
    }
    return gevonden;
}

std::string cLeesBestand::ReadUntil(char terminator) {
    std::string tekst;
    if (!m_bOpen) {
        return tekst;
    }
    bool terminatorGelezen = false;
    while (!terminatorGelezen && !IsEOF()) {
        const char c = GetChar();
        // Without the cast, bytes from 128 up could be negative as char and would be dropped as
        // control characters.
        if (static_cast<unsigned char>(c) >= kFirstPrintable || m_bBehoudStuurtekens) {
            tekst.push_back(c);
        }
        terminatorGelezen = c == terminator;
    }
    return tekst;
}

bool cLeesBestand::CopyTo(cSchrijfBestand& schrijver) {
    Close();
    // The writer finishes first; its own commit would otherwise replace the copy later.
    schrijver.Close();
    try {
        platform::replaceFile(platform::toNativePath(schrijver.GetPad()),
                              platform::readFile(platform::toNativePath(m_sPad)));
    } catch (const platform::FileError&) {
        return false;
    }
    return true;
}

} // namespace delvo3
