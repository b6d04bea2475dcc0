/*
 * Looks up the names of a data definition and a legend that are linked in rorudoz_datadefinitie,
 * and turns them into one sentence. Describe gets both names through Load and gives an empty text
 * when Load returns zero or less.
 */
#include "rorudoz/model/rorudoz_datadefinitie_tabel.h"

#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

std::string kzlClass_RorudozDatadefinitieTabel::Describe(long datadefinitieID, long rorudozID,
                                                         long databaseIndex) {
    std::string datadefinitieNaam, rorudozNaam;
    if (Load(datadefinitieID, rorudozID, datadefinitieNaam, rorudozNaam, databaseIndex) <= 0)
        return "";
    return rorudozNaam + " is een legenda voor " + datadefinitieNaam;
}

int kzlClass_RorudozDatadefinitieTabel::Load(long datadefinitieID, long rorudozID,
                                             std::string& datadefinitieNaam,
                                             std::string& rorudozNaam, long databaseIndex) {
    // Both ids are needed: one alone would match every link of that definition or legend.
    const std::string filter =
        AddToFilter(AddToFilter("", "rorudoz_datadefinitie.datadefinitieID", datadefinitieID),
                    "rorudoz_datadefinitie.rorudozID", rorudozID);
    return LoadRow("SELECT datadefinitie.naam,rorudoz.naam WHERE " + filter, databaseIndex,
                   [&](kzlClass_EmptyRecordset& row) {
                       // Read in the order of the SELECT list: definition first, legend second.
                       datadefinitieNaam = row.sGetNextMember();
                       rorudozNaam = row.sGetNextMember();
                   });
}
