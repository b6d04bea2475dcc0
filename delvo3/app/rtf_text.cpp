/*
 * Reads rich text in one pass, with one position moving through the input. Braces save and restore
 * a format state, control words change that state or write a character, and plain characters are
 * appended to the last run of the last paragraph. Skipping a destination is part of the same
 * state, so the text in it is still parsed, but neither written nor able to start a paragraph.
 */
#include "delvo3/app/rtf_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <string_view>

namespace delvo3 {

namespace {

// Destinations whose text is not shown.
const std::set<std::string, std::less<>> kOverslaan = {
    "fonttbl",  "colortbl",  "stylesheet", "info",      "pict",
    "object",   "objdata",   "header",     "footer",    "headerl",
    "headerr",  "footerl",   "footerr",    "listtable", "listoverridetable",
    "rsidtbl",  "generator", "themedata",  "datastore", "latentstyles",
    "xmlnstbl", "fldinst",   "bkmkstart",  "bkmkend",   "filetbl",
    "revtbl",   "pn",        "result"};

// What a brace group saves and gives back: in "{\b x} y" the closing brace restores vet to false,
// so " y" is plain.
struct Staat {
    bool vet = false;
    bool cursief = false;
    // Nothing clears this inside a group; only the closing brace brings back the outer value, and
    // nested groups inherit it.
    bool overslaan = false;
    int ucLengte = 1;
};

// Holds a view, so the text must outlive the reader. Lees uses up the position and the paragraphs,
// so a reader serves for one call. m_Alineas has an entry from the start, which lets Schrijf use
// back() unchecked.
class Lezer {
public:
    explicit Lezer(std::string_view rtf) : m_rtf(rtf) { m_Alineas.emplace_back(); }

    std::vector<RtfAlinea> Lees() {
        while (m_plek < m_rtf.size()) {
            const char teken = m_rtf[m_plek++];
            if (teken == '{') {
                m_Stapel.push_back(m_Staat);
            } else if (teken == '}') {
                if (!m_Stapel.empty()) {
                    m_Staat = m_Stapel.back();
                    m_Stapel.pop_back();
                }
            } else if (teken == '\\') {
                Besturing();
            } else if (teken != '\r' && teken != '\n') {
                Schrijf(std::string(1, teken));
            }
        }
        // A closing \par leaves an empty last paragraph; just that one goes, so blank paragraphs
        // elsewhere stay. Empty input gives no paragraphs.
        if (m_Alineas.back().empty()) {
            m_Alineas.pop_back();
        }
        return m_Alineas;
    }

private:
    void Schrijf(const std::string& tekst) {
        if (m_Staat.overslaan || tekst.empty()) {
            return;
        }
        RtfAlinea& alinea = m_Alineas.back();
        if (alinea.empty() || alinea.back().vet != m_Staat.vet ||
            alinea.back().cursief != m_Staat.cursief) {
            alinea.push_back({"", m_Staat.vet, m_Staat.cursief});
        }
        alinea.back().tekst += tekst;
    }

    void NieuweAlinea() {
        if (!m_Staat.overslaan) {
            m_Alineas.emplace_back();
        }
    }

    // The characters that replace a \u character (\ucN of them).
    void SlaVervangingOver() {
        for (int n = 0; n < m_Staat.ucLengte && m_plek < m_rtf.size(); ++n) {
            // A \'hh escape counts as one character of four bytes. At a cut-off end this can carry
            // m_plek past the text, which the later size comparisons allow for.
            if (m_rtf[m_plek] == '\\' && m_plek + 1 < m_rtf.size() && m_rtf[m_plek + 1] == '\'') {
                m_plek += 4;
            } else if (m_rtf[m_plek] == '{' || m_rtf[m_plek] == '}') {
                // The brace stays unread so that Lees can keep its stack in step.
                return;
            } else {
                ++m_plek;
            }
        }
    }

    void Besturing() {
        if (m_plek >= m_rtf.size()) {
            return;
        }
        const char teken = m_rtf[m_plek];
        if (!std::isalpha(static_cast<unsigned char>(teken))) {
            ++m_plek;
            Symbool(teken);
            return;
        }
        std::string woord;
        while (m_plek < m_rtf.size() && std::isalpha(static_cast<unsigned char>(m_rtf[m_plek]))) {
            woord += m_rtf[m_plek++];
        }
        bool metGetal = false;
        long getal = 0;
        bool negatief = false;
        if (m_plek < m_rtf.size() && m_rtf[m_plek] == '-') {
            negatief = true;
            ++m_plek;
        }
        while (m_plek < m_rtf.size() && std::isdigit(static_cast<unsigned char>(m_rtf[m_plek]))) {
            metGetal = true;
            getal = getal * 10 + (m_rtf[m_plek++] - '0');
            // Capped at each digit, so a long row of digits cannot overflow.
            getal = std::min(getal, 1000000L);
        }
        if (negatief) {
            getal = -getal;
        }
        // One blank ends the control word and belongs to it; a second one is text.
        if (m_plek < m_rtf.size() && m_rtf[m_plek] == ' ') {
            ++m_plek;
        }
        Woord(woord, metGetal, getal);
    }

    void Symbool(char teken) {
        switch (teken) {
        case '\'': {
            if (m_plek + 2 <= m_rtf.size()) {
                const std::string hex(m_rtf.substr(m_plek, 2));
                m_plek += 2;
                char* einde = nullptr;
                const long waarde = std::strtol(hex.c_str(), &einde, 16);
                if (einde == hex.c_str() + 2) {
                    Schrijf(std::string(1, static_cast<char>(waarde)));
                }
            }
            break;
        }
        case '*':
            m_Staat.overslaan = true;
            break;
        case '~':
            Schrijf(" ");
            break;
        case '_':
            Schrijf("-");
            break;
        case '\\':
        case '{':
        case '}':
            Schrijf(std::string(1, teken));
            break;
        // A backslash before a line end counts as \par; when "\r\n" has started the paragraph at
        // '\r', Lees drops the '\n'.
        case '\r':
        case '\n':
            NieuweAlinea();
            break;
        default:
            break;
        }
    }

    void Woord(const std::string& woord, bool metGetal, long getal) {
        if (kOverslaan.count(woord) != 0) {
            m_Staat.overslaan = true;
        } else if (woord == "par") {
            NieuweAlinea();
        } else if (woord == "line") {
            Schrijf("\n");
        } else if (woord == "tab") {
            Schrijf("\t");
        } else if (woord == "b") {
            // On for "\b" and "\b1", off for "\b0".
            m_Staat.vet = !metGetal || getal != 0;
        } else if (woord == "i") {
            m_Staat.cursief = !metGetal || getal != 0;
        } else if (woord == "plain") {
            m_Staat.vet = false;
            m_Staat.cursief = false;
        } else if (woord == "uc") {
            m_Staat.ucLengte = static_cast<int>(std::max(0L, getal));
        } else if (woord == "u") {
            const long code = getal < 0 ? getal + 65536 : getal;
            Schrijf(code < 256 ? std::string(1, static_cast<char>(code)) : std::string("?"));
            SlaVervangingOver();
        } else if (woord == "emdash" || woord == "endash") {
            Schrijf(woord == "emdash" ? "\x97" : "\x96");
        } else if (woord == "bullet") {
            Schrijf("\x95");
        } else if (woord == "lquote" || woord == "rquote") {
            Schrijf(woord == "lquote" ? "\x91" : "\x92");
        } else if (woord == "ldblquote" || woord == "rdblquote") {
            Schrijf(woord == "ldblquote" ? "\x93" : "\x94");
        }
    }

    std::string_view m_rtf;
    std::size_t m_plek = 0;
    Staat m_Staat;
    std::vector<Staat> m_Stapel;
    std::vector<RtfAlinea> m_Alineas;
};

} // namespace

std::vector<RtfAlinea> LeesRtfTekst(const std::string& rtf) {
    return Lezer(rtf).Lees();
}

} // namespace delvo3
