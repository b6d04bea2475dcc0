#pragma once

#include <optional>
#include <string>
#include <vector>

#include "talvenor/document/doc_ini.h"

// One stored column-component parameter line: component name, code, type,
// value, display name and description, separated by tabs. A table
// parameter's type is "LIST\r" and its column types, its name the display
// name, "\r" and the column headings; its value holds rows separated by form
// feeds with cells separated by "\r".
struct KolomParameter {
    std::string component;
    long code = 0;
    std::string type;
    std::string waarde;
    std::string naam;
    std::string omschrijving;

    static KolomParameter Lees(const std::string& regel);
    std::string Regel() const;

    bool IsTabel() const;
    // The column types of a table (after "LIST\r").
    std::string KolomTypen() const;
    // The display name, without a table's column headings.
    std::string WeergaveNaam() const;
    // A table's column headings, separated by "\r".
    std::string Kolomkoppen() const;
};

// The first of the lines with that code.
std::optional<KolomParameter> ZoekKolomParameter(const ComponentParameterRegels& regels, long code);

// The stored lines of a component merged with the component's own settings
// table (lines of code, type, default, name and description): a parameter
// the component gained is appended with its default; a stored table with
// fewer columns takes the component's type, name and headings and keeps its
// rows; every other stored line stays as it is.
ComponentParameterRegels VoegSamen(const std::string& component,
                                   ComponentParameterRegels opgeslagen,
                                   const std::string& instellingenTabel);

// A table value as the table editor takes it (rows by "\n", cells by tab)
// and back.
std::string NaarTabelEditor(const std::string& waarde);
std::string VanTabelEditor(const std::string& tekst);

// The table editor's text cut into rows of cells, and the rows joined with
// exactly `kolommen` cells each (missing cells empty).
std::vector<std::vector<std::string>> TabelRijen(const std::string& tekst);
std::string TabelTekst(const std::vector<std::vector<std::string>>& rijen, int kolommen);
