// The @FORMAT patterns of cVoorwaarde.
#include "delvo3/description/condition_rule.h"
#include "delvo3/description/value_checks.h"

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"

#include <algorithm>

namespace delvo3 {

namespace {

constexpr char kPatroonEinde = '@';
constexpr char kMarkerTeken = '`';

bool isHoofdletter(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isLetter(char c) {
    return isHoofdletter(c) || (c >= 'a' && c <= 'z');
}

// Strips only the front: a blank, or one of the characters from tab to carriage return. The result
// is a view, so the text behind it must outlive it.
std::string_view zonderWitruimte(std::string_view tekst) {
    while (!tekst.empty() &&
           (tekst.front() == ' ' || (tekst.front() >= '\t' && tekst.front() <= '\r'))) {
        tekst.remove_prefix(1);
    }
    return tekst;
}

std::string_view zonderTeken(std::string_view tekst) {
    if (!tekst.empty() && (tekst.front() == '+' || tekst.front() == '-')) {
        tekst.remove_prefix(1);
    }
    return tekst;
}

std::size_t cijfers(std::string_view tekst) {
    return static_cast<std::size_t>(std::find_if_not(tekst.begin(), tekst.end(), isCijfer) -
                                    tekst.begin());
}

// One run of the pattern: characters of one class.
struct Run {
    // Einde is also what leesRun returns when a marker has nothing behind it; CheckFormat then
    // stops reading runs.
    FormaatKlasse klasse = FormaatKlasse::Einde;
    std::size_t minimum = 0;
    std::size_t maximum = 0;
    char laatste = 0;
};

// Reads one run and moves p past it; p must lie inside the pattern on entry. Capitals count
// towards the minimum and every character towards the maximum, so "Iii" takes 1 to 3 characters
// and "iii" 0 to 3. A marker in front raises the minimum to at least 1, so "`iii" takes 1 to 3 as
// well.
Run leesRun(std::string_view patroon, std::size_t& p) {
    Run run;
    const bool verplicht = patroon[p] == kMarkerTeken;
    if (verplicht) {
        ++p;
    }
    if (p >= patroon.size()) {
        return run;
    }
    run.klasse = cVoorwaarde::GetFormaatKlasse(patroon[p]);
    // Upper and lower case of a pattern letter share a class and stay in one run. A marker has a
    // class of its own, so it also splits equal letters: "cc`cc" is two runs, the second with a
    // minimum of 1.
    while (p < patroon.size() && cVoorwaarde::GetFormaatKlasse(patroon[p]) == run.klasse) {
        ++run.maximum;
        if (cVoorwaarde::IsVerplichtTeken(patroon[p])) {
            ++run.minimum;
        }
        run.laatste = patroon[p++];
    }
    if (verplicht) {
        run.minimum = std::max<std::size_t>(run.minimum, 1);
    }
    return run;
}

bool past(const Run& run, std::string_view kandidaat) {
    switch (run.klasse) {
    case FormaatKlasse::Geheel:
        return cVoorwaarde::IsGeheel(kandidaat);
    case FormaatKlasse::Decimaal:
        return cVoorwaarde::IsDecimaal(kandidaat);
    case FormaatKlasse::Letters:
        return cVoorwaarde::IsLetters(kandidaat);
    case FormaatKlasse::Hoofdletters:
        return cVoorwaarde::IsHoofdletters(kandidaat);
    case FormaatKlasse::Alles:
        return true;
    default:
        // A literal is not a mandatory character by itself, so it may be absent from the value
        // unless a marker stands before it.
        return kandidaat.size() == 1 && kandidaat.front() == run.laatste;
    }
}

bool isTekstKlasse(FormaatKlasse klasse) {
    return klasse == FormaatKlasse::Letters || klasse == FormaatKlasse::Hoofdletters ||
           klasse == FormaatKlasse::Alles;
}

} // namespace

FormaatKlasse cVoorwaarde::GetFormaatKlasse(char teken) {
    switch (teken) {
    case 'I':
    case 'i':
        return FormaatKlasse::Geheel;
    case 'D':
    case 'd':
        return FormaatKlasse::Decimaal;
    case 'C':
    case 'c':
        return FormaatKlasse::Letters;
    case 'H':
    case 'h':
        return FormaatKlasse::Hoofdletters;
    case 'X':
    case 'x':
        return FormaatKlasse::Alles;
    case kMarkerTeken:
        return FormaatKlasse::Marker;
    case kPatroonEinde:
    case '"':
        return FormaatKlasse::Einde;
    default:
        return FormaatKlasse::Letterlijk;
    }
}

bool cVoorwaarde::IsVerplichtTeken(char teken) {
    return teken == 'C' || teken == 'D' || teken == 'H' || teken == 'I' || teken == 'X';
}

bool cVoorwaarde::IsGeheel(std::string_view tekst) {
    if (tekst.empty()) {
        return true;
    }
    const auto getal = zonderTeken(zonderWitruimte(tekst));
    const auto n = cijfers(getal);
    // At least one digit is needed and nothing may follow the digits: "-12" passes, "-" and "12a"
    // do not.
    return n > 0 && n == getal.size();
}

bool cVoorwaarde::IsDecimaal(std::string_view tekst) {
    if (tekst.empty()) {
        return true;
    }
    // The views below point into this copy, so it has to live until the return.
    std::string punt(tekst);
    std::replace(punt.begin(), punt.end(), ',', '.');
    auto rest = zonderTeken(zonderWitruimte(punt));
    auto n = cijfers(rest);
    rest.remove_prefix(n);
    if (!rest.empty() && rest.front() == '.') {
        rest.remove_prefix(1);
        const auto breuk = cijfers(rest);
        rest.remove_prefix(breuk);
        // Digits on either side of the separator count together, so "5," and ",5" pass but ","
        // alone does not.
        n += breuk;
    }
    if (n == 0) {
        return false;
    }
    if (!rest.empty() && (rest.front() == 'e' || rest.front() == 'E')) {
        const auto exponent = zonderTeken(rest.substr(1));
        const auto e = cijfers(exponent);
        // An exponent without digits is not taken off, so "1e" still has "e" left and fails, while
        // "1,5e-3" is used up completely.
        if (e > 0) {
            rest = exponent.substr(e);
        }
    }
    return rest.empty();
}

bool cVoorwaarde::IsLetters(std::string_view tekst) {
    return !tekst.empty() && std::all_of(tekst.begin(), tekst.end(), isLetter);
}

bool cVoorwaarde::IsHoofdletters(std::string_view tekst) {
    return !tekst.empty() && std::all_of(tekst.begin(), tekst.end(), isHoofdletter);
}

// Fits the quoted value to the runs before "@" and returns the condition behind it with every "#n"
// replaced by what run n took. The value 'AB12' with the pattern CCIi@#2>10 splits into AB and 12
// and gives "(1 & (12>10))". A value that does not fit gives "0".
std::string cVoorwaarde::CheckFormat(const std::string& waarde, const std::string& patroon) {
    const std::string kPastNiet = "0";
    // The value between its single quotes; the runs never take the closing quote.
    if (waarde.size() < 2 || waarde.front() != '\'' || waarde.back() != '\'') {
        return kPastNiet;
    }
    std::string_view rest(waarde);
    rest = rest.substr(1, rest.size() - 2);

    std::string_view binnen(patroon);
    if (!binnen.empty() && binnen.front() == '"') {
        binnen.remove_prefix(1);
    }
    if (!binnen.empty() && binnen.back() == '"') {
        binnen.remove_suffix(1);
    }
    const auto apenstaart = binnen.find(kPatroonEinde);
    const std::string_view runs = binnen.substr(0, apenstaart);
    std::string staart =
        apenstaart == std::string_view::npos ? "" : std::string(binnen.substr(apenstaart + 1));
    // A pattern without a further condition holds whenever the value fits.
    if (staart.empty()) {
        staart = "1";
    }

    std::size_t p = 0;
    for (int nummer = 1; p < runs.size(); ++nummer) {
        const Run run = leesRun(runs, p);
        if (run.klasse == FormaatKlasse::Einde) {
            break;
        }
        // The longest candidate that passes wins; an optional run may match nothing.
        std::size_t lengte = 0;
        bool gevonden = run.minimum == 0;
        // A failing length does not end the search, because a longer one may pass: for "-12" and
        // "Iii", "-" fails but "-1" and "-12" pass. The choice is final once made; with "cX" and
        // the value 'A', the first run takes the A and the second finds nothing, giving "0".
        for (std::size_t k = run.minimum; k <= run.maximum && k <= rest.size(); ++k) {
            if (past(run, rest.substr(0, k))) {
                lengte = k;
                gevonden = true;
            }
        }
        if (!gevonden) {
            return kPastNiet;
        }
        std::string deel(rest.substr(0, lengte));
        rest.remove_prefix(lengte);
        // Text goes into the condition behind the marker character, as "`AB"; numbers and literals
        // go in bare.
        if (isTekstKlasse(run.klasse)) {
            deel.insert(0, 1, kMarkerTeken);
        }
        staart = ReplaceStr(staart, "#" + IntToStr(nummer), deel);
    }
    // Characters left after the last run mean that the value is longer than the pattern allows.
    if (!rest.empty()) {
        return kPastNiet;
    }
    return "(1 & (" + staart + "))";
}

} // namespace delvo3
