#include "framework/meet_tabel.h"

#include "framework/helpers/conversion_helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <system_error>
#include <utility>

namespace {

// Readings written with all their digits: smaller ones read as 0, larger
// ones as whole numbers anyway.
constexpr double kKleinsteVolledig = 1e-9;
constexpr double kGrootsteVolledig = 1e15;

} // namespace

MeetTabel::MeetTabel(std::vector<std::int32_t> diepten, std::vector<double> waarden,
                     std::vector<Curve> curven, std::vector<std::uint32_t> curvenPerRij)
    : m_Diepten(std::move(diepten)), m_Waarden(std::move(waarden)), m_Curven(std::move(curven)),
      m_CurvenPerRij(std::move(curvenPerRij)) {}

std::optional<std::size_t> MeetTabel::Zoek(std::string_view naam) const {
    for (std::size_t i = 0; i < m_Curven.size(); ++i)
        if (m_Curven[i].naam == naam)
            return i;
    return std::nullopt;
}

void MeetTabel::RijTekst(std::size_t rij, std::string& tekst) const {
    const std::size_t curven = m_CurvenPerRij.empty() ? m_Curven.size() : m_CurvenPerRij[rij];
    for (std::size_t i = 0; i < curven; ++i) {
        if (i > 0)
            tekst += ' ';
        tekst += m_Curven[i].naam;
        tekst += '=';
        VoegWaardeToe(tekst, Waarden(i)[rij]);
    }
}

void MeetTabel::VoegWaardeToe(std::string& tekst, double waarde) {
    const std::optional<std::int64_t> duizendsten = Duizendsten(waarde);
    if (!duizendsten) {
        // Any other reading with every digit it takes to read back as itself,
        // so that a stored record draws as the reading did.
        char getal[64];
        const double grootte = std::fabs(waarde);
        if (grootte >= kKleinsteVolledig && grootte < kGrootsteVolledig)
            if (const auto geschreven = std::to_chars(std::begin(getal), std::end(getal), waarde,
                                                      std::chars_format::fixed);
                geschreven.ec == std::errc()) {
                tekst.append(getal, geschreven.ptr);
                return;
            }
        AppendDoubleToStr(tekst, waarde, 3);
        return;
    }
    // The digits of the number of thousandths, with the point put in.
    char cijfers[16];
    const char* eind = std::to_chars(std::begin(cijfers), std::end(cijfers), *duizendsten).ptr;
    const std::size_t decimalen = std::min<std::size_t>(std::size_t(eind - cijfers), 3);
    char getal[24];
    char* p = getal;
    if (std::signbit(waarde))
        *p++ = '-';
    if (eind - cijfers > 3)
        p = std::copy(static_cast<const char*>(cijfers), eind - 3, p);
    else
        *p++ = '0';
    *p++ = '.';
    p = std::fill_n(p, 3 - decimalen, '0');
    p = std::copy(eind - decimalen, eind, p);
    tekst.append(getal, p);
}

double MeetTabel::AfgerondViaTekst(double waarde) {
    std::string tekst;
    AppendDoubleToStr(tekst, waarde, 3);
    return StrToDouble(tekst);
}
