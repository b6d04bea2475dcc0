// Checking header-data texts against the attribute set of their level.
#include "delvo3/description/value_checks.h"

#include "delvo3/description/attribute_set.h"
#include "delvo3/description/date_value.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "platform/text.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace delvo3 {

namespace {

// CheckKopGegevens puts this behind the text, after a blank, and eindMarker finds it again after
// rules have changed the text.
constexpr char kEindMarker = '~';
// A rule message that holds this is carried out as an assignment instead of being reported.
constexpr std::string_view kToekenningsMelding = ":=";
constexpr int kMinimumJaar = 1600;
constexpr int kMaximumJaar = 2099;
constexpr std::size_t kTijdLengte = 5;
// Length of dd-mm-jjjj. In a date with a time, one separator follows, so the time starts at index
// 11.
constexpr std::size_t kDatumLengte = 10;

// The number of characters of the leading integer (white space, sign,
// digits); 0 when there are no digits. The value is read too.
std::size_t leesGeheel(std::string_view tekst, long long& waarde) {
    // The result counts skipped white space as well: " 7" gives 2 and "12a" gives 2. Callers
    // compare it with the length of the text to see whether something was left unread.
    std::size_t i = 0;
    while (i < tekst.size() && (tekst[i] == ' ' || tekst[i] == '\t')) {
        ++i;
    }
    const bool negatief = i < tekst.size() && tekst[i] == '-';
    if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) {
        ++i;
    }
    const std::size_t cijfersBegin = i;
    waarde = 0;
    while (i < tekst.size() && isCijfer(tekst[i])) {
        // From 10^12 on, further digits are counted but no longer added. The value stays below
        // 10^13, so it cannot overflow, and a very long number is still accepted as a number with
        // the right sign.
        if (waarde < 1'000'000'000'000LL) {
            waarde = waarde * 10 + (tekst[i] - '0');
        }
        ++i;
    }
    // A sign or blanks without a digit give 0, not i; otherwise "-" would look completely read and
    // pass as a number.
    if (i == cijfersBegin) {
        waarde = 0;
        return 0;
    }
    if (negatief) {
        waarde = -waarde;
    }
    return i;
}

// As leesGeheel for a decimal number with at most one point and an optional exponent.
std::size_t leesDecimaal(std::string_view tekst, double& waarde) {
    std::size_t i = 0;
    while (i < tekst.size() && (tekst[i] == ' ' || tekst[i] == '\t')) {
        ++i;
    }
    // Starts after the white space, so that the part converted below begins with the sign, a digit
    // or the point.
    const std::size_t begin = i;
    if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) {
        ++i;
    }
    // Digits before and after the point count together, so "5." and ".5" are numbers and "." is
    // not.
    std::size_t cijfers = 0;
    for (; i < tekst.size() && isCijfer(tekst[i]); ++i) {
        ++cijfers;
    }
    if (i < tekst.size() && tekst[i] == '.') {
        ++i;
        for (; i < tekst.size() && isCijfer(tekst[i]); ++i) {
            ++cijfers;
        }
    }
    if (cijfers == 0) {
        waarde = 0.0;
        return 0;
    }
    // The exponent is taken only when a digit follows it. "1.5e3" is read to its end, while for
    // "1.5e" the result is 3 and the e stays unread, which makes the caller refuse the value.
    if (i < tekst.size() && (tekst[i] == 'e' || tekst[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < tekst.size() && (tekst[j] == '-' || tekst[j] == '+')) {
            ++j;
        }
        if (j < tekst.size() && isCijfer(tekst[j])) {
            while (j < tekst.size() && isCijfer(tekst[j])) {
                ++j;
            }
            i = j;
        }
    }
    // Only a point is understood as decimal mark here, so a comma has to be replaced before the
    // call.
    waarde = StrToDouble(tekst.substr(begin, i - begin), platform::DecimalMark::point);
    return i;
}

// Whether the text holds a character after its leading integer; an empty text does not.
bool nietGeheel(std::string_view tekst, long long& waarde) {
    // The value is set in both cases: "1a" gives true and leaves 1, "0b" gives true and leaves 0.
    // CheckDatum goes on to test the range of that value.
    return leesGeheel(tekst, waarde) < tekst.size();
}

// Guards substr, which throws when the start lies past the end of the text. The missing parts of a
// short date come out empty.
std::string deel(const std::string& tekst, std::size_t begin, std::size_t lengte) {
    return begin < tekst.size() ? tekst.substr(begin, lengte) : std::string();
}

// Replaces the message instead of adding to it, so of several calls on one message the last one
// counts.
void meld(std::string& melding, std::string_view tekst, const std::string& hint) {
    melding = std::string(tekst) + hint + "\n";
}

std::string toekenningMelding(const std::string& waarde, const std::string& code,
                              std::string_view wat) {
    return "Toegekende waarde \"" + waarde + "\" aan \"" + code + "\" is geen " + std::string(wat);
}

// Occurrences of the text, none overlapping another.
int telVoorkomens(const std::string& tekst, const std::string& gezocht) {
    // The text searched for must not be empty: the search would then find the same position again
    // and never end. The callers pass a blank followed by a code, so that a code is not found in
    // the tail of a longer one.
    int aantal = 0;
    for (auto p = tekst.find(gezocht); p != std::string::npos;
         p = tekst.find(gezocht, p + gezocht.size())) {
        ++aantal;
    }
    return aantal;
}

// The text with every character between single quotes made a blank.
std::string zonderQuoteInhoud(std::string tekst) {
    // Every character keeps its position and the quotes themselves stay. In T='x I=1' the I=1 is
    // blanked and is not counted as an occurrence of I.
    bool binnen = false;
    for (char& c : tekst) {
        if (c == '\'') {
            binnen = !binnen;
        } else if (binnen) {
            c = ' ';
        }
    }
    return tekst;
}

// Where the walked text ends: its last " ~", as the check appended it.
std::size_t eindMarker(const std::string& tekst) {
    // Searches from the back, so an earlier " ~" inside a value is not taken for the end. The
    // marker may have text behind it as long as a blank comes first. The result is the index of
    // the "~" itself, or the length of the text when there is no marker.
    const std::string marker = {' ', kEindMarker};
    // The test for p == 0 is needed because p - 1 would wrap around to npos, and the search would
    // start again from the end.
    for (auto p = tekst.rfind(marker); p != std::string::npos;
         p = p == 0 ? std::string::npos : tekst.rfind(marker, p - 1)) {
        if (p + 2 == tekst.size() || tekst[p + 2] == ' ') {
            return p + 1;
        }
    }
    return tekst.size();
}

// Where the walk goes on after a rule changed the text: the same token, so a
// change before it shifts the position.
std::size_t verschovenPositie(const std::string& oud, const std::string& nieuw,
                              std::size_t positie) {
    // Length of the part that both texts have in common from the start; the first change lies
    // there.
    std::size_t gelijk = 0;
    while (gelijk < oud.size() && gelijk < nieuw.size() && oud[gelijk] == nieuw[gelijk]) {
        ++gelijk;
    }
    if (gelijk >= positie) {
        return positie;
    }
    // With an old length of 20, a new length of 23, a change at 8 and position 15, the sum is 38
    // and the result 18, three further on. Adding before subtracting keeps the unsigned numbers
    // from going below zero. If the text shrank so far that the position would land before the
    // change, the walk goes on at the change.
    const std::size_t verschoven = positie + nieuw.size();
    return verschoven >= oud.size() + gelijk ? verschoven - oud.size() : gelijk;
}

// Calls the function with the code, whether an "=" follows it and the value
// of every token of the text: tokens end at blanks outside single quotes,
// the first "=" outside quotes ends the code, and the value keeps no "="
// nor blank that stands outside quotes.
template <class Functie> void VoorElkeToken(const std::string& tekst, Functie functie) {
    std::string code;
    std::string waarde;
    bool quote = false;
    bool isGelijk = false;
    bool leeg = true;
    // The flag leeg tells a gap between two blanks from a token such as "=", whose code and value
    // are both empty but which still has to be passed on.
    const auto sluitToken = [&] {
        if (!leeg) {
            functie(code, isGelijk, waarde);
        }
        code.clear();
        waarde.clear();
        isGelijk = false;
        leeg = true;
    };
    for (char c : " " + tekst + " ") {
        if (c == ' ' && !quote) {
            sluitToken();
            continue;
        }
        leeg = false;
        if (c == '\'') {
            quote = !quote;
        }
        if (!isGelijk && c == '=' && !quote) {
            isGelijk = true;
        } else if (!isGelijk) {
            code.push_back(c);
        } else if (quote || c != '=') {
            // The quotes are kept in the value, so T='' arrives as two characters, not as an empty
            // value.
            waarde.push_back(c);
        }
    }
    // With a quote left open, the blank added at the end belongs to the token and does not close
    // it; this call still hands that token over.
    sluitToken();
}

} // namespace

void CheckDatum(const std::string& waarde, std::string& melding, const std::string& hint) {
    long long dag = 0;
    long long maand = 0;
    long long jaar = 0;
    bool fout = false;
    // Later parts are still tested after a refusal. The flag keeps the last test from running on a
    // bad part, so DagenInMaand is asked only about a month from 1 to 12 and a year from 1600 to
    // 2099.
    const auto weiger = [&](std::string_view tekst) {
        meld(melding, tekst, hint);
        fout = true;
    };
    // The parts are taken by position: 0-1, 3-4 and 6-9. The characters between them are not
    // compared with anything.
    if (nietGeheel(deel(waarde, 0, 2), dag)) {
        weiger("Datumwaarde dag niet correct");
    }
    if (dag < 1 || dag > 31) {
        weiger("Datumwaarde dag moet tussen 1 en 31 liggen");
    }
    if (nietGeheel(deel(waarde, 3, 2), maand)) {
        weiger("Datumwaarde maand niet correct");
    }
    if (maand < 1 || maand > 12) {
        weiger("Datumwaarde maand moet tussen 1 en 12 liggen");
    }
    if (nietGeheel(deel(waarde, 6, 4), jaar)) {
        weiger("Datumwaarde jaar niet correct");
    }
    if (jaar < kMinimumJaar || jaar > kMaximumJaar) {
        weiger("Datumwaarde jaar moet tussen 1600 en 2099 liggen");
    }
    // Parts that each pass can still name a day the month does not have.
    if (!fout && dag > DagenInMaand(maand, jaar)) {
        weiger("Datumwaarde is niet correct");
    }
}

void CheckTijd(const std::string& waarde, std::string& melding, const std::string& hint) {
    // Returns at once, because the parts are taken from fixed positions; "9:30" has four
    // characters and its minutes would not start at index 3.
    if (waarde.size() != kTijdLengte) {
        meld(melding, "Tijdwaarde niet in orde (uu:mm)", hint);
        return;
    }
    long long uur = 0;
    long long minuut = 0;
    if (nietGeheel(deel(waarde, 0, 2), uur)) {
        meld(melding, "Tijdwaarde uur niet correct", hint);
    }
    if (uur > 23) {
        meld(melding, "Tijdwaarde uur moet kleiner zijn dan 24", hint);
    }
    if (nietGeheel(deel(waarde, 3, 2), minuut)) {
        meld(melding, "Tijdwaarde minuut niet correct", hint);
    }
    if (minuut > 59) {
        meld(melding, "Tijdwaarde minuut moet kleiner zijn dan 60", hint);
    }
}

// Returns an empty text when the value is accepted, otherwise one line with the message, a tab,
// the hint and a line end. The checks of whole texts add these lines together, and code that needs
// the message alone cuts it at the tab.
std::string cKenmerkSet::CheckKenmerkWaarde(const std::string& code,
                                            const std::string& waarde) const {
    const std::string hint = "\t{ " + code + "=" + waarde + " }";
    std::string melding;
    long long geheel = 0;
    double decimaal = 0.0;
    switch (GetKenmerkType(code)) {
    case -1:
        meld(melding, "\"" + code + "\" is geen kenmerk", hint);
        break;
    case kGeenToekenning:
        meld(melding, "Aan het kenmerk \"" + code + "\" mag geen waarde toegekend worden", hint);
        break;
    case kGeheel:
    case kGeheelPositief:
        // An empty value passes here and counts as 0, since no character is left unread.
        if (nietGeheel(waarde, geheel)) {
            meld(melding, toekenningMelding(waarde, code, "correcte gehele waarde"), hint);
        } else if (GetKenmerkType(code) == kGeheelPositief && geheel < 0) {
            meld(melding, toekenningMelding(waarde, code, "POSITIEVE gehele waarde"), hint);
        }
        break;
    case kDecimaal:
    case kDecimaalPositief: {
        // Turns each comma into a point, so both marks are accepted. "1,5,2" becomes "1.5.2", of
        // which only three of the five characters are read, and the value is refused.
        const std::string punt = ReplaceStr(waarde, ",", ".");
        if (leesDecimaal(punt, decimaal) < punt.size()) {
            meld(melding, toekenningMelding(waarde, code, "correcte decimale waarde"), hint);
        } else if (GetKenmerkType(code) == kDecimaalPositief && !(decimaal >= 0.0)) {
            meld(melding, toekenningMelding(waarde, code, "POSITIEVE decimale waarde"), hint);
        }
        break;
    }
    case kDatum:
        CheckDatum(waarde, melding, hint);
        break;
    case kDatumTijd:
        CheckDatum(waarde, melding, hint);
        // A date without a time passes. A separator with nothing behind it does not, because
        // CheckTijd then gets an empty text.
        if (melding.empty() && waarde.size() > kDatumLengte) {
            CheckTijd(waarde.substr(kDatumLengte + 1), melding, hint);
        }
        break;
    case kTijdsduur:
        CheckTijd(waarde, melding, hint);
        break;
    case kVrijeTekst: {
        // The two added to the maximum below are for the quotes around the value: with a maximum
        // of 5, 'abcde' has 7 characters and passes, and 'abcdef' has 8 and does not.
        const int maximum = GetMaxLengte(code);
        // Letters count, a carried one as one; the quotes do not.
        if (platform::characterCount(waarde) > static_cast<std::size_t>(maximum) + 2) {
            meld(melding, "Maximale lengte vrije textveld (" + IntToStr(maximum) + ") overschreden",
                 hint);
        } else if (waarde.empty() || waarde == "''") {
            meld(melding, "Het kenmerk " + code + " is een tekstveld en mag niet leeg zijn", hint);
        }
        break;
    }
    case kWaardelijst: {
        const cKenmerk* kenmerk = ZoekKenmerk(code);
        bool gevonden = false;
        if (kenmerk != nullptr && kenmerk->GetWaardeType() != nullptr) {
            const auto& items = kenmerk->GetWaardeType()->m_Items;
            // Codes are compared exactly, capitals included, so "z" does not match the code "Z".
            for (int k = 1; k <= items.GetCount() && !gevonden; ++k) {
                gevonden = items.GetAt(k)->m_sCode == waarde;
            }
        }
        if (!gevonden) {
            meld(melding,
                 "De waarde \"" + waarde + "\" is geen correcte waarde voor het kenmerk \"" + code +
                     "\"",
                 hint);
        }
        break;
    }
    // A group has no case of its own, so any value given to it passes; its members are checked as
    // separate tokens and counted elsewhere.
    default:
        break;
    }
    return melding;
}

std::string cKenmerkSet::CheckToekenning(const std::string& code) const {
    const std::string hint = "\t{ " + code + " }";
    const int type = GetKenmerkType(code);
    std::string melding;
    if (type == -1) {
        // Relies on the order of the type codes: an unknown code gives -1, kGeenToekenning may
        // stand without a value, and every type above it needs one.
        meld(melding, "\"" + code + "\" is geen kenmerk", hint);
    } else if (type > kGeenToekenning) {
        meld(melding, "Aan het kenmerk \"" + code + "\" moet een waarde toegekend worden", hint);
    }
    return melding;
}

// Judges each token by itself, without counting occurrences or applying rules, and leaves the
// status alone. Groups should have been written flat before the call, as CheckKopGegevens does.
std::string cKenmerkSet::CheckKenmerkTekst(const std::string& tekst) const {
    std::string rapport;
    VoorElkeToken(tekst, [&](const std::string& code, bool isGelijk, const std::string& waarde) {
        if (!code.empty() && isGelijk) {
            rapport += CheckKenmerkWaarde(code, waarde);
        } else if (!code.empty()) {
            rapport += CheckToekenning(code);
        } else if (isGelijk) {
            rapport += "Los '='-teken is niet toegestaan\t{ = }\n";
        }
    });
    return rapport;
}

// Walks through the text with a counter for open groups and gathers the tokens outside them whose
// code is known only as a member of a group. The result follows the order of the text and repeats
// a token that occurs twice.
std::vector<LosGroepslid> LedenBuitenHunGroep(const cKenmerkSet& set, const std::string& tekst) {
    std::vector<LosGroepslid> los;
    // The group whose members this is; a member of it is found by its code.
    const auto groepVan = [&set](const std::string& code) -> const cKenmerk* {
        // When two groups have a member with the same code, the first group in the set is the one
        // named.
        for (int k = 1; k <= set.m_Kinderen.GetCount(); ++k) {
            const cKenmerk& groep = *set.m_Kinderen.GetAt(k);
            for (int l = 1; l <= groep.m_Leden.GetCount(); ++l) {
                if (groep.m_Leden.GetAt(l)->GetCode() == code) {
                    return &groep;
                }
            }
        }
        return nullptr;
    };
    int diepte = 0;
    std::string token;
    bool quote = false;
    const auto sluitToken = [&] {
        // Without an "=", find gives npos and the whole token is the code.
        const std::string code = token.substr(0, token.find('='));
        // A code that the set also knows by itself is not loose, and neither is the token that
        // opens a group.
        if (diepte == 0 && !code.empty() && !token.ends_with('[') && !set.IsKenmerk(code)) {
            if (const cKenmerk* groep = groepVan(code)) {
                los.push_back({token, groep->GetCode()});
            }
        }
        token.clear();
    };
    for (const char c : tekst + " ") {
        if (c == '\'') {
            quote = !quote;
        }
        if (!quote && c == ' ') {
            sluitToken();
            continue;
        }
        if (!quote && c == ']') {
            // The token is closed before the counter goes down, so the last member in G=[ a=1 a=2]
            // still counts as inside. The lower bound of 0 keeps a lone "]" from making the rest
            // of the text look nested.
            sluitToken();
            diepte = std::max(0, diepte - 1);
            continue;
        }
        token.push_back(c);
        // The counter goes up in the middle of the token. In G=[a=1] the token grows on to
        // "G=[a=1" and is closed at depth 1, so it is passed over.
        if (!quote && token.ends_with(kGroepOpen)) {
            ++diepte;
        }
    }
    return los;
}

std::string LosGroepslidMelding(const LosGroepslid& lid) {
    return "\"" + lid.token + "\" hoort bij de kenmerkgroep " + lid.groep +
           " en wordt alleen binnen " + lid.groep + "=[...] bewaard";
}

std::string OnmogelijkeDatums(const cKenmerkSet& set, const std::string& tekst) {
    // Here "]" becomes a blank, so that a date just before it ends there and does not take the
    // bracket into its value.
    const std::string vlak =
        ReplaceStr(ReplaceStr(tekst, kGroepOpen, "=" + std::string(kGroepWaarde)), "]", " ");
    std::string rapport;
    VoorElkeToken(vlak, [&](const std::string& code, bool isGelijk, const std::string& waarde) {
        const int type = set.GetKenmerkType(code);
        // An empty date is left out here, although CheckKenmerkWaarde itself would refuse it.
        if (isGelijk && !waarde.empty() && (type == kDatum || type == kDatumTijd)) {
            rapport += set.CheckKenmerkWaarde(code, waarde);
        }
    });
    return rapport;
}

std::string cKenmerkSet::CheckAantalVoorkomens(const std::string& tekst) const {
    // The blank added at the end makes sure that the search for the end of the first token finds
    // one.
    std::string t = TrimStr(tekst) + " ";
    const auto blank = t.find(' ');
    // The first token names the group and must end in "=" and one character, as in "G=1", because
    // exactly two characters are cut off to get the code.
    const std::string eerste = t.substr(0, blank);
    const std::string groepCode =
        eerste.size() >= 2 ? eerste.substr(0, eerste.size() - 2) : std::string();
    // Keeps its leading blank, so that the first member is also found by the pattern of blank,
    // code and "=".
    const std::string rest = t.substr(blank);
    const cKenmerk* groep = EigenKenmerk(groepCode);
    // An unknown group gives no message here; the check of the tokens names unknown codes.
    if (groep == nullptr) {
        return {};
    }
    std::string rapport;
    for (int k = 1; k <= groep->m_Leden.GetCount(); ++k) {
        const cKenmerk& lid = *groep->m_Leden.GetAt(k);
        // Only the maximum is tested. For G=1 a=1 a=2 a=3 and a maximum of 2 the count is 3, which
        // gives one line with all the members in its hint.
        if (telVoorkomens(rest, " " + lid.GetCode() + "=") > lid.m_nMaxVoorkomens) {
            rapport += "'" + lid.GetNaam() + "' komt teveel voor\t{ " + TrimStr(rest) + " }\n";
        }
    }
    return rapport;
}

std::string cKenmerkSet::CheckGroepVoorkomens(std::string tekst) const {
    std::string rapport;
    // Each round cuts the text off behind the group it has handled, so the search starts from the
    // front again and the loop ends.
    for (auto open = tekst.find(kGroepOpen); open != std::string::npos;
         open = tekst.find(kGroepOpen)) {
        const auto blank = tekst.rfind(' ', open);
        const auto codeBegin = blank == std::string::npos ? 0 : blank + 1;
        // Without a closing bracket the members run to the end of the text, and this is the last
        // round.
        const auto sluit = tekst.find(']', open);
        const auto binnenBegin = open + kGroepOpen.size();
        const std::string binnen = tekst.substr(
            binnenBegin, sluit == std::string::npos ? std::string::npos : sluit - binnenBegin);
        // Rewrites G=[a=1 a=2] as "G=1 a=1 a=2", the form that CheckAantalVoorkomens takes apart.
        rapport +=
            CheckAantalVoorkomens(tekst.substr(codeBegin, open - codeBegin) + "=1 " + binnen);
        tekst = sluit == std::string::npos ? std::string() : tekst.substr(sluit + 1);
    }
    return rapport;
}

std::string cKenmerkSet::PasToekenningenToe(const std::string& meldingen, std::string& n,
                                            std::string& recordTekst) const {
    // A quick way out for reports without an assignment, which are returned unchanged.
    if (meldingen.find(kToekenningsMelding) == std::string::npos) {
        return meldingen;
    }
    std::string behouden;
    std::string rest = meldingen;
    while (!rest.empty()) {
        // Takes the first line off rest; the loop ends because rest gets shorter.
        const std::string regel = sGetNextPart(rest, "\n");
        // Looks only before the tab, since the hint repeats the text of the record and a ":=" in
        // there is no assignment.
        const std::string melding = regel.substr(0, regel.find('\t'));
        const auto toekenning = melding.find(kToekenningsMelding);
        if (toekenning == std::string::npos) {
            behouden += regel + "\n";
            continue;
        }
        // From "B:=5" this takes code B and value 5.
        const std::string code = TrimStr(std::string_view(melding).substr(0, toekenning));
        const std::string waarde =
            TrimStr(std::string_view(melding).substr(toekenning + kToekenningsMelding.size()));
        // Both texts are changed: n so that the rules of later tokens see the new value, and
        // recordTekst so that the caller receives it.
        n = SetKenmerkWaarde(n, code, waarde);
        recordTekst = SetKenmerkWaarde(recordTekst, code, waarde);
    }
    return behouden;
}

// Works in stages: groups and loose members are checked on the text with its brackets, then the
// flat text is checked token by token, and last the walk counts occurrences and runs the rules. A
// status other than 0 ends the walk, and the result is then that status with its context instead
// of the report. Assignments made before that point stay in recordTekst.
std::string cKenmerkSet::CheckKopGegevens(const std::string& sleutelTekst, std::string& recordTekst,
                                          int aantalKinderen, int niveau, const cRecord* record,
                                          bool groepLedenTekst) {
    m_nStatus = 0;
    m_sFoutContext.clear();
    // The texts are joined as they are, so the key has to end in a blank or the record has to
    // begin with one.
    std::string n = sleutelTekst + recordTekst;
    // A leading 1 marks a sublayer. It is taken off here and comes back below as the code 1, in
    // the place where other records get 0.
    const bool subLaag = n.starts_with('1');
    if (subLaag) {
        n.erase(0, 1);
    }
    // Has to come before the brackets are replaced, because the bounds of a group cannot be found
    // afterwards.
    std::string rapport = groepLedenTekst ? CheckAantalVoorkomens(n) : CheckGroepVoorkomens(n);
    if (!groepLedenTekst) {
        for (const LosGroepslid& lid : LedenBuitenHunGroep(*this, n)) {
            rapport += LosGroepslidMelding(lid) + "\t{ " + lid.token + " }\n";
        }
    }
    n = ReplaceStr(ReplaceStr(n, kGroepOpen, "=" + std::string(kGroepWaarde)), "]", "");
    rapport += CheckKenmerkTekst(n);

    // The 0 or 1 is walked like any other code, so the set must know it and its own rules are run.
    // A text of group members gets only a blank and no such code.
    const std::string voorzet = groepLedenTekst ? " " : subLaag ? " 1 " : " 0 ";
    n = voorzet + n + " " + kEindMarker;
    // Made once, before the walk, so occurrences are counted in the text as it was given and
    // values assigned by rules do not change the counts.
    const std::string telTekst =
        zonderQuoteInhoud(" " + n.substr(0, eindMarker(n))) + n.substr(eindMarker(n));

    std::unique_ptr<cVoorwaarden> regels;
    // Running out of memory is not passed on as an exception: the pointer stays empty, and the
    // walk reports it as a status at the first known code whose rules are due.
    try {
        regels = std::make_unique<cVoorwaarden>();
    } catch (const std::bad_alloc&) {
        regels.reset();
    }

    // Both numbers are positions in n and have to be worked out again whenever a rule changes n.
    std::size_t einde = eindMarker(n);
    std::size_t i = 0;
    while (i < einde && m_nStatus == 0) {
        // The code: up to "=", a blank or the end; quoted parts in it are dropped.
        std::string code;
        bool quote = false;
        while (i < einde && n[i] != '=' && n[i] != ' ') {
            if (n[i] == '\'') {
                quote = !quote;
            } else if (!quote) {
                code.push_back(n[i]);
            }
            ++i;
        }
        if (quote) {
            m_nStatus = kQuoteNietGesloten;
        }
        const auto tokenEinde = std::min(n.find(' ', i), einde);
        const std::string tokenTekst = " " + code + n.substr(i, tokenEinde - i) + " ";

        if (!code.empty() && m_nStatus == 0) {
            // Set before the tests below, so that a status they give names this token, as in T.X.
            m_sFoutContext = m_sNaam + "." + code;
            const cKenmerk* kenmerk = ZoekKenmerk(code);
            // A code found by ZoekKenmerk that is not the set's own belongs to a member of a
            // group. Members are not counted here, since their limits hold for each group and not
            // for the whole text.
            const bool lid = kenmerk != nullptr && EigenKenmerk(code) != kenmerk;
            if (kenmerk != nullptr && !lid) {
                const bool pseudo = code == "0" || code == "1";
                const int aantal = telVoorkomens(telTekst, " " + code + (pseudo ? "" : "="));
                if (aantal > kenmerk->m_nMaxVoorkomens) {
                    m_nStatus = kTeVaakVoorkomend;
                } else if (aantal < kenmerk->m_nMinVoorkomens) {
                    m_nStatus = kTeWeinigVoorkomend;
                }
            }
            if (kenmerk != nullptr && m_nStatus == 0 && regels == nullptr) {
                m_nStatus = kRegelsetNietGemaakt;
            } else if (kenmerk != nullptr && m_nStatus == 0) {
                // One rule set serves the whole walk: for each token it is reset to that
                // attribute's rules and given the same surroundings again.
                regels->Reset(kenmerk->GetVoorwaarde(), code);
                regels->m_sTokenTekst = tokenTekst;
                regels->m_nNiveau = niveau;
                regels->m_pRecord = record;
                regels->m_nAantalKinderen = aantalKinderen;
                // The copy is compared with n afterwards, to find out how far an assignment has
                // moved the present token.
                const std::string oud = n;
                // The rules get the text without the 0 or 1 that was put in front of it.
                const std::string meldingen = regels->CheckAll(n.substr(voorzet.size()));
                rapport += PasToekenningenToe(meldingen, n, recordTekst);
                i = verschovenPositie(oud, n, i);
                einde = eindMarker(n);
                // The expression is the context only of a failure; otherwise the token keeps it.
                m_nStatus = regels->m_nStatus;
                if (m_nStatus != 0) {
                    m_sFoutContext = regels->m_sFoutContext;
                }
            } else if (kenmerk == nullptr && m_nStatus == 0) {
                // Ends the walk, so the message about this code that is already in the report
                // gives way to the status.
                m_nStatus = kGeenKenmerk;
            }
        }

        // Over the value, then the blanks before the next token.
        if (i < einde && n[i] == '=') {
            ++i;
            bool binnen = false;
            // Blanks between quotes belong to the value, so 'a b' is passed over as one value.
            while (i < einde && (binnen || n[i] != ' ')) {
                if (n[i] == '\'') {
                    binnen = !binnen;
                }
                ++i;
            }
            // An open quote has run on to the end of the text. A status that is already set is
            // kept, so the first failure is the one returned.
            if (binnen && m_nStatus == 0) {
                m_nStatus = kQuoteNietGesloten;
            }
        }
        while (i < einde && n[i] == ' ') {
            ++i;
        }
    }
    if (m_nStatus != 0) {
        return IntToStr(m_nStatus) + "$" + m_sFoutContext;
    }
    return rapport;
}

} // namespace delvo3
