/*
 * Turns the argument vector into one filled-in options object. The arguments are first converted
 * to the program's text, then the options are tried one after the other, and the first one found
 * returns at once. An option is matched as a whole argument at any position, so its place in the
 * vector does not decide which one wins. What goes wrong is left as a message in the result;
 * nothing is shown or thrown here for it.
 */
#include "talvenor/shell/app/start_opties.h"

#include <algorithm>

#include "platform/paths.h"

namespace {

const char* const foutOpenOptie =
    "Fout in opstartparameters!\n-o optie is aangegeven, maar geen bestandsnaam voor het te "
    "openen bestand\nSyntax: Talvenor -o \"d:\\profiel.tlv\" ...";
const char* const foutStilUitvoer =
    "Fout in opstartparameters! -s optie is aangegeven, maar geen uitvoerbestand. Syntax: "
    "Talvenor -s \"d:\\profiel.dxf\" profiel template,import template,invoer";
const char* const foutStilProfielTekst =
    "Fout in opstartparameters! -s optie is aangegeven, maar geen profieltekst. Syntax: "
    "Talvenor -s \"d:\\profiel.dxf\" profiel template,import template,invoer";

using Argumenten = std::vector<std::string>;

// Puts a blank before an argument only once there is text: {"", "a", "", "b"} gives "a", two
// blanks and "b". Leading empty arguments therefore leave no trace.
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

TalvenorStartOpties TalvenorStartOpties::Lees(const Argumenten& systeemArgumenten) {
    // The system's bytes (UTF-8 as a rule) as the program's own text, every
    // letter and byte kept: a path goes back to the same bytes.
    // A backslash is a letter of a name here: it stays one.
    Argumenten argumenten;
    for (const std::string& argument : systeemArgumenten)
        argumenten.push_back(platform::pathTextKeepingBackslashes(argument));
    TalvenorStartOpties opties;
    const auto zoek = [&argumenten](const char* optie) {
        return std::find(argumenten.begin(), argumenten.end(), optie);
    };
    // Tried before -o, so {"-o", "f", "-s", "out", "t"} is a silent start with output "out" and
    // text "t"; what stands before -s is dropped.
    if (const auto stil = zoek("-s"); stil != argumenten.end()) {
        const auto uitvoer = stil + 1;
        if (uitvoer == argumenten.end() || uitvoer->empty()) {
            opties.m_strGebruiksfout = foutStilUitvoer;
            return opties;
        }
        opties.m_strProfielTekst = Samengevoegd(uitvoer + 1, argumenten.end());
        // A text of blanks alone counts as none. It is cleared, and m_bSilent is still false here,
        // so a caller must look at m_strGebruiksfout to tell this from a plain start.
        if (opties.m_strProfielTekst.find_first_not_of(' ') == std::string::npos) {
            opties.m_strProfielTekst.clear();
            opties.m_strGebruiksfout = foutStilProfielTekst;
            return opties;
        }
        opties.m_bSilent = true;
        opties.m_strSilentOutput = *uitvoer;
        return opties;
    }
    if (const auto open = zoek("-o"); open != argumenten.end()) {
        // The end test must come first: with -o as the last argument open[1] would lie outside the
        // vector.
        if (open + 1 != argumenten.end() && !open[1].empty()) {
            opties.m_bOpenFile = true;
            opties.m_strOpenFile = open[1];
        } else {
            opties.m_strFout = foutOpenOptie;
        }
        return opties;
    }
    // Searches the arguments as the system gave them, so that the way the conversion carries a
    // backslash has no bearing on finding "\m".
    const auto zoekZoalsGegeven = [&systeemArgumenten](const char* optie) {
        return std::find(systeemArgumenten.begin(), systeemArgumenten.end(), optie) !=
               systeemArgumenten.end();
    };
    if (zoekZoalsGegeven("/m") || zoekZoalsGegeven("\\m")) {
        opties.m_bEditMainDatabase = true;
        return opties;
    }
    opties.m_strProfielTekst = Samengevoegd(argumenten.begin(), argumenten.end());
    return opties;
}
