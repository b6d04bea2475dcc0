/*
 * Builds settings-table text by joining strings with one separator per nesting level. Settings are
 * joined with line feeds and their fields with tabs; the type, rows and name of a list setting are
 * packed into single fields by the Lijst functions. Nothing is escaped, so a field must not
 * contain a tab or line feed of its own.
 */
#include "plugins/columns/common/settings_table.h"

namespace {

constexpr char listSeparator = '\r';
constexpr char rowSeparator = '\f';

std::string Join(const std::vector<std::string>& parts, char separator) {
    std::string joined;
    for (std::size_t n = 0; n < parts.size(); ++n) {
        // Separators go only between parts, so an empty last part still leaves its separator at
        // the end.
        if (n > 0)
            joined += separator;
        joined += parts[n];
    }
    return joined;
}

} // namespace

std::string MaakInstellingenTabel(const std::vector<KolomInstelling>& instellingen,
                                  bool afsluitendeRegel) {
    std::vector<std::string> regels;
    for (const KolomInstelling& instelling : instellingen)
        regels.push_back(std::to_string(instelling.code) + '\t' + instelling.type + '\t' +
                         instelling.standaard + '\t' + instelling.naam + '\t' +
                         instelling.omschrijving);
    std::string tabel = Join(regels, '\n');
    // With no settings at all the flag still yields a lone line feed.
    if (afsluitendeRegel)
        tabel += '\n';
    return tabel;
}

std::string LijstType(const std::vector<std::string>& kolomTypes) {
    return "LIST" + std::string(1, listSeparator) + Join(kolomTypes, listSeparator);
}

std::string LijstRijen(const std::vector<std::vector<std::string>>& rijen) {
    std::vector<std::string> regels;
    for (const std::vector<std::string>& rij : rijen)
        regels.push_back(Join(rij, listSeparator));
    return Join(regels, rowSeparator);
}

std::string LijstNaam(const std::string& titel, const std::vector<std::string>& koppen) {
    return titel + listSeparator + Join(koppen, listSeparator);
}
