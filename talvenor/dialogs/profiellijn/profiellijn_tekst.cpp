/*
 * Turns values in thousandths of a metre into text and typed metres back into thousandths. Both
 * readers trim the text, require the parse to use every remaining character, and then share one
 * conversion that truncates and checks the range.
 */
#include "talvenor/dialogs/profiellijn/profiellijn_tekst.h"

#include <cmath>
#include <limits>

#include "platform/text.h"

namespace {

constexpr double duizend = 1000.0;

std::optional<std::int32_t> AlsDuizendsten(double meters) {
    const double waarde = std::trunc(meters * duizend);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // It must precede the cast, which is undefined for a double outside the target range.
    if (!(waarde >= std::numeric_limits<std::int32_t>::min() &&
          waarde <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(waarde);
}

std::string Bijgesneden(const std::string& tekst) {
    const auto begin = tekst.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return {};
    return tekst.substr(begin, tekst.find_last_not_of(" \t\r\n") - begin + 1);
}

} // namespace

std::string GeheelGetal(std::int64_t waarde) {
    return platform::formatFixed(static_cast<double>(waarde), 0);
}

std::string HeleMeters(std::int32_t waarde) {
    return GeheelGetal(waarde / 1000);
}

std::string MetersDrieDecimalen(std::int32_t waarde) {
    return platform::formatFixed(waarde / duizend, 3);
}

std::string CoordinatenTekst(std::int32_t x, std::int32_t y) {
    return "(" + HeleMeters(x) + ", " + HeleMeters(y) + ")";
}

std::optional<std::int32_t> LeesHeleMeters(const std::string& tekst) {
    const std::string getal = Bijgesneden(tekst);
    const auto gelezen = platform::readInteger(getal);
    // The empty test is needed because a length of 0 would equal the size of an empty text.
    // Trailing characters, as in "12a", make the lengths differ.
    if (getal.empty() || gelezen.length != getal.size())
        return std::nullopt;
    return AlsDuizendsten(gelezen.value);
}

std::optional<std::int32_t> LeesMeters(const std::string& tekst) {
    const std::string getal = Bijgesneden(tekst);
    const auto gelezen = platform::readNumber(getal, platform::DecimalMark::pointOrComma);
    if (getal.empty() || gelezen.length != getal.size())
        return std::nullopt;
    return AlsDuizendsten(gelezen.value);
}
