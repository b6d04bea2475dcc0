/*
 * Converts typed dates to one fixed written form and tests texts for that form. Small helpers read
 * digits and separators while moving a shared position, so each attempt at a layout is a chain of
 * reads that stops at the first mismatch. Reading a typed value first normalises the date part,
 * then cuts it off at ten characters and parses the remainder as a time. The tests look at digits
 * and separators, not at whether the day or hour exists.
 */
#include "delvo3/description/date_value.h"

#include "delvo3/description/value_checks.h"

#include <cstddef>

namespace delvo3 {

namespace {

// The digits from the position on, at least one and at most the maximum; the
// position moves past them.
bool leesCijfers(const std::string& tekst, std::size_t& positie, std::size_t maximum,
                 std::string& cijfers) {
    const std::size_t begin = positie;
    while (positie < tekst.size() && positie - begin < maximum && isCijfer(tekst[positie])) {
        ++positie;
    }
    cijfers = tekst.substr(begin, positie - begin);
    return !cijfers.empty();
}

bool leesScheiding(const std::string& tekst, std::size_t& positie) {
    if (positie < tekst.size() &&
        (tekst[positie] == '-' || tekst[positie] == '/' || tekst[positie] == '.')) {
        ++positie;
        return true;
    }
    return false;
}

// A range that runs past the end of the value gives false, so callers need no length check of
// their own.
bool cijfersOp(const std::string& waarde, std::size_t begin, std::size_t aantal) {
    for (std::size_t i = begin; i < begin + aantal; ++i) {
        if (i >= waarde.size() || !isCijfer(waarde[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string SchrijfDatum(const std::string& getypt) {
    std::size_t positie = 0;
    std::string dag;
    std::string maand;
    std::string jaar;
    // jjjj-mm-dd, else d-m-jjjj.
    const bool iso = leesCijfers(getypt, positie, 4, jaar) && jaar.size() == 4 &&
                     leesScheiding(getypt, positie) && leesCijfers(getypt, positie, 2, maand) &&
                     leesScheiding(getypt, positie) && leesCijfers(getypt, positie, 2, dag);
    // The failed first attempt has moved the position and filled some parts, so reading restarts
    // at 0. "5-3-2024" fails as a year because "5" is one digit, then gives "05/03/2024".
    if (!iso) {
        positie = 0;
        if (!leesCijfers(getypt, positie, 2, dag) || !leesScheiding(getypt, positie) ||
            !leesCijfers(getypt, positie, 2, maand) || !leesScheiding(getypt, positie) ||
            !leesCijfers(getypt, positie, 4, jaar) || jaar.size() != 4) {
            return getypt;
        }
    }
    // A digit right after the date means that the last number was longer than allowed, as in
    // "5-3-20245"; the text is then no date.
    if (positie < getypt.size() && isCijfer(getypt[positie])) {
        return getypt;
    }
    const auto tweeCijfers = [](const std::string& getal) {
        return getal.size() == 1 ? "0" + getal : getal;
    };
    return tweeCijfers(dag) + "/" + tweeCijfers(maand) + "/" + jaar + getypt.substr(positie);
}

std::optional<std::string> LeesGetypteDatum(const std::string& getypt, bool metTijd) {
    constexpr std::size_t kDatumLengte = 10;
    std::string datum = SchrijfDatum(getypt);
    if (!IsGeschrevenDatum(datum.substr(0, kDatumLengte), false)) {
        if (!cijfersOp(getypt, 0, 8)) {
            return std::nullopt;
        }
        // "05032024 9:30" becomes "05/03/2024 9:30". The eight digits checked above guarantee at
        // least ten characters here, which the cut at ten below relies on.
        datum = getypt.substr(0, 2) + "/" + getypt.substr(2, 2) + "/" + getypt.substr(4);
    }
    std::string tijd = datum.substr(kDatumLengte);
    datum.resize(kDatumLengte);
    if (tijd.empty()) {
        return datum;
    }
    if (!metTijd) {
        return std::nullopt;
    }
    if (tijd[0] == '-' || tijd[0] == ' ' || tijd[0] == 'T') {
        tijd.erase(0, 1);
    }
    std::size_t positie = 0;
    std::string uur;
    std::string minuut;
    if (!leesCijfers(tijd, positie, 2, uur)) {
        return std::nullopt;
    }
    if (positie < tijd.size() && tijd[positie] == ':') {
        ++positie;
    } else if (uur.size() != 2) {
        return std::nullopt;
    }
    // The minutes need two digits and must end the text: "0930" and "9:30" both pass, but "930"
    // reads hour "93" and is left with one digit.
    if (!leesCijfers(tijd, positie, 2, minuut) || minuut.size() != 2 || positie != tijd.size()) {
        return std::nullopt;
    }
    return datum + "-" + (uur.size() == 1 ? "0" : "") + uur + ":" + minuut;
}

bool IsGeschrevenDatum(const std::string& waarde, bool metTijd) {
    const bool datum = waarde.size() >= 10 && cijfersOp(waarde, 0, 2) && waarde[2] == '/' &&
                       cijfersOp(waarde, 3, 2) && waarde[5] == '/' && cijfersOp(waarde, 6, 4);
    // A date alone is accepted whatever metTijd says; the flag only allows the longer form of
    // exactly 16 characters.
    if (!datum || waarde.size() == 10) {
        return datum;
    }
    return metTijd && waarde.size() == 16 && waarde[10] == '-' && cijfersOp(waarde, 11, 2) &&
           waarde[13] == ':' && cijfersOp(waarde, 14, 2);
}

int DagenInMaand(long long maand, long long jaar) {
    static constexpr int kDagen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // This test also keeps the index into the table within 0 to 11.
    if (maand < 1 || maand > 12) {
        return 0;
    }
    // 2000 is a leap year through the division by 400, 1900 is not.
    const bool schrikkeljaar = (jaar % 4 == 0 && jaar % 100 != 0) || jaar % 400 == 0;
    return maand == 2 && schrikkeljaar ? 29 : kDagen[maand - 1];
}

} // namespace delvo3
