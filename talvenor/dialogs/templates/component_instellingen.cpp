/*
 * Folds and unfolds the values that hold one line per data definition, brings their lines into
 * step with the registry, and saves the components' settings. NormaliseerDatadefinitieWaarden and
 * DatadefinitieWaardeTekst work on the unfolded form, one splitting text into pairs and the other
 * joining them; BewaarComponentInstellingen writes the values in the form the lists hold.
 */
#include "talvenor/dialogs/templates/component_instellingen.h"

#include <algorithm>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "talvenor/dialogs/templates/kolom_component_id.h"
#include "talvenor/dialogs/templates/kolom_parameter.h"
#include "talvenor/dialogs/templates/profiel_template_opslag.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/programma_database.h"
#include "velto/sql_text.h"

bool IsDatadefinitieType(const std::string& type) {
    const std::string soort = ToUpper(TrimStr(type));
    return soort == "DD_FILE" || soort == "DD_STRING";
}

std::string UitgevouwenWaarde(const std::string& waarde) {
    return ReplaceStr(ReplaceStr(waarde, "#ENTER#", "\n"), "#TAB#", "\t");
}

// "A\t1\nB\t2" is stored as "A#TAB#1#ENTER#B#TAB#2"; UitgevouwenWaarde turns it back.
std::string IngevouwenWaarde(const std::string& waarde) {
    return ReplaceStr(ReplaceStr(waarde, "\n", "#ENTER#"), "\t", "#TAB#");
}

// Known lines keep their order, spelling and any duplicates; the missing definitions follow behind
// them. With A and B in the registry, "b\t5\nX\t1" gives (b, 5) and (A, empty): X is unknown, and
// b counts as B.
DatadefinitieWaarden NormaliseerDatadefinitieWaarden(const std::string& waarde,
                                                     kzlClass_Definities& definities) {
    DatadefinitieWaarden waarden;
    std::string rest = waarde + "\n";
    while (!rest.empty()) {
        std::string regel = sGetNextPart(rest, "\n");
        const std::string sleutel = sGetNextPart(regel, "\t");
        if (!TrimStr(sleutel).empty() &&
            definities.ZoekDatadefinitie(ToUpper(TrimStr(sleutel)), ""))
            waarden.emplace_back(sleutel, regel);
    }
    for (const kzlClass_Datadefinitie* definitie : definities.GetDatadefinities()) {
        const std::string sleutel = ToUpper(definitie->GetNaam());
        if (std::none_of(waarden.begin(), waarden.end(), [&](const auto& regel) {
                return ToUpper(TrimStr(regel.first)) == sleutel;
            }))
            waarden.emplace_back(definitie->GetNaam(), std::string());
    }
    return waarden;
}

std::string DatadefinitieWaardeTekst(const DatadefinitieWaarden& waarden) {
    std::string tekst;
    // Each line holds at least its tab, so tekst is empty only before the first one, and a break
    // comes between lines but not after the last.
    for (const auto& [sleutel, waarde] : waarden)
        tekst += (tekst.empty() ? "" : "\n") + sleutel + "\t" + waarde;
    return tekst;
}

bool BewaarComponentInstellingen(kzlClass_ProgrammaDatabase* database,
                                 const ComponentParameterLijsten& lijsten,
                                 platform::MessageSink& meldingen) {
    if (!ProfielTemplateOpslag(database, meldingen).MagWijzigen())
        return false;
    // The statements are gathered before the transaction starts, so the id lookups stay outside
    // it.
    std::vector<std::string> statements;
    for (const ComponentParameterRegels& lijst : lijsten) {
        // Without a line there is no component name to look up, so nothing is deleted or inserted
        // for an empty list.
        if (lijst.empty())
            continue;
        const std::string component = TrimStr(KolomParameter::Lees(lijst.front()).component);
        const long id = KolomComponentId(*database, component, meldingen);
        if (id == 0)
            continue;
        statements.push_back("DELETE FROM activex_setting WHERE activexID = " + LongToStr(id));
        for (const std::string& regel : lijst) {
            const KolomParameter parameter = KolomParameter::Lees(regel);
            statements.push_back(
                "INSERT INTO activex_setting (activexID, parametercode, waarde) VALUES (" +
                LongToStr(id) + "," + LongToStr(parameter.code) + "," +
                (parameter.waarde.empty() ? std::string("''") : ToODBCStr(parameter.waarde)) + ")");
        }
    }
    if (statements.empty())
        return true;
    // NewTransaction takes the first statement itself, hence the test for an empty list above and
    // the loop from 1.
    database->NewTransaction(statements.front());
    for (std::size_t i = 1; i < statements.size(); ++i)
        database->AddToTransaction(statements[i]);
    return database->CommitTransaction(0, 1) != 0;
}
