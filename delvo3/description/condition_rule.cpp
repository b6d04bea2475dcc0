/*
 * Splits the text of one rule into condition, consequence and message during construction and
 * leaves the parts in fields for the later check. Parsing runs left to right: the parentheses
 * after the first "if", the text up to a quote, then the quoted message. Unbalanced parentheses
 * end it with a status; an unclosed quote is reported through the message sink.
 */
#include "delvo3/description/condition_rule.h"

#include "delvo3/model/program_title.h"

namespace delvo3 {

namespace {

constexpr std::string_view kOntbrekendeQuote = "Fout in abm-file: ' ontbreekt.\n";
constexpr std::string_view kStandaardMelding = "Voorwaarde overtreden: \n'if (";

// The position of the ")" that closes the "(" at open; npos when none does.
std::size_t sluitendeHaak(const std::string& tekst, std::size_t open) {
    int diepte = 0;
    for (std::size_t i = open; i < tekst.size(); ++i) {
        if (tekst[i] == '(') {
            ++diepte;
        } else if (tekst[i] == ')' && --diepte == 0) {
            return i;
        }
    }
    return std::string::npos;
}

} // namespace

cVoorwaarde::cVoorwaarde(const std::string& regelTekst, std::string code,
                         platform::MessageSink& meldingen)
    : m_sCode(std::move(code)) {
    // The added point is a sentinel: the search for a point or quote below finds a position even
    // when the rule has no message.
    const std::string tekst = regelTekst + ".";
    std::size_t begin = 0;
    const auto als = tekst.find("if");
    const auto open = als == std::string::npos ? std::string::npos : tekst.find('(', als);
    if (open != std::string::npos) {
        const auto sluit = sluitendeHaak(tekst, open);
        if (sluit == std::string::npos) {
            m_nStatus = kRegelNietGemaakt;
            return;
        }
        // "if (A = 1) B = 2 'Fout'" gives condition "A = 1", consequence "B = 2 " with its
        // trailing blank, and message "Fout".
        m_sConditie = tekst.substr(open + 1, sluit - open - 1);
        begin = sluit + 1;
        if (begin < tekst.size() && tekst[begin] == ' ') {
            ++begin;
        }
    }
    const auto einde = tekst.find_first_of(".'", begin);
    m_sConsequentie = tekst.substr(begin, einde - begin);
    if (tekst[einde] == '\'') {
        const auto sluit = tekst.find('\'', einde + 1);
        if (sluit == std::string::npos) {
            meldingen.show(std::string(kOntbrekendeQuote) + regelTekst, std::string(ProgramTitle),
                           platform::Buttons::Ok, platform::Icon::Warning);
            return;
        }
        m_sMelding = tekst.substr(einde + 1, sluit - einde - 1);
    }
    // An empty pair of quotes also ends up here and gets the standard message.
    if (m_sMelding.empty()) {
        m_sMelding = std::string(kStandaardMelding) + m_sConditie + ") " + m_sConsequentie + "'";
    }
}

} // namespace delvo3
