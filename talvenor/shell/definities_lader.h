#pragma once

#include <map>
#include <string>

#include "platform/progress.h"

class kzlClass_Definities;
class kzlClass_DocIni;
class kzlClass_ProgrammaDatabase;

// Fills the definitions registry from the program database at start-up: one
// loader per kind of definition, run once each in the order of LaadAlles,
// because later kinds refer to earlier ones (legends to criteria and complex
// display patterns, settings to report templates and column displays). Each
// loader registers what it reads, keeps the first definition of a name, and
// returns its problems as lines joined by CR LF (empty when all went well).
// Questions about rows that cannot be placed go to the framework's message
// sink at once; a failed query is reported by the set manager itself.
class DefinitiesLader {
public:
    // Both are borrowed for the loader's life.
    DefinitiesLader(kzlClass_Definities& definities, kzlClass_ProgrammaDatabase& database);

    // Every loader in its order, each behind one progress step with its
    // action text (twelve steps in all), then names the default profile
    // template; the non-empty results joined by CR LF.
    std::string LaadAlles(platform::Progress& progress);

    std::string _CreateGrids();
    std::string _CreateWeergavePatronen();
    std::string _CreateCriteria();
    std::string _CreateDataTypes();
    std::string _CreateDataDefinitions();
    std::string _CreateDataRepresentations();
    std::string _CreateDataInterpretations();
    std::string _CreateRorudozs();
    std::string _CreateTemplates();
    std::string _CreateKolomWeergaven();
    std::string _LoadIniSettings();

private:
    void LaadBoorstaatTemplates(std::string& fouten);
    void LaadProfielTemplates(std::string& fouten);
    void LaadTemplateParameters();
    void LaadComponentParameters();
    void LaadComponentInstellingen();

    kzlClass_Definities& m_Definities;
    kzlClass_ProgrammaDatabase& m_Database;
    // The profile templates registered from the template rows, by templateID:
    // parameter rows of a template dropped as a duplicate name find none.
    std::map<long, kzlClass_DocIni*> m_ProfielTemplates;
};
