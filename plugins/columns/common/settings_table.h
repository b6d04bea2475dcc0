#pragma once

#include <string>
#include <vector>

// One line of a column component's settings table: code, type, default
// value, name and description, which the host's settings dialogs show.
struct KolomInstelling {
    int code;
    std::string type;
    std::string standaard;
    std::string naam;
    std::string omschrijving;
};

// The settings-table text: one line per setting, fields separated by tabs,
// lines by line feeds; with the closing flag a line feed ends the last line.
std::string MaakInstellingenTabel(const std::vector<KolomInstelling>& instellingen,
                                  bool afsluitendeRegel);

// The parts of a LIST setting: the type field ("LIST" and the column
// types), the default rows (cells separated by carriage returns, rows by
// form feeds) and the name field (title and column headers).
std::string LijstType(const std::vector<std::string>& kolomTypes);
std::string LijstRijen(const std::vector<std::vector<std::string>>& rijen);
std::string LijstNaam(const std::string& titel, const std::vector<std::string>& koppen);
