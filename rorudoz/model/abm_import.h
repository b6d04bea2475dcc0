#pragma once

#include <string>

#include "platform/message_sink.h"
#include "platform/progress.h"

class kzlClass_LogischeTabellen;
class kzlClass_ProgrammaDatabase;

// The import of a description-method file (.abm) into the data definitions:
// per column group a data definition "<group> (Imported)", per layer
// attribute a data object, per value list a value type with its values.
// Every row is checked and written on its own; a failure becomes a line of
// the report and the import goes on with the next attribute or group.
class AbmImport {
public:
    static constexpr const char* bestandsFilter =
        "ABM bestanden (*.abm)|*.abm|All Files (*.*)|*.*||";
    static constexpr const char* geslaagd = "--- Import succesvol uitgevoerd! ---";
    static constexpr const char* rapportTitel = "Talvenor - Fouten bij importeren ABM-bestand";
    static constexpr const char* rapportLabel = "Fouten";
    static constexpr const char* rapportKop =
        "De volgende fouten zijn opgetreden bij het importeren van het ABM-bestand\n\n";

    // Both borrowed; the tables are those of the database.
    AbmImport(kzlClass_LogischeTabellen& tabellen, kzlClass_ProgrammaDatabase& database);

    // Imports the file behind the progress (one step per group and per
    // layer attribute). Boxes of the file's reader go to meldingen. The
    // report lines, each ended by a line feed; empty only when everything
    // was imported.
    std::string Importeer(const std::string& pad, platform::Progress& voortgang,
                          platform::MessageSink& meldingen);

private:
    kzlClass_LogischeTabellen& m_Tabellen;
    kzlClass_ProgrammaDatabase& m_Database;
};
