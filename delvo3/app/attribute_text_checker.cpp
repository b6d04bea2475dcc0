/*
 * Checks and rewrites a typed line of attributes, written as CODE, CODE=value or CODE=[...] with
 * blanks between them, and builds the messages for it. ControleerTekst walks the text: LeesToken
 * cuts a token, ControleerToken picks the check for its form, and that check writes the normalised
 * token back through Herschrijf. Each rewrite reports its change in length, by which the walk and
 * the caret move along. When a full check finds no errors, a readable description of the
 * attributes replaces the messages. OnChangeTekst handles a single typed character and starts the
 * walk only after a blank.
 */
#include "delvo3/app/attribute_text_checker.h"

#include "delvo3/description/attribute_set.h"
#include "delvo3/description/date_value.h"
#include "delvo3/description/header_data_value.h"
#include "delvo3/description/value_checks.h"

#include "framework/helpers/text_helpers.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>

namespace delvo3 {

namespace {

// Where the time starts in a written date and time (dd/mm/jjjj-uu:mm).
constexpr std::size_t kDatumTijdBegin = 11;

// The whole text is one base-10 integer (an optional sign and digits).
bool HeelGetal(const std::string& tekst, long& getal) {
    // from_chars accepts a minus sign but no plus, so a leading plus is taken off first. The test
    // on the end pointer refuses trailing characters: "12a" stops behind the 2. An empty text and
    // a number too large for a long fail as well.
    std::string_view rest(tekst);
    if (!rest.empty() && rest.front() == '+') {
        rest.remove_prefix(1);
    }
    const auto [einde, fout] = std::from_chars(rest.data(), rest.data() + rest.size(), getal);
    return fout == std::errc() && einde == rest.data() + rest.size();
}

// The whole text is one decimal number with "." as separator.
bool DecimaalGetal(const std::string& tekst, double& getal) {
    std::string_view rest(tekst);
    if (!rest.empty() && rest.front() == '+') {
        rest.remove_prefix(1);
    }
    // from_chars ignores the locale, so a comma is not a separator here; ControleerWaarde turns it
    // into a point before the call.
    const auto [einde, fout] = std::from_chars(rest.data(), rest.data() + rest.size(), getal);
    return fout == std::errc() && einde == rest.data() + rest.size();
}

// Where the text holds the searched text outside a quoted value; a doubled
// quote inside a value leaves it inside.
std::size_t BuitenQuotes(const std::string& tekst, const std::string& gezocht) {
    bool binnen = false;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (!binnen && tekst.compare(i, gezocht.size(), gezocht) == 0) {
            return i;
        }
        binnen = tekst[i] == '\'' ? !binnen : binnen;
    }
    return std::string::npos;
}

std::string Vervang(std::string tekst, char oud, char nieuw) {
    for (char& teken : tekst) {
        if (teken == oud) {
            teken = nieuw;
        }
    }
    return tekst;
}

// Inserts the separator at the index when the text is longer than the index
// and holds another character there.
void VoegIn(std::string& waarde, std::size_t plek, char teken) {
    if (waarde.size() > plek && waarde[plek] != teken) {
        waarde.insert(plek, 1, teken);
    }
}

// Three decimals and at least three digits before the separator.
std::string NulOpvulling(const std::string& waarde) {
    const auto punt = waarde.find('.');
    const std::size_t lengte = waarde.size();
    if (punt == std::string::npos) {
        switch (lengte) {
        case 1:
            return "00" + waarde + ".000";
        case 2:
            return "0" + waarde + ".000";
        case 3:
            return waarde + ".000";
        default:
            return waarde;
        }
    }
    std::string voor;
    // The index of the separator equals the number of characters before it, so "7.5" has index 1
    // and gets 3 - 1 = 2 zeros in front.
    if (punt <= 2) {
        voor.assign(3 - punt, '0');
    }
    std::string na;
    // The difference counts the separator too, so 2 means one decimal. "12.5" gives 4 - 2 = 2,
    // gets two zeros behind it and becomes "012.500". Longer fractions are not cut.
    if (lengte - punt >= 1 && lengte - punt <= 3) {
        na.assign(4 - (lengte - punt), '0');
    }
    return voor + waarde + na;
}

// The message of a date dd/mm/jjjj; empty when it is right.
std::string DatumFout(const std::string& waarde) {
    // Day, month and year are read at the fixed places 0, 3 and 6, and the separators are not
    // looked at. The text needs at least six characters, because substr throws when it starts past
    // the end.
    long dag = 0;
    long maand = 0;
    long jaar = 0;
    if (!HeelGetal(waarde.substr(0, 2), dag)) {
        return "Datumwaarde dag niet correct.";
    }
    if (dag < 1 || dag > 31) {
        return "Datumwaarde dag moet tussen 1 en 31 liggen.";
    }
    if (!HeelGetal(waarde.substr(3, 2), maand)) {
        return "Datumwaarde maand niet correct.";
    }
    if (maand < 1 || maand > 12) {
        return "Datumwaarde maand moet tussen 1 en 12 liggen.";
    }
    if (!HeelGetal(waarde.substr(6, 4), jaar)) {
        return "Datumwaarde jaar niet correct.";
    }
    if (jaar < 1600 || jaar > 2099) {
        return "Datumwaarde jaar moet tussen 1600 en 2099 liggen.";
    }
    // This test needs a month and year that are already known to be in range, so it comes last.
    // The earlier limit of 31 does not look at the month.
    if (dag > DagenInMaand(maand, jaar)) {
        return "Datumwaarde is niet correct.";
    }
    return {};
}

// The message of a time uu:mm at the start of the text; empty when right.
std::string TijdFout(const std::string& tijd) {
    long uur = 0;
    long minuut = 0;
    if (!HeelGetal(tijd.substr(0, 2), uur)) {
        return "Tijdwaarde uur niet correct.";
    }
    if (uur > 23) {
        return "Tijdwaarde uur moet kleiner zijn dan 24.";
    }
    // The length test keeps substr from starting past the end, which would throw for a text like
    // "12". The empty string used instead fails in HeelGetal and so gives the message about the
    // minutes.
    if (!HeelGetal(tijd.size() > 3 ? tijd.substr(3, 2) : std::string(), minuut)) {
        return "Tijdwaarde minuut niet correct.";
    }
    if (minuut > 59) {
        return "Tijdwaarde minuut moet kleiner zijn dan 60.";
    }
    return {};
}

bool Bevat(const std::string& tekst, const char* deel) {
    return tekst.find(deel) != std::string::npos;
}

// Characters between single quotes turned into blanks.
std::string ZonderQuoteInhoud(std::string tekst) {
    // The quotes themselves stay and the length does not change; only the characters between them
    // are lost.
    bool inQuote = false;
    for (char& teken : tekst) {
        if (teken == '\'') {
            inQuote = !inQuote;
        } else if (inQuote) {
            teken = ' ';
        }
    }
    return tekst;
}

} // namespace

// The list is emptied at the first message after the flag was reset, so earlier messages stay
// until there is a new one. Further messages of the same check are added behind it.
void cKenmerkTekstControle::Melding(const std::string& tekst) {
    if (!m_bMeldingenGewist) {
        m_Meldingen.clear();
        m_bMeldingenGewist = true;
    }
    m_Meldingen.push_back(tekst);
}

// One selection is kept, so with several errors the last one counts. Tokens are checked from left
// to right, so a later rewrite does not move a selection made earlier in the walk.
void cKenmerkTekstControle::Selecteer(int begin, int einde) {
    if (m_bAutoSelect) {
        m_nSelectieBegin = begin;
        m_nSelectieEinde = einde;
    }
}

// Gives -1 for an unknown code, but also without a set and for a code that its condition rules out
// on level 4. "@NietBijSubLaag" rules it out in sub-layer mode and "@AlleenBijSubLaag" outside it.
// Callers treat these cases alike, as a code that is no attribute.
int cKenmerkTekstControle::GetKenmerkType(const std::string& code) const {
    if (m_pBM == nullptr) {
        return -1;
    }
    const int type = m_pBM->GetKenmerkType(code);
    if (type >= 0 && m_nNiveau == 4) {
        const std::string voorwaarde = m_pBM->GetKenmerkVoorwaarde(code);
        if ((m_bSubLaagModus && Bevat(voorwaarde, "@NietBijSubLaag")) ||
            (!m_bSubLaagModus && Bevat(voorwaarde, "@AlleenBijSubLaag"))) {
            return -1;
        }
    }
    return type;
}

// Finds the attribute that a bare value code belongs to. The first attribute in set order whose
// list holds the value decides; when that one may not be used here the result is empty and the
// search does not go on.
std::string cKenmerkTekstControle::ZoekKenmerkBijWaarde(const std::string& waarde) const {
    if (m_pBM == nullptr) {
        return {};
    }
    for (int k = 1; k <= m_pBM->m_Kinderen.GetCount(); ++k) {
        const cKenmerk* kenmerk = m_pBM->m_Kinderen.GetAt(k);
        const cWaardeType* type = kenmerk->GetWaardeType();
        if (type == nullptr || type->m_nType != kWaardelijst) {
            continue;
        }
        for (int i = 1; i <= type->m_Items.GetCount(); ++i) {
            if (type->m_Items.GetAt(i)->m_sCode == waarde) {
                return GetKenmerkType(kenmerk->GetCode()) < 0 ? std::string() : kenmerk->GetCode();
            }
        }
    }
    return {};
}

// Reads from positie up to a blank outside quotes and brackets; einde is the index of that blank,
// or the text's size. With inGroep a "]" outside quotes ends the token too. Text before the first
// "=" goes to code, the rest to waarde: "A=[B=1 C] " gives code "A", waarde "[B=1 C]", isGroep set
// and einde 9.
cKenmerkTekstControle::Token cKenmerkTekstControle::LeesToken(const std::string& tekst,
                                                              std::size_t positie, bool inGroep) {
    Token token;
    token.begin = positie;
    bool inQuote = false;
    int diepte = 0;
    std::size_t i = positie;
    for (; i < tekst.size(); ++i) {
        const char teken = tekst[i];
        if (teken == '\'') {
            inQuote = !inQuote;
        } else if (!inQuote && teken == '[') {
            ++diepte;
            token.isGroep = true;
        } else if (!inQuote && teken == ']') {
            if (inGroep) {
                break;
            }
            --diepte;
        }
        // A stray "]" makes the depth negative; with <= 0 such a token still ends at the next
        // blank.
        const bool buiten = !inQuote && diepte <= 0;
        if (buiten && teken == ' ') {
            break;
        }
        if (!token.isGelijk) {
            if (teken == '=' && !inQuote) {
                token.isGelijk = true;
            } else {
                token.code += teken;
            }
        } else if (!(buiten && (teken == '=' || teken == ' '))) {
            // A second "=" outside quotes and brackets is not taken into the value, while one
            // inside them is.
            token.waarde += teken;
        }
    }
    token.einde = i;
    return token;
}

// Returns how much longer the text became, negative when it shrank. The token's positions must
// still fit m_sTekst. After a rewrite begin is still right but einde is not, so a second rewrite
// needs a corrected copy.
int cKenmerkTekstControle::Herschrijf(const Token& token, const std::string& nieuw) {
    const std::size_t oud = token.einde - token.begin;
    m_sTekst.replace(token.begin, oud, nieuw);
    return static_cast<int>(nieuw.size()) - static_cast<int>(oud);
}

bool cKenmerkTekstControle::ControleerToken(const Token& token, int& verschuiving) {
    // A group such as A=[B] has isGelijk set as well, so it has to be tested before the plain
    // value.
    if (!token.code.empty() && token.isGroep) {
        return ControleerGroep(token, verschuiving);
    }
    if (!token.code.empty() && token.isGelijk) {
        return ControleerWaarde(token, verschuiving);
    }
    if (!token.code.empty()) {
        return ControleerCode(token, verschuiving);
    }
    if (token.isGelijk) {
        Melding("Los '='-teken is niet toegestaan\t{ = }");
        return false;
    }
    // A token without code or "=" comes from two blanks in a row, for instance, and is no error.
    return true;
}

// Replaces the blank between a typed date and time by a hyphen. This must happen before the walk,
// because LeesToken would split the value at that blank. With X of type kDatumTijd, "X=01/02/2020
// 9:30" becomes "X=01/02/2020-9:30". One character takes the place of another, so no position
// moves.
void cKenmerkTekstControle::VerbindDatumEnTijd() {
    const auto isTijd = [](std::string_view woord) {
        const auto dubbelepunt = woord.find(':');
        // One or two characters, a colon and two more: "9:30" has its colon at 1 and a size of 4.
        // Without a colon find gives npos, which fails the upper limit.
        return dubbelepunt >= 1 && dubbelepunt <= 2 && woord.size() == dubbelepunt + 3 &&
               std::all_of(woord.begin(), woord.end(),
                           [](char teken) { return teken == ':' || isCijfer(teken); });
    };
    bool inQuote = false;
    for (std::size_t blank = 0; blank < m_sTekst.size(); ++blank) {
        if (m_sTekst[blank] == '\'') {
            inQuote = !inQuote;
        }
        if (inQuote || m_sTekst[blank] != ' ') {
            continue;
        }
        std::size_t begin = blank;
        // Stopping at "[" as well lets the first member of a group be recognised.
        while (begin > 0 && m_sTekst[begin - 1] != ' ' && m_sTekst[begin - 1] != '[') {
            --begin;
        }
        const std::string woord = m_sTekst.substr(begin, blank - begin);
        // When no blank or bracket follows, find_first_of gives npos and min turns that into the
        // end of the text. A blank at the very end leaves an empty word, which is no time.
        const auto na = std::min(m_sTekst.find_first_of(" ]", blank + 1), m_sTekst.size());
        const auto gelijk = woord.find('=');
        if (gelijk == std::string::npos || woord.find('\'') != std::string::npos ||
            !isTijd(std::string_view(m_sTekst).substr(blank + 1, na - blank - 1)) ||
            GetKenmerkType(ToUpper(woord.substr(0, gelijk))) != kDatumTijd) {
            continue;
        }
        const auto datum = LeesGetypteDatum(woord.substr(gelijk + 1), true);
        // Ten characters are a date alone. A longer result already holds a time, so nothing is
        // joined to it.
        if (datum && datum->size() == kDatumTijdBegin - 1) {
            m_sTekst[blank] = '-';
        }
    }
}

// Returns the given caret plus the changes in length of all tokens.
int cKenmerkTekstControle::ControleerTekst(int caret) {
    m_bSyntaxOk = false;
    VerbindDatumEnTijd();
    m_sTekst += ' ';
    std::size_t positie = 0;
    int resultaat = caret;
    bool fout = false;
    while (positie < m_sTekst.size()) {
        const Token token = LeesToken(m_sTekst, positie, false);
        int verschuiving = 0;
        if (!ControleerToken(token, verschuiving)) {
            fout = true;
        }
        resultaat += verschuiving;
        // einde belongs to the text before the rewrite; with the shift added it points at the
        // blank behind the new token, and one more steps over it. When "x1" becomes "K=X1", einde
        // 2 plus shift 2 plus 1 gives 5. The sum is made in int because a shift can be negative.
        positie = static_cast<std::size_t>(static_cast<int>(token.einde) + verschuiving) + 1;
    }
    m_sTekst.pop_back();
    // m_bSyntaxOk becomes true only here, so a check during typing leaves it false even when it
    // finds no error. Duplicates are looked for only when each token is right by itself.
    if (!fout && m_bVolledigeControle && ControleerDubbel()) {
        m_bSyntaxOk = true;
        m_Meldingen.clear();
        m_bMeldingenGewist = true;
        // A copy is used because ToonKenmerk blanks out what it has described. The blanks at both
        // ends let it find the first and last code, since it searches for a code with a blank in
        // front.
        std::string lijst = " " + m_sTekst + " ";
        ToonKenmerken(lijst, "");
    }
    return resultaat;
}

bool cKenmerkTekstControle::ControleerCode(const Token& token, int& verschuiving) {
    const std::string hint = "\t{ " + token.code + " }";
    const std::string code = ToUpper(token.code);
    verschuiving += Herschrijf(token, code);
    const int type = GetKenmerkType(code);
    const int begin = static_cast<int>(token.begin);
    if (type < 0) {
        // A bare word that is no attribute may be a value from a list; with m_bAutoKenmerk on, its
        // attribute is put in front of it.
        const std::string kenmerk = m_bAutoKenmerk ? ZoekKenmerkBijWaarde(code) : std::string();
        if (!kenmerk.empty()) {
            Token nu = token;
            // The text already holds the upper-case code, so the end is measured again before the
            // second rewrite.
            nu.einde = token.begin + code.size();
            verschuiving += Herschrijf(nu, kenmerk + "=" + code);
            return true;
        }
        Melding("\"" + code + "\" is geen kenmerk" + hint);
        Selecteer(begin, begin + static_cast<int>(code.size()) + 1);
        return false;
    }
    // Only type 0 may stand without a value.
    if (type > 0) {
        Melding("Aan het kenmerk \"" + code + "\" moet een waarde toegekend worden." + hint);
        Selecteer(begin, begin + static_cast<int>(code.size()) + 1);
        return false;
    }
    return true;
}

// Checks one CODE=value and puts its normal form in the text. The first branch that applies
// decides, and an empty melding means the value is accepted. Only values from a list are put in
// upper case; other types keep the case as typed.
bool cKenmerkTekstControle::ControleerWaarde(const Token& token, int& verschuiving) {
    const std::string hint = "\t{ " + token.code + "=" + token.waarde + " }";
    const std::string code = ToUpper(token.code);
    const int type = GetKenmerkType(code);
    std::string waarde = type == kWaardelijst ? ToUpper(token.waarde) : token.waarde;
    std::string melding;
    bool metSelectie = true;
    const auto toegekend = [&](const std::string& getoond, const char* einde) {
        return "Toegekende waarde \"" + getoond + "\" aan \"" + code + "\"" + einde;
    };
    // Empty values are caught first, so the branches for types above zero can count on at least
    // one character.
    if (waarde.empty() && type > 0) {
        melding = "Aan het kenmerk \"" + code + "\" moet een waarde toegekend worden";
    } else if (type < 0) {
        melding = "\"" + code + "\" is geen kenmerk";
    } else if (type == kGeenToekenning) {
        melding = "Aan het kenmerk \"" + code + "\" mag geen waarde toegekend worden.";
    } else if (type == kGeheel || type == kGeheelPositief) {
        long getal = 0;
        if (!HeelGetal(waarde, getal)) {
            melding = toegekend(waarde, " is geen correcte gehele waarde.");
        } else if (type == kGeheelPositief && getal < 0) {
            melding = toegekend(waarde, " is geen POSITIEVE gehele waarde.");
        }
    } else if (type == kDecimaal || type == kDecimaalPositief) {
        const std::string punt = Vervang(waarde, ',', '.');
        double getal = 0;
        if (!DecimaalGetal(punt, getal)) {
            melding = toegekend(punt, " is geen correcte decimale waarde.");
        } else if (type == kDecimaalPositief && getal < 0.0) {
            melding = toegekend(punt, " is geen POSITIEVE decimale waarde.");
        } else {
            // The number is checked with a point but written with a comma. For a positive decimal
            // "7,5" becomes "7.5", then "007.500" and finally "007,500". A refused number stays in
            // the text as typed.
            waarde = Vervang(type == kDecimaalPositief ? NulOpvulling(punt) : punt, '.', ',');
        }
    } else if (type == kDatum || type == kDatumTijd) {
        // A date the files could not keep stays as typed and is refused; a
        // line end typed behind the value, and what follows it, stay.
        const std::size_t einde = std::min(waarde.find_first_of("\t\r\n"), waarde.size());
        const std::string getypt = waarde.substr(0, einde);
        if (const auto geschreven = LeesGetypteDatum(getypt, type == kDatumTijd)) {
            waarde = *geschreven + waarde.substr(einde);
            melding = DatumFout(*geschreven);
            // The time starts behind the hyphen at index 10: "01/02/2020-09:30" gives "09:30". A
            // date that is already refused keeps its own message.
            if (melding.empty() && geschreven->size() > kDatumTijdBegin) {
                melding = TijdFout(geschreven->substr(kDatumTijdBegin));
            }
        } else {
            melding =
                toegekend(getypt, type == kDatum ? " is geen datum (dd/mm/jjjj)."
                                                 : " is geen datum en tijd (dd/mm/jjjj-uu:mm).");
        }
    } else if (type == kVrijeTekst) {
        if (waarde.front() != '\'') {
            waarde.insert(0, 1, '\'');
        }
        // A lone quote is both the first and the last character, so the size test is needed to
        // give it a partner. The text abc becomes 'abc'.
        if (waarde.size() < 2 || waarde.back() != '\'') {
            waarde += '\'';
        }
        const int maximum = m_pBM->GetMaxLengte(code);
        // The two enclosing quotes do not count: with a maximum of 10 the whole value may hold 12
        // characters. m_pBM is not null here, because without a set the type is -1 and an earlier
        // branch was taken.
        if (platform::characterCount(waarde) > static_cast<std::size_t>(maximum) + 2) {
            melding =
                "Maximale lengte vrije tekstveld (" + std::to_string(maximum) + ") overschreden.";
            metSelectie = false;
        }
    } else if (type == kWaardelijst) {
        const cKenmerk* kenmerk = m_pBM->ZoekKenmerk(code);
        bool gevonden = false;
        if (kenmerk != nullptr && kenmerk->GetWaardeType() != nullptr) {
            const cLijst<cWaardeItem>& items = kenmerk->GetWaardeType()->m_Items;
            for (int i = 1; i <= items.GetCount() && !gevonden; ++i) {
                gevonden = items.GetAt(i)->m_sCode == waarde;
            }
        }
        // An attribute or value type that cannot be found also ends here, so its value is refused.
        if (!gevonden) {
            melding = "De waarde \"" + waarde + "\" is geen correcte waarde voor het kenmerk \"" +
                      code + "\".";
        }
    } else if (type == kTijdsduur) {
        // The separators go in from left to right, since each one moves what follows to the place
        // the next call expects. "12304567" becomes "12:304567", "12:30:4567" and then
        // "12:30:45.67". Separators already typed at those places are kept.
        VoegIn(waarde, 2, ':');
        VoegIn(waarde, 5, ':');
        VoegIn(waarde, 8, '.');
        if (waarde.size() > 7) {
            melding = TijdFout(waarde);
        }
    }
    // The token is written back even when the value is refused, because the selection below is
    // measured in the rewritten text.
    verschuiving += Herschrijf(token, code + "=" + waarde);
    if (melding.empty()) {
        return true;
    }
    Melding(melding + hint);
    if (metSelectie) {
        // Starts behind the "=", so the selection covers the value and leaves the code out.
        const int begin = static_cast<int>(token.begin + code.size()) + 1;
        Selecteer(begin, begin + static_cast<int>(waarde.size()));
    }
    return false;
}

// Checks the members between the brackets one by one, directly in m_sTekst. The sum of their
// shifts goes back to ControleerTekst, which still holds the end of the whole group as it was
// before these rewrites.
bool cKenmerkTekstControle::ControleerGroep(const Token& token, int& verschuiving) {
    const std::string hint = "\t{ " + token.code + "=" + token.waarde + " }";
    const std::string code = ToUpper(token.code);
    if (GetKenmerkType(code) != kKenmerkGroep) {
        Melding("\"" + code + "\" is geen kenmerkgroep" + hint);
        return false;
    }
    // The extra 1 steps over the "=", which brings the position to the opening bracket.
    std::size_t positie = token.begin + token.code.size() + 1;
    if (positie < m_sTekst.size() && m_sTekst[positie] == '[') {
        ++positie;
    }
    bool goed = true;
    while (positie < m_sTekst.size() && m_sTekst[positie] != ']') {
        const Token lid = LeesToken(m_sTekst, positie, true);
        int lidVerschuiving = 0;
        if (!lid.code.empty() && lid.isGelijk) {
            // The check stands left of && so that it runs for every member; the other way round, a
            // first error would leave the later members unchecked and not rewritten.
            goed = ControleerWaarde(lid, lidVerschuiving) && goed;
        } else if (!lid.code.empty()) {
            goed = ControleerCode(lid, lidVerschuiving) && goed;
        } else if (lid.isGelijk) {
            Melding("Los '='-teken is niet toegestaan\t{ = }");
            goed = false;
        }
        verschuiving += lidVerschuiving;
        positie = static_cast<std::size_t>(static_cast<int>(lid.einde) + lidVerschuiving);
        // Only a blank is stepped over. A "]" must stay in place, because it ends the loop.
        if (positie < m_sTekst.size() && m_sTekst[positie] == ' ') {
            ++positie;
        }
    }
    return goed;
}

// Takes tokens from the front of a copy and looks for each one in what remains, so a token that
// occurs three times is reported twice. Whole tokens are compared: A=1 and A=2 are no duplicates.
bool cKenmerkTekstControle::ControleerDubbel() {
    std::string rest = m_sTekst + " ";
    rest.erase(0, rest.find_first_not_of(' '));
    bool goed = true;
    while (!rest.empty()) {
        if (rest.front() == ' ') {
            rest.erase(0, 1);
            continue;
        }
        std::string token;
        if (const auto blank = rest.find(' ');
            rest.substr(0, blank).find('[') != std::string::npos) {
            // A group can hold blanks, so it is cut at its bracket instead. Without a closing
            // bracket, npos takes the whole rest.
            const auto sluit = rest.find(']');
            token = rest.substr(0, sluit);
            rest.erase(0, sluit == std::string::npos ? sluit : sluit + 1);
        } else {
            token = rest.substr(0, blank);
            // The blank added at the start stays at the end of rest, so blank is not npos here.
            // That matters, as npos + 1 is 0 and would erase nothing, leaving the loop without an
            // end.
            rest.erase(0, blank + 1);
        }
        if (token.find('\'') != std::string::npos) {
            // Tokens with quotes are not compared. An odd number of quotes means the blank fell
            // inside the quoted value, so the rest of it is dropped too: from T='a b' C the token
            // is T='a, and b' goes with it.
            if (CountChar(token, '\'') % 2 != 0) {
                const auto quote = rest.find('\'');
                rest.erase(0, quote == std::string::npos ? quote : quote + 1);
            }
            continue;
        }
        if (token.empty()) {
            continue;
        }
        // The blanks around the token make only a whole token match, so A is not found in AB.
        // Quoted contents are blanked first, so words in a free text do not count as duplicates.
        const std::string overige = " " + ZonderQuoteInhoud(rest) + "~";
        if (overige.find(" " + token + " ") != std::string::npos) {
            Melding("De combinatie \"" + token + "\" komt meer dan \xE9\xE9n keer voor.\t{ " +
                    token + "}");
            goed = false;
        }
    }
    return goed;
}

// The result carries its own "=", so it can be put straight behind the name, and an empty value
// adds nothing. A code that is not in the list is shown as it is. m_pBM must be set, which
// ToonKenmerken has tested before it gets here.
std::string cKenmerkTekstControle::GetWaardeOmschrijving(const std::string& code,
                                                         const std::string& waarde) const {
    if (waarde.empty()) {
        return {};
    }
    const cKenmerk* kenmerk = m_pBM->ZoekKenmerk(code);
    if (kenmerk != nullptr && kenmerk->GetWaardeType() != nullptr &&
        kenmerk->GetWaardeType()->m_nType == kWaardelijst) {
        const cLijst<cWaardeItem>& items = kenmerk->GetWaardeType()->m_Items;
        for (int i = 1; i <= items.GetCount(); ++i) {
            if (items.GetAt(i)->m_sCode == waarde) {
                return "=" + items.GetAt(i)->m_sOmschrijving;
            }
        }
    }
    return "=" + waarde;
}

// The order of the set decides the order of the lines, not the order in which the attributes were
// typed.
void cKenmerkTekstControle::ToonKenmerken(std::string& tekst, const std::string& prefix) {
    if (m_pBM == nullptr) {
        return;
    }
    for (int k = 1; k <= m_pBM->m_Kinderen.GetCount(); ++k) {
        const cKenmerk* kenmerk = m_pBM->m_Kinderen.GetAt(k);
        ToonKenmerk(tekst, kenmerk->GetCode(), prefix);
        if (kenmerk->m_bGroep) {
            for (int l = 1; l <= kenmerk->m_Leden.GetCount(); ++l) {
                ToonKenmerk(tekst, kenmerk->m_Leden.GetAt(l)->GetCode(), "    ");
            }
        }
    }
}

// Adds a line for each place where the code occurs in tekst and blanks that place out. Messages
// are added directly, without Melding, because ControleerTekst has just emptied the list.
void cKenmerkTekstControle::ToonKenmerk(std::string& tekst, const std::string& code,
                                        const std::string& prefix) {
    const std::string naam = m_pBM->GetKenmerkNaam(code);
    // Overwriting instead of erasing keeps every position and the blanks between codes. It also
    // ends the loops below, which would otherwise find the same place again.
    const auto wis = [&tekst](std::size_t begin, std::size_t einde) {
        einde = std::min(einde, tekst.size());
        tekst.replace(begin, einde - begin, einde - begin, ' ');
    };
    // The group form goes first, because the search for the code with "=" further down would match
    // a group too.
    for (auto plek = BuitenQuotes(tekst, " " + code + "=["); plek != std::string::npos;
         plek = BuitenQuotes(tekst, " " + code + "=[")) {
        // plek is the blank before the code; 2 more than the code's size skips that blank and the
        // "=". With plek 0 and code AB the value starts at 4.
        const std::size_t begin = plek + code.size() + 2;
        const KopWaarde groep = LeesKopWaarde(std::string_view(tekst).substr(begin));
        m_Meldingen.push_back(naam + ":\t{ " + code + "=[" + groep.waarde + "]}");
        std::string leden = " " + groep.waarde + " ";
        ToonKenmerken(leden, "    ");
        wis(plek + 1, begin + groep.lengte);
    }
    for (auto plek = BuitenQuotes(tekst, " " + code + "="); plek != std::string::npos;
         plek = BuitenQuotes(tekst, " " + code + "=")) {
        const std::size_t begin = plek + code.size() + 2;
        const KopWaarde waarde = LeesKopWaarde(std::string_view(tekst).substr(begin));
        // A code without a name gets no line, yet it is still blanked below so that the loop can
        // go on.
        if (!naam.empty()) {
            m_Meldingen.push_back(prefix + naam + GetWaardeOmschrijving(code, waarde.waarde) +
                                  "\t{ " + code + "=" + tekst.substr(begin, waarde.lengte) + " }");
        }
        wis(plek + 1, begin + waarde.lengte);
    }
    for (auto plek = BuitenQuotes(tekst, " " + code + " "); plek != std::string::npos;
         plek = BuitenQuotes(tekst, " " + code + " ")) {
        if (!naam.empty()) {
            m_Meldingen.push_back(prefix + naam + "\t{ " + code + " }");
        }
        wis(plek + 1, plek + 1 + code.size());
    }
}

// The caret stands behind the character just typed, and the result is the new caret. Clearing
// m_bVolledigeControle keeps this check from looking for duplicates or building the description.
int cKenmerkTekstControle::OnChangeTekst(int caret) {
    m_bMeldingenGewist = false;
    m_bVolledigeControle = false;
    const int index = caret - 1;
    if (index < 0 || index >= static_cast<int>(m_sTekst.size())) {
        return caret;
    }
    const char teken = m_sTekst[static_cast<std::size_t>(index)];
    if (teken == ' ') {
        // A blank closes a token, so this is the moment to check. The caret goes in as the index
        // of the blank and comes back one further, behind it.
        return ControleerTekst(index) + 1;
    }
    if (teken != '=') {
        return index + 1;
    }
    // Walks back to the blank before the word, or to -1 at the start of the text. In "A=1 BC=" the
    // index is 6 and begin ends at 3, so the code is the 6 - 3 - 1 = 2 characters from 4. An "="
    // met on the way means a second one was typed.
    int begin = index - 1;
    bool dubbel = false;
    while (begin >= 0 && m_sTekst[static_cast<std::size_t>(begin)] != ' ') {
        dubbel = dubbel || m_sTekst[static_cast<std::size_t>(begin)] == '=';
        --begin;
    }
    const std::string getypt = m_sTekst.substr(static_cast<std::size_t>(begin + 1),
                                               static_cast<std::size_t>(index - begin - 1));
    // Replaces the whole list by one message. Setting the flag makes a later Melding add to it
    // instead of clearing it.
    const auto vervang = [&](const std::string& tekst) {
        m_Meldingen.assign(1, tekst + "\t{ " + getypt + "=}");
        m_bMeldingenGewist = true;
    };
    const std::string code = ToUpper(getypt);
    if (dubbel) {
        vervang("Dubbele '=' is niet toegestaan");
    } else if (code.empty()) {
        vervang("\"=\"-teken mag alleen na kenmerk code");
    } else if (const int type = GetKenmerkType(code); type < 0) {
        vervang("\"" + code + "\" is geen kenmerk");
    } else if (type == kGeenToekenning) {
        vervang("Aan het kenmerk \"" + code + "\" mag geen waarde toegekend worden");
    } else if (type == kVrijeTekst) {
        // Puts both quotes in at once and the caret between them: "T=" with index 1 becomes T=''
        // and the result is 3.
        m_sTekst.insert(static_cast<std::size_t>(index) + 1, "''");
        return index + 2;
    }
    return index + 1;
}

} // namespace delvo3
