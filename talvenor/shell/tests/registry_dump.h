/*
 * Turns a loaded registry of definitions into one text, so that two registries can be compared as
 * strings. Each loop walks one kind of definition and writes a line with its name and mostly
 * counts or names of what it is linked to, so a link that was not resolved shows up as a dash or a
 * lower number. The lines are gathered unsorted, then sorted and joined at the end. The registry
 * is only read through its getters.
 */
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/criterium.h"
#include "talvenor/document/data_criterium_eenheid.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/datarepresentatie.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/kolom_weergave.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/rorudoz_eenheid_weergave.h"

// One line per definition in the registry with what it found of the
// definitions it refers to, sorted, so that the order in which a database
// returns names does not matter. Import templates are left out: which of
// them are made depends on the plug-ins installed.
inline std::string RegistryDump(kzlClass_Definities& definities) {
    std::vector<std::string> lines;
    auto add = [&](const std::ostringstream& line) { lines.push_back(line.str()); };
    // Joins with ", " and gives "-" for an empty list, so a definition without links still has a
    // visible mark. The names keep the order of the list itself: the sorting at the end orders
    // whole lines, not the names within one.
    auto names = [](const auto& list, auto name) {
        std::string joined;
        for (const auto* element : list)
            joined += (joined.empty() ? "" : ", ") + name(*element);
        return joined.empty() ? std::string("-") : joined;
    };
    for (const kzlClass_Criterium* criterium : definities.GetCriteria()) {
        std::ostringstream line;
        line << "criterium " << criterium->GetNaam() << ": " << criterium->GetEenheden().GetCount()
             << " eenheden";
        add(line);
    }
    for (const kzlClass_Datadefinitie* definitie : definities.GetDatadefinities()) {
        std::ostringstream line;
        line << "datadefinitie " << definitie->GetWeergaveNaam() << ": "
             << definitie->GetDataObjecten().GetCount() << " data-objecten; representaties "
             << names(definitie->GetDataRepresentaties(),
                      [](const kzlClass_Datarepresentatie& r) { return r.GetNaam(); })
             << "; interpretaties "
             << names(definitie->GetDataInterpretaties(),
                      [](const kzlClass_Datainterpretatie& i) { return i.GetWeergaveNaam(); });
        add(line);
    }
    for (const kzlClass_Datainterpretatie* interpretatie : definities.GetDataInterpretaties()) {
        const auto& voorwaarden = interpretatie->GetVoorwaarden();
        // Counts the conditions whose unit was found. With three conditions of which one has no
        // unit, the line reads "2 van 3", which tells an unresolved unit from a condition that is
        // absent altogether.
        const auto metEenheid = std::count_if(voorwaarden.begin(), voorwaarden.end(),
                                              [](const kzlClass_DataCriteriumEenheid* voorwaarde) {
                                                  return voorwaarde->GetEenheid();
                                              });
        std::ostringstream line;
        // The criterion may be null, and a dash then takes the place of its name.
        line << "interpretatie " << interpretatie->GetWeergaveNaam() << ": criterium "
             << (interpretatie->GetCriterium() ? interpretatie->GetCriterium()->GetNaam() : "-")
             << ", " << interpretatie->GetComponentNaam() << ", " << metEenheid << " van "
             << voorwaarden.GetCount() << " voorwaarden met eenheid";
        add(line);
    }
    for (const kzlClass_Rorudoz* rorudoz : definities.GetRorudozLijst()) {
        const auto& eenheden = rorudoz->GetEenheidWeergaven();
        // An entry counts only when both its pattern and its unit are present, so losing either
        // one lowers the first number while the total stays the same.
        const auto metPatroon = std::count_if(
            eenheden.begin(), eenheden.end(), [](const kzlClass_RorudozEenheidWeergave* eenheid) {
                return eenheid->GetWeergavePatroon() && eenheid->GetEenheid();
            });
        std::ostringstream line;
        line << "legenda " << rorudoz->GetWeergaveNaam() << ": criterium "
             << (rorudoz->GetCriterium() ? rorudoz->GetCriterium()->GetNaam() : "-") << ", "
             << metPatroon << " van " << eenheden.GetCount()
             << " eenheden met patroon en criteriumeenheid";
        add(line);
    }
    for (const auto& docIni : definities.GetDocInis()) {
        kzlClass_DocIni::Regels koppelingen;
        // Fills koppelingen, which is declared anew for each template so that nothing carries over
        // from the one before. Only its size goes into the line.
        docIni->GetLijst(1001, koppelingen);
        std::ostringstream line;
        // The report template may be null. That gives 0, the same as a report template that lists
        // no data definitions.
        line << "profieltemplate " << docIni->GetNaam() << ": rapport van "
             << (docIni->GetBoorstaatTemplate()
                     ? docIni->GetBoorstaatTemplate()->GetRapporteren().size()
                     : 0)
             << " datadefinities, " << koppelingen.size() << " koppelingen";
        add(line);
    }
    for (const kzlClass_BoorstaatTemplate* rapport : definities.GetBoorstaatTemplates()) {
        std::ostringstream line;
        line << "rapporttemplate " << rapport->GetNaam() << ": " << rapport->GetRapporteren().size()
             << " datadefinities";
        add(line);
    }
    for (const kzlClass_KolomWeergave* kolom : definities.GetKolomWeergaven()) {
        std::ostringstream line;
        // Has no links to count, so the line carries the text of GetProgId() instead.
        line << "kolomweergave " << kolom->GetNaam() << ": " << kolom->GetProgId();
        add(line);
    }
    // Each line starts with the word for its kind, so sorting also groups the kinds together.
    // Equal lines are all kept, and a definition that was loaded twice shows up twice.
    std::sort(lines.begin(), lines.end());
    std::string dump;
    // Every line ends in a newline, the last one too; a registry without definitions gives an
    // empty string.
    for (const std::string& line : lines)
        dump += line + "\n";
    return dump;
}
