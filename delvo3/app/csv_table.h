#pragma once

#include <string>
#include <vector>

namespace delvo3 {

// A CSV file as rows of fields. The separator (";", "," or a tab) is the one
// candidate that the first line holds outside quotes. Fields follow RFC 4180:
// a field in double quotes may hold separators, line breaks and doubled
// double quotes; a quote that is never closed runs to the end of the file.
// Empty lines are no rows; the names of the first line keep no empty names
// at their end.
class cCSVTabel {
public:
    explicit cCSVTabel(std::string pad) : m_sPad(std::move(pad)) {}

    // Reads the whole file; false with the message when it cannot be read.
    bool Read(std::string* fout);
    // Reads from the file's bytes: UTF-8, with or without byte-order mark, or
    // Windows-1252.
    bool Parse(const std::string& bytes, std::string* fout);

    int GetAantalKolommen() const { return static_cast<int>(m_Kolommen.size()); }
    const std::string& GetKolomNaam(int index) const { return m_Kolommen[index]; }
    // The first column whose name is exactly this; -1 when none.
    int FindKolom(const std::string& naam) const;
    int GetAantalRijen() const { return static_cast<int>(m_Rijen.size()); }
    // The line of the file on which the row starts (the first line is 1).
    int GetRegel(int rij) const;
    // The field of a row; empty when the row has fewer fields.
    std::string GetWaarde(int rij, int kolom) const;
    const std::string& GetScheidingsteken() const { return m_sScheiding; }

private:
    std::string m_sPad;
    std::string m_sScheiding;
    std::vector<std::string> m_Kolommen;
    std::vector<std::vector<std::string>> m_Rijen;
    std::vector<int> m_Regels;
};

} // namespace delvo3
