/*
 * Builds the message for an error by looking its code up in the errors file. GetErrorText splits
 * its input into prefix, code and replacement and keeps the last two in members, from which
 * LookupErrorText completes the line it finds. Empty details or an empty replacement become
 * kOnbekend and stay so in the member.
 */
#include "delvo3/app/settings.h"

#include "delvo3/model/text_reader.h"

namespace delvo3 {

namespace {

constexpr std::string_view kOnbekend = "<onbekend>";

std::string Details(const std::string& details) {
    return details == kOnbekend ? std::string() : "Details:\n" + details;
}

} // namespace

std::string cInstellingen::GetErrorText(const std::string& tekst) {
    std::string voorvoegsel;
    // "Kop|E12$abc" gives prefix Kop, code E12 and replacement abc. Without a dollar sign the
    // whole text is the code and m_sVervanging keeps its earlier value.
    const auto dollar = tekst.find('$');
    if (dollar == std::string::npos) {
        m_sFoutCode = tekst;
    } else {
        m_sVervanging = tekst.substr(dollar + 1);
        const auto streep = tekst.find('|');
        // A bar after the dollar sign belongs to the replacement.
        if (streep != std::string::npos && streep < dollar) {
            voorvoegsel = tekst.substr(0, streep);
            m_sFoutCode = tekst.substr(streep + 1, dollar - streep - 1);
        } else {
            m_sFoutCode = tekst.substr(0, dollar);
        }
    }
    return voorvoegsel + LookupErrorText();
}

std::string cInstellingen::LookupErrorText() {
    if (m_sDetails.empty()) {
        m_sDetails = kOnbekend;
    }
    if (m_sVervanging.empty()) {
        m_sVervanging = kOnbekend;
    }
    // Codes are found as substrings of whole lines: the first line that holds one wins.
    const std::string sleutel = m_sFoutCode.empty() || m_sFoutCode == "x"
                                    ? "[" + std::to_string(m_nStatus) + "]"
                                    : m_sFoutCode + "]";
    cLeesBestand lezer(m_sFoutenBestand, "", "", false);
    if (!lezer.Open()) {
        return "Onbekende fout (foutenbestand niet gevonden)\n\n" + Details(m_sDetails);
    }
    while (!lezer.IsEOF()) {
        const std::string regel = lezer.ReadUntil('\n');
        if (regel.find(sleutel) == std::string::npos) {
            continue;
        }
        // From "[7] Fout" the text starts at offset 4; the minimum keeps a line that ends at its
        // bracket from throwing.
        std::string melding = regel.substr(std::min(regel.size(), regel.find(']') + 2));
        const auto ster = melding.find('*');
        if (ster != std::string::npos) {
            melding.replace(ster, 1, "'" + m_sVervanging + "'");
        }
        if (m_sDetails != kOnbekend) {
            melding += "\n\n" + Details(m_sDetails);
        }
        return melding;
    }
    return "Onbekende fout\n\n" + Details(m_sDetails);
}

} // namespace delvo3
