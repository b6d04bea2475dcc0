/*
 * Cuts a condition text into rules and keeps one parsed object for each non-empty piece. Reset and
 * its helper share one position: the helper moves it to a separator, Reset steps over that and
 * asks for the next piece, until the closing point or the first failure. The set owns its rules
 * but not the message sink, which must still exist at every later Reset.
 */
#include "delvo3/description/condition_rule_set.h"

#include "platform/log_message_sink.h"

#include <iostream>
#include <memory>

namespace delvo3 {

namespace {

platform::MessageSink& logVanStilleRun() {
    static platform::LogMessageSink log(std::clog);
    return log;
}

// The next rule from position i: up to ";" outside comments and quotes, or
// up to the "." that ends all rules (also inside comments and quotes).
std::string volgendeRegel(const std::string& tekst, std::size_t& i) {
    std::string regel;
    bool commentaar = false;
    bool quote = false;
    while (i < tekst.size()) {
        const char c = tekst[i];
        if (c == '.' || (c == ';' && !commentaar && !quote)) {
            break;
        }
        // The flag goes up before the copy and down after it, so both braces are left out:
        // "A{x;y}B;C." gives "AB" and stops at the second ";".
        if (c == '{') {
            commentaar = true;
        }
        if (!commentaar) {
            regel.push_back(c);
            if (c == '\'') {
                quote = !quote;
            }
        }
        ++i;
        if (c == '}') {
            commentaar = false;
        }
    }
    return regel;
}

} // namespace

cVoorwaarden::cVoorwaarden() : m_pMeldingen(&logVanStilleRun()) {}

cVoorwaarden::cVoorwaarden(const std::string& voorwaarde, const std::string& code,
                           platform::MessageSink& meldingen)
    : m_pMeldingen(&meldingen) {
    Reset(voorwaarde, code);
}

cVoorwaarden::~cVoorwaarden() {
    DeleteElements(m_Regels);
}

void cVoorwaarden::Reset(const std::string& voorwaarde, const std::string& code) {
    DeleteElements(m_Regels);
    m_sVoorwaarde = voorwaarde;
    m_sCode = code;
    m_nStatus = 0;
    if (voorwaarde.find('.') == std::string::npos) {
        m_nStatus = kVoorwaardeZonderPunt;
        return;
    }
    std::size_t i = 0;
    while (i < voorwaarde.size() && voorwaarde[i] != '.' && m_nStatus == 0) {
        const std::string regel = volgendeRegel(voorwaarde, i);
        if (!regel.empty()) {
            auto nieuw = std::make_unique<cVoorwaarde>(regel, code, *m_pMeldingen);
            // The pointer is released only once the list has taken it; on a failure the new rule
            // is freed here.
            if (nieuw->m_nStatus != 0 || m_Regels.Insert(0, nieuw.get()) != kLijstGelukt) {
                m_nStatus = kRegelNietGemaakt;
            } else {
                nieuw.release();
            }
        }
        // Without this step the helper would stop at the same ";" again and the loop would not
        // end.
        if (i < voorwaarde.size() && voorwaarde[i] == ';') {
            ++i;
        }
    }
}

} // namespace delvo3
