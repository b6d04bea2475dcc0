#include "talvenor/shell/app/start_opties.h"

#include <algorithm>

namespace {

const char* const foutOpenOptie =
    "Fout in opstartparameters!\n-o optie is aangegeven, maar geen bestandsnaam voor het te "
    "openen bestand\nSyntax: Talvenor -o \"d:\\profiel.tlv\" ...";

using Argumenten = std::vector<std::string>;

std::string Samengevoegd(Argumenten::const_iterator begin, Argumenten::const_iterator end) {
    std::string tekst;
    for (auto it = begin; it != end; ++it) {
        if (!tekst.empty())
            tekst += ' ';
        tekst += *it;
    }
    return tekst;
}

} // namespace

TalvenorStartOpties TalvenorStartOpties::Lees(const Argumenten& argumenten) {
    TalvenorStartOpties opties;
    const auto zoek = [&argumenten](const char* optie) {
        return std::find(argumenten.begin(), argumenten.end(), optie);
    };
    if (const auto stil = zoek("-s"); stil != argumenten.end()) {
        // A start that names no output, or nothing to draw, is an ordinary
        // one; what follows the output is still the start profile's text.
        const auto uitvoer = stil + 1;
        if (uitvoer == argumenten.end())
            return opties;
        opties.m_strProfielTekst = Samengevoegd(uitvoer + 1, argumenten.end());
        if (!uitvoer->empty() && !opties.m_strProfielTekst.empty()) {
            opties.m_bSilent = true;
            opties.m_strSilentOutput = *uitvoer;
        }
        return opties;
    }
    if (const auto open = zoek("-o"); open != argumenten.end()) {
        if (open + 1 != argumenten.end() && !open[1].empty()) {
            opties.m_bOpenFile = true;
            opties.m_strOpenFile = open[1];
        } else {
            opties.m_strFout = foutOpenOptie;
        }
        return opties;
    }
    if (zoek("/m") != argumenten.end() || zoek("\\m") != argumenten.end()) {
        opties.m_bEditMainDatabase = true;
        return opties;
    }
    opties.m_strProfielTekst = Samengevoegd(argumenten.begin(), argumenten.end());
    return opties;
}
