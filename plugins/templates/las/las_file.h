#pragma once

#include "plugins/templates/las/las_data.h"
#include "plugins/templates/las/las_section.h"

#include <string>
#include <vector>

// A LAS well-log file (versions 1.2 and 2.0, wrapped or not, with blank, tab or
// comma delimiters) read into its header sections and data rows.
class kzlClass_LASBestand {
public:
    // Reads the file (a path text). False when it cannot be opened, holds no
    // section at all, is LAS 3.0 or later, or is UTF-16 text; the messages then
    // say why and nothing of the file is kept. A file that reads may still
    // carry messages about what it lacks (data section, rows that do not fit
    // the curves).
    bool Lees(const std::string& path);

    const kzlClass_LASSectie& GetVersieSectie() const { return m_versie; }
    const kzlClass_LASSectie& GetWellSectie() const { return m_well; }
    const kzlClass_LASSectie& GetCurveSectie() const { return m_curves; }
    const kzlClass_LASSectie& GetParameterSectie() const { return m_parameters; }
    const kzlClass_LASData& GetData() const { return m_data; }

    // What was wrong with the file, one line each (Dutch, for the reading
    // dialog's closing report).
    const std::vector<std::string>& GetMeldingen() const { return m_meldingen; }
    // What was left unread after a line too long to read; empty when all was read.
    const std::string& GetOngelezen() const { return m_ongelezen; }

    // A data row whose number of values differs from the number of curves:
    // which row, on which line it starts, and how many values it holds.
    struct AfwijkendeRij {
        std::size_t rij = 0;
        int regel = 0;
        std::size_t waarden = 0;
    };
    // Such rows in file order; which curve a value belongs to is unknown, so
    // none of their values is drawn.
    const std::vector<AfwijkendeRij>& GetAfwijkendeRijen() const { return m_afwijkendeRijen; }

private:
    kzlClass_LASSectie m_versie;
    kzlClass_LASSectie m_well;
    kzlClass_LASSectie m_curves;
    kzlClass_LASSectie m_parameters;
    kzlClass_LASData m_data;
    std::vector<std::string> m_meldingen;
    std::string m_ongelezen;
    std::vector<AfwijkendeRij> m_afwijkendeRijen;
};
