#include "plugins/columns/analog/analoge_waarden.h"

#include "framework/helpers/code_value.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdint>

namespace analoge_waarden {

namespace {

// A NAME=value pair of a data text: where its name starts and where its
// value runs.
struct Paar {
    std::size_t naam = std::string_view::npos;
    std::size_t waarde = 0;
    std::size_t eind = 0;
};

// The pair with that whole name, the pairs taken in text order as MeetNamen
// takes them: a value runs to the next blank (a quoted one to its closing
// quote) and the next name from there to its "=", so that a name holding a
// blank ("A GR") is never read as another ("GR").
Paar ZoekPaar(std::string_view tekst, std::string_view naam) {
    for (std::size_t at = 0; !naam.empty();) {
        const std::size_t is = tekst.find('=', at);
        if (is == std::string_view::npos)
            return {};
        Paar paar;
        paar.waarde = is + 1;
        if (paar.waarde < tekst.size() && tekst[paar.waarde] == '\'') {
            paar.eind = paar.waarde + ReadQuotedCodeValue(tekst.substr(paar.waarde)).length;
        } else {
            paar.eind = std::min(tekst.find(' ', paar.waarde), tekst.size());
        }
        const std::string_view gevonden = TrimView(tekst.substr(at, is - at));
        if (gevonden == naam) {
            paar.naam = static_cast<std::size_t>(gevonden.data() - tekst.data());
            return paar;
        }
        at = paar.eind;
    }
    return {};
}

// The value of a number text as StrToDouble reads it. A plain decimal of
// at most 15 digits, as the readers write readings, is its digits divided by
// a power of ten: one exact division, rounded as StrToDouble rounds.
double LeesGetal(std::string_view tekst) {
    static constexpr double machten[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr std::size_t meesteCijfers = 15;
    const bool negatief = !tekst.empty() && tekst.front() == '-';
    std::size_t i = negatief ? 1 : 0;
    std::uint64_t cijfers = 0;
    std::size_t aantal = 0;
    std::size_t decimalen = 0;
    bool punt = false;
    for (; i < tekst.size() && aantal <= meesteCijfers; ++i) {
        const char c = tekst[i];
        if (c >= '0' && c <= '9') {
            cijfers = cijfers * 10 + std::uint64_t(c - '0');
            ++aantal;
            decimalen += punt ? 1 : 0;
        } else if (c == '.' && !punt && aantal > 0) {
            punt = true;
        } else {
            break;
        }
    }
    if (i < tekst.size() || aantal == 0 || aantal > meesteCijfers || (punt && decimalen == 0))
        return StrToDouble(tekst);
    const double waarde = double(cijfers) / machten[decimalen];
    return negatief ? -waarde : waarde;
}

} // namespace

void MeetNamen(std::string_view tekst, std::vector<std::string_view>& namen) {
    namen.clear();
    std::size_t is = tekst.find('=');
    if (is == std::string_view::npos || is == 0)
        return;
    namen.push_back(TrimView(tekst.substr(0, is)));
    for (;;) {
        const std::size_t volgende = tekst.find('=', is + 1);
        if (volgende == std::string_view::npos)
            break;
        const std::string_view deel = tekst.substr(is + 1, volgende - is - 1);
        if (deel.empty())
            break;
        const std::size_t spatie = deel.find(' ');
        namen.push_back(spatie == std::string_view::npos ? deel : deel.substr(spatie + 1));
        is = volgende;
    }
}

std::vector<std::string> MeetNamen(const std::string& tekst) {
    std::vector<std::string_view> delen;
    MeetNamen(tekst, delen);
    return {delen.begin(), delen.end()};
}

double LeesWaarde(std::string_view tekst, std::string_view naam) {
    const Paar paar = ZoekPaar(tekst, naam);
    if (paar.naam == std::string_view::npos)
        return ontbreekt;
    return LeesGetal(tekst.substr(paar.waarde, paar.eind - paar.waarde));
}

std::string ZetWaarde(const std::string& tekst, const std::string& naam, double waarde) {
    const std::string paar = naam + "=" + platform::formatFixed(waarde, 4);
    const Paar gevonden = ZoekPaar(tekst, naam);
    if (gevonden.naam == std::string_view::npos)
        return tekst + " " + paar;
    return tekst.substr(0, gevonden.naam) + paar + tekst.substr(gevonden.eind);
}

std::string Eenheid(const std::string& kop, const std::string& naam) {
    // UNITS="NAME:unit;…", quoted once more as a code value when a name or
    // unit holds a blank.
    const Paar units = ZoekPaar(kop, "UNITS");
    if (units.naam == std::string_view::npos)
        return {};
    const std::string_view waarde =
        std::string_view(kop).substr(units.waarde, units.eind - units.waarde);
    std::string lijst =
        waarde.starts_with('\'') ? ReadQuotedCodeValue(waarde).value : std::string(waarde);
    std::erase(lijst, '"');
    lijst = ";" + lijst + ";";
    const std::string sleutel = ";" + TrimStr(naam) + ":";
    const std::size_t gevonden = lijst.find(sleutel);
    if (gevonden == std::string::npos)
        return {};
    const std::size_t begin = gevonden + sleutel.size();
    return lijst.substr(begin, lijst.find(';', begin) - begin);
}

std::string Label(double waarde) {
    std::string tekst = platform::formatFixed(waarde, 5);
    while (!tekst.empty() && tekst.back() == '0')
        tekst.pop_back();
    if (!tekst.empty() && tekst.back() == '.')
        tekst.pop_back();
    return tekst == "-0" ? "0" : tekst;
}

double Getal(const std::string& tekst) {
    return StrToDouble(tekst);
}

bool LeesSchaalFont(const std::string& tekst, platform::LogicalFont& font) {
    std::string rest = tekst + ";;;";
    const std::string naam = sGetNextPart(rest, ";");
    const std::string grootte = sGetNextPart(rest, ";");
    const std::string stijl = ToUpper(sGetNextPart(rest, ";"));
    if (TrimStr(naam).empty() || TrimStr(grootte).empty())
        return false;
    font.setFaceName(naam);
    font.height = StrToInt(grootte);
    font.weight = stijl.find('B') != std::string::npos ? platform::LogicalFont::boldWeight
                                                       : platform::LogicalFont::normalWeight;
    font.italic = stijl.find('I') != std::string::npos ? 1 : 0;
    font.underline = stijl.find('B') != std::string::npos ? 1 : 0;
    return true;
}

} // namespace analoge_waarden
