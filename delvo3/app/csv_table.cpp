/*
 * Turns the bytes of a CSV file into column names and rows of fields. Read loads the file and
 * hands it to Parse, which settles the encoding first, then the separator from the first line, and
 * only then splits the text into records. A failure returns false before a table member is
 * changed, so an earlier table survives it. The first record becomes the column names, after which
 * m_Rijen and m_Regels stay parallel, with one start line for each data row.
 */
#include "delvo3/app/csv_table.h"

#include "delvo3/app/unstorable_characters.h"

#include "platform/carried_text.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace delvo3 {

namespace {

// The records of the text, each with the line it starts on; a line break
// inside quotes belongs to its field.
std::vector<std::vector<std::string>> Records(const std::string& tekst, char scheiding,
                                              std::vector<int>& regels) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> velden;
    std::string veld;
    bool inQuotes = false;
    bool leeg = true; // nothing read yet on this line
    int regel = 1;
    int begin = 1;
    const auto sluitRecord = [&] {
        // A line with only "" or ; is not empty: the quote or separator clears leeg, so it gives a
        // record of one or two empty fields.
        if (!leeg) {
            velden.push_back(veld);
            records.push_back(velden);
            regels.push_back(begin);
        }
        velden.clear();
        veld.clear();
        leeg = true;
        begin = regel;
    };
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char teken = tekst[i];
        if (inQuotes) {
            // The doubled quote is tested before the closing one: "a""b" reads as a"b, where the
            // other order would close and reopen the quotes and give ab.
            if (teken == '"' && i + 1 < tekst.size() && tekst[i + 1] == '"') {
                veld += '"';
                ++i;
            } else if (teken == '"') {
                inQuotes = false;
            } else if (teken == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') {
                // A CR LF pair inside quotes is stored as one line feed and counts as one line; a
                // lone CR stays in the field as it is.
                veld += '\n';
                ++regel;
                ++i;
            } else {
                regel += teken == '\n' || teken == '\r' ? 1 : 0;
                veld += teken;
            }
            continue;
        }
        // Quotes may open in the middle of a field and closing them does not end it: x"a;b"y reads
        // as xa;by.
        if (teken == '"') {
            inQuotes = true;
            leeg = false;
        } else if (teken == scheiding) {
            velden.push_back(veld);
            veld.clear();
            leeg = false;
        } else if (teken == '\n' || teken == '\r') {
            if (teken == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') {
                ++i;
            }
            // Raised before the record is closed, since sluitRecord takes this number as the start
            // line of the next record.
            ++regel;
            sluitRecord();
        } else {
            veld += teken;
            leeg = false;
        }
    }
    // Stores a last line that has no line break; after a final break leeg is still true and
    // nothing is added.
    sluitRecord();
    return records;
}

// The first line without what stands between quotes.
std::string EersteRegelBuitenQuotes(const std::string& tekst) {
    std::string regel;
    bool inQuotes = false;
    for (const char teken : tekst) {
        if (teken == '"') {
            // A doubled quote flips the state twice and leaves it unchanged, which agrees with how
            // Records reads it.
            inQuotes = !inQuotes;
        } else if (!inQuotes && (teken == '\n' || teken == '\r')) {
            break;
        } else if (!inQuotes) {
            regel += teken;
        }
    }
    return regel;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The UTF-8 text of a file that starts with the UTF-8 byte-order mark, or is
// valid UTF-8; none for any other, which is Windows-1252 already.
std::optional<std::string_view> Utf8Tekst(std::string_view inhoud) {
    // The text after the mark is returned unchecked, so Parse still has to test it.
    if (inhoud.starts_with(kUtf8Bom)) {
        return inhoud.substr(kUtf8Bom.size());
    }
    return platform::isUtf8(inhoud) ? std::optional(inhoud) : std::nullopt;
}

} // namespace

bool cCSVTabel::Read(std::string* fout) {
    // Binary mode leaves the line ends as they are in the file; Records joins CR LF itself.
    std::ifstream bestand(platform::toNativePath(m_sPad), std::ios::binary);
    if (!bestand) {
        if (fout != nullptr) {
            *fout = "Kon bestand '" + m_sPad + "' niet openen";
        }
        return false;
    }
    const std::string inhoud((std::istreambuf_iterator<char>(bestand)),
                             std::istreambuf_iterator<char>());
    return Parse(inhoud, fout);
}

bool cCSVTabel::Parse(const std::string& bytes, std::string* fout) {
    const std::optional<std::string_view> utf8 = Utf8Tekst(bytes);
    // A file marked as UTF-8 that is not would lose its bytes as "?".
    if (utf8 && !platform::isUtf8(*utf8)) {
        if (fout != nullptr) {
            *fout = "Het bestand '" + m_sPad +
                    "' begint als UTF-8, maar bevat bytes die geen UTF-8 zijn.\nKan bestand "
                    "niet inlezen.";
        }
        return false;
    }
    if (utf8) {
        const std::string melding =
            OnbewaarbareTekensMelding("Het bestand '" + m_sPad + "'", *utf8);
        if (!melding.empty()) {
            if (fout != nullptr) {
                *fout = melding + "\nKan bestand niet inlezen.";
            }
            return false;
        }
    }
    // Every byte reads as itself: a mark before digits never carries a letter.
    const std::string inhoud =
        utf8 ? platform::utf8ToCarriedWindows1252(*utf8) : platform::escapeCarrierMarks(bytes);
    // Just the first line decides, so a blank first line or a single column without a separator
    // gets the file refused.
    const std::string eerste = EersteRegelBuitenQuotes(inhoud);
    std::string gevonden;
    for (const char kandidaat : {';', ',', '\t'}) {
        if (eerste.find(kandidaat) != std::string::npos) {
            gevonden += kandidaat;
        }
    }
    // The header naam;"x,y" yields one candidate, because the comma is quoted; naam;x,y yields two
    // and is refused.
    if (gevonden.size() != 1) {
        if (fout != nullptr) {
            std::string namen;
            for (const char teken : gevonden) {
                namen += teken == '\t' ? std::string("TAB") : std::string(1, teken);
            }
            *fout = gevonden.empty()
                        ? "Geen mogelijk scheidingsteken gevonden.\nKan bestand niet inlezen."
                        : "Meer dan \xE9\xE9n mogelijk scheidingsteken gevonden: '" + namen +
                              "'.\nKan bestand niet inlezen.";
        }
        return false;
    }
    m_sScheiding = gevonden;
    m_Regels.clear();
    m_Rijen = Records(inhoud, gevonden.front(), m_Regels);
    m_Kolommen.clear();
    if (!m_Rijen.empty()) {
        m_Kolommen = m_Rijen.front();
        m_Rijen.erase(m_Rijen.begin());
        // Dropped together with the first row, otherwise GetRegel would give the line of the
        // preceding row.
        m_Regels.erase(m_Regels.begin());
    }
    // The names a;b;; leave two columns. The rows keep their extra fields, which GetWaarde can
    // still reach by number.
    while (!m_Kolommen.empty() && m_Kolommen.back().empty()) {
        m_Kolommen.pop_back();
    }
    return true;
}

int cCSVTabel::FindKolom(const std::string& naam) const {
    for (std::size_t k = 0; k < m_Kolommen.size(); ++k) {
        if (m_Kolommen[k] == naam) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

int cCSVTabel::GetRegel(int rij) const {
    return rij >= 0 && rij < GetAantalRijen() ? m_Regels[static_cast<std::size_t>(rij)] : 0;
}

// Out-of-range arguments read as empty, so the -1 of FindKolom may be passed straight on.
std::string cCSVTabel::GetWaarde(int rij, int kolom) const {
    if (rij < 0 || rij >= GetAantalRijen() || kolom < 0) {
        return {};
    }
    const std::vector<std::string>& velden = m_Rijen[static_cast<std::size_t>(rij)];
    return static_cast<std::size_t>(kolom) < velden.size() ? velden[static_cast<std::size_t>(kolom)]
                                                           : std::string();
}

} // namespace delvo3
