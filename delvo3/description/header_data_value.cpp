/*
 * Writes a single header value in its text form and reads one back. The two functions have to stay
 * each other's inverse for quoted values: "a'b" is written as 'a''b' and read back as a'b with
 * lengte 6, which tells the caller where the rest of the text begins.
 */
#include "delvo3/description/header_data_value.h"

#include "delvo3/description/value_type.h"

#include <algorithm>

namespace delvo3 {

namespace {

constexpr char kQuote = '\'';

} // namespace

std::string QuoteKopWaarde(std::string_view waarde, int type) {
    if (type != kVrijeTekst && waarde.find_first_of(" '[]") == std::string_view::npos) {
        return std::string(waarde);
    }
    std::string uit(1, kQuote);
    for (const char c : waarde) {
        uit += c;
        if (c == kQuote) {
            uit += kQuote;
        }
    }
    return uit + kQuote;
}

KopWaarde LeesKopWaarde(std::string_view tekst) {
    if (tekst.starts_with(kQuote)) {
        std::string waarde;
        for (std::size_t i = 1; i < tekst.size(); ++i) {
            if (tekst[i] != kQuote) {
                waarde += tekst[i];
            } else if (i + 1 < tekst.size() && tekst[i + 1] == kQuote) {
                waarde += kQuote;
                // Skips the second quote of the pair, which would otherwise be taken for the
                // closing one.
                ++i;
            } else {
                return {waarde, i + 1};
            }
        }
        return {std::string(), tekst.size()};
    }
    if (tekst.starts_with('[')) {
        bool binnen = false;
        for (std::size_t i = 1; i < tekst.size(); ++i) {
            if (tekst[i] == kQuote) {
                binnen = !binnen;
            } else if (tekst[i] == ']' && !binnen) {
                return {std::string(tekst.substr(1, i - 1)), i + 1};
            }
        }
        return {std::string(), tekst.size()};
    }
    // Without a blank, find gives npos and the minimum turns that into the whole length.
    const auto einde = std::min(tekst.find(' '), tekst.size());
    return {std::string(tekst.substr(0, einde)), einde};
}

} // namespace delvo3
