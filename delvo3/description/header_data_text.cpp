// The header-data text as text: its canonical form and putting values in.
#include "delvo3/description/attribute_set.h"
#include "delvo3/description/header_data_value.h"
#include "delvo3/description/value_checks.h"
#include "delvo3/model/string_helpers.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"

namespace delvo3 {

namespace {

bool isNietVerplaatsbaar(const std::string& code) {
    // An empty code would make FindToekenning match any two adjacent blanks.
    return code.empty() || code == "0" || code == "1";
}

// Cuts the token that starts at position begin out of the text (blanks on both
// sides stay) and returns it.
std::string knipToken(std::string& tekst, std::size_t begin) {
    const auto lengte = static_cast<std::size_t>(cKenmerkSet::GetTokenLengte(tekst.substr(begin)));
    std::string token = tekst.substr(begin, lengte);
    tekst.erase(begin, lengte);
    return token;
}

std::string zonderVoorloopWitruimte(const std::string& tekst) {
    const auto begin = tekst.find_first_not_of(" \t\r\n");
    return begin == std::string::npos ? std::string() : tekst.substr(begin);
}

std::string zonderSlotWitruimte(const std::string& tekst) {
    const auto einde = tekst.find_last_not_of(" \t\r\n");
    return einde == std::string::npos ? std::string() : tekst.substr(0, einde + 1);
}

// Cuts every token of the member codes out of the group's inner text F, in
// member order, and gives the group token with them and what is left of F.
std::string ordenGroep(const cKenmerk& groep, std::string token, std::string f) {
    // F must start with a blank, since FindToekenning wants one before the code. With members NR
    // and OMS, the token "PRJ=[" and F " OMS=a NR=1 ]" give "PRJ=[ NR=1 OMS=a ]". A member that
    // occurs more than once is cut out until none is left, and text of unknown codes stays behind
    // the members.
    for (int k = 1; k <= groep.m_Leden.GetCount(); ++k) {
        const std::string code = groep.m_Leden.GetAt(k)->GetCode();
        for (int p = cKenmerkSet::FindToekenning(cKenmerkSet::MaskeerQuotes(f), code); p >= 0;
             p = cKenmerkSet::FindToekenning(cKenmerkSet::MaskeerQuotes(f), code)) {
            token += " " + knipToken(f, static_cast<std::size_t>(p) + 1);
        }
    }
    return token + " " + zonderVoorloopWitruimte(f);
}

// Whether the text holds the assignment with exactly this value as a whole
// item, outside quoted text (the mask has the quoted text blanked out).
bool HeeftToekenning(const std::string& tekst, const std::string& masker,
                     const std::string& toekenning, const std::string& waarde) {
    // Later occurrences are tried as well, since a repeating code can stand in the text several
    // times. The test on the character behind the value keeps "NR=1" from matching inside "NR=12".
    for (auto p = masker.find(toekenning); p != std::string::npos;
         p = masker.find(toekenning, p + 1)) {
        const auto begin = p + toekenning.size();
        const auto einde = begin + waarde.size();
        if (tekst.compare(begin, waarde.size(), waarde) == 0 &&
            (einde == tekst.size() || tekst[einde] == ' ')) {
            return true;
        }
    }
    return false;
}

} // namespace

// Keeps the length, so that a position found in the mask can be used in the text itself. Quotes
// stay and what they enclose becomes "0": "A='x ]'" turns into "A='000'". A doubled quote closes
// and reopens at once, so the text after it stays masked.
std::string cKenmerkSet::MaskeerQuotes(std::string tekst) {
    bool binnen = false;
    for (char& c : tekst) {
        if (c == '\'') {
            binnen = !binnen;
        } else if (binnen) {
            c = '0';
        }
    }
    return tekst;
}

// A token ends before the first blank outside quotes, or just after a "[": 8 for "NR='a b' OMS=x "
// and 5 for "PRJ=[NR=1 ] ". When neither is found, as with an unclosed quote, the last character
// is left out; FormatKenmerkTekst ends its texts with a blank or "]" for that place.
int cKenmerkSet::GetTokenLengte(const std::string& tekst) {
    bool quote = false;
    for (std::size_t i = 1; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c == '\'') {
            quote = !quote;
        } else if (!quote && c == ' ') {
            return static_cast<int>(i);
        } else if (!quote && c == '[') {
            return static_cast<int>(i + 1);
        }
    }
    return tekst.empty() ? 0 : static_cast<int>(tekst.size() - 1);
}

// Returns the position of the blank before the code, so callers add 1 to reach the token. An
// assignment anywhere in the text goes before a bare code, even one that stands earlier.
int cKenmerkSet::FindToekenning(const std::string& tekst, const std::string& code) {
    auto p = tekst.find(" " + code + "=");
    if (p == std::string::npos) {
        p = tekst.find(" " + code + " ");
    }
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

// Moves tokens from r to q in the order of m_Kinderen and puts what no child claimed at the end.
// With children NR and OMS, "OMS=x NR=1" becomes " NR=1 OMS=x ". The result has one blank at each
// end; an empty text gives a single blank.
std::string cKenmerkSet::FormatKenmerkTekst(const std::string& tekst) const {
    std::string r = " " + tekst + " ";
    std::string q;
    for (int k = 1; k <= m_Kinderen.GetCount(); ++k) {
        const cKenmerk& kenmerk = *m_Kinderen.GetAt(k);
        const std::string code = kenmerk.GetCode();
        if (isNietVerplaatsbaar(code)) {
            continue;
        }
        // The mask is made anew each time because every cut shifts the positions in r.
        for (int p = FindToekenning(MaskeerQuotes(r), code); p >= 0;
             p = FindToekenning(MaskeerQuotes(r), code)) {
            const auto begin = static_cast<std::size_t>(p) + 1;
            const std::string token = knipToken(r, begin);
            // The opening token has just been cut out, so the group's content now starts at begin.
            // The mask keeps a "]" in quoted text from closing the group.
            const auto sluit =
                token.ends_with('[') ? MaskeerQuotes(r).find(']', begin) : std::string::npos;
            if (sluit == std::string::npos) {
                q += " " + token;
                continue;
            }
            // The blank in front lets the first member be found, and the one before "]" ends the
            // last member's token.
            const std::string f =
                " " + TrimStr(std::string_view(r).substr(begin, sluit - begin)) + " ]";
            r.erase(begin, sluit + 1 - begin);
            q += " " + ordenGroep(kenmerk, token, f);
        }
    }
    q += " " + r;
    return zonderSlotWitruimte(" " + zonderVoorloopWitruimte(q)) + " ";
}

std::string cKenmerkSet::GetAantalVoorkomens(const std::string& code) const {
    const cKenmerk* kenmerk = ZoekKenmerk(code);
    if (kenmerk == nullptr) {
        return {};
    }
    return IntToStr(kenmerk->m_nMinVoorkomens) + "," + IntToStr(kenmerk->m_nMaxVoorkomens);
}

// A dotted code is passed on to its group. Otherwise an assignment already present with this value
// leaves the text as it is, a single attribute has its value replaced, and the rest is appended:
// setting NR to 2 in "NR=1 OMS=x" gives "NR=2 OMS=x". The value goes in as it stands, so any
// quoting has to be done beforehand.
std::string cKenmerkSet::SetKenmerkWaarde(std::string tekst, const std::string& code,
                                          const std::string& waarde) const {
    if (const auto punt = code.find('.'); punt != std::string::npos) {
        return SetGroepLidWaarde(std::move(tekst), code.substr(0, punt), code.substr(punt + 1),
                                 waarde);
    }
    std::string voorkomens = GetAantalVoorkomens(code);
    sGetNextToken(voorkomens, ",", 1);
    // An unknown code has no counts and is treated as not repeating.
    const bool herhaalt = !voorkomens.empty() && StrToInt(voorkomens) > 1;

    // The search string starts with a blank, so the first item needs one too; it is taken off
    // again at the end if the text came without it.
    const bool blankVoor = !tekst.starts_with(' ');
    if (blankVoor) {
        tekst.insert(0, " ");
    }
    const std::string toekenning = " " + code + "=";
    std::string resultaat;
    const std::string masker = MaskeerQuotes(tekst);
    const auto p = masker.find(toekenning);
    if (HeeftToekenning(tekst, masker, toekenning, waarde)) {
        resultaat = tekst;
    } else if (!herhaalt && p != std::string::npos) {
        std::string na = tekst.substr(p + toekenning.size());
        // A quoted value can hold blanks, so its length comes from LeesKopWaarde and not from the
        // next blank.
        if (na.starts_with('\'')) {
            na.erase(0, LeesKopWaarde(na).lengte);
        } else {
            const auto blank = na.find(' ');
            na = blank == std::string::npos ? std::string() : na.substr(blank + 1);
        }
        resultaat = tekst.substr(0, p) + toekenning + waarde + " " + na;
    } else {
        resultaat = tekst + toekenning + waarde;
    }
    return blankVoor ? zonderVoorloopWitruimte(resultaat) : resultaat;
}

std::string cKenmerkSet::SetGroepLidWaarde(std::string tekst, const std::string& groep,
                                           const std::string& lid,
                                           const std::string& waarde) const {
    const bool blankVoor = !tekst.starts_with(' ');
    if (blankVoor) {
        tekst.insert(0, " ");
    }
    const std::string opening = " " + groep + std::string(kGroepOpen);
    std::string resultaat;
    const std::string masker = MaskeerQuotes(tekst);
    // An existing group gets its inner text back from SetKenmerkWaarde, under the same rules as
    // the top level. A group that lacks its "]" is taken to run to the end of the text and gets
    // one here.
    if (const auto p = masker.find(opening); p != std::string::npos) {
        const auto binnenBegin = p + opening.size();
        const auto sluit = masker.find(']', binnenBegin);
        const std::string binnen = tekst.substr(
            binnenBegin, sluit == std::string::npos ? std::string::npos : sluit - binnenBegin);
        const std::string na = sluit == std::string::npos ? std::string() : tekst.substr(sluit + 1);
        resultaat = tekst.substr(0, p) + opening + SetKenmerkWaarde(binnen, lid, waarde) + "]" + na;
    } else {
        // Starting from an empty inner text, NR with value 5 gives just "NR=5" between the
        // brackets.
        resultaat = tekst + opening + SetKenmerkWaarde(std::string(), lid, waarde) + "]";
    }
    return blankVoor ? zonderVoorloopWitruimte(resultaat) : resultaat;
}

} // namespace delvo3
