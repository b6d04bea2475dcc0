/*
 * Converts between the number notations found in the files and the one XPath reads. LeesGetal
 * strips blanks and sign itself and leaves the digits to platform::readNumber; AlsXPathGetal
 * writes the shortest fixed notation that reads back as the same value.
 */
#include "plugins/templates/xml/xml_getal.h"

#include "platform/text.h"

#include <charconv>

namespace {

bool IsWit(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::optional<double> LeesGetal(std::string_view tekst) {
    while (!tekst.empty() && IsWit(tekst.front()))
        tekst.remove_prefix(1);
    while (!tekst.empty() && IsWit(tekst.back()))
        tekst.remove_suffix(1);
    bool negatief = false;
    if (!tekst.empty() && (tekst.front() == '~' || tekst.front() == '-' || tekst.front() == '+')) {
        // Both "~" and "-" make the number negative: "~1,5" gives -1.5.
        negatief = tekst.front() != '+';
        tekst.remove_prefix(1);
    }
    // The sign is taken above; a second one is no number.
    if (tekst.empty() || tekst.front() == '-' || tekst.front() == '+' || IsWit(tekst.front()))
        return std::nullopt;
    const auto gelezen = platform::readNumber(tekst, platform::DecimalMark::pointOrComma);
    // Text left over after the number, as in "12 m", makes the whole value unreadable.
    if (gelezen.length != tekst.size())
        return std::nullopt;
    return negatief ? -gelezen.value : gelezen.value;
}

std::string AlsXPathGetal(double getal) {
    char tekst[400];
    const auto [einde, fout] =
        std::to_chars(tekst, tekst + sizeof tekst, getal, std::chars_format::fixed);
    return fout == std::errc() ? std::string(tekst, einde) : std::string("NaN");
}
