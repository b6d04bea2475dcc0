#include "delvo3/model/text_writer.h"

#include "delvo3/model/line_cipher.h"

namespace delvo3 {

namespace {

constexpr std::string_view kRegelEinde = "\r\n";

} // namespace

cSchrijfBestand::cSchrijfBestand(std::string pad, std::string sleutel, std::string marker)
    : m_sPad(std::move(pad)), m_sMarker(std::move(marker)), m_sSleutel(std::move(sleutel)) {}

cSchrijfBestand::~cSchrijfBestand() { m_bestand.Commit(); }

bool cSchrijfBestand::Open(int /*shareFlags*/) {
    m_bestand.Abandon();
    m_sWachtend.clear();
    if (!m_bestand.Open(m_sPad)) {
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
    std::string uit = m_sSleutel.empty() ? std::string(regel) : LineCipher(regel, m_sSleutel,
                                                                            kVersleutelen);
    if (regelEinde) {
        uit.append(kRegelEinde);
    }
    std::fwrite(uit.data(), 1, uit.size(), m_bestand.Stream());
}

bool cSchrijfBestand::Close() {
    if (!IsOpen()) {
        return false;
    }
    if (!m_sWachtend.empty()) {
        WriteLine(m_sWachtend, false);
        m_sWachtend.clear();
    }
    return m_bestand.Commit();
}

} // namespace delvo3
