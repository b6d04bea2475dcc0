/*
 * Converts column-component parameters between stored lines, their six fields and the text of the
 * table editor. Lees and Regel are each other's counterpart, and the merge and lookup functions go
 * through them to compare lines by code. A carriage return splits the parts inside a field, so it
 * must stay intact until the table editor conversion.
 */
#include "talvenor/dialogs/templates/kolom_parameter.h"

#include <algorithm>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"

namespace {

const char* const tabelType = "LIST\r";

// Gives one part more than there are separators, so empty fields keep their place: "a,,b" cut at
// the comma gives "a", "" and "b", and an empty text gives one empty part. In the last round the
// count is larger than what is left, which substr cuts off at the end.
std::vector<std::string> Delen(const std::string& tekst, char scheiding) {
    std::vector<std::string> delen;
    std::string::size_type begin = 0;
    for (;;) {
        const std::string::size_type einde = tekst.find(scheiding, begin);
        delen.push_back(tekst.substr(begin, einde - begin));
        if (einde == std::string::npos)
            return delen;
        begin = einde + 1;
    }
}

std::string Samen(const std::vector<std::string>& delen, char scheiding) {
    std::string tekst;
    for (std::size_t i = 0; i < delen.size(); ++i)
        tekst += (i ? std::string(1, scheiding) : std::string()) + delen[i];
    return tekst;
}

} // namespace

KolomParameter KolomParameter::Lees(const std::string& regel) {
    const auto [component, code, type, waarde, naam, omschrijving] =
        ComponentParameterVelden(regel);
    return {component, StrToLong(code), type, waarde, naam, omschrijving};
}

std::string KolomParameter::Regel() const {
    return Samen({component, LongToStr(code), type, waarde, naam, omschrijving}, '\t');
}

// rfind from position 0 tests the start of the text only. A bare "LIST", without column types, is
// a table too.
bool KolomParameter::IsTabel() const {
    return type.rfind(tabelType, 0) == 0 || type == "LIST";
}

std::string KolomParameter::KolomTypen() const {
    // Only the first "\r" divides, so "LIST\rA\rB" gives "A\rB" with the types still separated.
    const std::string::size_type scheiding = type.find('\r');
    return scheiding == std::string::npos ? std::string() : type.substr(scheiding + 1);
}

std::string KolomParameter::WeergaveNaam() const {
    return naam.substr(0, naam.find('\r'));
}

std::string KolomParameter::Kolomkoppen() const {
    const std::string::size_type scheiding = naam.find('\r');
    return scheiding == std::string::npos ? std::string() : naam.substr(scheiding + 1);
}

std::optional<KolomParameter> ZoekKolomParameter(const ComponentParameterRegels& regels,
                                                 long code) {
    for (const std::string& regel : regels)
        if (KolomParameter parameter = KolomParameter::Lees(regel); parameter.code == code)
            return parameter;
    return std::nullopt;
}

ComponentParameterRegels VoegSamen(const std::string& component,
                                   ComponentParameterRegels opgeslagen,
                                   const std::string& instellingenTabel) {
    for (const std::string& regel : Delen(instellingenTabel, '\n')) {
        // An empty line ends the settings table; lines after it are not read.
        if (regel.empty())
            break;
        const KolomParameter kandidaat = KolomParameter::Lees(component + "\t" + regel);
        // Searched again for each line, since push_back may invalidate iterators. A code that
        // occurs twice in the settings table thus meets the line appended for its first
        // occurrence.
        const auto bestaand =
            std::find_if(opgeslagen.begin(), opgeslagen.end(), [&](const std::string& lijn) {
                return KolomParameter::Lees(lijn).code == kandidaat.code;
            });
        if (bestaand == opgeslagen.end()) {
            opgeslagen.push_back(kandidaat.Regel());
            continue;
        }
        KolomParameter parameter = KolomParameter::Lees(*bestaand);
        // The length of the type text decides: a stored "LIST\rA" of 6 characters gives way to
        // "LIST\rA\rB" of 8, while an equal or longer one stays. waarde is left alone, so the
        // user's rows survive.
        if (parameter.type.rfind(tabelType, 0) == 0 &&
            parameter.type.size() < kandidaat.type.size()) {
            parameter.type = kandidaat.type;
            parameter.naam = kandidaat.naam;
            parameter.omschrijving = kandidaat.omschrijving;
            *bestaand = parameter.Regel();
        }
    }
    return opgeslagen;
}

std::string NaarTabelEditor(const std::string& waarde) {
    return ReplaceStr(ReplaceStr(waarde, "\r", "\t"), "\f", "\n");
}

std::string VanTabelEditor(const std::string& tekst) {
    return ReplaceStr(ReplaceStr(tekst, "\t", "\r"), "\n", "\f");
}

std::vector<std::vector<std::string>> TabelRijen(const std::string& tekst) {
    std::vector<std::vector<std::string>> rijen;
    for (const std::string& rij : Delen(tekst, '\n'))
        if (!rij.empty())
            rijen.push_back(Delen(rij, '\t'));
    return rijen;
}

std::string TabelTekst(const std::vector<std::vector<std::string>>& rijen, int kolommen) {
    std::vector<std::string> regels;
    for (const std::vector<std::string>& rij : rijen) {
        // Starts with empty cells, so with 3 columns a row of just "a" becomes "a\t\t", and cells
        // past the third are cut off. A negative column count is taken as 0.
        std::vector<std::string> cellen(static_cast<std::size_t>(std::max(kolommen, 0)));
        for (std::size_t i = 0; i < cellen.size() && i < rij.size(); ++i)
            cellen[i] = rij[i];
        regels.push_back(Samen(cellen, '\t'));
    }
    return Samen(regels, '\n');
}
