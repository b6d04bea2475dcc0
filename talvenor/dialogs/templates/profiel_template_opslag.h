#pragma once

#include <string>
#include <vector>

#include "platform/message_sink.h"

class kzlClass_DocIni;
class kzlClass_ProgrammaDatabase;

// Writes profile templates into the program database: the template row, its
// parameter rows (table parameter, one group per row of ref_parameter) and
// its column-component rows (parameter_activex). Each change is one
// transaction, so a failure leaves nothing half-written and a retry adds no
// second template. Names and values enter the SQL quoted, codes as numbers.
class ProfielTemplateOpslag {
public:
    ProfielTemplateOpslag(kzlClass_ProgrammaDatabase* database, platform::MessageSink& meldingen);

    // False, after the read-only message, when the database is missing,
    // unconnected or read-only.
    bool MagWijzigen();

    // The new template's id, or 0 when nothing was written (told).
    long Toevoegen(const kzlClass_DocIni& instellingen, const std::string& omschrijving,
                   long boorstaatTemplateId);
    // Rewrites the template with that id under the settings' name; false when
    // the id names no template or the transaction failed (both told).
    bool Bijwerken(long templateId, const kzlClass_DocIni& instellingen,
                   const std::string& omschrijving, long boorstaatTemplateId);
    // Deletes the template and its rows; false when the id names no template
    // (told) or the transaction failed.
    bool Verwijderen(long templateId);

    // The id of the template of that name (case ignored) in that database
    // (0 every database), or 0.
    long ZoekTemplateId(const std::string& naam, long databaseIndex = 0);
    // The description of the template with that id.
    std::string GetOmschrijving(long templateId, long databaseIndex = 0);
    // The name of the template's report template.
    std::string GetBoorstaatTemplateNaam(long templateId, long databaseIndex = 0);

private:
    // The parameter and component rows of the template.
    std::vector<std::string> Rijen(long templateId, const kzlClass_DocIni& instellingen);
    std::vector<std::string> ParameterRijen(long templateId, const kzlClass_DocIni& instellingen);
    std::vector<std::string> ComponentRijen(long templateId, const kzlClass_DocIni& instellingen);
    bool Voer(const std::vector<std::string>& statements, const char* foutmelding);
    void Melding(const std::string& tekst, platform::Icon icoon);

    kzlClass_ProgrammaDatabase* m_pDatabase;
    platform::MessageSink& m_Meldingen;
};

// A component value with its control characters written as escapes (form
// feed "#F#", line break "#N#", tab "#T#", carriage return "#R#").
std::string MetEscapes(const std::string& waarde);
