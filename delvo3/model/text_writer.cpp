/*
 * Collects text into lines, enciphers each line when there is a key, and gathers the result in a
 * buffer that goes to an atomic file. Text passes from m_sWachtend through WriteLine to m_sBuffer
 * and then Flush; only Finish commits, and only when no write has failed since Open.
 */
#include "delvo3/model/text_writer.h"

#include "delvo3/model/line_cipher.h"

#include "platform/file_error.h"
#include "platform/paths.h"

namespace delvo3 {

namespace {

constexpr std::string_view kRegelEinde = "\r\n";
constexpr std::size_t kBufferGrootte = 1 << 16;

} // namespace

cSchrijfBestand::cSchrijfBestand(std::string pad, std::string sleutel, std::string marker)
    : m_sPad(std::move(pad)), m_sMarker(std::move(marker)), m_sSleutel(std::move(sleutel)) {}

cSchrijfBestand::~cSchrijfBestand() {
    Finish();
}

bool cSchrijfBestand::Open(int /*shareFlags*/) {
    // A file still open from an earlier Open is let go without a commit.
    m_bestand.reset();
    m_sWachtend.clear();
    m_sBuffer.clear();
    m_bFout = false;
    m_nFout = 0;
    try {
        m_bestand = std::make_unique<platform::AtomicFile>(platform::toNativePath(m_sPad));
    } catch (const platform::FileError& fout) {
        m_nFout = fout.error();
        return false;
    }
    if (!m_sSleutel.empty()) {
        WriteLine(m_sMarker, true);
    }
    return true;
}

int cSchrijfBestand::Write(std::string_view tekst) {
    if (!IsOpen()) {
        return 0;
    }
    // Lines are enciphered whole, so a part must wait for its end: "a\nb" writes "a" and keeps
    // "b", and a following "c\n" writes "bc".
    std::string rest = m_sWachtend + std::string(tekst);
    m_sWachtend.clear();
    std::size_t begin = 0;
    for (auto einde = rest.find('\n'); einde != std::string::npos; einde = rest.find('\n', begin)) {
        WriteLine(std::string_view(rest).substr(begin, einde - begin), true);
        begin = einde + 1;
    }
    m_sWachtend = rest.substr(begin);
    return 1;
}

void cSchrijfBestand::WriteLine(std::string_view regel, bool regelEinde) {
    if (!IsOpen()) {
        return;
    }
    m_sBuffer +=
        m_sSleutel.empty() ? std::string(regel) : LineCipher(regel, m_sSleutel, kVersleutelen);
    if (regelEinde) {
        m_sBuffer += kRegelEinde;
    }
    // Checked after the whole line is added, so the buffer can grow past 65536 bytes.
    if (m_sBuffer.size() >= kBufferGrootte) {
        Flush();
    }
}

bool cSchrijfBestand::Flush() {
    try {
        m_bestand->write(m_sBuffer);
    } catch (const platform::FileError& fout) {
        // Stays set until the next Open, so a later flush that succeeds cannot lead to a commit of
        // a file with a gap.
        m_bFout = true;
        m_nFout = fout.error();
    }
    m_sBuffer.clear();
    return !m_bFout;
}

bool cSchrijfBestand::Finish() {
    if (!IsOpen()) {
        return false;
    }
    bool gelukt = Flush();
    if (gelukt) {
        try {
            m_bestand->commit();
        } catch (const platform::FileError& fout) {
            gelukt = false;
            m_nFout = fout.error();
        }
    }
    m_bestand.reset();
    return gelukt;
}

bool cSchrijfBestand::Close() {
    if (IsOpen() && !m_sWachtend.empty()) {
        WriteLine(m_sWachtend, false);
        m_sWachtend.clear();
    }
    return Finish();
}

} // namespace delvo3
