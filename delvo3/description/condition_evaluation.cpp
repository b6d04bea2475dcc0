// Running the rules of a condition text against one record: functions,
// references and codes become numbers and text literals, which the expression
// evaluator computes.
#include "delvo3/description/condition_rule.h"
#include "delvo3/description/condition_rule_set.h"
#include "delvo3/description/expression_evaluator.h"
#include "delvo3/description/header_data_value.h"
#include "delvo3/description/record.h"
#include "delvo3/description/value_checks.h"
#include "delvo3/model/string_helpers.h"
#include "framework/helpers/text_helpers.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace delvo3 {

namespace {

// Lacks the "/" of the set below, so a date such as 12/05/1990 stays one term during expansion and
// leesWaarde can turn it round.
constexpr std::string_view kExpansieTekens = "!#$~*+-<>=[]&|() .;:";
constexpr std::string_view kVergelijkTekens = "!#$~*/+-<>=[]&|() .;:";
constexpr std::string_view kGetalTekens = "0123456789,e~";
// Opens a text literal, which runs to the next separator: `ja.
constexpr char kTekstTeken = '`';
// Put behind the expression as a sentinel, so that the last term also has a separator after it;
// VergelijkTeksten cuts the text off there.
constexpr char kEindeTeken = '.';
constexpr char kAanwezig = '$';
constexpr std::string_view kNiveauGrens = "^";

// The index in this array is passed on as the reference number, so the order must stay equal to
// that of the kRef constants.
constexpr std::array<std::string_view, 8> kNiveauNamen = {
    "OBJECT",      "KOLOMGROEP",   "KOLOM",       "LAAG",
    "LAAG_EERSTE", "LAAG_LAATSTE", "LAAG_VORIGE", "LAAG_VOLGENDE"};

struct Functie {
    std::string_view naam;
    std::string_view vervanging;
};

// Names are compared whole and with case. "$" is itself worked out later in ExpandTerms, which is
// why functions are replaced first.
constexpr std::array<Functie, 8> kVasteFuncties = {{
    {"@AND", "&"},
    {"@OR", "|"},
    {"@NOT", "!"},
    {"@NEG", "~"},
    {"@VERPLICHT", "$"},
    {"@DEFINED", "$"},
    {"@AlleenBijSubLaag", "1"},
    {"@NietBijSubLaag", "1"},
}};
constexpr std::string_view kLagenAanwezig = "@LagenAanwezig";
constexpr std::string_view kFormaat = "@FORMAT";

// Gives the text's size instead of npos, so callers can subtract positions to get a length.
std::size_t volgendTeken(const std::string& tekst, std::string_view tekens, std::size_t vanaf) {
    const auto p = tekst.find_first_of(tekens, vanaf);
    return p == std::string::npos ? tekst.size() : p;
}

bool isEen(char c, std::string_view tekens) {
    return tekens.find(c) != std::string_view::npos;
}

// An empty text passes, so an empty unquoted value does not become a text literal.
bool alleenGetalTekens(std::string_view tekst, std::string_view ookToegestaan) {
    for (char c : tekst) {
        if (!isEen(c, kGetalTekens) && !isEen(c, ookToegestaan)) {
            return false;
        }
    }
    return true;
}

std::size_t naCijfers(const std::string& tekst, std::size_t vanaf) {
    while (vanaf < tekst.size() && isCijfer(tekst[vanaf])) {
        ++vanaf;
    }
    return vanaf;
}

// A depth or other decimal may be written with a point ("0.6", as a layer's
// key or a value read from a file), which ends a term of the condition
// language: the number is taken whole, with the language's decimal comma.
std::string leesGetal(const std::string& tekst, std::size_t begin, std::size_t einde) {
    std::string getal = tekst.substr(begin, einde - begin);
    // The point counts as a decimal point when all before it from begin is digits and a digit
    // follows: "12.5" gives "12,5", but "A.5" gives "A" and "12." gives "12".
    const bool punt = einde + 1 < tekst.size() && tekst[einde] == '.' &&
                      isCijfer(tekst[einde + 1]) && naCijfers(tekst, begin) == einde;
    if (punt) {
        getal += "," + tekst.substr(einde + 1, naCijfers(tekst, einde + 1) - einde - 1);
    }
    // Decimals beyond what a number term of the evaluator holds are left off.
    const auto komma = getal.find(',');
    if (getal.size() > kMaxTokenLengte && komma != std::string::npos &&
        getal.find_first_not_of("0123456789,") == std::string::npos) {
        // The whole part is never cut. With a limit of 4, "123,456" becomes "123," and then "123",
        // while "123456,7" becomes "123456".
        getal.resize(std::max(komma, kMaxTokenLengte));
        if (getal.back() == ',') {
            getal.pop_back();
        }
    }
    return getal;
}

// A value as the condition language reads it from a text, starting at begin:
// a leading "-" becomes "~"; the value runs to the next separator, a number
// to its end; quotes are dropped; a value that is not a number becomes a text
// literal.
std::string leesWaarde(const std::string& tekst, std::size_t begin, std::string_view scheiding,
                       bool metDatum) {
    std::string teken;
    if (begin < tekst.size() && tekst[begin] == '-') {
        teken = "~";
        ++begin;
    }
    const std::string ruw = leesGetal(tekst, begin, volgendTeken(tekst, scheiding, begin));
    std::string waarde = ruw;
    if (ruw.starts_with('\'')) {
        // The size test guards a lone quote, for which size() - 2 would wrap round.
        waarde = ruw.size() >= 2 ? ruw.substr(1, ruw.size() - 2) : std::string();
    } else if (metDatum && std::count(ruw.begin(), ruw.end(), '/') == 2) {
        // Day and month are taken off the front, leaving the year: 12/05/1990 becomes 19900512, so
        // that dates with two-digit days and months compare in time order as numbers.
        std::string rest = ruw;
        const std::string dag = sGetNextToken(rest, "/", 1);
        const std::string maand = sGetNextToken(rest, "/", 1);
        waarde = rest + maand + dag;
    }
    // Judged on the raw value with its quotes, so '12' becomes the text `12 and a bare 12 stays a
    // number. The slash is allowed for dates, which have to stay numbers.
    const bool tekstWaarde = !alleenGetalTekens(ruw, metDatum ? "/" : "");
    return (tekstWaarde ? std::string(1, kTekstTeken) : std::string()) + teken + waarde;
}

// Converting a double outside the range of int is undefined, so such values are clamped first and
// NaN becomes 0. Fractions are cut off: 0.6 gives 0, which counts as false.
int naarGeheel(double waarde) {
    if (std::isnan(waarde)) {
        return 0;
    }
    if (waarde >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (waarde <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(waarde);
}

// Where the value of the code's assignment starts in the text; a code must
// stand at the start or after a blank, so "T" is not found inside "DAT=".
std::size_t waardeVan(const std::string& tekst, const std::string& code) {
    // In "DAT=1 T=2" the code "T" is first met inside "DAT=" and passed over because an "A"
    // precedes it; the second hit gives position 8, the "2".
    const std::string gezocht = TrimStr(code) + "=";
    for (auto p = tekst.find(gezocht); p != std::string::npos; p = tekst.find(gezocht, p + 1)) {
        if (p == 0 || tekst[p - 1] == ' ') {
            return p + gezocht.size();
        }
    }
    return std::string::npos;
}

} // namespace

std::string cVoorwaarden::CheckAll(const std::string& tekst) {
    m_nStatus = 0;
    std::string meldingen;
    // Stops at the first rule that leaves a status, keeping the messages gathered so far.
    for (int k = 1; k <= m_Regels.GetCount() && m_nStatus == 0; ++k) {
        cVoorwaarde& regel = *m_Regels.GetAt(k);
        // A rule reads level, child count and record from its own fields, so they must be handed
        // over before each Check.
        regel.m_nAantalKinderen = m_nAantalKinderen;
        regel.m_sTokenTekst = m_sTokenTekst;
        regel.m_nNiveau = m_nNiveau;
        regel.m_pRecord = m_pRecord;
        meldingen += regel.Check(tekst);
        m_nStatus = regel.m_nStatus;
        // Taken over after every rule; when the loop stops on an error this is the expression that
        // caused it.
        m_sFoutContext = regel.m_sLaatsteExpressie;
    }
    return meldingen;
}

std::string cVoorwaarde::Check(const std::string& tekst) {
    m_nStatus = 0;
    // The added blank lets searches for " CODE=" also find the first assignment in the text.
    m_sGecontroleerdeTekst = " " + tekst;
    // The rule is "if condition then consequence": it holds when the condition gives 0 or the
    // consequence does not. An empty condition leaves it to the consequence. A condition that
    // fails with a status also gives 0, so no message appears and the status tells of the failure.
    const bool geldt =
        (!m_sConditie.empty() && Evaluate(m_sConditie) == 0) || Evaluate(m_sConsequentie) != 0;
    return geldt ? std::string() : m_sMelding + "\t{" + m_sTokenTekst + "}\n";
}

// With the text "T='ja' D=5", the expression "T=`ja&D>3" expands to "`ja=`ja&5>3."; comparing the
// texts leaves "1&5>3" for the evaluator. A 0 can be a result or an error, so callers must look at
// m_nStatus as well.
int cVoorwaarde::Evaluate(const std::string& expressie) {
    m_sLaatsteExpressie = expressie;
    std::string uitgewerkt = ExpandTerms(expressie);
    if (m_nStatus != 0) {
        return 0;
    }
    uitgewerkt = VergelijkTeksten(uitgewerkt);
    return naarGeheel(EvaluateExpression(uitgewerkt));
}

// Gives what replaces the function name; na is the expression after that name. An unknown function
// gives an empty replacement without setting a status.
std::string cVoorwaarde::VervangFunctie(const std::string& naam, std::string& na) {
    for (const Functie& functie : kVasteFuncties) {
        if (naam == functie.naam) {
            return std::string(functie.vervanging);
        }
    }
    if (naam == kLagenAanwezig) {
        // Having children matters at the column group and column levels; elsewhere the answer is
        // 1.
        const bool metKinderen = m_nNiveau == kNiveauKolomGroep || m_nNiveau == kNiveauKolom;
        return !metKinderen || m_nAantalKinderen > 0 ? "1" : "0";
    }
    if (naam != kFormaat) {
        return {};
    }
    const auto open = na.find('"');
    if (open == std::string::npos) {
        m_nStatus = kFormaatZonderOpening;
        return {};
    }
    const auto sluit = na.find('"', open + 1);
    if (sluit == std::string::npos) {
        m_nStatus = kFormaatZonderSluiting;
        return {};
    }
    const std::string patroon = "\"" + na.substr(open + 1, sluit - open - 1) + "\"";
    // Takes the pattern out of the expression, also when the attribute turns out to be absent;
    // otherwise its characters would be expanded as codes.
    na = na.substr(sluit + 1);
    const auto toekenning = m_sGecontroleerdeTekst.find(" " + m_sCode + "=");
    if (toekenning == std::string::npos) {
        return {};
    }
    // The value meant is the attribute's own quoted text, a doubled quote in it
    // being one quote.
    const auto quote = m_sGecontroleerdeTekst.find('\'', toekenning);
    if (quote == std::string::npos) {
        return CheckFormat(m_sGecontroleerdeTekst.substr(toekenning + 1, 1), patroon);
    }
    const std::string_view vanaf = std::string_view(m_sGecontroleerdeTekst).substr(quote);
    const KopWaarde gelezen = LeesKopWaarde(vanaf);
    // An unclosed quote is checked as it stands.
    const bool gesloten =
        !gelezen.waarde.empty() || (gelezen.lengte == 2 && vanaf.starts_with("''"));
    return CheckFormat(gesloten ? "'" + gelezen.waarde + "'" : std::string(vanaf), patroon);
}

// The order of the steps matters: functions bring in "$" signs, references must be gone before the
// plain "$" and code steps would read their level names as codes, and codes come last.
std::string cVoorwaarde::ExpandTerms(const std::string& expressie) {
    std::string e = expressie + kEindeTeken;

    for (auto p = e.find('@'); p != std::string::npos; p = e.find('@')) {
        const auto einde = volgendTeken(e, kExpansieTekens, p + 1);
        const std::string naam = e.substr(p, einde - p);
        std::string na = TrimStr(std::string_view(e).substr(einde));
        const std::string vervanging = VervangFunctie(naam, na);
        e = TrimStr(std::string_view(e).substr(0, p)) + vervanging + na;
    }

    // Each pair becomes one operator and a blank. The "=" has to go, or VergelijkTeksten would
    // take it for an equality; the blanks are erased there.
    e = ReplaceStr(ReplaceStr(e, ">=", "] "), "<=", "[ ");

    // Presence goes first: the pass for values would otherwise find "KOLOM^T" inside "$KOLOM^T"
    // and put the value behind the "$".
    for (const bool aanwezigheid : {true, false}) {
        for (std::size_t index = 0; index < kNiveauNamen.size(); ++index) {
            const std::string prefix = (aanwezigheid ? std::string(1, kAanwezig) : std::string()) +
                                       std::string(kNiveauNamen[index]) + std::string(kNiveauGrens);
            // Each reference in turn; values put in are not searched again, so a record
            // holding a reference cannot make this loop forever.
            for (auto p = e.find(prefix); p != std::string::npos;) {
                const auto begin = p + prefix.size();
                const std::string code =
                    e.substr(begin, volgendTeken(e, kExpansieTekens, begin) - begin);
                const int ref = static_cast<int>(index);
                const std::string waarde =
                    aanwezigheid ? TestRefDefined(code, ref) : GetRefWaarde(code, ref);
                e.replace(p, prefix.size() + code.size(), waarde);
                p = e.find(prefix, p + waarde.size());
            }
        }
    }

    for (auto p = e.find(kAanwezig); p != std::string::npos; p = e.find(kAanwezig)) {
        const auto einde = volgendTeken(e, kExpansieTekens, p + 1);
        const std::string code = e.substr(p + 1, einde - p - 1);
        // A code is present with a value, as "T=", or standing bare between blanks.
        const bool aanwezig = m_sGecontroleerdeTekst.find(" " + code + " ") != std::string::npos ||
                              m_sGecontroleerdeTekst.find(" " + code + "=") != std::string::npos;
        e = TrimStr(std::string_view(e).substr(0, p)) + (aanwezig ? "1" : "0") +
            TrimStr(std::string_view(e).substr(einde));
    }

    // Stops before the closing sentinel, so a separator follows each term handled here.
    for (std::size_t i = 0; i + 1 < e.size();) {
        const char c = e[i];
        if (isEen(c, kExpansieTekens) || isEen(c, kGetalTekens)) {
            ++i;
            continue;
        }
        // Literals are skipped whole, so that their letters are not looked up as codes.
        if (c == kTekstTeken) {
            i = volgendTeken(e, kExpansieTekens, i + 1);
            continue;
        }
        const auto einde = volgendTeken(e, kExpansieTekens, i);
        const std::string code = e.substr(i, einde - i);
        const std::string voor = TrimStr(std::string_view(e).substr(0, i));
        const auto toekenning = m_sGecontroleerdeTekst.find(" " + code + "=");
        // An absent code becomes an empty literal: "T=`ja" is then false, and "D>3" turns into
        // "0>3". The 2 skips the blank before the code and the "=" after it.
        const std::string waarde =
            toekenning == std::string::npos
                ? std::string(1, kTekstTeken)
                : leesWaarde(m_sGecontroleerdeTekst, toekenning + code.size() + 2, kExpansieTekens,
                             true);
        e = voor + waarde + TrimStr(std::string_view(e).substr(einde));
        // Continues behind the value put in, so its contents are not expanded again. The position
        // is counted anew because trimming may have shortened the part before it.
        i = voor.size() + waarde.size();
    }
    return e;
}

// Replaces each text literal by a digit, since the evaluator gets numbers: 1 when "=" follows and
// the right side is exactly the same, else 0. The backtick takes part in the comparison, so `12
// does not equal the number 12.
std::string cVoorwaarde::VergelijkTeksten(std::string x) {
    for (auto p = x.find(kTekstTeken); p != std::string::npos; p = x.find(kTekstTeken)) {
        const auto linksEinde = volgendTeken(x, kVergelijkTekens, p + 1);
        const std::string links = x.substr(p, linksEinde - p);
        std::string uitkomst = "0";
        auto naEinde = linksEinde;
        if (linksEinde < x.size() && x[linksEinde] == '=') {
            naEinde = volgendTeken(x, kVergelijkTekens, linksEinde + 1);
            uitkomst = links == x.substr(linksEinde + 1, naEinde - linksEinde - 1) ? "1" : "0";
        }
        x = TrimStr(std::string_view(x).substr(0, p)) + uitkomst +
            TrimStr(std::string_view(x).substr(naEinde));
    }
    std::erase(x, ' ');
    return x.substr(0, x.find(kEindeTeken));
}

// A missing record, a reference out of range and an empty text all give null, so callers have one
// case for "nothing there".
const std::string* cVoorwaarde::RefTekst(int ref) const {
    if (m_pRecord == nullptr || ref < kRefObject || ref > kRefVolgendeLaag) {
        return nullptr;
    }
    const std::string* tekst = m_pRecord->GetRefKopGegevens(ref, m_nNiveau);
    return tekst != nullptr && !tekst->empty() ? tekst : nullptr;
}

std::string cVoorwaarde::TestRefDefined(const std::string& code, int ref) const {
    const std::string* tekst = RefTekst(ref);
    return tekst != nullptr && waardeVan(*tekst, code) != std::string::npos ? "1" : "0";
}

// An undefined reference gives the number 0, where an absent code of the record's own text gives
// an empty literal. Dates are not turned round here, and "/" ends an unquoted value.
std::string cVoorwaarde::GetRefWaarde(const std::string& code, int ref) const {
    const std::string* tekst = RefTekst(ref);
    const auto begin = tekst != nullptr ? waardeVan(*tekst, code) : std::string::npos;
    if (begin == std::string::npos) {
        return "0";
    }
    return leesWaarde(*tekst, begin, kVergelijkTekens, false);
}

} // namespace delvo3
