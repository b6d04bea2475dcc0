#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/message_sink.h"
#include "talvenor/document/doc_ini.h"

class kzlClass_Definities;
class kzlClass_ProgrammaDatabase;

// The default settings of the column display components (table
// activex_setting) and their per-data-definition values.

// DD_STRING and DD_FILE values hold one line per data definition (key, tab,
// value); stored, the line breaks are "#ENTER#" and the tabs "#TAB#".
bool IsDatadefinitieType(const std::string& type);
std::string UitgevouwenWaarde(const std::string& waarde);
std::string IngevouwenWaarde(const std::string& waarde);

// The lines of an unfolded value against the registry's data definitions:
// lines of unknown definitions are dropped, definitions without a line get
// an empty one, in registry order.
using DatadefinitieWaarden = std::vector<std::pair<std::string, std::string>>;
DatadefinitieWaarden NormaliseerDatadefinitieWaarden(const std::string& waarde,
                                                     kzlClass_Definities& definities);
std::string DatadefinitieWaardeTekst(const DatadefinitieWaarden& waarden);

// Rewrites every component's default settings in one transaction; a
// component missing from the components table is skipped with a message.
// False, with the read-only message, on a database that takes no changes.
bool BewaarComponentInstellingen(kzlClass_ProgrammaDatabase* database,
                                 const ComponentParameterLijsten& lijsten,
                                 platform::MessageSink& meldingen);
